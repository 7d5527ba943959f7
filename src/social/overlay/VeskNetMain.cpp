/*
 * Ties the chat's bus events to the overlay's windows. Joining a global room finds or makes its
 * record, points the record's window at the room and opens the main window; leaving a room goes
 * back to the welcome window. A message is looked up by its room object and handed through the
 * record to the window, so one for a room without a record is dropped. Listening starts once the
 * host has a bus, which Start and then Update keep asking for.
 */
#include "social/overlay/VeskNetMain.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "social/chat/ChatMessage.h"
#include "social/overlay/ChatWindow.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/overlay/VeskNetProfile.h"
#include "social/overlay/WindowsManager.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(VeskNetMain);

using Game::Network::Chat::ChatRoom;

namespace
{
Engine::Handle<VeskNetMain> g_Instance;
}

// Links both ways, so the window can reach its unread count through the record. A null window is
// allowed and leaves a record whose messages OnChatMessage drops.
void RoomData::SetWindow(ChatWindow* window)
{
    m_Window = window;
    if (window)
        window->SetRoomData(this);
}

VeskNetMain::VeskNetMain() = default;
VeskNetMain::~VeskNetMain() = default;

VeskNetMain* VeskNetMain::GetInstance()
{
    return g_Instance.Get();
}

void VeskNetMain::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_WinManager", m_WinManager);
}

void VeskNetMain::Awake()
{
    g_Instance = this;
    m_VeskNetProfile = std::make_unique<VeskNetProfile>();
    if (WindowsManager* manager = m_WinManager.Get())
    {
        // Init has to precede OpenWindow: it marks every listed window hidden, which would undo an
        // earlier opening. Count is no window's index, so the manager itself takes no slot.
        manager->Init(OverlayWinType::Count);
        manager->OpenWindow(OverlayWinType::Welcome);
    }
}

void VeskNetMain::Start()
{
    Subscribe();
}

void VeskNetMain::Update()
{
    // The hub makes its bus in its own start, which may come after this one.
    if (!m_Bus)
        Subscribe();
}

void VeskNetMain::Subscribe()
{
    IOverlayHost* host = IOverlayHost::Current();
    // The pointer doubles as the "subscribed" mark: while null, Update tries again; once set, the
    // three listeners are not added a second time.
    m_Bus = host ? host->GetEventManager() : nullptr;
    if (!m_Bus)
        return;
    m_Bus->AddChatJoinedRoomListener(this, [this](const RoomPtr& room) { OnJoinedRoom(room); });
    m_Bus->AddChatLeftRoomListener(this, [this](const RoomPtr& room) { OnLeftRoom(room); });
    m_Bus->AddOnChatMessageListener(this,
                                    [this](const RoomPtr& room, const auto& message) { OnChatMessage(room, message); });
}

void VeskNetMain::OnDestroy()
{
    // The listeners capture this component, so they must go with it. The bus is held as a plain
    // pointer and has to live until here.
    if (m_Bus)
    {
        m_Bus->RemoveChatJoinedRoomListener(this);
        m_Bus->RemoveChatLeftRoomListener(this);
        m_Bus->RemoveOnChatMessageListener(this);
    }
    // A newer instance may have taken the place in its own Awake and must keep it.
    if (g_Instance.Get() == this)
        g_Instance.Reset();
}

RoomData* VeskNetMain::FindRecord(const RoomPtr& room)
{
    const auto it = m_ChatRoomInfo.find(room);
    return it == m_ChatRoomInfo.end() ? nullptr : it->second.get();
}

void VeskNetMain::OnJoinedRoom(const RoomPtr& room)
{
    if (!room || room->GetRoomType() != ChatRoom::RoomType::Global)
        return;
    WindowsManager* manager = m_WinManager.Get();
    RoomData* record = FindRecord(room);
    // A room object that is joined again keeps its record, and with it the unread count.
    if (!record)
    {
        auto made = std::make_unique<RoomData>(room->GetRoomType());
        record = made.get();
        m_ChatRoomInfo.emplace(room, std::move(made));
        record->SetWindow(manager ? manager->GetGlobalChatWindow() : nullptr);
    }
    // Done on a repeated join too. The sweep below spares this room, since the caller's pointer
    // counts beside the map's key (2, not 1).
    if (ChatWindow* window = record->GetWindow())
        window->SetRoom(room);
    // The records of room objects the chat dropped without a word (across a pause) go once nothing else holds them.
    std::erase_if(m_ChatRoomInfo, [](const auto& entry) { return entry.first.use_count() == 1; });
    if (manager)
        manager->OpenWindow(OverlayWinType::Main);
}

void VeskNetMain::OnLeftRoom(const RoomPtr& room)
{
    if (room && room->GetRoomType() == ChatRoom::RoomType::Global)
        if (const auto it = m_ChatRoomInfo.find(room); it != m_ChatRoomInfo.end())
        {
            if (ChatWindow* window = it->second->GetWindow())
                window->SetRoom(nullptr);
            m_ChatRoomInfo.erase(it);
        }
    if (WindowsManager* manager = m_WinManager.Get())
        manager->OpenWindow(OverlayWinType::Welcome);
}

void VeskNetMain::OnChatMessage(const RoomPtr& room, const std::shared_ptr<Game::Network::Chat::ChatMessage>& message)
{
    RoomData* record = FindRecord(room);
    ChatWindow* window = record ? record->GetWindow() : nullptr;
    if (!record || !window || !message)
        return;
    // Read once before adding, so the window and the unread count judge the message by the same
    // state. A message that AddMessage refuses is neither counted nor announced.
    const bool shown = window->IsVisible();
    if (!window->AddMessage(message, shown))
        return;
    // With the window hidden, three new messages of which one is the player's own take the count
    // from 0 to 2.
    if (!shown && message->New() && !message->IsMine())
        ++record->m_UnreadMessagesCount;
    VeskNetExternalEvents::OnMessageReceived(*record, message);
}

} // namespace VeskNet
