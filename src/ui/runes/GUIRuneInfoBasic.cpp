/*
 * Fills the text lines of a rune panel: name, main stat, prefix stat, summed substats and set
 * description. ShowRuneInfo stores the rune and writes everything, and it leaves the parts an
 * upgrade can change to UpdateInfoWhichMightChangeAfterUpgrade, which can be called alone later
 * for the same rune. The substat sums pass through a member buffer that has to be all zero between
 * calls.
 */
#include "ui/runes/GUIRuneInfoBasic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/runes/Rune.h"
#include "player/runes/RuneSet.h"
#include "player/runes/RunesInfo.h"
#include "ui/runes/GUIRuneIcon.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIRuneInfoBasic);

namespace
{
using Game::LocalizeHelper;

// A kind the rune lacks has the sum 0 and stays below this limit, so it takes up no line.
constexpr float MIN_SUBSTAT = 0.0001f;

// Decides only whether a percent sign follows the number; the value is not scaled. A kind missing
// from the list is printed as a plain number.
bool IsPercentage(RuneCharacteristic stat)
{
    switch (stat)
    {
    case RuneCharacteristic::HPPercent:
    case RuneCharacteristic::ATKPercent:
    case RuneCharacteristic::DEFPercent:
    case RuneCharacteristic::CritRatePercent:
    case RuneCharacteristic::CritDmgPercent:
    case RuneCharacteristic::EffectRESPercent:
    case RuneCharacteristic::EffectACCPercent:
        return true;
    default:
        return false;
    }
}

std::string StatName(RuneCharacteristic stat)
{
    return LocalizeHelper::GetRuneStatLocalization(Game::Utils::ToStringCached(stat));
}
} // namespace

void GUIRuneInfoBasic::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_RuneName", m_RuneName);
    v.Ref("m_MainProperty", m_MainProperty);
    v.Ref("m_PrefixProperty", m_PrefixProperty);
    v.Ref("m_SetLabel", m_SetLabel);
    v.Refs("m_SubProperties", m_SubProperties);
    v.Ref("m_RuneIcon", m_RuneIcon);
}

// {0} is the stat's name, {1} its value and {2} the next value in green. The upgrade form
// therefore needs three arguments, the plain one two.
std::string GUIRuneInfoBasic::GetFormatForStat(RuneCharacteristic stat, bool withUpgrade)
{
    if (IsPercentage(stat))
        return withUpgrade ? "{0} +{1}% ▶ <color=#00FF21>+{2}%</color>" : "{0} +{1}%";
    return withUpgrade ? "{0} +{1} ▶ <color=#00FF21>+{2}</color>" : "{0} +{1}";
}

void GUIRuneInfoBasic::ApplyStat(const Game::Main::RuneStat& stat, Engine::Text* field)
{
    if (field)
        field->SetText(Game::FormatText(GetFormatForStat(stat.Characteristic, false),
                                        {StatName(stat.Characteristic), HelpMethods::Round(stat.Value())}));
}

void GUIRuneInfoBasic::ShowRuneInfo(RunePtr rune, Callback /*callback*/, bool upgrade)
{
    m_Rune = std::move(rune);
    // With null the texts of the former rune stay in place.
    if (!m_Rune)
        return;
    // The icon gets no view, so a click on it opens nothing.
    if (m_RuneIcon)
        m_RuneIcon->SetRune(m_Rune, nullptr);
    UpdateInfoWhichMightChangeAfterUpgrade(upgrade);
    // The label is the last part to fill, so returning here skips nothing else.
    if (!m_SetLabel)
        return;
    const Game::Main::RuneSet* set = Game::Main::Rune::GetRuneSet(m_Rune->GetRuneType());
    m_SetLabel->SetText(
        set ? Game::FormatText("{0} {1}: {2}",
                               {set->m_RunesCount, LocalizeHelper::LocalizeString("Set"), set->GetRuneDesc()})
            : std::string());
}

void GUIRuneInfoBasic::UpdateInfoWhichMightChangeAfterUpgrade(bool upgradeStat)
{
    if (!m_Rune)
        return;
    const Game::Main::Rune& rune = *m_Rune;
    const std::string& setName = LocalizeHelper::GetRuneNameLocalization(static_cast<int>(rune.GetRuneType()));
    // Level 0 in slot 2 reads "Name (2)", and level 3 reads "+3 Name (2)".
    if (m_RuneName)
        m_RuneName->SetText(rune.Level() < 1
                                ? Game::FormatText("{0} ({1})", {setName, rune.Slot()})
                                : Game::FormatText("+{0} {1} ({2})", {rune.Level(), setName, rune.Slot()}));

    // At the top level there is no next value to point at: the plain line.
    const bool canRise = rune.Level() < RunesInfo::Installed().GetLevelUpsInfo().GetMaxLevel();
    const RuneCharacteristic mainKind = rune.MainStat().Characteristic;
    // If the top level were 15, a rune at 14 would show the arrow with its next value and a rune
    // at 15 only the current one.
    if (upgradeStat && canRise && m_MainProperty)
        m_MainProperty->SetText(Game::FormatText(GetFormatForStat(mainKind, true),
                                                 {StatName(mainKind), HelpMethods::Round(rune.MainStat().Value()),
                                                  HelpMethods::Round(rune.GetNextLevelMainPropertyValue())}));
    else
        ApplyStat(rune.MainStat(), m_MainProperty.Get());

    if (m_PrefixProperty)
    {
        // The line is switched on or off on each update, since the panel is reused for runes with
        // and without a prefix stat. The stat is dereferenced only when it exists.
        m_PrefixProperty->GetNode().SetActive(rune.HasPrefixStat());
        if (rune.HasPrefixStat())
            ApplyStat(*rune.PrefixStat(), m_PrefixProperty.Get());
    }

    // Substats of the same kind are added together: 5 and 3 of one kind become a single line with
    // 8.
    for (const Game::Main::RuneStat& sub : rune.Substats())
    {
        const int kind = static_cast<int>(sub.Characteristic);
        if (kind >= 0 && kind < RUNE_CHARACTERISTIC_COUNT)
            m_SubStatsHelper[static_cast<std::size_t>(kind)] += sub.Value();
    }
    std::size_t line = 0;
    // Lines follow the order of the enum values, not the order of the rune's substats.
    for (int kind = 0; kind < RUNE_CHARACTERISTIC_COUNT; ++kind)
    {
        const float sum = m_SubStatsHelper[static_cast<std::size_t>(kind)];
        // More kinds than lines are left out rather than overwrite the last line.
        if (sum <= MIN_SUBSTAT || line >= m_SubProperties.size())
            continue;
        // The counter moves on even if the field is unset, so that kind is not shown and the next
        // one takes the following field.
        if (Engine::Text* field = m_SubProperties[line++].Get())
        {
            const auto stat = static_cast<RuneCharacteristic>(kind);
            field->SetText(Game::FormatText(GetFormatForStat(stat, false), {StatName(stat), HelpMethods::Round(sum)}));
            field->GetNode().SetActive(true);
        }
    }
    // The buffer outlives the call; without this reset the next update would add its values to
    // these sums.
    m_SubStatsHelper.fill(0.0f);
    // Lines left from a rune with more substats would otherwise stay visible with old text.
    for (; line < m_SubProperties.size(); ++line)
        if (Engine::Text* field = m_SubProperties[line].Get())
            field->GetNode().SetActive(false);

    // Repeats the tint for callers that refresh only this part after an upgrade, where SetRune is
    // not run again.
    if (m_RuneIcon)
        m_RuneIcon->UpdateRuneQuality();
}

std::vector<std::string> GUIRuneInfoBasic::ShownSubstats() const
{
    std::vector<std::string> lines;
    // Hidden lines may still hold old text, so only active ones are returned.
    for (const auto& field : m_SubProperties)
        if (field && field->GetNode().ActiveSelf())
            lines.push_back(field->GetText());
    return lines;
}

} // namespace RUI
