#pragma once

#include "social/overlay/WinBase.h"

#include <vector>

namespace VeskNet
{

class ButtonTextIcon;

/// The overlay's menu: the profile and the global chat; the private, friends and guilds buttons do nothing yet.
class MainMenu final : public WinBase
{
public:
    enum class ButtonType
    {
        Profile = 0,
        Global = 1,
        Private = 2,
        Friends = 3,
        Guilds = 4,
    };

    void Init(WinType type) override;
    void OnShow() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "MainMenu"; }

private:
    ButtonTextIcon* Button(ButtonType type) const;

    std::vector<Engine::Handle<ButtonTextIcon>> m_Buttons;
};

} // namespace VeskNet
