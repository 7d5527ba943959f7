#pragma once

#include "ui/framework/GUIWindow.h"

#include <memory>

namespace Engine
{
class Text;
class InputField;
} // namespace Engine
namespace Game::Network::Orvandel
{
class RedeemCodeServiceResponse;
}

namespace RUI
{

class GUIButtonWithPrice;
class TextButton;

/// The player's name with the price of a change, and the promo-code box.
class WinVeskNet final : public GUIWindow
{
public:
    void InInitWindow() override;
    void InShow() override;
    void Localize() override;
    void PromoButtonClicked(GUIButtonBase* button);
    /// The change-name button: no name change is offered here.
    void ChangeName(GUIButtonBase*) {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinVeskNet"; }

private:
    void PromocodeResponce(const std::shared_ptr<Game::Network::Orvandel::RedeemCodeServiceResponse>& response);

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_PromocodeMessage;
    Engine::Handle<Engine::Text> m_NameMessage;
    Engine::Handle<Engine::InputField> m_PromocodeField;
    Engine::Handle<Engine::InputField> m_NameField;
    Engine::Handle<TextButton> m_PromocodeBtn;
    Engine::Handle<GUIButtonWithPrice> m_ChangeNameButton;
};

} // namespace RUI
