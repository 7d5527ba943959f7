#pragma once

#include "foundation/assets/TransformBase.h"

#include <memory>
#include <vector>

class MonsterOnTheField;
class MyMonster;
class PlayerInfo;
class PrefabInfo;

namespace Engine
{
class Canvas;
class RectTransform;
} // namespace Engine

namespace RUI
{

class GUIArrowHelper;
class GUIButtonBase;
class GUIMan;

/// The team-slot picker: a full-screen overlay over the planet with an arrow over each slot of the player's team.
/// An arrow puts the chosen monster into its slot; the background cancels. During the tutorial only the first
/// free slot of the line that suits the monster is offered, and the background does nothing.
class ScreenLocker : public TransformBase
{
public:
    /// The canvas whose rectangle holds the arrows; its real size places them, whatever the window's shape.
    Engine::Handle<Engine::Canvas> m_Canvas;

    void SelectHeroLocation(MyMonster& monster, PlayerInfo& player);
    void StopSelection();
    void BackgroundButtonClicked();
    void MonsterSelectionArrowWasClicked(GUIArrowHelper* helper);
    void MonsterWasKilled(MonsterOnTheField* monster);

    bool IsSelecting() const { return m_PlayerInfo != nullptr; }
    bool IsRestricted() const { return m_OnlyFreeSlots; }
    /// The arrow offered for each slot, null where none is.
    std::vector<GUIArrowHelper*> Arrows() const;
    int RingCount() const { return static_cast<int>(m_Rings.size()); }
    void SetManager(GUIMan* manager) { m_Manager = manager; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ScreenLocker"; }

protected:
    void Awake() override;

private:
    bool SuitsLine(bool frontLineMonster, int slot) const;
    void PlaceArrow(int slot, int slots);

    Engine::RectTransform* m_CanvasTrm = nullptr;
    Engine::Handle<GUIButtonBase> m_BackgroundButton;
    std::vector<std::shared_ptr<PrefabInfo>> m_Prefabs;
    std::vector<std::shared_ptr<PrefabInfo>> m_Rings;
    PlayerInfo* m_PlayerInfo = nullptr;
    MyMonster* m_MyMonster = nullptr;
    bool m_OnlyFreeSlots = false;
    GUIMan* m_Manager = nullptr;
};

} // namespace RUI
