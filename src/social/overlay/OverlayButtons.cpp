/*
 * Passes an engine button's click on to the one callback stored in the overlay's button, and puts
 * sprites on the variants that have an image. The click is hooked in Awake, while the callback is
 * read at each click, so it can be set or replaced at any time afterwards.
 */
#include "social/overlay/OverlayButtons.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(BaseButton);
ORV_REGISTER_COMPONENT(ButtonIcon);
ORV_REGISTER_COMPONENT(ButtonText);
ORV_REGISTER_COMPONENT(ButtonTextIcon);

void BaseButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Button", m_Button);
    v.Value("m_Index", m_Index);
}

void BaseButton::Awake()
{
    if (Engine::Button* button = m_Button.Get())
        button->OnClick.Add(this, [this] { BtnClicked(); });
}

void BaseButton::BtnClicked()
{
    // A copy: the callback may replace itself.
    if (const auto callback = m_OnBtnClickCallback)
        callback(*this);
}

void ButtonIcon::VisitFields(Engine::FieldVisitor& v)
{
    // The base fields must be visited too, or m_Button would stay unset and no click would arrive.
    BaseButton::VisitFields(v);
    v.Ref("m_Image", m_Image);
}

void ButtonIcon::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (Engine::UiImage* image = m_Image.Get())
        image->SetSprite(std::move(sprite));
}

void ButtonText::VisitFields(Engine::FieldVisitor& v)
{
    BaseButton::VisitFields(v);
    v.Ref("m_Text", m_Text);
}

void ButtonTextIcon::VisitFields(Engine::FieldVisitor& v)
{
    // Goes through ButtonText, which in turn visits the fields of BaseButton.
    ButtonText::VisitFields(v);
    v.Ref("m_Image", m_Image);
}

void ButtonTextIcon::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    // A button without an image ignores the sprite.
    if (Engine::UiImage* image = m_Image.Get())
        image->SetSprite(std::move(sprite));
}

} // namespace VeskNet
