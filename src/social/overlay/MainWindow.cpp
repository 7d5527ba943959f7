/*
 * Ties the global chat view to its window and forwards the game's custom events to the chat room.
 * Init hands the view its window and installs the event hook; each event then runs through
 * SendSystemMessage to the host's chat.
 */
#include "social/overlay/MainWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "social/chat/ChatMessage.h"
#include "social/chat/IChat.h"
#include "social/overlay/ChatWindow.h"
#include "social/overlay/IOverlayHost.h"
#include "social/overlay/VeskNetExternalEvents.h"
#include "social/overlay/VeskNetProfile.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(MainWindow);

void MainWindow::VisitFields(Engine::FieldVisitor& v)
{
    WinBase::VisitFields(v);
    v.Ref("m_GlobalChat", m_GlobalChat);
}

void MainWindow::Init(WinType type)
{
    WinBase::Init(type);
    if (ChatWindow* chat = m_GlobalChat.Get())
        chat->InitChatWindow(this);
    // The hook is stored globally and can outlast this window, so it holds a handle that it checks
    // on each event instead of a bare this. There is a single slot: a later Init takes it over.
    VeskNetExternalEvents::SetCustomMessageListener(
        [handle = Engine::Handle<MainWindow>(this)](const Game::JsonValue& data)
        {
            if (MainWindow* window = handle.Get())
                window->SendSystemMessage(data);
        });
}

void MainWindow::OnShow()
{
    WinBase::OnShow();
    if (ChatWindow* chat = m_GlobalChat.Get())
        chat->UpdateAllMessaged();
}

void MainWindow::SendSystemMessage(const Game::JsonValue& data)
{
    ChatWindow* chat = m_GlobalChat.Get();
    IOverlayHost* host = IOverlayHost::Current();
    // Without a view, a room or a host the event is dropped, not queued for later.
    if (!chat || !chat->GetRoom() || !host)
        return;
    host->GetChat().SendMessage(chat->GetRoom(), Game::Network::Chat::SystemChatMessage::SendCustomMessage(
                                                     host->GetPlayerName(), VeskNetProfile::CurrentIconId(), data));
}

} // namespace VeskNet
