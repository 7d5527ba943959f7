#include "ui/runes/GUIRunesView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/runes/Rune.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/runes/GUIEquippedRunes.h"
#include "ui/runes/GUIRuneIcon.h"
#include "ui/runes/IRuneHeroBar.h"

#include <glm/vec2.hpp>
#include <utility>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIRunesView);

namespace
{
using Prefabs = PrefabManagerUI::GUIPrefabs;

Engine::Node* ContentNode(const Engine::Handle<Engine::ScrollRect>& scroll)
{
    if (!scroll || !scroll->Content())
        return nullptr;
    return &scroll->Content()->GetNode();
}

/// Cell k of a three-wide grid with 10-unit margins and gaps, hanging from the top left of the content.
void PlaceInGrid(Engine::RectTransform& rect, int k)
{
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    const glm::vec2 size = rect.SizeDelta();
    const int column = k % GUIRunesView::COLUMNS;
    const int row = k / GUIRunesView::COLUMNS;
    rect.SetAnchoredPosition({(size.x + GUIRunesView::GAP) * static_cast<float>(column) + GUIRunesView::GAP,
                              -GUIRunesView::GAP - (size.y + GUIRunesView::GAP) * static_cast<float>(row)});
}

/// The content keeps its width and takes the height of the rows, from its top edge.
void FitContent(Engine::RectTransform* content, int count, float cellHeight)
{
    if (!content || count < 1)
        return;
    const int rows = (count - 1) / GUIRunesView::COLUMNS + 1;
    content->SetSizeWithCurrentAnchors(1,
                                       (cellHeight + GUIRunesView::GAP) * static_cast<float>(rows) + GUIRunesView::GAP);
}
} // namespace

void GUIRunesView::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_MyRunes", m_MyRunes);
    v.Ref("m_ExitButton", m_ExitButton);
    v.Ref("m_TopLabel", m_TopLabel);
    v.Ref("m_BottomLabel", m_BottomLabel);
    v.Ref("m_ScrollRunes", m_ScrollRunes);
    v.Ref("m_ScrollGroup", m_ScrollGroup);
}

void GUIRunesView::Init(IRuneHeroBar* parent, GUIMan* manager)
{
    m_Canvas = GetNode().GetComponent<Engine::Canvas>();
    SetBlockActive(false);
    m_Parent = parent;
    m_Manager = Engine::Handle<GUIMan>(manager);
    PrepareGroups();
    if (m_ExitButton)
        m_ExitButton->m_OnBtnClickClbck.Add(this, &GUIRunesView::ExitButtonCliced);
    if (m_BottomLabel)
        m_BottomLabel->GetNode().SetActive(false);
    if (m_MyRunes)
        m_MyRunes->Init(this);
    Game::Main::EventManager* bus = manager ? manager->GetEventManager() : nullptr;
    if (bus && !m_Bus)
    {
        m_Bus = bus;
        bus->AddRunePutOnListener(this, &GUIRunesView::RuneWasEngraved);
        bus->AddRuneTakenOffListener(this, &GUIRunesView::RuneWasTakenOff);
        bus->AddRuneWasSoldListener(this, &GUIRunesView::RuneWasSold);
        bus->AddRuneWasAddedListener(this, &GUIRunesView::RuneWasSold);
        bus->AddRuneWasUpgradedListener(this, &GUIRunesView::RuneWasUpgraded);
    }
    Localize();
    ShowGroups();
}

void GUIRunesView::OnDestroy()
{
    Game::Main::EventManager* bus = std::exchange(m_Bus, nullptr);
    if (!bus)
        return;
    bus->RemoveRunePutOnListener(this, &GUIRunesView::RuneWasEngraved);
    bus->RemoveRuneTakenOffListener(this, &GUIRunesView::RuneWasTakenOff);
    bus->RemoveRuneWasSoldListener(this, &GUIRunesView::RuneWasSold);
    bus->RemoveRuneWasAddedListener(this, &GUIRunesView::RuneWasSold);
    bus->RemoveRuneWasUpgradedListener(this, &GUIRunesView::RuneWasUpgraded);
}

PlayerInfo* GUIRunesView::Player() const
{
    return m_Manager ? m_Manager->GetPlayerInfo() : nullptr;
}

void GUIRunesView::SetBlockActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

void GUIRunesView::PrepareGroups()
{
    m_Groups.clear();
    m_BtnToType.clear();
    Engine::Node* parent = ContentNode(m_ScrollGroup);
    float cellHeight = 0.0f;
    for (int i = 1; i <= GROUP_COUNT; ++i)
    {
        auto info = std::dynamic_pointer_cast<GroupInfo>(PrefabManagerUI::GetInstantiatedPrefab(
            Prefabs::RuneGroup, &PrefabManagerUI::GetPrefabInfoUIWithComponent<TextButtonWithNumber>, nullptr, this,
            parent));
        if (!info || !info->m_Component)
            continue;
        TextButtonWithNumber* button = info->m_Component;
        m_Groups.push_back(info);
        if (Engine::RectTransform* rect = button->m_RectTransform())
        {
            PlaceInGrid(*rect, i - 1);
            cellHeight = rect->SizeDelta().y;
        }
        button->m_OnBtnClickClbck.Add(this, &GUIRunesView::RuneGroupWasSelected);
        const auto type = static_cast<RuneType>(i);
        if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
            button->SetIcon(icons->GetRuneIcon(type));
        m_BtnToType[button] = type;
    }
    // Nothing else sizes the group grid: four rows of buttons.
    FitContent(m_ScrollGroup ? m_ScrollGroup->Content() : nullptr, static_cast<int>(m_Groups.size()), cellHeight);
}

void GUIRunesView::ShowGroups()
{
    m_LastShownRuneType = RuneType::None;
    SetGroupActive(true);
    UpdateGroups(Player());
}

void GUIRunesView::UpdateGroups(const PlayerInfo* playerInfo)
{
    for (std::size_t i = 0; i < m_Groups.size(); ++i)
    {
        TextButtonWithNumber* button = m_Groups[i]->m_Component;
        const auto* runes = playerInfo ? playerInfo->GetRunesByType(static_cast<RuneType>(i + 1)) : nullptr;
        if (runes && !runes->empty())
            button->SetNumber(static_cast<int>(runes->size()));
        else
            button->TurnOffNumber();
    }
    if (m_TopLabel)
        m_TopLabel->SetText(
            Game::FormatText("{0}: {1}/{2}", {Game::LocalizeHelper::LocalizeString("Runes"),
                                              playerInfo ? static_cast<int>(playerInfo->GetAllRunes().size()) : 0,
                                              PlayerInfo::MAX_RUNES}));
}

void GUIRunesView::SetGroupActive(bool active)
{
    if (m_ScrollGroup)
        m_ScrollGroup->GetNode().SetActive(active);
    if (m_ScrollRunes)
        m_ScrollRunes->GetNode().SetActive(!active);
    if (m_ExitButton)
        m_ExitButton->GetNode().SetActive(!active);
}

void GUIRunesView::DeselectLeftRuneSlotByDefault()
{
    if (m_MyRunes)
        m_MyRunes->DeselectActiveSlot();
    if (m_LastSortSlot > 0)
    {
        m_LastSortSlot = -1;
        OpenRunesByType(m_LastShownRuneType);
    }
}

void GUIRunesView::UpdateMonsterRunes(MyMonster* monster)
{
    if (m_MyRunes)
        m_MyRunes->ApplyRunes(monster);
}

TextButtonWithNumber* GUIRunesView::GetRuneGroupButton(RuneType runeType) const
{
    for (const auto& [button, type] : m_BtnToType)
        if (type == runeType)
            return static_cast<TextButtonWithNumber*>(button);
    return nullptr;
}

GUIRuneIcon* GUIRunesView::GetRuneBtn(const RunePtr& rune) const
{
    for (const auto& tile : m_MyRunesList)
        if (tile->m_Component && tile->m_Component->GetRune() == rune)
            return tile->m_Component;
    return nullptr;
}

void GUIRunesView::ShowRuneInfo(const RunePtr& rune)
{
    if (m_Manager)
        m_Manager->ShowRuneInfo(rune,
                                [self = Engine::Handle<GUIRunesView>(this)]
                                {
                                    if (self)
                                        self->RunesInfoWindowWasClosed();
                                });
    if (m_MyRunes)
        m_MyRunes->SelectRuneSlot(rune);
}

void GUIRunesView::RunesInfoWindowWasClosed()
{
    if (m_MyRunes)
        m_MyRunes->SelectRuneSlot(RunePtr());
}

void GUIRunesView::RuneOnTheLeftWasSelected(int slot, bool selected)
{
    if (selected)
    {
        if (slot == m_LastSortSlot)
            return;
        m_LastSortSlot = slot;
    }
    else
    {
        if (m_LastSortSlot < 1)
            return;
        m_LastSortSlot = -1;
    }
    OpenRunesByType(m_LastShownRuneType);
}

void GUIRunesView::RuneGroupWasSelected(GUIButtonBase* btn)
{
    const auto it = m_BtnToType.find(btn);
    if (it == m_BtnToType.end())
        return;
    m_LastShownRuneType = it->second;
    OpenRunesByType(m_LastShownRuneType);
}

void GUIRunesView::ExitButtonCliced(GUIButtonBase* /*btn*/)
{
    ShowGroups();
}

void GUIRunesView::ReturnTiles(std::size_t from)
{
    while (m_MyRunesList.size() > from)
    {
        auto tile = std::move(m_MyRunesList.back());
        m_MyRunesList.pop_back();
        // While the scene is torn down the tile may already be gone with its parent.
        if (tile && !tile->WasDestroyed())
            tile->ReturnPrefab(this);
    }
}

void GUIRunesView::OpenRunesByType(RuneType type)
{
    if (type == RuneType::None)
        return;
    SetGroupActive(false);
    if (m_TopLabel)
        m_TopLabel->SetText(Game::LocalizeHelper::GetRuneNameLocalization(static_cast<int>(type)));

    std::vector<RunePtr> shown;
    if (const PlayerInfo* player = Player())
        if (const auto* runes = player->GetRunesByType(type))
            for (const RunePtr& rune : *runes)
                if (m_LastSortSlot <= 0 || rune->Slot() == m_LastSortSlot)
                    shown.push_back(rune);

    ReturnTiles(shown.size());
    Engine::Node* parent = ContentNode(m_ScrollRunes);
    while (m_MyRunesList.size() < shown.size())
    {
        auto info = std::dynamic_pointer_cast<TileInfo>(PrefabManagerUI::GetInstantiatedPrefab(
            Prefabs::RuneIcon, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIRuneIcon>, nullptr, this, parent));
        if (!info || !info->m_Component)
            break;
        if (Engine::RectTransform* rect = info->m_Component->m_RectTransform())
            PlaceInGrid(*rect, static_cast<int>(m_MyRunesList.size()));
        m_MyRunesList.push_back(std::move(info));
    }
    for (std::size_t k = 0; k < m_MyRunesList.size(); ++k)
        m_MyRunesList[k]->m_Component->SetRune(shown[k], this);
    if (!m_MyRunesList.empty())
        if (Engine::RectTransform* first = m_MyRunesList.front()->m_Component->m_RectTransform())
            FitContent(m_ScrollRunes->Content(), static_cast<int>(shown.size()), first->SizeDelta().y);
}

void GUIRunesView::Localize()
{
    for (std::size_t i = 0; i < m_Groups.size(); ++i)
        m_Groups[i]->m_Component->SetText(Game::LocalizeHelper::GetRuneNameLocalization(static_cast<int>(i + 1)));
    if (m_LastShownRuneType == RuneType::None)
        UpdateGroups(Player());
    else if (m_TopLabel)
        m_TopLabel->SetText(Game::LocalizeHelper::GetRuneNameLocalization(static_cast<int>(m_LastShownRuneType)));
}

void GUIRunesView::Refresh(RuneType changedType)
{
    if (m_LastShownRuneType == RuneType::None)
        UpdateGroups(Player());
    else if (changedType == m_LastShownRuneType)
        OpenRunesByType(m_LastShownRuneType);
}

void GUIRunesView::RuneWasEngraved(PlayerInfo* /*player*/, MyMonster* monster, const RunePtr& rune)
{
    if (rune)
        Refresh(rune->GetRuneType());
    UpdateMonsterRunes(monster);
}

void GUIRunesView::RuneWasTakenOff(PlayerInfo* /*player*/, MyMonster* monster, const RunePtr& rune)
{
    if (rune)
        Refresh(rune->GetRuneType());
    UpdateMonsterRunes(monster);
}

void GUIRunesView::RuneWasSold(PlayerInfo* /*player*/, const RunePtr& rune)
{
    if (rune)
        Refresh(rune->GetRuneType());
}

void GUIRunesView::RuneWasUpgraded(PlayerInfo* /*player*/, MyMonster* monster, const RunePtr& rune)
{
    // A level step may raise the rarity: the tile and the worn slot take its new colour.
    if (GUIRuneIcon* tile = GetRuneBtn(rune))
        tile->UpdateRuneQuality();
    if (monster && m_MyRunes && m_MyRunes->ActiveMonster() == monster)
        UpdateMonsterRunes(monster);
}

} // namespace RUI
