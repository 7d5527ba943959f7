/*
 * Builds the help list once and rewrites its texts whenever the language changes. MakeRows turns a
 * range of buff kinds into rows that hold an icon name and numbers but no text. At the first show
 * PrepareBuffs adds tiles up to the number of rows, sets the icons and sizes the scroll, and
 * WriteRows makes the descriptions. Row i belongs to tile i, so both lists have to keep their
 * order.
 */
#include "ui/settings/WinFAQ.h"

#include "battle/buffs/BuffBase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/types/BuffType.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/MonsterTypes.h"
#include "presentation/icons/IconTables.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/VeskScroll.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinFAQ);

void WinFAQ::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_BuffsParentTrm", m_BuffsParentTrm);
    v.Ref("m_Scroll", m_Scroll);
    v.Refs("m_AllBuffs", m_AllBuffs);
}

std::vector<WinFAQ::Row> WinFAQ::MakeRows()
{
    using Game::Utils::ToStringCached;
    constexpr int COUNT = static_cast<int>(Characteristic::Count);
    std::vector<Row> rows;
    // Walks the enum by numeric value, both ends included. Reordering BuffType, or adding a kind
    // outside these ends, changes which rows appear and in what order.
    for (int t = static_cast<int>(BuffType::AbsorbDamage); t <= static_cast<int>(BuffType::RuneSetBuffVengeance); ++t)
    {
        const auto type = static_cast<BuffType>(t);
        if (!BuffBase::IsNeededToShow(type))
            continue;
        const std::string name(ToStringCached(type));
        if (type == BuffType::ChangeCharacteristic)
        {
            // This one kind opens into two rows per listed characteristic, with icons named after
            // the characteristic: three listed ones give six rows.
            for (int c = 0; c < COUNT; ++c)
            {
                const auto characteristic = static_cast<Characteristic>(c);
                if (!BuffBase::IsNeededToShow(characteristic))
                    continue;
                const std::string stat(ToStringCached(characteristic));
                rows.push_back({stat + "_Inc", t, 1, c});
                rows.push_back({stat + "_Dec", t, -1, c});
            }
        }
        else if (BuffBase::HasIncDecValues(type))
        {
            // The value holds just the direction: 1 up, -1 down, 0 for a kind without one. COUNT
            // lies one past the last characteristic and marks a row that has none.
            rows.push_back({name + "_Inc", t, 1, COUNT});
            rows.push_back({name + "_Dec", t, -1, COUNT});
        }
        else
            rows.push_back({name, t, 0, COUNT});
    }
    return rows;
}

void WinFAQ::InInitWindow()
{
    if (!m_BuffsParentTrm)
        return;
    // PrepareBuffs needs this height for the scroll; without a grid it stays 0.
    if (auto* grid = m_BuffsParentTrm->GetNode().GetComponent<Engine::GridLayoutGroup>())
        m_BuffCellHeight = grid->CellSize().y;
}

void WinFAQ::InShow()
{
    PrepareBuffs();
}

void WinFAQ::AddBuffBar()
{
    if (m_AllBuffs.empty() || !m_AllBuffs.front() || !m_BuffsParentTrm)
        return;
    Engine::Node* copy = Engine::Node::Instantiate(m_AllBuffs.front()->GetNode(), &m_BuffsParentTrm->GetNode());
    copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // An entry is added even if the copy has no GUIResources, so readers test each handle.
    m_AllBuffs.emplace_back(copy->GetComponent<GUIResources>());
}

void WinFAQ::PrepareBuffs()
{
    if (m_BuffsLoaded || m_AllBuffs.empty() || !m_AllBuffs.front())
        return;
    // Set only after the checks, so a show that finds no first tile leaves the list to be built at
    // a later one.
    m_BuffsLoaded = true;
    m_Rows = MakeRows();
    while (m_AllBuffs.size() < m_Rows.size())
        AddBuffBar();
    GesturesIconDataBase* icons = GesturesIconDataBase::Instance();
    for (std::size_t i = 0; i < m_Rows.size() && i < m_AllBuffs.size(); ++i)
        if (GUIResources* tile = m_AllBuffs[i].Get(); tile && tile->Image() && icons)
            tile->Image()->SetSprite(icons->GetGestureSprite(m_Rows[i].m_Icon));
    // A Localize call before the first show found no rows, so the texts are written here as well.
    WriteRows();
    if (m_Scroll && m_Scroll->Content() && m_BuffsParentTrm)
    {
        Engine::RectTransform* content = m_Scroll->Content();
        // Counts one tile per line. For example, 40 rows of 30 with a parent size delta of -50
        // give 1200 + 50 = 1250.
        const float height = static_cast<float>(m_Rows.size()) * m_BuffCellHeight - m_BuffsParentTrm->SizeDelta().y;
        content->SetSizeDelta({content->SizeDelta().x, height});
    }
}

void WinFAQ::WriteRows()
{
    for (std::size_t i = 0; i < m_Rows.size() && i < m_AllBuffs.size(); ++i)
    {
        const Row& row = m_Rows[i];
        if (GUIResources* tile = m_AllBuffs[i].Get(); tile && tile->Amount())
            tile->Amount()->SetText(BuffBase::GetDefaultBuffDescription(
                static_cast<BuffType>(row.m_BuffType), row.m_Value, static_cast<Characteristic>(row.m_Characteristic)));
    }
}

void WinFAQ::Localize()
{
    // The header's caption has a key of its own, so that it changes language with the rows.
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("FAQ"));
    WriteRows();
}

} // namespace RUI
