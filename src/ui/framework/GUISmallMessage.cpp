/*
 * Shows an error text for SHOW_SECONDS and counts overlapping showings, so that the node stays
 * active until the last one ends. Each ShowErrorMessage sets the text and starts its own ShowFor
 * routine, which takes a reference, plays the sound, shows the label, waits and gives the
 * reference back.
 */
#include "ui/framework/GUISmallMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/assets/RoutineHost.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/IGuiHost.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUISmallMessage);

void GUISmallMessage::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_ErrorMessage", m_ErrorMessage);
    v.Ref("m_ErrorMessageText", m_ErrorMessageText);
}

void GUISmallMessage::ShowErrorMessage(const std::string& error)
{
    if (m_ErrorMessageText)
        m_ErrorMessageText->SetText(error);
    // The routine gets a handle, not a bare pointer, because the toast may be destroyed during the
    // wait; ShowFor tests it on waking.
    RoutineHost::Start(ShowFor(Engine::Handle<GUISmallMessage>(this)));
}

void GUISmallMessage::ShowLocalizedErrorMessage(const std::string& error)
{
    ShowErrorMessage(Game::LocalizeHelper::LocalizeString(error));
}

void GUISmallMessage::IntReference()
{
    // Only the step from 0 to 1 activates the node; a second toast just raises the count to 2.
    if (m_References++ == 0)
        GetNode().SetActive(true);
}

void GUISmallMessage::DecReference()
{
    if (--m_References <= 0)
        GetNode().SetActive(false);
}

Engine::Routine GUISmallMessage::ShowFor(Engine::Handle<GUISmallMessage> toast)
{
    toast->IntReference();
    if (IGuiHost* host = IGuiHost::Current())
        host->PlayRuneUpgradeFailed();
    if (toast->m_ErrorMessage)
        toast->m_ErrorMessage->SetActive(true);
    co_await Engine::WaitSeconds(SHOW_SECONDS);
    // The label is shared: the first toast's timer hides a second toast's text early.
    if (!toast)
        co_return;
    if (toast->m_ErrorMessage)
        toast->m_ErrorMessage->SetActive(false);
    toast->DecReference();
}

} // namespace RUI
