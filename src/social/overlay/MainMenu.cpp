/*
 * Wires the profile and global buttons to the windows they open and renews the profile button's
 * picture whenever the menu is shown. Init installs the click callbacks, and a click then goes
 * through the WindowsManager.
 */
#include "social/overlay/MainMenu.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "social/overlay/OverlayButtons.h"
#include "social/overlay/PrefabsBuffer.h"
#include "social/overlay/VeskNetProfile.h"
#include "social/overlay/WindowsManager.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(MainMenu);

void MainMenu::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Refs("m_Buttons", m_Buttons);
}

// The enum value is the index into m_Buttons, so the serialised list must keep the enum's order. A
// list that is too short or an unset entry gives null, which the callers skip.
ButtonTextIcon* MainMenu::Button(ButtonType type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < m_Buttons.size() ? m_Buttons[index].Get() : nullptr;
}

void MainMenu::Init(WinType type)
{
    WinBase::Init(type);
    const std::pair<ButtonType, WinType> targets[] = {{ButtonType::Profile, WinType::Profile},
                                                      {ButtonType::Global, WinType::Main}};
    for (const auto& [button, window] : targets)
        if (ButtonTextIcon* control = Button(button))
            control->m_OnBtnClickCallback = [window](BaseButton&)
            {
                // Looked up at the click and not in Init, so the manager need not exist yet when
                // the menu is set up.
                if (WindowsManager* manager = WindowsManager::GetManager())
                    manager->OpenWindow(window);
            };
}

void MainMenu::OnShow()
{
    WinBase::OnShow();
    if (ButtonTextIcon* profile = Button(ButtonType::Profile))
        profile->SetIcon(PrefabsBuffer::GetIconById(VeskNetProfile::CurrentIconId()));
}

} // namespace VeskNet
