/*
 * Connects the row of team slots to the running battle. Init completes the row and hooks up the
 * taps; Show(true) then joins the battle's event bus and fills the slots, while Show(false) leaves
 * the bus and forgets the monsters. Slot i stands for entry i of m_MyMonsters, and this shared
 * index leads events from monster to slot and taps from slot to monster. UpdateAnimation passes
 * the frame time on to the slots while the row is shown.
 */
#include "ui/adventure/GUIMonstersInBattle.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "foundation/events/EventManager.h"
#include "ui/adventure/GUIMonsterBattleInfo.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/framework/GUIWindow.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMonstersInBattle);

void GUIMonstersInBattle::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_MonsterInfos", m_MonsterInfos);
}

// Asked for anew at each use, since the battle can change while the panel lives. Null means no
// host or no battle; Subscribe then joins nothing and PrepareInfo works with an empty team.
BattleManager* GUIMonstersInBattle::Battle()
{
    IBattleScreenHost* host = IBattleScreenHost::Current();
    return host ? host->GetBattleManager() : nullptr;
}

void GUIMonstersInBattle::Init(GUIWindow* parent)
{
    m_Parent = parent;
    // The copies must exist before the loop, so that they get their click handler and their own
    // Init as well. Init in turn has to come before the first PrepareInfo, which scales the bars
    // by the recorded widths.
    InstantiateMonsterInfos();
    for (auto& slot : m_MonsterInfos)
    {
        if (!slot)
            continue;
        slot->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase* button) { OnMonsterInfoClick(button); });
        slot->Init();
    }
}

void GUIMonstersInBattle::InstantiateMonsterInfos()
{
    // Slot 0 is the template for the others. Without it nothing is copied, and the empty entries
    // are skipped wherever the row is walked.
    if (m_MonsterInfos.empty() || !m_MonsterInfos[0])
    {
        Engine::Log::Error("0 Monster Info has to exist");
        return;
    }
    Engine::Node& first = m_MonsterInfos[0]->GetNode();
    for (std::size_t i = 1; i < m_MonsterInfos.size(); ++i)
    {
        // Slots that already exist are kept, so a second call creates no duplicates.
        if (m_MonsterInfos[i])
            continue;
        Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
        copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
        m_MonsterInfos[i] = copy->GetComponent<GUIMonsterBattleInfo>();
    }
}

void GUIMonstersInBattle::Show(bool show)
{
    // m_Force starts as true so that the first call takes effect even when it is Show(false),
    // which matches the initial m_Shown; that call is what switches the node off. Later calls that
    // change nothing are ignored.
    if (show == m_Shown && !m_Force)
        return;
    m_Shown = show;
    m_Force = false;
    Subscribe(show);
    if (show)
        PrepareInfo();
    else
        ClearData();
    GetNode().SetActive(show);
}

// Leaves the old bus before joining, so subscribing twice still leaves one set of listeners. For
// the same reason a call with true after a change of battle moves the panel to the new bus.
void GUIMonstersInBattle::Subscribe(bool subscribe)
{
    // Leave the bus the panel joined, even when the battle has changed since.
    if (m_SubscribedBus)
    {
        // The pointer was stored from an EventManager, so the cast gives back the same object. It
        // is not owned, and the bus has to stay alive until the panel has left it.
        auto* bus = static_cast<Game::Main::EventManager*>(m_SubscribedBus);
        bus->RemoveMonsterSuperAttackIsReadyListener(this);
        bus->RemoveMonsterSuperAttackWasCastedListener(this);
        bus->RemoveMonsterWasKilledListener(this);
        bus->RemoveMonsterWasHealedListener(this);
        bus->RemoveMonsterWasDamagedListener(this);
        bus->RemoveMonsterWasRevivedListener(this);
        bus->RemoveMonsterEnergyChangeListener(this);
        m_SubscribedBus = nullptr;
    }
    BattleManager* battle = Battle();
    Game::Main::EventManager* bus = battle ? battle->GetEventManager() : nullptr;
    if (!subscribe || !bus)
        return;
    m_SubscribedBus = bus;
    // Turns an operation on a slot into a listener that takes a monster. Events of monsters
    // without a slot, such as enemies, are dropped here. The listeners capture this, so they must
    // be removed before the panel goes away.
    auto slotCall = [this](auto operation)
    {
        return [this, operation](MonsterOnTheField* monster)
        {
            if (GUIMonsterBattleInfo* slot = SlotOf(monster))
                operation(*slot, *monster);
        };
    };
    bus->AddMonsterSuperAttackIsReadyListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField&) { slot.SpellReady(); }));
    bus->AddMonsterSuperAttackWasCastedListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField&) { slot.SpellCasted(); }));
    bus->AddMonsterWasKilledListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField&) { slot.MonsterKilled(); }));
    bus->AddMonsterWasHealedListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField& m) { slot.MonsterHealed(m); }));
    bus->AddMonsterWasDamagedListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField& m) { slot.MonsterDamaged(m); }));
    bus->AddMonsterWasRevivedListener(
        this, slotCall([](GUIMonsterBattleInfo& slot, MonsterOnTheField& m) { slot.MonsterRevived(m); }));
    // This event carries a second argument and so cannot use slotCall. The energy goes straight to
    // the bar as a share of its width: 0.5 draws half.
    bus->AddMonsterEnergyChangeListener(this,
                                        [this](MonsterOnTheField* monster, float energy)
                                        {
                                            if (GUIMonsterBattleInfo* slot = SlotOf(monster))
                                                slot->MonsterEnergyChanged(energy);
                                        });
}

void GUIMonstersInBattle::PrepareInfo()
{
    BattleManager* battle = Battle();
    // These are plain pointers to monsters the panel does not own; they have to stay valid until
    // ClearData or the next PrepareInfo.
    m_MyMonsters = battle ? battle->GetMyTeamMonsters() : std::vector<MonsterOnTheField*>{};
    for (std::size_t i = 0; i < m_MonsterInfos.size(); ++i)
    {
        GUIMonsterBattleInfo* slot = m_MonsterInfos[i].Get();
        if (!slot)
            continue;
        // The index is kept even when a monster is not activated. With three monsters, the second
        // of them inactive, slots 0 and 2 show, while slot 1 and those from 3 on are hidden.
        MonsterOnTheField* monster = i < m_MyMonsters.size() ? m_MyMonsters[i] : nullptr;
        const bool used = monster && monster->IsActivated();
        slot->Show(used);
        if (used)
            slot->SetInfo(*monster);
    }
}

int GUIMonstersInBattle::GetMonsterInfoSlot(const MonsterOnTheField* monster) const
{
    // A null monster never matches, not even an empty entry of the team, so it gives -1 like an
    // unknown one.
    for (std::size_t i = 0; i < m_MyMonsters.size(); ++i)
        if (monster && m_MyMonsters[i] == monster)
            return static_cast<int>(i);
    return -1;
}

GUIMonsterBattleInfo* GUIMonstersInBattle::SlotOf(const MonsterOnTheField* monster) const
{
    const int index = GetMonsterInfoSlot(monster);
    // A team larger than the row has no slot for the rest.
    if (index < 0 || index >= static_cast<int>(m_MonsterInfos.size()))
        return nullptr;
    return m_MonsterInfos[static_cast<std::size_t>(index)].Get();
}

// Readiness is not checked here: SetSpellActive makes the slot's button interactable only while
// the super attack is ready. The loop stops at the shorter of the two lists, as they can differ in
// length.
void GUIMonstersInBattle::OnMonsterInfoClick(GUIButtonBase* button)
{
    for (std::size_t i = 0; i < m_MonsterInfos.size() && i < m_MyMonsters.size(); ++i)
        if (m_MonsterInfos[i].Get() == button && m_MyMonsters[i])
        {
            m_MyMonsters[i]->PerformSuperAttack(Battle());
            return;
        }
}

void GUIMonstersInBattle::UpdateAnimation(float deltaTime)
{
    if (!m_Shown)
        return;
    for (auto& slot : m_MonsterInfos)
        if (slot)
            slot->UpdateAnimation(deltaTime);
}

} // namespace RUI
