#pragma once

#include "social/overlay/WinBase.h"

#include <vector>

namespace Engine
{
class Node;
}

namespace VeskNet
{

class BaseButton;
class ButtonIcon;

/// The player's name and avatar; tapping the avatar opens the icon picker.
class ProfileWindow final : public WinBase
{
public:
    void Init(WinType type) override;
    void OnShow() override;
    /// The avatar button opens the avatar picker.
    void ProfilePictureClicked(BaseButton& button);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ProfileWindow"; }

private:
    Engine::Handle<ButtonIcon> m_PictureBtn;
    Engine::Handle<Engine::Text> m_PlayerName;
};

/// The avatar picker: one button per picture of the icon list, built from the template button on the first show.
class IconsWindow final : public WinBase
{
public:
    void OnShow() override;
    std::size_t ButtonCount() const { return m_AllIcons.size(); }
    ButtonIcon* IconButton(std::size_t index) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "IconsWindow"; }

private:
    void ButtonWasClicked(BaseButton& button);

    Engine::Handle<Engine::Node> m_GridTrm;
    std::vector<Engine::Handle<ButtonIcon>> m_AllIcons;
    bool m_Loaded = false;
};

} // namespace VeskNet
