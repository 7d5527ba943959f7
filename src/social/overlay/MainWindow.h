#pragma once

#include "gamedata/json/JsonValue.h"
#include "social/overlay/WinBase.h"

namespace VeskNet
{

class ChatWindow;

/// The overlay's main window, which hosts the global room's chat view.
class MainWindow final : public WinBase
{
public:
    void Init(WinType type) override;
    void OnShow() override;
    ChatWindow* GetGlobalChat() const { return m_GlobalChat.Get(); }
    /// Sends a game event to the global room as a system message; nothing without a room.
    void SendSystemMessage(const Game::JsonValue& data);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "MainWindow"; }

private:
    Engine::Handle<ChatWindow> m_GlobalChat;
};

} // namespace VeskNet
