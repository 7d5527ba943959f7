#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "social/overlay/RoomData.h"

#include <map>
#include <memory>

namespace Game::Network::Chat
{
class ChatMessage;
}

namespace VeskNet
{

class VeskNetEventsManager;
class VeskNetProfile;
class WindowsManager;

/// The root of the chat overlay: it starts the window system on the welcome window, makes the avatar profile and
/// follows the chat's bus events, keeping one record per joined room object.
class VeskNetMain final : public Engine::Component
{
public:
    using RoomPtr = std::shared_ptr<Game::Network::Chat::ChatRoom>;

    VeskNetMain();
    ~VeskNetMain() override;

    static VeskNetMain* GetInstance();
    RoomData* FindRecord(const RoomPtr& room);
    WindowsManager* GetWindowsManager() const { return m_WinManager.Get(); }

    void OnJoinedRoom(const RoomPtr& room);
    void OnLeftRoom(const RoomPtr& room);
    void OnChatMessage(const RoomPtr& room, const std::shared_ptr<Game::Network::Chat::ChatMessage>& message);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "VeskNetMain"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();

    Engine::Handle<WindowsManager> m_WinManager;
    std::unique_ptr<VeskNetProfile> m_VeskNetProfile;
    std::map<RoomPtr, std::unique_ptr<RoomData>> m_ChatRoomInfo;
    VeskNetEventsManager* m_Bus = nullptr;
};

} // namespace VeskNet
