/*
 * Lists the resources of a claimed log-in gift, or the products of a promo code, on lines cloned
 * from one laid-out line. For a gift, the bus listener filters the claim and queues the window
 * with the event as its data; SetData unpacks it, fills the lines and keeps the definition in
 * m_EventInfo, which hiding uses up to send the resources flying. ShowItems fills the same lines
 * directly and opens the window itself with m_EventInfo empty, so closing that list starts no
 * flight.
 */
#include "ui/events/WinDailyEventLoot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvent.h"
#include "player/shop/ShopProduct.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/store/GUIPurchaseButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinDailyEventLoot);

void WinDailyEventLoot::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Refs("m_PurchaseElements", m_PurchaseElements);
    v.Ref("m_Header", m_Header);
}

void WinDailyEventLoot::InInitWindow()
{
    // Cloning fills empty slots but never adds any, so the size of m_PurchaseElements is the most
    // lines a list can show.
    if (!m_PurchaseElements.empty() && m_PurchaseElements[0])
    {
        Engine::Node& first = m_PurchaseElements[0]->GetNode();
        for (std::size_t i = 1; i < m_PurchaseElements.size(); ++i)
        {
            if (m_PurchaseElements[i])
                continue;
            Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
            copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
            m_PurchaseElements[i] = copy->GetComponent<GUIPurchaseElement>();
        }
    }
    if (Game::Main::EventManager* bus = GetEventManager(); bus && !m_Subscribed)
    {
        bus->AddPlayerOnLoginResourcesEventRewardClaimedListener(
            this, &WinDailyEventLoot::PlayerOnLoginResourcesEventRewardClaimed);
        m_Subscribed = true;
    }
}

void WinDailyEventLoot::OnDestroy()
{
    // Without an earlier subscription the bus is not even asked for, as there is nothing to
    // remove.
    if (Game::Main::EventManager* bus = m_Subscribed ? GetEventManager() : nullptr)
        bus->RemovePlayerOnLoginResourcesEventRewardClaimedListener(
            this, &WinDailyEventLoot::PlayerOnLoginResourcesEventRewardClaimed);
    GUIWindow::OnDestroy();
}

void WinDailyEventLoot::PlayerOnLoginResourcesEventRewardClaimed(
    PlayerInfo* info, const std::shared_ptr<Game::Events::OnLoginResourcesEvent>& ev)
{
    using namespace Game::Events;
    const GameEventInfo* definition = ev ? ev->Info().get() : nullptr;
    if (!definition)
        return;
    // The calendar shows its own days.
    const auto* parent = dynamic_cast<const ComplexEventInfo*>(definition->Parent);
    // A gift with no parent, or with a parent that is not a complex event, gives null here and
    // goes on to the level check.
    if (parent && parent->m_ComplexEventType == ComplexEventType::DailyBonus)
        return;
    // Level 3 is turned away and level 4 passes. Only the list is skipped; nothing here touches
    // the gift itself.
    if (!info || info->GetPlayerLevel() < MIN_LEVEL_FOR_LIST)
        return;
    // Queued a frame later, so that the calendar day claimed in the same check opens first.
    RoutineHost::CallMethodAfterOneFrame(
        [window = Engine::Handle<WinDailyEventLoot>(this), ev]
        {
            // The window may be destroyed during the frame of waiting, so the lambda holds a
            // handle and tests it instead of using this. The captured shared pointer keeps the
            // event alive until then.
            if (GUIMan* manager = window ? window->m_MyManager() : nullptr)
                manager->AddDelayedWindow(window.Get(), ev);
        });
}

void WinDailyEventLoot::Localize()
{
    if (auto* ok = dynamic_cast<TextButton*>(ExitButton()))
        ok->SetLocalizedText("Ok");
}

void WinDailyEventLoot::ShowLines(std::size_t shown)
{
    // Walks every line, not just the first ones, so that a list of two after a list of four
    // switches the two leftover lines off.
    for (std::size_t k = 0; k < m_PurchaseElements.size(); ++k)
        if (GUIPurchaseElement* line = m_PurchaseElements[k].Get())
            line->GetNode().SetActive(k < shown);
}

int WinDailyEventLoot::ShownLines() const
{
    int shown = 0;
    for (const auto& line : m_PurchaseElements)
        shown += line && line->GetNode().ActiveSelf() ? 1 : 0;
    return shown;
}

void WinDailyEventLoot::SetData(const std::any& meta, bool delayed)
{
    using namespace Game::Events;
    GUIWindow::SetData(meta, delayed);
    // The pointer form of any_cast gives null on another type instead of throwing. The data must
    // hold exactly a shared pointer to OnLoginResourcesEvent, as the claim listener passes it;
    // with anything else the lines and m_EventInfo stay as they were.
    const auto* gift = std::any_cast<std::shared_ptr<OnLoginResourcesEvent>>(&meta);
    const auto definition =
        gift && *gift ? std::dynamic_pointer_cast<const OnLoginResourcesEventInfo>((*gift)->Info()) : nullptr;
    if (!definition)
        return;
    const auto& resources = definition->Resources.Resources();
    if (resources.size() > m_PurchaseElements.size())
        Engine::Log::Error("A gift of {} resources has {} lines", resources.size(), m_PurchaseElements.size());
    // With four lines, a gift of six resources is logged above and its first four are listed.
    // InHide applies the same limit, so only listed resources fly.
    const std::size_t shown = std::min(resources.size(), m_PurchaseElements.size());
    for (std::size_t k = 0; k < shown; ++k)
        if (GUIPurchaseElement* line = m_PurchaseElements[k].Get())
        {
            line->SetResourceIcon(resources[k].m_Type);
            line->SetText(Game::LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(resources[k].m_Type)) +
                          " x" + std::to_string(resources[k].Amount()));
        }
    ShowLines(shown);
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString(definition->Parent ? definition->Parent->EventName
                                                                                  : definition->EventName));
    m_EventInfo = definition;
}

void WinDailyEventLoot::InHide()
{
    // The gift flies once, when the player closes the list.
    const auto gift = std::move(m_EventInfo);
    // Emptied before the manager is checked, so a hide that cannot start the flight does not leave
    // it for a later one.
    m_EventInfo.reset();
    GUIMan* manager = m_MyManager();
    if (!gift || !manager)
        return;
    const auto& resources = gift->Resources.Resources();
    // Index k pairs each resource with the line that listed it, which holds because SetData filled
    // the lines in the same order.
    for (std::size_t k = 0; k < resources.size() && k < m_PurchaseElements.size(); ++k)
        if (GUIPurchaseElement* line = m_PurchaseElements[k].Get())
            manager->ShowDefaultResourcesCollection(resources[k].m_Type, resources[k].Amount(),
                                                    line->GetNode().GetComponent<Engine::RectTransform>());
}

void WinDailyEventLoot::ShowItems(const std::vector<std::shared_ptr<ShopProduct>>& products)
{
    std::size_t line = 0;
    for (const auto& product : products)
    {
        if (line >= m_PurchaseElements.size())
            break;
        // The line number moves on only when the product could describe itself on the element. If
        // the second of three products fails, the third takes the second line and no gap appears.
        if (GUIPurchaseElement* element = m_PurchaseElements[line].Get();
            element && product && product->ApplyInfoForItem(*element))
            ++line;
    }
    ShowLines(line);
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("promocode"));
    // Drops a gift left from an earlier SetData; otherwise closing the promo code list would send
    // that gift's resources flying.
    m_EventInfo.reset();
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::VisAndLocked, false, true);
}

} // namespace RUI
