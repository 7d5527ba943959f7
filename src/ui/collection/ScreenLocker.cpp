/*
 * Runs one slot selection at a time. SelectHeroLocation takes the camera, listens for killed
 * monsters, shows the overlay and places the arrows; a click on an arrow or on the background ends
 * in StopSelection, which undoes all of that. m_PlayerInfo doubles as the mark that a selection is
 * running. m_Prefabs is indexed by team slot, and that is how a clicked arrow is turned back into
 * a slot number.
 */
#include "ui/collection/ScreenLocker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MyMonster.h"
#include "ui/collection/GUIArrowHelper.h"
#include "ui/collection/ITeamField.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(ScreenLocker);

namespace
{
/// Slots 0 and 1 are the front line.
constexpr int FRONT_LINE_SLOTS = 2;
/// Without a place in the world the arrows stand in a row below the middle of the screen.
constexpr float FALLBACK_ROW_Y = -0.12f;
constexpr float FALLBACK_ROW_WIDTH = 0.8f;

// Defense and HP monsters belong to the front line, all other types to the back.
bool IsFrontLineMonster(const MyMonster& monster)
{
    const MobType type = monster.GetMonsterType();
    return type == MobType::Defense || type == MobType::HP;
}

using ArrowInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIArrowHelper>;
} // namespace

void ScreenLocker::VisitFields(Engine::FieldVisitor& v)
{
    TransformBase::VisitFields(v);
    v.Ref("m_Canvas", m_Canvas);
}

void ScreenLocker::Awake()
{
    TransformBase::Awake();
    m_BackgroundButton = Engine::Handle<GUIButtonBase>(GetComponent<GUIButtonBase>());
    if (m_BackgroundButton)
        m_BackgroundButton->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { BackgroundButtonClicked(); });
    // Looked up once here. Without a canvas the arrows hang under the locker's own node and their
    // offsets are multiplied by zero.
    if (m_Canvas)
        m_CanvasTrm = m_Canvas->GetComponent<Engine::RectTransform>();
}

// Both sides must agree: a Defense monster suits slot 1 (true == true) but not slot 2 (true ==
// false), while a back-line monster gets the reverse.
bool ScreenLocker::SuitsLine(bool frontLineMonster, int slot) const
{
    return frontLineMonster == (slot < FRONT_LINE_SLOTS);
}

void ScreenLocker::SelectHeroLocation(MyMonster& monster, PlayerInfo& player)
{
    // A second call would overwrite the player whose event manager still holds the listener, so it
    // is logged and dropped, and the running selection goes on.
    if (m_PlayerInfo)
    {
        Engine::Log::Error("You can't call it twice");
        return;
    }
    ITeamField& field = ITeamField::Current();
    field.TakeCamera();
    m_PlayerInfo = &player;
    player.GetEventManager().AddMonsterWasKilledListener(this, &ScreenLocker::MonsterWasKilled);
    m_MyMonster = &monster;
    GetNode().SetActive(true);

    const bool front = IsFrontLineMonster(monster);
    const auto& team = player.GetTeam();
    // The smaller of the two bounds keeps every index below inside the team list.
    const int slots = std::min(static_cast<int>(team.size()), PlayerInfo::MaxActiveMonsters);
    m_OnlyFreeSlots = false;
    if (player.isTutorial())
    {
        // A restricted selection can only end through its arrow: without a free slot on the monster's line there
        // would be none, so it runs unrestricted.
        bool freeOnLine = false;
        for (int i = 0; i < slots; ++i)
            freeOnLine = freeOnLine || (!team[static_cast<std::size_t>(i)] && SuitsLine(front, i));
        m_OnlyFreeSlots = freeOnLine;
    }
    // One entry per slot, null until an arrow is placed. Skipped slots keep their null so that
    // index and slot number stay the same.
    m_Prefabs.assign(static_cast<std::size_t>(slots), nullptr);
    // Unrestricted, each slot gets an arrow and an empty one with a node also asks for a ring.
    // Restricted, the loop passes over the wrong line and taken slots and stops at the first free
    // one: for an HP monster with slot 0 taken and slot 1 free, slot 1 alone gets ring and arrow.
    for (int i = 0; i < slots; ++i)
    {
        if (m_OnlyFreeSlots && !SuitsLine(front, i))
            continue;
        const bool empty = team[static_cast<std::size_t>(i)] == nullptr;
        if (empty)
        {
            if (Engine::Node* slotNode = field.SlotNode(i))
                if (auto ring = PrefabManager::GetTutorialRingEffect(slotNode, this))
                    m_Rings.push_back(ring);
        }
        else if (m_OnlyFreeSlots)
            continue;
        PlaceArrow(i, slots);
        if (m_OnlyFreeSlots)
            break;
    }
}

void ScreenLocker::PlaceArrow(int slot, int slots)
{
    ITeamField& field = ITeamField::Current();
    // The fallback spreads the slots evenly around the centre: with 4 slots, slot 0 gives 0.125 -
    // 0.5 = -0.375, times 0.8 is -0.3, and slot 3 gives +0.3.
    glm::vec2 offset{(static_cast<float>(slot) + 0.5f) / static_cast<float>(slots) - 0.5f, FALLBACK_ROW_Y};
    offset.x *= FALLBACK_ROW_WIDTH;
    float viewportWidth = 1.0f;
    // Viewport coordinates run from 0 to 1, so 0.5 is taken off to measure from the centre. An x
    // of 0.75 in a viewport half as wide as the screen gives 0.25 * 0.5 = 0.125 canvas widths to
    // the right.
    if (const auto point = field.PointOfSlot(slot))
        if (const auto viewport = field.ToViewport(*point, viewportWidth))
            offset = (*viewport - glm::vec2(0.5f)) * glm::vec2(viewportWidth, 1.0f);
    Engine::Node* parent = m_CanvasTrm ? &m_CanvasTrm->GetNode() : &GetNode();
    auto info = std::dynamic_pointer_cast<ArrowInfo>(PrefabManagerUI::GetInstantiatedPrefab(
        GUIPrefabs::ArrowBtn, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIArrowHelper>, nullptr, this, parent));
    if (!info)
        return;
    // Stored before the helper is checked, so StopSelection returns the prefab even when it has no
    // helper.
    m_Prefabs[static_cast<std::size_t>(slot)] = info;
    // The canvas's real size, not the layout's reference: a window of another shape keeps the arrows on their slots.
    const glm::vec2 size = m_CanvasTrm ? m_CanvasTrm->GetRect().Size() : glm::vec2(0.0f);
    if (info->m_RectTransform)
        info->m_RectTransform->SetAnchoredPosition(offset * size);
    if (!info->m_Component)
    {
        Engine::Log::Error("No helper {}", info->m_RectTransform ? info->m_RectTransform->GetNode().Name() : "");
        return;
    }
    info->m_Component->Init([this](GUIArrowHelper* helper) { MonsterSelectionArrowWasClicked(helper); },
                            field.MonsterOnSlot(slot), field.LineOfSlot(slot) == 1);
}

// A slot without an arrow yields null instead of being left out, since the callers rely on
// position being the slot.
std::vector<GUIArrowHelper*> ScreenLocker::Arrows() const
{
    std::vector<GUIArrowHelper*> arrows;
    for (const auto& prefab : m_Prefabs)
    {
        auto* info = dynamic_cast<ArrowInfo*>(prefab.get());
        arrows.push_back(info ? info->m_Component : nullptr);
    }
    return arrows;
}

void ScreenLocker::MonsterSelectionArrowWasClicked(GUIArrowHelper* helper)
{
    if (!m_PlayerInfo || !m_MyMonster)
        return;
    const std::vector<GUIArrowHelper*> arrows = Arrows();
    const auto found = std::ranges::find(arrows, helper);
    // The null test matters because the list holds nulls for slots without an arrow, and a null
    // helper would match the first of them.
    if (helper && found != arrows.end())
    {
        const VeskErrors error = m_PlayerInfo->ActivateMonster(m_MyMonster, static_cast<int>(found - arrows.begin()));
        if (error != VeskErrors::NoError)
        {
            if (m_Manager)
                m_Manager->ShowError(error);
        }
    }
    // The selection ends whether the activation worked, failed or the helper was unknown; after an
    // error the player has to start again.
    StopSelection();
}

void ScreenLocker::BackgroundButtonClicked()
{
    if (m_PlayerInfo && !m_OnlyFreeSlots)
        StopSelection();
}

void ScreenLocker::MonsterWasKilled(MonsterOnTheField* monster)
{
    for (GUIArrowHelper* arrow : Arrows())
        if (arrow && arrow->GetMonster() == monster)
            arrow->CheckForSkull(monster);
}

// Also runs when nothing is being selected: the listener step is then skipped, but the node is
// still hidden and the camera handed back.
void ScreenLocker::StopSelection()
{
    // The lists are moved to locals first, so the members are already empty while the prefabs are
    // being returned.
    auto prefabs = std::move(m_Prefabs);
    auto rings = std::move(m_Rings);
    m_Prefabs.clear();
    m_Rings.clear();
    for (const auto& prefab : prefabs)
        if (prefab && !prefab->WasDestroyed())
            prefab->ReturnPrefab(this);
    for (const auto& ring : rings)
        if (ring && !ring->WasDestroyed())
            ring->ReturnPrefab(this);
    GetNode().SetActive(false);
    // The listener has to go before the pointer is cleared, as the player is the only way to its
    // event manager.
    if (m_PlayerInfo)
        m_PlayerInfo->GetEventManager().RemoveMonsterWasKilledListener(this, &ScreenLocker::MonsterWasKilled);
    m_PlayerInfo = nullptr;
    m_MyMonster = nullptr;
    m_OnlyFreeSlots = false;
    ITeamField::Current().ReturnCamera();
}

} // namespace RUI
