#pragma once

#include "ui/framework/PrefabObjectUI.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// One row of a chat list: time, name, message and the moderators' extra lines. Its texts come from other players,
/// so its template turns markup off.
class GUIChatMsg : public PrefabObjectUI
{
public:
    Engine::Handle<Engine::Text> m_MessageTime;
    Engine::Handle<Engine::Text> m_PlayerName;
    Engine::Handle<Engine::Text> m_Message;
    Engine::Handle<Engine::Node> m_CheatParent;
    Engine::Handle<Engine::Text> m_Platform;
    Engine::Handle<Engine::Text> m_Email;
    Engine::Handle<Engine::UiImage> m_Background;

    /// Alternating row colours by index.
    void SetColor(int index);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIChatMsg"; }

protected:
    void Awake() override;
};

} // namespace RUI
