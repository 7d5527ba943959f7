/*
 * Draws one slot of the evolution panel in one of three states: empty, holding a monster, or
 * holding a summon. Each state first sets which parts are visible through ShowParts and then fills
 * them in, so a slot can go from any state to another without being reset. The portrait's
 * visibility doubles as the record of whether the slot is taken, which IsEmpty reads back. The
 * marker of the required grade is handled apart from these parts.
 */
#include "ui/summon/GUIEvolutionButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/summon/GUIStarsRequired.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIEvolutionButton);

void GUIEvolutionButton::VisitFields(Engine::FieldVisitor& v)
{
    GUIMonsterButton::VisitFields(v);
    v.Ref("m_GUIStarsRequired", m_GUIStarsRequired);
}

void GUIEvolutionButton::ShowParts(bool portrait, bool levelAndStars)
{
    if (m_Image)
        m_Image->GetNode().SetActive(portrait);
    if (m_Level)
        m_Level->GetNode().SetActive(levelAndStars);
    if (m_Stars)
        m_Stars->GetNode().SetActive(levelAndStars);
    if (m_ElementImage)
        m_ElementImage->GetNode().SetActive(levelAndStars);
}

// With dropStars false the grade marker stays, so an empty material slot can still tell which
// grade belongs in it.
void GUIEvolutionButton::MakeEmptySlot(bool dropStars)
{
    ShowParts(false, false);
    if (dropStars)
        DeactivateStars();
}

void GUIEvolutionButton::PutMonster(MyMonster& monster)
{
    // The parts are switched back on because an earlier MakeEmptySlot or PutSummon may have hidden
    // them.
    ShowParts(true, true);
    UpdateMonsterValue(monster);
}

void GUIEvolutionButton::PutSummon(const Summon& summon)
{
    // A summon has no level, stars or element to show, only a picture.
    ShowParts(true, false);
    if (!m_Image)
        return;
    const ResourceIconDataBase* icons = ResourceIconDataBase::Instance();
    if (!icons)
        return;
    // The first scroll of the price names the summon; a price without one shows its first resource.
    const auto& entries = summon.m_Price.Resources();
    // A price listing another resource first and a scroll second gets the scroll's icon; the early
    // return keeps the fallback below from replacing it.
    for (const OneResource& entry : entries)
        if (PlayerInfo::IsScroll(entry.m_Type))
        {
            m_Image->SetSprite(icons->GetResourceIcon(entry.m_Type));
            return;
        }
    // An empty price leaves the sprite as it was, though the portrait is already visible.
    if (!entries.empty())
        m_Image->SetSprite(icons->GetResourceIcon(entries.front().m_Type));
}

void GUIEvolutionButton::SetStarsRequired(int grade)
{
    if (m_GUIStarsRequired)
        m_GUIStarsRequired->SetStarsRequired(grade);
}

void GUIEvolutionButton::DeactivateStars()
{
    if (m_GUIStarsRequired)
        m_GUIStarsRequired->DeactivateStars();
}

bool GUIEvolutionButton::IsEmpty() const
{
    // A slot without a portrait image counts as empty whatever was put into it.
    return !m_Image || !m_Image->GetNode().ActiveSelf();
}

} // namespace RUI
