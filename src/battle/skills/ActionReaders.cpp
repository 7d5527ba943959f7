// The list keys of every action kind, with their defaults in the headers.

#include "battle/skills/ActionApplyableEffect.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionMarkers.h"
#include "battle/skills/ActionPresentation.h"
#include "battle/skills/ActionsConverter.h"
#include "battle/skills/SkillJson.h"
#include "engine/anim/Animator.h"

using namespace SkillJson;

namespace
{

// An absent key yields an empty optional, so callers can tell "no asset" from an asset with
// default values. A value that is present but is no object throws; inside an action list,
// ActionsConverter::ReadJson logs that and passes it on.
std::optional<AssetPathInfo> ReadAsset(const Game::JsonValue& json, const char* key)
{
    const Game::JsonValue* value = Member(json, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        throw std::runtime_error(std::string("\"") + key + "\" is no object");
    return AssetPathInfo::FromJson(*value);
}

// Used for damage, revive and buff data alike. The empty optional matters later:
// ActionRevive::PerformAction logs an error and revives nobody when no calculator was read.
std::optional<DamageCalculator> ReadCalculator(const Game::JsonValue& json)
{
    const Game::JsonValue* value = Member(json, "damageCalculator");
    if (!value)
        return std::nullopt;
    return DamageCalculator::Read(*value);
}

} // namespace

// Reads the timing and targeting keys that the kinds have in common. The derived readers below
// call it, directly or through their parent's Read, before taking their own keys.
void AttackLogic::ActionBase::Read(const Game::JsonValue& json)
{
    ReadMember(json, "delay", m_Delay);
    ReadMember(json, "cancelDelay", m_CancelDelay);
    ReadMember(json, "probability", m_Probability);
    // Counts the extra plays, not the total: delay 1, repeat 2 and period 0.5 give plays at 1, 1.5
    // and 2.
    ReadMember(json, "repeat", m_Repeat);
    ReadMember(json, "period", m_RepeatPeriod);
    // A reversed action is undone by PlayTimeline after the whole list has played, and its text
    // comes after the other actions' text in the skill description.
    ReadBool(json, "reverse", m_Reverse);
    ReadEnum(json, "destination", m_Destination);
}

void AttackLogic::ActionDamage::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    m_DamageCalculator = ReadCalculator(json);
    // Recursion: the nested list goes through the same reader, so its actions arrive initialised,
    // with their own repeats expanded and their own delay order. A damage action in there may
    // carry a further list.
    if (const Game::JsonValue* nested = Member(json, "actions"))
        m_AdditionalEffects = ActionsConverter::ReadJson(*nested);
    ReadMember(json, "lifesteal", m_LifeSteal);
}

void AttackLogic::ActionLaunchBall::Read(const Game::JsonValue& json)
{
    // Goes through the damage reader, so a ball also accepts a calculator, nested actions and
    // lifesteal.
    ActionDamage::Read(json);
    ReadMember(json, "flightDuration", m_FlightDuration);
    ReadBool(json, "damageAtTheEnd", m_DamageAtTheEnd);
    ReadMember(json, "launchPeriod", m_LaunchPeriod);
    ReadBool(json, "inverse", m_Inverse);
    m_AssetInfo = ReadAsset(json, "assetInfo");
}

// The middle layer for the buff, bar and dispel kinds: by chaining through here they all accept
// "flag" on top of the base keys.
void AttackLogic::ActionApplyableEffect::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    ReadMember(json, "flag", m_RequiredFlag);
}

void AttackLogic::ActionApplyBuff::Read(const Game::JsonValue& json)
{
    ActionApplyableEffect::Read(json);
    if (const Game::JsonValue* buff = Member(json, "buff"))
    {
        m_Buff = BuffMeta::Read(*buff);
        // Set after the buff was read without an exception. m_Buff is a plain value that exists
        // either way, so this flag is what tells a configured buff from a default one.
        m_HasBuff = true;
    }
}

void AttackLogic::ActionChangeAttackBar::Read(const Game::JsonValue& json)
{
    ActionApplyableEffect::Read(json);
    ReadMember(json, "value", m_Value);
}

void AttackLogic::ActionChangeEnergyBar::Read(const Game::JsonValue& json)
{
    ActionApplyableEffect::Read(json);
    ReadMember(json, "value", m_Value);
}

void AttackLogic::ActionChangeAttackAndEnergyBar::Read(const Game::JsonValue& json)
{
    ActionApplyableEffect::Read(json);
    ReadMember(json, "value", m_Value);
}

void AttackLogic::ActionDispell::Read(const Game::JsonValue& json)
{
    ActionApplyableEffect::Read(json);
    ReadMember(json, "count", m_Count);
}

void AttackLogic::ActionRevive::Read(const Game::JsonValue& json)
{
    // Chains straight to the base reader, so "flag" is not looked at for a revive. A missing
    // calculator is accepted here and reported when the action is performed.
    ActionBase::Read(json);
    m_DamageCalculator = ReadCalculator(json);
}

void AttackLogic::ActionMaterialPowerUp::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    ReadMember(json, "es_powerup", m_ExpScale);
}

void AttackLogic::ActionAnimatorTrigger::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    // Kept as text; the number the animator works with is derived from it in Init.
    ReadMember(json, "name", m_OriginalName);
    ReadEnum(json, "animation", m_CameraAnimation);
}

void AttackLogic::ActionAnimatorTrigger::Init()
{
    // Needs the name that Read stored, so Init must follow Read. ReadJson keeps that order; an
    // action taken from ParseAction alone still has m_Name 0.
    m_Name = Engine::Animator::StringToHash(m_OriginalName);
}

void AttackLogic::ActionAnimatorBool::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    ReadMember(json, "name", m_OriginalName);
    ReadBool(json, "animatorValue", m_Value);
    ReadBool(json, "anyState", m_AnyState);
}

void AttackLogic::ActionAnimatorBool::Init()
{
    // The same two-step loading as for the trigger: without Init the hash stays 0, whatever name
    // was read.
    m_Name = Engine::Animator::StringToHash(m_OriginalName);
}

void AttackLogic::ActionEffect::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    // When the key is absent the default OneMonster stays, which for this field means that the
    // effect has no aim to turn to.
    ReadEnum(json, "lookat", m_LookAt);
    m_AssetInfo = ReadAsset(json, "assetInfo");
    std::string child;
    // The key is tested first so that m_ChildName stays empty when it is absent. Reading into the
    // local string unconditionally would turn "no child" into a child with an empty name.
    if (Member(json, "childName"))
    {
        ReadMember(json, "childName", child);
        m_ChildName = child;
    }
}

void AttackLogic::ActionJumpToTarget::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    ReadMember(json, "flightDuration", m_FlightDuration);
    ReadMember(json, "height", m_JumpHeight);
    ReadMember(json, "stayTime", m_StayTime);
    ReadBool(json, "run", m_PlayRun);
}

void AttackLogic::ActionShakeCamera::Read(const Game::JsonValue& json)
{
    ActionBase::Read(json);
    ReadMember(json, "scale", m_ShakePower);
    ReadMember(json, "duration", m_ShakeDuration);
}

// Builds a fresh calculator in which each key is optional: a field whose key is absent keeps its
// default from the class.
DamageCalculator DamageCalculator::Read(const Game::JsonValue& json)
{
    if (!json.is_object())
        throw std::runtime_error("\"damageCalculator\" is no object");
    DamageCalculator calculator;
    ReadMember(json, "fromATK", calculator.m_FromATK);
    ReadMember(json, "fromHP", calculator.m_FromHP);
    ReadMember(json, "fromDEF", calculator.m_FromDEF);
    ReadMember(json, "toATK", calculator.m_ToATK);
    ReadMember(json, "toHP", calculator.m_ToHP);
    ReadMember(json, "toDEF", calculator.m_ToDEF);
    ReadMember(json, "default", calculator.m_Default);
    ReadMember(json, "hpScale", calculator.m_HPScale);
    return calculator;
}

BuffMeta BuffMeta::Read(const Game::JsonValue& json)
{
    if (!json.is_object())
        throw std::runtime_error("\"buff\" is no object");
    BuffMeta meta;
    ReadEnum(json, "buffType", meta.BufType);
    meta.AssetInfo = ReadAsset(json, "assetInfo");
    // Optional as well: a buff without a calculator leaves this member empty.
    meta.DamageCalculator = ReadCalculator(json);
    if (const Game::JsonValue* params = Member(json, "params"))
    {
        if (!params->is_object())
            throw std::runtime_error("\"params\" is no object");
        // The parameters are free-form: keys are stored as they come, without a check against the
        // buff type, and the JSON type of each value decides what is stored.
        for (const auto& [key, value] : params->items())
        {
            // Integers are stored as float too, so whole numbers beyond 2^24 lose precision:
            // 16777217 becomes 16777216. Booleans, null, arrays and objects match neither branch
            // and throw.
            if (value.is_number())
                meta.Params.emplace_back(key, value.get<float>());
            else if (value.is_string())
                meta.Params.emplace_back(key, value.get<std::string>());
            else
                throw std::runtime_error("the buff parameter \"" + key + "\" is no number or text");
        }
    }
    return meta;
}
