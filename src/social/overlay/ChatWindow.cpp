/*
 * Keeps a room's messages in one deque and their widgets in another, and stacks the widgets
 * downward from m_LastPos, the place of the next line. AddMessage lays a line out at once or only
 * counts it in m_NewMessagesCount, and UpdateAllMessaged later lays out that many from the tail.
 * Trimming drops the oldest messages with their widgets and moves the rest up, so m_LastPos has to
 * move with them. Finished input goes the other way, through InputDone to the chat service.
 */
#include "social/overlay/ChatWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "social/chat/Chat.h"
#include "social/chat/ChatMessage.h"
#include "social/overlay/ChatMessageUI.h"
#include "social/overlay/CustomInputField.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/PrefabsBuffer.h"
#include "social/overlay/RoomData.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/overlay/VeskNetProfile.h"
#include "social/overlay/WinBase.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeskNet
{

ORV_REGISTER_COMPONENT(ChatWindow);

using Game::Network::Chat::ChatMessage;
using Game::Network::Chat::PlayerChatMessage;
using Game::Network::Chat::RegularChatMessage;

namespace
{

/// "HH:mm" of a UTC time in the device's zone.
std::string LocalTime(std::int64_t utc)
{
    const std::int64_t local = utc + Engine::Time::Clock().LocalOffsetSeconds();
    // The second modulo brings times before the epoch into the day: utc 1800 at offset -3600 is
    // minute -30, which becomes 1410, shown as 23:30.
    const std::int64_t minutes = ((local / 60) % (24 * 60) + 24 * 60) % (24 * 60);
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

} // namespace

void ChatWindow::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_InputField", m_InputField);
}

void ChatWindow::Awake()
{
    if (CustomInputField* input = m_InputField.Get())
        input->m_OnDoneClbck.push_back([this](CustomInputField& field) { InputDone(field); });
}

void ChatWindow::InitChatWindow(WinBase* winBase)
{
    m_WinBase = winBase;
    // ReturnWidget erases the entry even when its handle is empty, so this loop ends.
    while (!m_VisibleMessages.empty())
        ReturnWidget(0);
    m_ChatMessages.clear();
    m_LastPos = {0.0f, -DistanceInitial};
}

bool ChatWindow::IsVisible() const
{
    const WinBase* host = m_WinBase.Get();
    return host && host->IsVisible();
}

ChatMessageUI* ChatWindow::LaidOut(std::size_t index) const
{
    return index < m_VisibleMessages.size() ? m_VisibleMessages[index].Get() : nullptr;
}

void ChatWindow::ReturnWidget(std::size_t index)
{
    // The node goes back to PrefabsBuffer before its handle is erased. The index must be in range,
    // as it is not checked here.
    if (ChatMessageUI* widget = m_VisibleMessages[index].Get())
        PrefabsBuffer::ReturnPrefab(&widget->GetNode(), this);
    m_VisibleMessages.erase(m_VisibleMessages.begin() + static_cast<std::ptrdiff_t>(index));
}

bool ChatWindow::AddMessage(const std::shared_ptr<ChatMessage>& message, bool update)
{
    // A room replays its history after every re-join: a line already held is not shown twice.
    if (!message->New() && !message->MessageId().empty() &&
        std::ranges::any_of(m_ChatMessages,
                            [&](const auto& held) { return held->MessageId() == message->MessageId(); }))
        return false;
    m_ChatMessages.push_back(message);
    // Trimming comes before the layout, so the new line is placed at an m_LastPos already moved
    // up.
    Trim();
    if (!update)
    {
        // The message stays held without a widget until UpdateAllMessaged runs.
        ++m_NewMessagesCount;
        return true;
    }
    PrepareMessagePrefab(*message);
    Engine::ScrollRect* scroll = m_Scroll.Get();
    // Position and height are read before UpdateContentSize changes the content; afterwards there
    // is no telling where the reader was.
    const float before = scroll ? scroll->NormalizedPosition().y : 0.0f;
    const float heightBefore = scroll && scroll->Content() ? scroll->Content()->SizeDelta().y : 0.0f;
    UpdateContentSize();
    if (scroll && scroll->Content())
    {
        // Trim leaves the content size alone, so this difference covers both the added line and
        // any lines trimmed away.
        const float delta = scroll->Content()->SizeDelta().y - heightBefore;
        const Engine::RectTransform* viewport = scroll->Viewport();
        // The limit for following shrinks as the content grows: 90 more in a view of 600 gives 0.2
        // / 1.15, about 0.17, and 600 more gives 0.1. Position 0 is the bottom.
        const float viewHeight = viewport ? viewport->GetRect().height : 1.0f;
        // A reader near the bottom follows the new lines; one who scrolled up stays where he is.
        if (delta <= 0.001f || before < 0.2f / (delta / std::max(viewHeight, 1.0f) + 1.0f))
            scroll->SetNormalizedPosition({0.0f, 0.0f});
    }
    return true;
}

void ChatWindow::Trim()
{
    if (m_ChatMessages.size() < MaxVisibleChatMessages)
        return;
    // Reaching 100 drops 50 at once, so trimming happens once in many messages and not on each
    // one.
    const std::size_t dropped = m_ChatMessages.size() - OptimalMessagesCount;
    m_ChatMessages.erase(m_ChatMessages.begin(), m_ChatMessages.begin() + static_cast<std::ptrdiff_t>(dropped));
    // Widgets belong to the oldest held lines and the waiting ones sit at the tail. With 30
    // widgets and 70 waiting, 50 messages go, all 30 widgets are returned and the waiting count
    // falls to 50.
    const std::size_t widgets = std::min(dropped, m_VisibleMessages.size());
    for (std::size_t i = 0; i < widgets; ++i)
        ReturnWidget(0);
    // Held lines not yet laid out that were dropped are no longer to be laid out.
    m_NewMessagesCount = std::min(m_NewMessagesCount, static_cast<int>(m_ChatMessages.size()));
    if (widgets == 0)
        return;
    if (m_VisibleMessages.empty())
    {
        // No line is left on screen, so the next one starts at the top again.
        m_LastPos = {0.0f, -DistanceInitial};
        return;
    }
    Engine::RectTransform* first = m_VisibleMessages.front()->Rect();
    // Positions grow more negative downward. If the first remaining widget is at -1010, the shift
    // is 1000 and puts it back at -10.
    const float shift = -DistanceInitial - first->AnchoredPosition().y;
    for (auto& widget : m_VisibleMessages)
    {
        Engine::RectTransform* rect = widget->Rect();
        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y + shift});
    }
    // The same shift keeps the gap between the last widget and the next line.
    m_LastPos.y += shift;
}

void ChatWindow::PrepareMessagePrefab(const ChatMessage& message)
{
    const auto type = message.IsMine() ? MesType::Mine : MesType::NotMine;
    Engine::ScrollRect* scroll = m_Scroll.Get();
    Engine::Node* parent = scroll && scroll->Content() ? &scroll->Content()->GetNode() : nullptr;
    Engine::Node* node =
        PrefabsBuffer::GetInstantiatedPrefab(PrefabsBuffer::GetMessageNameByType(static_cast<int>(type)), this, parent);
    ChatMessageUI* widget = node ? node->GetComponent<ChatMessageUI>() : nullptr;
    // Without a widget the message stays held, but m_LastPos does not move and no gap appears.
    if (!widget)
        return;
    std::string name;
    // Only a player's message has a name and an icon; others are filled with an empty name.
    if (const auto* player = dynamic_cast<const PlayerChatMessage*>(&message))
    {
        name = VeskNetExternalEvents::GetPlayerNameForGlobalRoom(message);
        if (Engine::UiImage* icon = widget->Icon())
            icon->SetSprite(PrefabsBuffer::GetIconById(player->IconId()));
    }
    widget->Fill(name, LocalTime(message.Time()), VeskNetExternalEvents::GetMessageTextForGlobalRoom(message));
    Engine::RectTransform* rect = widget->Rect();
    rect->SetAnchoredPosition(m_LastPos);
    node->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Measured after Fill, because the height depends on the text just set.
    const float height = widget->OnSizeChanged();
    // A bubble of 90 plus the gap of 20 moves the next line from -10 to -120.
    m_LastPos.y -= height + DistanceBetweenMessages;
    m_VisibleMessages.emplace_back(widget);
}

void ChatWindow::UpdateContentSize()
{
    Engine::ScrollRect* scroll = m_Scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    const Engine::RectTransform* viewport = scroll->Viewport();
    // The content's size is what exceeds the viewport: lines down to -900 in a view of 600 give
    // 300. When they all fit, it becomes zero.
    const float h = -m_LastPos.y - (viewport ? viewport->GetRect().height : 0.0f);
    content->SetSizeDelta(h <= 0.0f ? glm::vec2(0.0f, 0.0f) : glm::vec2(content->SizeDelta().x, h));
}

void ChatWindow::UpdateAllMessaged()
{
    if (m_NewMessagesCount > 0)
    {
        // The waiting messages are the last ones held, so walking the tail forward keeps them in
        // order.
        const std::size_t count = std::min(static_cast<std::size_t>(m_NewMessagesCount), m_ChatMessages.size());
        for (std::size_t i = m_ChatMessages.size() - count; i < m_ChatMessages.size(); ++i)
            PrepareMessagePrefab(*m_ChatMessages[i]);
        UpdateContentSize();
        // Unlike AddMessage, this goes to the bottom wherever the reader was.
        if (Engine::ScrollRect* scroll = m_Scroll.Get())
            scroll->SetNormalizedPosition({0.0f, 0.0f});
        // Reset so that a second call does not lay the same lines out twice.
        m_NewMessagesCount = 0;
    }
    // The room is marked read even when no message was waiting.
    if (m_RoomData)
    {
        m_RoomData->m_UnreadMessagesCount = 0;
        VeskNetExternalEvents::OnMessagesWereRead(*m_RoomData);
    }
}

void ChatWindow::InputDone(CustomInputField& input)
{
    const std::string& text = input.GetText();
    if (text.empty())
        return;
    IOverlayHost* host = IOverlayHost::Current();
    if (!host)
        return;
    // Not logged in (a lost connection, a pause): nothing goes out, and the player is told.
    Game::Network::Chat::IChat& chat = host->GetChat();
    if (!m_Room || !chat.IsLogined())
    {
        host->ShowSmallError("NoConnection");
        return;
    }
    // The nested braces build a JSON object with the single key "Lvl", sent along with the text.
    const Game::JsonValue level = {{"Lvl", host->GetPlayerLevelForUI()}};
    auto message =
        std::make_shared<RegularChatMessage>(host->GetPlayerName(), VeskNetProfile::CurrentIconId(), text, &level);
    // The line is not added to the view here; a refused send shows the same error as a lost
    // connection.
    if (!chat.SendMessage(m_Room, message))
        host->ShowSmallError("NoConnection");
}

} // namespace VeskNet
