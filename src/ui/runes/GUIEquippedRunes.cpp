/*
 * Shows a monster's worn runes in a fixed set of slots and keeps two separate marks on them: green
 * for the slot picked by a click, red for the slot that fits a rune passed in from outside.
 * ApplyRunes stores the monster that later clicks read, so clicks do nothing while it is null. A
 * click opens the info of the worn rune, toggles the green mark and tells the runes view about it.
 * Slot indices start at 0 here, while the monster, the runes and the view count from 1.
 */
#include "ui/runes/GUIEquippedRunes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"
#include "ui/runes/GUIRunesView.h"

#include <glm/vec4.hpp>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIRuneSlot);
ORV_REGISTER_COMPONENT(GUIEquippedRunes);

void GUIRuneSlot::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_RuneImage", m_RuneImage);
    v.Ref("m_RuneIcon", m_RuneIcon);
    v.Ref("m_Btn", m_Btn);
}

void GUIRuneSlot::Init()
{
    // The tint goes on the image of the button's own node. Without a button or an image there, the
    // slot still keeps its flags but shows no colour.
    if (m_Btn)
        m_BackImage = Engine::Handle<Engine::UiImage>(m_Btn->GetNode().GetComponent<Engine::UiImage>());
    Recolour();
}

void GUIRuneSlot::Select(bool select)
{
    if (select == m_Selected)
        return;
    m_Selected = select;
    Recolour();
}

void GUIRuneSlot::SelectSlot(bool select)
{
    if (select == m_SelectedSameSlot)
        return;
    m_SelectedSameSlot = select;
    Recolour();
}

void GUIRuneSlot::Recolour()
{
    if (!m_BackImage)
        return;
    // The flags are stored apart, so green covers red while both are set, and red comes back once
    // green is cleared.
    const glm::vec4 colour = m_Selected           ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)
                             : m_SelectedSameSlot ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)
                                                  : glm::vec4(1.0f);
    m_BackImage->SetColor(colour);
}

void GUIEquippedRunes::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_SuneSlots", m_SuneSlots);
}

void GUIEquippedRunes::Awake()
{
    for (const auto& slot : m_SuneSlots)
        if (slot)
            slot->Init();
}

void GUIEquippedRunes::Init(GUIRunesView* parent)
{
    m_RuneInfoParent = Engine::Handle<GUIRunesView>(parent);
    for (const auto& slot : m_SuneSlots)
        if (slot && slot->m_Btn)
            slot->m_Btn->m_OnBtnClickClbck.Add(this, &GUIEquippedRunes::OnBtnClicked);
}

GUIRuneSlot* GUIEquippedRunes::Slot(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_SuneSlots.size()))
        return nullptr;
    return m_SuneSlots[static_cast<std::size_t>(index)].Get();
}

void GUIEquippedRunes::ApplyRunes(MyMonster* monster)
{
    m_ActiveMonster = monster;
    for (int i = 0; i < SLOTS; ++i)
    {
        GUIRuneSlot* slot = Slot(i);
        if (!slot)
            continue;
        // Index 0 asks for rune slot 1 and index 5 for rune slot 6. A null monster gives an empty
        // rune for each slot, which hides the pictures.
        const RunePtr rune = monster ? monster->GetRune(i + 1) : RunePtr();
        if (slot->m_RuneImage)
            slot->m_RuneImage->SetActive(rune != nullptr);
        if (!rune || !slot->m_RuneIcon)
            continue;
        if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
            slot->m_RuneIcon->SetSprite(icons->GetRuneIcon(rune->GetRuneType()));
        slot->m_RuneIcon->SetColor(BasicParams::GetColorFromQuality(static_cast<int>(rune->Rarity())));
    }
}

void GUIEquippedRunes::OnBtnClicked(GUIButtonBase* btn)
{
    if (!m_ActiveMonster)
        return;
    for (int i = 0; i < SLOTS; ++i)
    {
        GUIRuneSlot* slot = Slot(i);
        if (!slot || slot->m_Btn.Get() != btn)
            continue;
        // Only a worn rune opens the info, but the selection below runs for an empty slot too. The
        // callback holds a handle and tests it, because the info may be closed after this
        // component is gone.
        if (const RunePtr rune = m_ActiveMonster->GetRune(i + 1); rune && m_RuneInfoParent)
            if (GUIMan* manager = m_RuneInfoParent->Manager())
                manager->ShowEngravedRuneInfo(rune,
                                              [self = Engine::Handle<GUIEquippedRunes>(this)]
                                              {
                                                  if (self)
                                                      self->DeselectActiveSlot();
                                              });
        // Read after the call above, so if the close callback ran inside it, the index is already
        // -1 here.
        const int previous = m_SelectedSlotIndex;
        if (previous >= 0)
        {
            SelectRuneSlot(previous, false);
            m_SelectedSlotIndex = -1;
        }
        // A click on the selected slot only clears it. With slot 2 selected, a click on 4 clears 2
        // and selects 4, and a second click on 4 leaves -1.
        if (i != previous)
        {
            SelectRuneSlot(i, true);
            m_SelectedSlotIndex = i;
        }
        return;
    }
}

void GUIEquippedRunes::SelectRuneSlot(const RunePtr& slotRune)
{
    if (!slotRune)
    {
        if (m_SelectedSlotToTheRight)
            m_SelectedSlotToTheRight->SelectSlot(false);
        m_SelectedSlotToTheRight = Engine::Handle<GUIRuneSlot>();
        return;
    }
    // A rune for slot 4 marks index 3. A slot number out of range gives a null target, which
    // leaves no slot marked.
    GUIRuneSlot* target = Slot(slotRune->Slot() - 1);
    if (m_SelectedSlotToTheRight && m_SelectedSlotToTheRight.Get() != target)
        m_SelectedSlotToTheRight->SelectSlot(false);
    if (target)
        target->SelectSlot(true);
    m_SelectedSlotToTheRight = Engine::Handle<GUIRuneSlot>(target);
}

void GUIEquippedRunes::SelectRuneSlot(int index, bool select)
{
    if (GUIRuneSlot* slot = Slot(index))
        slot->Select(select);
    if (m_RuneInfoParent)
        m_RuneInfoParent->RuneOnTheLeftWasSelected(index + 1, select);
}

void GUIEquippedRunes::DeselectActiveSlot()
{
    // The close callback may arrive when a click has already cleared the selection, and the view
    // must not be told again then.
    if (m_SelectedSlotIndex < 0)
        return;
    SelectRuneSlot(m_SelectedSlotIndex, false);
    m_SelectedSlotIndex = -1;
}

} // namespace RUI
