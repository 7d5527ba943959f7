#pragma once

#include "engine/core/Signal.h"
#include "ui/framework/PrefabObjectUI.h"

#include <memory>
#include <string>

class ComplexToggle_New;

namespace Engine
{
class Text;
class UiImage;
struct Sprite;
} // namespace Engine

namespace RUI
{

/// A pooled toggle with a label, on and off icons and a back image. Its owner's listener survives a trip through
/// the pool: the tabs that use it wire it once.
class TextToggle : public PrefabObjectUI, public ITextable
{
public:
    Engine::Handle<ComplexToggle_New> m_Toggle;
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::UiImage> m_IcoOn;
    Engine::Handle<Engine::UiImage> m_IcoOff;
    Engine::Handle<Engine::UiImage> m_Back;
    Engine::Signal<TextToggle*> m_TglValueChangeClbck;
    bool m_Blocked = false;

    void UpdateVisualState();
    void SetOn(bool on);
    bool isOn() const;

    void SetText(const std::string& text) override;
    void SetLocalizedText(const std::string& key) override;
    /// The back image shows iconOn (at its native size when asked); iconOff is not used.
    void SetIcons(std::shared_ptr<Engine::Sprite> iconOn, std::shared_ptr<Engine::Sprite> iconOff,
                  bool native) override;
    void BlockElement(bool block) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "TextToggle"; }

protected:
    void Awake() override;

private:
    void ValueChange(ComplexToggle_New* toggle);
    bool m_Subscribed = false;
};

} // namespace RUI
