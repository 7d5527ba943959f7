/*
 * Shows one reward as a button face with an icon, an amount and a borrowed mark. SetPrice fills
 * the face and, for a resource, remembers it in m_Resource, which the delayed routine reads to
 * launch the flight; an item reward leaves it empty, so no flight follows. SetCompleted takes the
 * mark from PrefabManagerUI with this cell as its owner, and ReturnMark must give it back, at the
 * latest when ClearForBuffer runs.
 */
#include "ui/widgets/GUIDayElement.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/EnumNames.h"
#include "player/PlayerInfo.h"
#include "presentation/icons/IconTables.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/GUIMan.h"

#include <fmt/format.h>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDayElement);

void GUIDayElement::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_Background", m_Background);
    v.Ref("m_Icon", m_Icon);
    v.Ref("m_DayName", m_DayName);
    v.Ref("m_AmountName", m_AmountName);
    v.Ref("m_CheckMark", m_CheckMark);
    v.Ref("m_ReadyMark", m_ReadyMark);
    v.Ref("m_AvailableImage", m_AvailableImage);
}

Engine::Node* GUIDayElement::CheckMark() const
{
    return m_CheckMark ? &m_CheckMark->GetNode() : nullptr;
}

void GUIDayElement::SetPrice(const Price& price)
{
    // Cleared before the size check, so a rejected price cannot leave an earlier reward behind for
    // the flight.
    m_Resource.reset();
    if (price.Resources().size() != 1)
    {
        Engine::Log::Error("Wrong Reward {}", price.Resources().size());
        return;
    }
    const OneResource& resource = price.Resources().front();
    if (m_Icon)
    {
        const int type = static_cast<int>(resource.m_Type);
        // The order of ResourceType decides the table: types up to and including Energy use the
        // gesture icons under their name plus "_Small", and later ones use the resource icons.
        // Moving an enum entry across Energy changes where its picture is looked up.
        if (type <= static_cast<int>(ResourceType::Energy))
        {
            if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
                m_Icon->SetSprite(
                    icons->GetGestureSprite(fmt::format("{0}_Small", Game::Utils::ToStringCached(resource.m_Type))));
        }
        else if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_Icon->SetSprite(icons->GetResourceIcon(resource.m_Type));
    }
    if (m_AmountName)
    {
        // An item reward hides this label, so a cell that is filled again with a resource has to
        // turn it back on.
        m_AmountName->GetNode().SetActive(true);
        m_AmountName->SetText(GUIResources::AmountText(resource.m_Type, resource.Amount()));
    }
    m_Resource = resource;
}

void GUIDayElement::SetPrice(const std::vector<std::shared_ptr<Item>>& items)
{
    m_Resource.reset();
    if (items.size() != 1)
    {
        Engine::Log::Error("Wrong Item Reward {}", items.size());
        return;
    }
    if (items.front())
        GUIResources::ApplyItemInfo(*items.front(), m_Icon.Get(), m_AmountName.Get());
    if (m_AmountName)
        m_AmountName->GetNode().SetActive(false);
}

void GUIDayElement::ReturnMark()
{
    // The member is emptied before the mark is returned, so a second call finds nothing to give
    // back. A mark that was already destroyed is only dropped.
    if (auto mark = std::exchange(m_SelectedMark, nullptr); mark && !mark->WasDestroyed())
        mark->ReturnPrefab(this);
}

void GUIDayElement::TakeMark(bool green)
{
    if (!m_CheckMark)
        return;
    m_SelectedMark = PrefabManagerUI::GetInstantiatedPrefab(
        green ? PrefabManagerUI::GUIPrefabs::LastDailyBonus : PrefabManagerUI::GUIPrefabs::MaterialMonsterSelection,
        &PrefabManagerUI::GetPrefabInfoUI, nullptr, this, &m_CheckMark->GetNode());
    m_Green = green;
}

void GUIDayElement::SetCompleted(bool completed, bool green)
{
    // The background changes only when the state does, and a repeated call with the same values
    // takes no second mark.
    if (completed != m_Completed)
    {
        m_Completed = completed;
        if (completed && !m_SelectedMark)
            TakeMark(green);
        else if (!completed)
            ReturnMark();
        if (m_Background)
            if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
                m_Background->SetSprite(icons->GetGestureSprite(completed ? "YellowBtn" : "BlueBtn"));
    }
    // Handles a cell that stays completed but changes colour: with a plain mark held,
    // SetCompleted(true, true) returns it and takes the green one. On a first completion TakeMark
    // has already stored the colour, so this branch is passed over.
    if (m_Completed && m_SelectedMark && green != m_Green)
    {
        ReturnMark();
        TakeMark(green);
    }
    m_Green = green;
}

void GUIDayElement::SetGreenMark(bool animated, Engine::Component* /*parent*/)
{
    if (!animated)
    {
        SetCompleted(true, true);
        return;
    }
    // Back to the unclaimed look first, so that the routine's SetCompleted(true, true) counts as a
    // change and brings a new mark to animate.
    SetCompleted(false, false);
    RoutineHost::Start(playAnimationWithDelay(Engine::Handle<GUIDayElement>(this)));
}

Engine::Routine GUIDayElement::playAnimationWithDelay(Engine::Handle<GUIDayElement> cell)
{
    // The cell may be destroyed during a wait, so its handle is tested after each one. The mark
    // appears after 0.5 s and the flight starts 1 s later, 1.5 s after the start.
    co_await Engine::WaitSeconds(MARK_DELAY);
    if (!cell)
        co_return;
    cell->SetCompleted(true, true);
    if (auto* mark = dynamic_cast<PrefabManagerUI::PrefabInfoUI*>(cell->m_SelectedMark.get());
        mark && mark->m_RectTransform)
        if (auto* animator = mark->m_RectTransform->GetNode().GetComponentInChildren<Engine::Animator>())
            animator->SetTrigger("Appear");
    if (!cell->m_Resource)
        co_return;
    co_await Engine::WaitSeconds(FLIGHT_DELAY);
    // The reward is tested again as well, because a SetPrice during the wait may have cleared it.
    if (!cell || !cell->m_Resource)
        co_return;
    // Outside a GUIWindow there is no manager to ask, and the routine ends without a flight.
    if (GUIMan* manager = cell->GetNode().GetComponentInParent<GUIWindow>()
                              ? cell->GetNode().GetComponentInParent<GUIWindow>()->m_MyManager()
                              : nullptr)
        manager->ShowDefaultResourcesCollection(cell->m_Resource->m_Type, cell->m_Resource->Amount(),
                                                cell->m_RectTransform());
}

void GUIDayElement::ClearForBuffer()
{
    ReturnMark();
    GUIButtonBase::ClearForBuffer();
}

} // namespace RUI
