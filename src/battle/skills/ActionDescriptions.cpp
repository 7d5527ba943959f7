// Each action's part of its skill's description on the monster screens.

#include "battle/buffs/BuffBase.h"
#include "battle/skills/ActionApplyableEffect.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionMarkers.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"

#include <cstdlib>
#include <string>

namespace
{

using Game::FormatText;
using Game::LocalizeHelper;

std::string Text(const char* key)
{
    return LocalizeHelper::LocalizeString(key);
}

/// The skill's target count, or "All" for every candidate.
std::string Count(const AttackLogic* al)
{
    // A null skill reads the same as a count of 0, so callers without a skill still get a usable
    // word.
    if (!al || al->m_TargetsCount == 0)
        return Text("All");
    return std::to_string(al->m_TargetsCount);
}

bool TargetsEnemies(const AttackLogic* al)
{
    // Without a skill the target counts as the enemy side, so the dispel text then speaks of
    // enemies and buffs.
    return !al || al->m_TargetType == TargetType::Enemy;
}

/// ". " and each extra effect's own text.
std::string Extras(const AttackLogic::ActionList& effects, const AttackLogic* al, const MyMonster& monster)
{
    std::string text;
    // Effects without a text add neither words nor a separator. Parts "A" and "B" give ". A. B",
    // which continues the sentence the caller has already built; an empty list gives an empty
    // string.
    for (const auto& effect : effects)
        if (auto part = effect->LocalizeDescription(al, monster))
            text += ". " + *part;
    return text;
}

} // namespace

// Shared tail of the buff and bar texts. Each part brings its own leading space, so an effect that
// is certain and needs no flag returns an empty string and the caller's text stays as it is.
std::string AttackLogic::ActionApplyableEffect::GetSuffix() const
{
    std::string suffix;
    // A probability of 100 goes unmentioned; 30 adds the chance text with the number 30.
    if (m_Probability != 100)
        suffix += " " + FormatText(Text("WithNChance"), {m_Probability});
    // The whole mask is compared, not one bit: Critical combined with another flag does not match
    // here.
    if (m_RequiredFlag == FlagMask(ActionFlags::Critical))
        suffix += " " + Text("IfCrit");
    else if (m_RequiredFlag != 0)
        suffix += "I DON'T KNOW THIS";
    return suffix;
}

std::optional<std::string> AttackLogic::ActionDamage::LocalizeDescription(const AttackLogic* al,
                                                                          const MyMonster& monster) const
{
    // Without a formula there is no amount to show, so the action has no text at all; its extra
    // effects are then not described either.
    if (!m_DamageCalculator)
        return std::nullopt;
    std::string text =
        FormatText(Text("ActionDamage"), {Count(al), m_DamageCalculator->GetLocalization(monster, this)});
    // A life steal of exactly 0.01 or less gets no sentence, while 0.2 adds one between the damage
    // text and the extras.
    if (m_LifeSteal > 0.01f)
        text += ". " + FormatText(Text("ActionDamage_lifesteal"), {HelpMethods::RoundPercentage(m_LifeSteal)});
    return text + Extras(m_AdditionalEffects, al, monster);
}

std::optional<std::string> AttackLogic::ActionHeal::LocalizeDescription(const AttackLogic* al,
                                                                        const MyMonster& monster) const
{
    if (!m_DamageCalculator)
        return std::nullopt;
    // The argument is passed for every destination and is merely empty for the others, so the
    // amount stays the third argument of the format. The space belongs to the word, which avoids a
    // double space when it is empty.
    const std::string andSelf = m_Destination == Destination::OneMonsterAndSelf ? " " + Text("AndSelf") : "";
    return FormatText(Text("ActionHeal"), {Count(al), andSelf, m_DamageCalculator->GetLocalization(monster, this)}) +
           Extras(m_AdditionalEffects, al, monster);
}

std::optional<std::string> AttackLogic::ActionRevive::LocalizeDescription(const AttackLogic* al,
                                                                          const MyMonster& monster) const
{
    if (!m_DamageCalculator)
        return std::nullopt;
    // A revive has no list of extra effects, so unlike damage and heal its text ends with the
    // amount.
    return FormatText(Text("ActionRevive"), {Count(al), m_DamageCalculator->GetLocalization(monster, this)});
}

std::optional<std::string> AttackLogic::ActionApplyBuff::LocalizeDescription(const AttackLogic*,
                                                                             const MyMonster& monster) const
{
    // m_Buff is read only behind this test; without a buff the action stays out of the
    // description.
    if (!m_HasBuff)
        return std::nullopt;
    // The reverse text is returned as it is, with neither a duration nor the chance and crit
    // suffix.
    if (m_Reverse)
        return BuffBase::GetReverseDescription(m_Buff);
    std::string text = BuffBase::GetDescription(m_Buff, monster);
    // The duration is optional: a buff with stepsCount 2 gets the moves text with 2, one without
    // the parameter gets none. It comes before the suffix, so chance and condition close the
    // sentence.
    if (m_Buff.HasParam("stepsCount"))
        text += " " + FormatText(Text("ForNMoves"), {m_Buff.GetInt("stepsCount")});
    return text + GetSuffix();
}

std::optional<std::string> AttackLogic::ActionChangeAttackAndEnergyBar::LocalizeDescription(const AttackLogic*,
                                                                                            const MyMonster&) const
{
    // Zero has its own text, because the general one needs a direction and an amount.
    if (m_Value == 0)
        return Text("ChangeAttackAndEnergy_0") + GetSuffix();
    // The sign goes only into the change text and the number is shown without it: -30 passes -30
    // to GetLocalizedChangeText and 30 as the amount.
    return FormatText(Text("ChangeAttackAndEnergy"),
                      {BuffBase::GetLocalizedChangeText(static_cast<float>(m_Value)), std::abs(m_Value)}) +
           GetSuffix();
}

std::optional<std::string> AttackLogic::ActionChangeAttackBar::LocalizeDescription(const AttackLogic*,
                                                                                   const MyMonster&) const
{
    return std::string("DON'T USE IT");
}

std::optional<std::string> AttackLogic::ActionChangeEnergyBar::LocalizeDescription(const AttackLogic*,
                                                                                   const MyMonster&) const
{
    return std::string("DON'T USE IT");
}

std::optional<std::string> AttackLogic::ActionDispell::LocalizeDescription(const AttackLogic* al,
                                                                           const MyMonster&) const
{
    // One flag picks both the side and what is removed, so the two words cannot disagree: buffs go
    // from enemies, debuffs from allies.
    const bool enemies = TargetsEnemies(al);
    const std::string from = FormatText(Text(enemies ? "FromEnemies" : "FromAllies"), {Count(al)});
    std::string text = FormatText(Text("ActionDispells"), {m_Count, Text(enemies ? "Buffs" : "Debuffs"), from});
    if (m_Destination == Destination::OneMonsterAndSelf)
        text += " " + Text("AndSelf");
    return text;
}

std::optional<std::string> AttackLogic::ActionMaterialPowerUp::LocalizeDescription(const AttackLogic*,
                                                                                   const MyMonster&) const
{
    // The text is fixed; m_ExpScale does not appear in it.
    return Text("Mat_PowerUp");
}

std::optional<std::string> AttackLogic::ActionMaterialEvolve::LocalizeDescription(const AttackLogic*,
                                                                                  const MyMonster&) const
{
    return Text("Mat_Evolve");
}
