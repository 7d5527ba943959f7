// The buff's part of a skill's description. Every number is the one the buff applies: values of the scaled kinds
// are shown after the balance list's scale, as the buff itself uses them.

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/BuffChangeCharacteristic.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/util/EnumHelper.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/balance/BasicParams.h"

#include <cmath>

namespace
{

using Game::FormatText;
using Game::LocalizeHelper;

/// The value a value kind applies, scaled as the buff itself scales it.
float Applied(float value, BuffType type)
{
    if (type == BuffType::ReflectDmg)
        return value * BasicParams::Constants().m_Buff_Reflect_Scale * 0.01f;
    return BuffChangeCharacteristic::RecalculateValue(value, type);
}

Characteristic CharacteristicOf(const BuffMeta& meta)
{
    return Game::Utils::EnumHelper::ParseEnum<Characteristic>(meta.GetParam("characteristic").value_or(""));
}

} // namespace

std::string BuffBase::GetLocalizedChangeText(float value)
{
    return LocalizeHelper::LocalizeString(value > 0 ? "Increases" : "Decreases");
}

std::string BuffBase::GetDescription(const BuffMeta& meta, const MyMonster& monster)
{
    const std::string key = "Buff_" + Game::Utils::ToStringCached(meta.BufType);
    // As the buffs read it: a reflection without a value reflects nothing.
    const float v = meta.GetFloat("value", meta.BufType == BuffType::ReflectDmg ? 0.0f : 1.0f);
    switch (meta.BufType)
    {
    case BuffType::AbsorbDamage:
        return FormatText(LocalizeHelper::LocalizeString(key),
                          {meta.DamageCalculator ? meta.DamageCalculator->GetLocalization(monster, nullptr) : ""});
    case BuffType::ChangeDamageOut:
    case BuffType::ChangeDamageIn:
    case BuffType::ChangeGlancingHit:
        return FormatText(
            LocalizeHelper::LocalizeString(key),
            {GetLocalizedChangeText(v), HelpMethods::RoundPercentage(Applied(std::abs(v), meta.BufType))});
    case BuffType::ChangeCharacteristic:
    case BuffType::ChangeSpeedAndEnergy:
    {
        const Characteristic c =
            meta.BufType == BuffType::ChangeSpeedAndEnergy ? Characteristic::Speed : CharacteristicOf(meta);
        return FormatText(LocalizeHelper::LocalizeString("Buff_ChangeCharacteristic"),
                          {GetLocalizedChangeText(v),
                           LocalizeHelper::LocalizeCharacteristics(Game::Utils::ToStringCached(c)),
                           HelpMethods::RoundPercentage(BuffChangeCharacteristic::RecalculateValue(std::abs(v), c))});
    }
    case BuffType::ReflectDmg:
    case BuffType::CritResist:
        // The share the buff applies, after the list's scale.
        return FormatText(LocalizeHelper::LocalizeString(key),
                          {HelpMethods::RoundPercentage(Applied(v, meta.BufType))});
    case BuffType::BuffBomb:
        return FormatText(LocalizeHelper::LocalizeString(key), {meta.GetInt("stepsCount")});
    default:
        return LocalizeHelper::LocalizeString(key);
    }
}

std::string BuffBase::GetReverseDescription(const BuffMeta& meta)
{
    if (meta.BufType != BuffType::ChangeCharacteristic)
        return "WRONG REVERSE BUFF";
    const std::string raw = meta.GetParam("characteristic").value_or("");
    const float v = meta.GetFloat("value", 1.0f);
    // The change the undo buff applies, after the characteristic's scale.
    return FormatText(
        LocalizeHelper::LocalizeString("StatIsIncreased"),
        {LocalizeHelper::LocalizeString(raw),
         HelpMethods::RoundPercentage(BuffChangeCharacteristic::RecalculateValue(v, CharacteristicOf(meta)))});
}
