/*
 * Fills a summon tile and keeps its count current. ShowSummon stores the summon and writes texts,
 * picture and count; later refreshes pass only the player and rely on that stored pointer.
 * ClearForBuffer drops it, after which a refresh does nothing until a summon is set again.
 */
#include "ui/collection/GUIScrollInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIColors.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIScrollInfo);

namespace
{
/// The price entry a scroll tile counts: the first scroll of the price, else its first entry.
const OneResource* CountedEntry(const Summon& summon)
{
    // Entry order matters: with a price of coins then scrolls, the scrolls are counted; with two
    // scroll kinds, the first wins. An empty price gives null, which callers must check.
    const auto& entries = summon.m_Price.Resources();
    for (const OneResource& entry : entries)
        if (PlayerInfo::IsScroll(entry.m_Type))
            return &entry;
    return entries.empty() ? nullptr : &entries.front();
}
} // namespace

void GUIScrollInfo::VisitFields(Engine::FieldVisitor& v)
{
    GUIMonsterButton::VisitFields(v);
    v.Ref("m_ScrollName", m_ScrollName);
    v.Ref("m_AvailableText", m_AvailableText);
    v.Ref("m_AvailableCount", m_AvailableCount);
}

void GUIScrollInfo::PutMainData(const std::string& nameKey, const std::string& starsString,
                                const std::string& availableKey)
{
    if (m_ScrollName)
        m_ScrollName->SetText(Game::LocalizeHelper::LocalizeString(nameKey));
    if (m_Level)
        m_Level->SetText(starsString);
    // Unlike nameKey, this text is shown as passed, so the caller localizes it first.
    if (m_AvailableText)
        m_AvailableText->SetText(availableKey + ": ");
}

void GUIScrollInfo::UpdateCurrentResources(const std::string& value, bool enough)
{
    if (!m_AvailableCount)
        return;
    m_AvailableCount->SetText(value);
    GUIColors::Paint(m_AvailableCount.Get(), enough ? GUIColors::DEFAULT : GUIColors::NOT_ENOUGHT_RESOURCES);
}

void GUIScrollInfo::ShowSummon(Summon& summon, const PlayerInfo& player)
{
    m_Summon = &summon;
    const auto* scroll = dynamic_cast<const ScrollSummon*>(&summon);
    // A summon that is not a ScrollSummon gets an empty grade text, which also clears what a
    // reused tile showed before.
    PutMainData(summon.m_Name, scroll ? scroll->GetGradeRange() : std::string(),
                Game::LocalizeHelper::LocalizeString("Scrolls"));
    const OneResource* entry = CountedEntry(summon);
    // A scroll kind without an icon keeps the template's scroll picture.
    if (m_Image && entry)
        if (ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            if (auto sprite = icons->GetResourceIcon(entry->m_Type))
                m_Image->SetSprite(std::move(sprite));
    UpdateCurrentResources(player);
}

void GUIScrollInfo::UpdateCurrentResources(const PlayerInfo& player)
{
    if (!m_Summon)
        return;
    const OneResource* entry = CountedEntry(*m_Summon);
    if (!entry)
    {
        // A summon without a price has nothing to count or lack, so it shows 0 in the default
        // colour.
        UpdateCurrentResources("0", true);
        return;
    }
    const int held = player.GetResources(entry->m_Type);
    // The text shows what is held, not the price: with 3 held and a price of 5 it reads 3 in the
    // shortage colour; 5 held is already enough.
    UpdateCurrentResources(std::to_string(held), held >= entry->Amount());
}

void GUIScrollInfo::ClearForBuffer()
{
    GUIMonsterButton::ClearForBuffer();
    m_Summon = nullptr;
}

} // namespace RUI
