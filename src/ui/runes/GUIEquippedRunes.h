#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

class MyMonster;
namespace Engine
{
class Node;
class UiImage;
} // namespace Engine
namespace Game::Main
{
class Rune;
}

namespace RUI
{

class GUIButtonBase;
class GUIRunesView;

/// One of a monster's six rune slots: the worn rune's picture and the slot's button, whose colour tells the
/// slot's state: green while it narrows the storage list, else red while it is the target of the rune inspected,
/// else white.
class GUIRuneSlot final : public Engine::Component
{
public:
    Engine::Handle<Engine::Node> m_RuneImage;
    Engine::Handle<Engine::UiImage> m_RuneIcon;
    Engine::Handle<GUIButtonBase> m_Btn;

    /// Finds the button's own image.
    void Init();
    /// The green state (the storage filter).
    void Select(bool select);
    /// The red state (the target slot of the rune shown in the rune window).
    void SelectSlot(bool select);
    bool IsSelected() const { return m_Selected; }
    bool IsSelectedSameSlot() const { return m_SelectedSameSlot; }
    Engine::UiImage* BackImage() const { return m_BackImage.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIRuneSlot"; }

private:
    void Recolour();

    Engine::Handle<Engine::UiImage> m_BackImage;
    bool m_Selected = false;
    bool m_SelectedSameSlot = false;
};

/// The six rune slots of the selected monster, left of the storage in the runes view.
class GUIEquippedRunes final : public Engine::Component
{
public:
    using RuneSlot = GUIRuneSlot;
    using RunePtr = std::shared_ptr<Game::Main::Rune>;
    static constexpr int SLOTS = 6;

    void Init(GUIRunesView* parent);
    /// Shows the monster's worn runes; the green and red states stay.
    void ApplyRunes(MyMonster* monster);
    void OnBtnClicked(GUIButtonBase* btn);
    /// Marks the slot of a rune red, or clears the mark with null.
    void SelectRuneSlot(const RunePtr& slotRune);
    /// The green state of slot index (0..5), told to the view.
    void SelectRuneSlot(int index, bool select);
    void DeselectActiveSlot();
    void DeselectActiveSlotToTheRight() { SelectRuneSlot(RunePtr()); }

    MyMonster* ActiveMonster() const { return m_ActiveMonster; }
    int SelectedSlotIndex() const { return m_SelectedSlotIndex; }
    /// Slot index 0..5, or null.
    GUIRuneSlot* Slot(int index) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIEquippedRunes"; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Handle<GUIRuneSlot>> m_SuneSlots;
    MyMonster* m_ActiveMonster = nullptr;
    Engine::Handle<GUIRunesView> m_RuneInfoParent;
    int m_SelectedSlotIndex = -1;
    Engine::Handle<GUIRuneSlot> m_SelectedSlotToTheRight;
};

} // namespace RUI
