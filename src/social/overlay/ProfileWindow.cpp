/*
 * Shows the player's name and avatar in one window and lets the player choose another avatar in a
 * second. A tap on the avatar opens the picker through the WindowsManager; a tap on a picture
 * there passes its number to the profile and closes the picker. The profile window reads the
 * current icon again at each show, which is how a new choice reaches it.
 */
#include "social/overlay/ProfileWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/OverlayButtons.h"
#include "social/overlay/PrefabsBuffer.h"
#include "social/overlay/VeskNetProfile.h"
#include "social/overlay/WindowsManager.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(ProfileWindow);
ORV_REGISTER_COMPONENT(IconsWindow);

void ProfileWindow::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Ref("m_PictureBtn", m_PictureBtn);
    v.Ref("m_PlayerName", m_PlayerName);
}

void ProfileWindow::Init(WinType type)
{
    WinBase::Init(type);
    if (ButtonIcon* picture = m_PictureBtn.Get())
        picture->m_OnBtnClickCallback = [this](BaseButton& button) { ProfilePictureClicked(button); };
}

void ProfileWindow::ProfilePictureClicked(BaseButton&)
{
    if (WindowsManager* manager = WindowsManager::GetManager())
        manager->OpenWindow(WinType::IconSelection);
}

void ProfileWindow::OnShow()
{
    WinBase::OnShow();
    if (ButtonIcon* picture = m_PictureBtn.Get())
        picture->SetIcon(PrefabsBuffer::GetIconById(VeskNetProfile::CurrentIconId()));
    if (Engine::Text* name = m_PlayerName.Get())
    {
        IOverlayHost* host = IOverlayHost::Current();
        // Turned off before the name is set, so that markup typed into a player name is shown as
        // plain characters.
        name->SetRichText(false);
        name->SetText(host ? host->GetPlayerName() : std::string());
    }
}

void IconsWindow::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Ref("m_GridTrm", m_GridTrm);
    v.Refs("m_AllIcons", m_AllIcons);
}

ButtonIcon* IconsWindow::IconButton(std::size_t index) const
{
    return index < m_AllIcons.size() ? m_AllIcons[index].Get() : nullptr;
}

void IconsWindow::OnShow()
{
    WinBase::OnShow();
    // The grid is built once. If the template button is absent, m_Loaded stays false and the next
    // show tries again.
    if (m_Loaded || m_AllIcons.empty() || !m_AllIcons[0])
        return;
    m_Loaded = true;
    // Points at the component and not into the vector, so it stays valid when emplace_back below
    // moves the handles.
    ButtonIcon* first = m_AllIcons[0].Get();
    const auto select = [this](BaseButton& button) { ButtonWasClicked(button); };
    first->m_Index = 0;
    first->SetIcon(PrefabsBuffer::GetIconById(0));
    first->m_OnBtnClickCallback = select;
    // The template itself serves as picture 0, so the copies start at 1: with 20 pictures, 19
    // copies are made and the list ends with 20 buttons.
    for (int i = 1; i < PrefabsBuffer::IconCount(); ++i)
    {
        Engine::Node* copy = Engine::Node::Instantiate(first->GetNode(), m_GridTrm.Get());
        auto* button = copy->GetComponent<ButtonIcon>();
        // This number is the icon id that ButtonWasClicked hands to the profile.
        button->m_Index = i;
        button->SetIcon(PrefabsBuffer::GetIconById(i));
        button->m_OnBtnClickCallback = select;
        copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        m_AllIcons.emplace_back(button);
    }
}

void IconsWindow::ButtonWasClicked(BaseButton& button)
{
    if (VeskNetProfile* profile = VeskNetProfile::GetProfile())
        profile->ChangeIcon(button.m_Index);
    // The picker closes even when there is no profile to take the choice.
    ExitClicked();
}

} // namespace VeskNet
