#pragma once

#include "gamedata/json/JsonValue.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::Network::Chat
{
class ChatMessage;
}
namespace Engine
{
class RectTransform;
}

namespace VeskNet
{

class RoomData;

/// The class-wide hooks through which the game's screens configure and watch the chat overlay: the text builders
/// of system messages and sender names, listeners of received and read messages, the system-message sender that
/// the main window installs and the overlay's show and hide.
class VeskNetExternalEvents
{
public:
    using MessageListener = std::function<void(RoomData&, const std::shared_ptr<Game::Network::Chat::ChatMessage>&)>;
    using ReadListener = std::function<void(RoomData&)>;
    using MessageConstructor = std::function<std::string(const Game::JsonValue* data)>;
    using PlayerNameConstructor = std::function<std::string(const Game::JsonValue* data, const std::string& name)>;
    using CustomMessage = std::function<void(const Game::JsonValue& data)>;
    using SetVisibleDelegate = std::function<bool(bool visible)>;

    /// Listeners are filed under an owner, which removes them.
    static void AddMessageReceivedListener(const void* owner, MessageListener listener);
    static void RemoveMessageReceivedListener(const void* owner);
    static void AddMessagesWereReadListener(const void* owner, ReadListener listener);
    static void RemoveMessagesWereReadListener(const void* owner);
    static void OnMessageReceived(RoomData& roomData, const std::shared_ptr<Game::Network::Chat::ChatMessage>& message);
    static void OnMessagesWereRead(RoomData& roomData);

    static void SetMessageConstructorForGlobalRoom(MessageConstructor constructor);
    static void SetPlayerNameConstructorForGlobalRoom(PlayerNameConstructor constructor);
    /// A regular message's text; a system message's built text ("VeskNet: Not Implemented!" without a builder).
    static std::string GetMessageTextForGlobalRoom(const Game::Network::Chat::ChatMessage& message);
    /// The sender's name, through the name builder when one is set.
    static std::string GetPlayerNameForGlobalRoom(const Game::Network::Chat::ChatMessage& message);

    static void SetCustomMessageListener(CustomMessage listener);
    static void SendCustomMessageToGeneralChat(const Game::JsonValue& data);
    static void SetSetVisibleListener(SetVisibleDelegate listener);
    /// The overlay's show or hide; false without an overlay.
    static bool SetVisible(bool visible);
    /// The rectangle that the showing screen leaves for the chat: the overlay's column covers it while it is
    /// on screen, and is the layout's centred column without one (nullptr).
    static void SetChatArea(Engine::RectTransform* area);
    static Engine::RectTransform* GetChatArea();

    /// Forgets every hook (tests).
    static void Reset();
};

} // namespace VeskNet
