// The formula's line in a skill description: the numbers the hit really uses.

#include "battle/rules/BattleRules.h"
#include "battle/skills/ActionBase.h"
#include "battle/skills/DamageCalculator.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/monsters/MyMonster.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace
{

using Game::LocalizeHelper;

// At most seven significant digits without trailing zeros, so the float nearest to 0.1 prints as
// 0.1 and not with its binary remainder.
std::string Number(float value)
{
    return fmt::format("{:.7g}", value);
}

// The enumerator's name is the key handed to the localization, so renaming a Characteristic
// changes which text is looked up.
std::string StatName(Characteristic c)
{
    return LocalizeHelper::LocalizeCharacteristics(Game::Utils::ToStringCached(c));
}

// Wraps the label in the "BasedOn_Target" text, which sets the target's stats apart from the
// caster's.
std::string TargetLabel(const std::string& what)
{
    return Game::FormatText(LocalizeHelper::LocalizeString("BasedOn_Target"), {what});
}

/// The terms "a x coefficient*label" of the positive coefficients, joined with " + ".
std::string Terms(float scale, const std::vector<std::pair<float, std::string>>& terms)
{
    std::string text;
    for (const auto& [coefficient, label] : terms)
    {
        // Zero coefficients leave no term, so a formula without positive ones gives an empty text.
        // GetLocalization uses that to choose its form.
        if (coefficient <= 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += Game::FormatText("{0}*{1}", {Number(scale * coefficient), label});
    }
    return text;
}

} // namespace

std::string DamageCalculator::GetLocalization(const MyMonster& monster, const AttackLogic::ActionBase* action) const
{
    // Nested effects carry the skill of the action they ride on, so their scale is that skill's too.
    float a = 1.0f;
    if (action && action->m_AttackLogic)
        a = BattleRules::GetAttackScale(action->m_AttackLogic->m_AttackType == AttackType::SuperAttack);
    const bool repeated = action && action->m_Repeat > 0;
    // m_Repeat counts the runs after the first one: 2 is shown as x3.
    const int times = repeated ? action->m_Repeat + 1 : 1;
    // Starts with the joiner because it is appended to finished terms: a scale of 1.5 and a flat
    // amount of 20 give " + 30".
    const std::string flat = m_Default > 0 ? " + " + Number(a * m_Default) : std::string();

    std::string terms = Terms(a, {{m_ToATK, TargetLabel(StatName(Characteristic::Attack))},
                                  {m_ToDEF, TargetLabel(StatName(Characteristic::Defense))},
                                  {m_ToHP, TargetLabel(LocalizeHelper::LocalizeString("MaxHP"))}});
    // One positive target coefficient is enough for this form. It shows terms without a value,
    // since no target is passed in whose stats could be used.
    if (!terms.empty())
    {
        terms += flat;
        return repeated ? Game::FormatText(format2_xN, {terms, times}) : Game::FormatText(format2, {terms});
    }
    auto stat = [&](Characteristic c) { return static_cast<float>(monster.GetFullCharacteristics(c)); };
    // The scale covers the whole sum and rounding comes last. With a = 1.5, m_Default 10,
    // m_FromATK 0.5 and an attack of 101 this is 1.5 * 60.5 = 90.75, shown as 91.
    const int value =
        HelpMethods::Round(a * (m_Default + m_FromHP * stat(Characteristic::Hitpoints) +
                                m_FromATK * stat(Characteristic::Attack) + m_FromDEF * stat(Characteristic::Defense)));
    // The numbers above give "0.75*" with the attack label, then " + 15".
    terms = Terms(a, {{m_FromATK, StatName(Characteristic::Attack)},
                      {m_FromDEF, StatName(Characteristic::Defense)},
                      {m_FromHP, LocalizeHelper::LocalizeString("MaxHP")}}) +
            flat;
    return repeated ? Game::FormatText(format_xN, {value, terms, times}) : Game::FormatText(format, {value, terms});
}
