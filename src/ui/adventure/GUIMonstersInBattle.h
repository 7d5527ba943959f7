#pragma once

#include "engine/core/Component.h"

#include <vector>

class BattleManager;
class MonsterOnTheField;

namespace RUI
{

class GUIButtonBase;
class GUIMonsterBattleInfo;
class GUIWindow;

/// The battle window's row of the player's monsters. It hears the fight only through the battle events while the
/// window shows; tapping a ready slot releases that monster's super attack, as drawing its gesture does.
class GUIMonstersInBattle final : public Engine::Component
{
public:
    void Init(GUIWindow* parent);
    void InstantiateMonsterInfos();
    void Show(bool show);
    void PrepareInfo();
    int GetMonsterInfoSlot(const MonsterOnTheField* monster) const;
    void UpdateAnimation(float deltaTime);
    void ClearData() { m_MyMonsters.clear(); }

    const std::vector<Engine::Handle<GUIMonsterBattleInfo>>& MonsterInfos() const { return m_MonsterInfos; }
    bool Shown() const { return m_Shown; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonstersInBattle"; }

private:
    void Subscribe(bool subscribe);
    void OnMonsterInfoClick(GUIButtonBase* button);
    /// The slot of one of the player's monsters, or null for an enemy.
    GUIMonsterBattleInfo* SlotOf(const MonsterOnTheField* monster) const;
    static BattleManager* Battle();

    std::vector<Engine::Handle<GUIMonsterBattleInfo>> m_MonsterInfos;
    Engine::Handle<GUIWindow> m_Parent;
    std::vector<MonsterOnTheField*> m_MyMonsters;
    /// The bus the panel listens on, kept so that it leaves the same one.
    void* m_SubscribedBus = nullptr;
    bool m_Shown = false;
    bool m_Force = true;
};

} // namespace RUI
