#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <deque>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class Node;
class ScrollRect;
} // namespace Engine
namespace Game::Network::Chat
{
class ChatMessage;
class ChatRoom;
} // namespace Game::Network::Chat

namespace VeskNet
{

class ChatMessageUI;
class CustomInputField;
class RoomData;
class WinBase;

enum class MesType
{
    NotMine = 0,
    Mine = 1,
    System = 2,
    Count = 3,
};

/// The chat view of one room: its lines laid out from the top of a scrolled content downward, at most 100 held
/// (trimmed to 50), and the field whose text it sends to the room.
class ChatWindow final : public Engine::Component
{
public:
    static constexpr std::size_t MaxVisibleChatMessages = 100;
    static constexpr std::size_t OptimalMessagesCount = 50;
    static constexpr float DistanceInitial = 10.0f;
    static constexpr float DistanceBetweenMessages = 20.0f;

    void InitChatWindow(WinBase* winBase);
    /// Holds the message and, with update, lays it out at once; false for a line the room replays that the view
    /// already holds.
    bool AddMessage(const std::shared_ptr<Game::Network::Chat::ChatMessage>& message, bool update);
    /// Lays out the messages held while the view was not on screen, and marks the room read.
    void UpdateAllMessaged();
    void UpdateContentSize();
    void InputDone(CustomInputField& input);

    bool IsVisible() const;
    void SetRoom(std::shared_ptr<Game::Network::Chat::ChatRoom> room) { m_Room = std::move(room); }
    const std::shared_ptr<Game::Network::Chat::ChatRoom>& GetRoom() const { return m_Room; }
    void SetRoomData(RoomData* data) { m_RoomData = data; }
    RoomData* GetRoomData() const { return m_RoomData; }

    std::size_t HeldCount() const { return m_ChatMessages.size(); }
    std::size_t LaidOutCount() const { return m_VisibleMessages.size(); }
    int NewMessagesCount() const { return m_NewMessagesCount; }
    glm::vec2 LastPos() const { return m_LastPos; }
    ChatMessageUI* LaidOut(std::size_t index) const;
    Engine::ScrollRect* Scroll() const { return m_Scroll.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ChatWindow"; }

protected:
    void Awake() override;

private:
    void PrepareMessagePrefab(const Game::Network::Chat::ChatMessage& message);
    void Trim();
    void ReturnWidget(std::size_t index);

    Engine::Handle<Engine::ScrollRect> m_Scroll;
    Engine::Handle<CustomInputField> m_InputField;
    std::shared_ptr<Game::Network::Chat::ChatRoom> m_Room;
    RoomData* m_RoomData = nullptr;
    std::deque<std::shared_ptr<Game::Network::Chat::ChatMessage>> m_ChatMessages;
    std::deque<Engine::Handle<ChatMessageUI>> m_VisibleMessages;
    glm::vec2 m_LastPos{0.0f, -DistanceInitial};
    Engine::Handle<WinBase> m_WinBase;
    int m_NewMessagesCount = 0;
};

} // namespace VeskNet
