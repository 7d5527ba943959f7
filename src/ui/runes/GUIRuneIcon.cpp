/*
 * Draws one rune as a tile and passes clicks on it, together with the rune, to the view given to
 * SetRune. A tile set without a view ignores clicks. SetRune ends with the rarity tint, which can
 * also be refreshed alone through UpdateRuneQuality when the rune itself stays the same.
 */
#include "ui/runes/GUIRuneIcon.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "player/balance/BasicParams.h"
#include "player/runes/Rune.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/runes/GUIRunesView.h"

#include <glm/vec3.hpp>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIRuneIcon);

void GUIRuneIcon::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_RuneStoneTrm", m_RuneStoneTrm);
    v.Ref("m_RuneIcon", m_RuneIcon);
    v.Ref("m_Btn", m_Btn);
    v.Ref("m_Stars", m_Stars);
}

void GUIRuneIcon::Awake()
{
    PrefabObjectUI::Awake();
    if (m_Btn)
        m_Btn->m_OnBtnClickClbck.Add(this, &GUIRuneIcon::RuneWasClicked);
}

// The angle about z is 60 - 60 * slot: slot 1 gives 0, slot 3 gives -120 and slot 6 gives -300
// degrees.
void GUIRuneIcon::SetRune(RunePtr rune, GUIRunesView* view)
{
    m_Rune = std::move(rune);
    m_Parent = Engine::Handle<GUIRunesView>(view);
    // With null the former picture stays as it is, while clicks and recolouring do nothing.
    if (!m_Rune)
        return;
    // Slot 1 stands upright; each further slot turns the stone 60 degrees clockwise.
    if (m_RuneStoneTrm)
        m_RuneStoneTrm->GetNode().GetTransform().SetLocalEulerAngles(
            glm::vec3(0.0f, 0.0f, 60.0f - 60.0f * static_cast<float>(m_Rune->Slot())));
    if (m_Stars)
        m_Stars->SetStars(m_Rune->Grade(), false);
    if (m_RuneIcon)
        if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
            m_RuneIcon->SetSprite(icons->GetRuneIcon(m_Rune->GetRuneType()));
    UpdateRuneQuality();
}

void GUIRuneIcon::UpdateRuneQuality()
{
    if (m_Rune && m_RuneIcon)
        m_RuneIcon->SetColor(BasicParams::GetColorFromQuality(static_cast<int>(m_Rune->Rarity())));
}

void GUIRuneIcon::RuneWasClicked(GUIButtonBase* /*btn*/)
{
    if (m_Parent && m_Rune)
        m_Parent->ShowRuneInfo(m_Rune);
}

void GUIRuneIcon::ClearForBuffer()
{
    // Drops the shared ownership, so a tile waiting for reuse does not keep its rune alive.
    m_Rune.reset();
    m_Parent = Engine::Handle<GUIRunesView>();
}

} // namespace RUI
