#pragma once

#include "ui/framework/PrefabObjectUI.h"

class BuffBase;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// The icon of one buff in a unit bar's row, with the holder's turns it still lasts.
class OneBuff final : public PrefabObjectUI
{
public:
    void PrepareBuff(const BuffBase& buff);
    void UpdateBuff(const BuffBase& buff);

    Engine::Text* Duration() const { return m_Duration.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "OneBuff"; }

private:
    Engine::Handle<Engine::UiImage> m_IconImage;
    Engine::Handle<Engine::Text> m_Duration;
};

} // namespace RUI
