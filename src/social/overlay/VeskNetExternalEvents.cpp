/*
 * Joins the game and the chat overlay through one shared set of hooks, so that neither needs a
 * pointer to the other. Message and read events go out to lists of listeners, each filed under an
 * owner. The text, the name, custom messages and visibility each have a single slot, where a new
 * hook replaces the old. Nothing here takes a lock, so registration and events belong on one
 * thread.
 */
#include "social/overlay/VeskNetExternalEvents.h"

#include "engine/ui/RectTransform.h"
#include "social/chat/ChatMessage.h"

#include <vector>

namespace VeskNet
{

using Game::Network::Chat::ChatMessage;
using Game::Network::Chat::PlayerChatMessage;
using Game::Network::Chat::RegularChatMessage;

namespace
{

// The owner pointers are keys for removal only and are never dereferenced.
struct Hooks
{
    std::vector<std::pair<const void*, VeskNetExternalEvents::MessageListener>> m_OnChatMessage;
    std::vector<std::pair<const void*, VeskNetExternalEvents::ReadListener>> m_OnMessagesRead;
    VeskNetExternalEvents::MessageConstructor m_GlobalRoomMessageConstructor;
    VeskNetExternalEvents::PlayerNameConstructor m_GlobalRoomPlayerNameConstructor;
    VeskNetExternalEvents::CustomMessage m_CustomMessage;
    VeskNetExternalEvents::SetVisibleDelegate m_SetVisible;
    Engine::Handle<Engine::RectTransform> m_ChatArea;
};

// Built on first use, so hooks can be registered before this file's other statics would be ready.
Hooks& TheHooks()
{
    static Hooks hooks;
    return hooks;
}

// Removes one entry per call, the newest of that owner: with A, B, A in the list, removing A
// leaves A, B. An owner that was added twice must therefore be removed twice; an unknown owner
// changes nothing.
template <class List>
void RemoveLast(List& list, const void* owner)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->first == owner)
        {
            // The base of a reverse iterator lies one past its element, so the step forward is
            // needed to erase the match itself and not its neighbour.
            list.erase(std::next(it).base());
            return;
        }
}

} // namespace

void VeskNetExternalEvents::AddMessageReceivedListener(const void* owner, MessageListener listener)
{
    // An empty function is refused here because calling it later would throw.
    if (listener)
        TheHooks().m_OnChatMessage.emplace_back(owner, std::move(listener));
}

void VeskNetExternalEvents::RemoveMessageReceivedListener(const void* owner)
{
    RemoveLast(TheHooks().m_OnChatMessage, owner);
}

void VeskNetExternalEvents::AddMessagesWereReadListener(const void* owner, ReadListener listener)
{
    if (listener)
        TheHooks().m_OnMessagesRead.emplace_back(owner, std::move(listener));
}

void VeskNetExternalEvents::RemoveMessagesWereReadListener(const void* owner)
{
    RemoveLast(TheHooks().m_OnMessagesRead, owner);
}

void VeskNetExternalEvents::OnMessageReceived(RoomData& roomData, const std::shared_ptr<ChatMessage>& message)
{
    // Over a copy: a listener may remove itself.
    const auto listeners = TheHooks().m_OnChatMessage;
    // A listener removed during this round is still called in it, and one added during it waits
    // for the next message.
    for (const auto& [owner, listener] : listeners)
        listener(roomData, message);
}

void VeskNetExternalEvents::OnMessagesWereRead(RoomData& roomData)
{
    // Copied so that a listener can add or remove entries while the round runs.
    const auto listeners = TheHooks().m_OnMessagesRead;
    for (const auto& [owner, listener] : listeners)
        listener(roomData);
}

void VeskNetExternalEvents::SetMessageConstructorForGlobalRoom(MessageConstructor constructor)
{
    TheHooks().m_GlobalRoomMessageConstructor = std::move(constructor);
}

void VeskNetExternalEvents::SetPlayerNameConstructorForGlobalRoom(PlayerNameConstructor constructor)
{
    TheHooks().m_GlobalRoomPlayerNameConstructor = std::move(constructor);
}

std::string VeskNetExternalEvents::GetMessageTextForGlobalRoom(const ChatMessage& message)
{
    // Regular messages carry their own text and never reach the game's constructor.
    if (message.Type() == ChatMessage::MessageType::Regular)
    {
        const auto* regular = dynamic_cast<const RegularChatMessage*>(&message);
        return regular ? regular->Text() : std::string();
    }
    const auto* player = dynamic_cast<const PlayerChatMessage*>(&message);
    const auto& constructor = TheHooks().m_GlobalRoomMessageConstructor;
    if (!constructor)
        return "VeskNet: Not Implemented!";
    // A message that is not a player's arrives as null data, so the constructor has to accept
    // null.
    return constructor(player ? player->MessageData() : nullptr);
}

std::string VeskNetExternalEvents::GetPlayerNameForGlobalRoom(const ChatMessage& message)
{
    const auto* player = dynamic_cast<const PlayerChatMessage*>(&message);
    if (!player)
        return {};
    const auto& constructor = TheHooks().m_GlobalRoomPlayerNameConstructor;
    // Without a constructor the plain player name is used; a message from no player has already
    // returned an empty name.
    return constructor ? constructor(player->MessageData(), player->PlayerName()) : player->PlayerName();
}

void VeskNetExternalEvents::SetCustomMessageListener(CustomMessage listener)
{
    TheHooks().m_CustomMessage = std::move(listener);
}

void VeskNetExternalEvents::SendCustomMessageToGeneralChat(const Game::JsonValue& data)
{
    // The copy keeps the hook alive if it replaces itself while running.
    if (const auto hook = TheHooks().m_CustomMessage)
        hook(data);
}

void VeskNetExternalEvents::SetSetVisibleListener(SetVisibleDelegate listener)
{
    TheHooks().m_SetVisible = std::move(listener);
}

bool VeskNetExternalEvents::SetVisible(bool visible)
{
    const auto hook = TheHooks().m_SetVisible;
    // With no hook installed the answer is false, whichever state was asked for.
    return hook ? hook(visible) : false;
}

void VeskNetExternalEvents::SetChatArea(Engine::RectTransform* area)
{
    TheHooks().m_ChatArea = area;
}

Engine::RectTransform* VeskNetExternalEvents::GetChatArea()
{
    return TheHooks().m_ChatArea.Get();
}

void VeskNetExternalEvents::Reset()
{
    // Drops the listeners, the single hooks and the chat area together, so whoever still needs one
    // must register again.
    TheHooks() = Hooks{};
}

} // namespace VeskNet
