/*
 * Fills and updates two kinds of pooled reward row. For a quest row the owner stores the quest,
 * then FullyUpdateQuest rebuilds tiles, text and state; later changes can go through
 * UpdateQuestState alone, which touches the widgets only when the state differs from the one last
 * drawn. A click passes to the quest book, and the row waits to be redrawn. The event row reuses
 * the button wiring and the buffer clean-up, but is filled in one call by PrepareReward, owns a
 * single fixed tile and updates itself straight after a successful claim.
 */
#include "ui/quests/GUIQuestBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/balance/Price.h"
#include "player/dungeons/Dungeon.h"
#include "player/events/ScoresEvent.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"
#include "player/quests/TaskBase.h"
#include "player/quests/TaskProgress.h"
#include "presentation/icons/IconTables.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIQuestBar);
ORV_REGISTER_COMPONENT(GUIEventBar);

void GUIQuestBar::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_QuestName", m_QuestName);
    v.Ref("m_ClaimButton", m_ClaimButton);
    v.Ref("m_RewardTransform", m_RewardTransform);
    v.Ref("m_CompleteText", m_CompleteText);
    v.Ref("m_Background", m_Background);
    v.Ref("m_QuestDescription", m_QuestDescription);
}

void GUIQuestBar::ListenToClaim()
{
    // The pool empties the inner button's listeners whenever the row goes back: listen again at each hand-out.
    if (!m_ClaimButton)
        return;
    // Removing before adding keeps one registration when a row is filled twice without going back
    // to the pool; otherwise one click would claim twice. ClaimWasClicked is virtual, so this
    // pointer also reaches the override in GUIEventBar.
    m_ClaimButton->m_OnBtnClickClbck.Remove(this, &GUIQuestBar::ClaimWasClicked);
    m_ClaimButton->m_OnBtnClickClbck.Add(this, &GUIQuestBar::ClaimWasClicked);
}

void GUIQuestBar::SetQuestAndBook(QuestBase* quest, PlayerQuests* playerQuests)
{
    ListenToClaim();
    m_Quest = quest;
    m_PlayerQuests = playerQuests;
}

void GUIQuestBar::SetQuest(QuestBase* quest, PlayerQuests* playerQuests, int index, GUIMan* manager)
{
    SetQuestAndBook(quest, playerQuests);
    FullyUpdateQuest(manager);
    SetColor(index);
}

// Redraws the row from the stored quest, so SetQuestAndBook has to run first. The manager is
// replaced even by null here, whereas UpdateQuestState keeps the old one when given null.
void GUIQuestBar::FullyUpdateQuest(GUIMan* manager)
{
    m_Manager = manager;
    ClearResources();
    if (!m_Quest)
        return;
    // A claimed quest gets no tiles. UpdateQuestState then finds none to fly from, so a row that
    // is merely filled with an already claimed quest plays no collection effect.
    if (!m_Quest->IsQuestClaimed())
    {
        // Resources come before items: UpdateQuestState pairs tile i with resource i and relies on
        // this order.
        SetRewards(m_Quest->m_Reward);
        SetRewards(m_Quest->m_Items);
    }
    UpdateQuestText(*m_Quest);
    UpdateQuestState(*m_Quest, manager);
}

// Only the first task supplies the line. The orange addition is left out for claimed quests and
// one-action tasks; otherwise a description "Win fights" with an addition "3/5" becomes "Win
// fights <color=orange>3/5</color>".
void GUIQuestBar::UpdateQuestText(const QuestBase& quest)
{
    if (!m_QuestName)
        return;
    // A quest without tasks has no line to show.
    const TaskBase* task = quest.m_Tasks.empty() ? nullptr : quest.m_Tasks.front().get();
    if (!task)
    {
        m_QuestName->SetText(std::string());
        return;
    }
    const std::string description = task->GetLocalizedTaskDescription();
    if (quest.IsQuestClaimed() || dynamic_cast<const QuestsManager::TaskOneAction*>(task))
        m_QuestName->SetText(description);
    else
        m_QuestName->SetText(Game::FormatText("{0} <color=orange>{1}</color>", {description, task->GetTaskAddition()}));
}

// Moves the widgets to the quest's present state and returns early if they already show it, so
// repeated progress events cost little. It doesn't refresh the task line while the quest is
// unclaimed; callers that need new progress text call UpdateQuestText as well.
void GUIQuestBar::UpdateQuestState(const QuestBase& quest, GUIMan* manager)
{
    if (manager)
        m_Manager = manager;
    if (!quest.IsQuestClaimed())
    {
        const bool completed = quest.IsQuestCompleted();
        const QuestState state = completed ? QuestState::Completed : QuestState::Active;
        if (m_QuestState == state)
            return;
        SetRewardAreaShown(true);
        // The button stays visible while the quest is in progress, but is not active until the
        // quest is completed.
        SetClaimEnable(completed, true);
        if (m_CompleteText)
            m_CompleteText->GetNode().SetActive(false);
        m_QuestState = state;
        return;
    }
    if (m_QuestState == QuestState::Claimed)
        return;
    // The effect starts from the tiles' positions, so it must run before ClearResources gives them
    // back. With two resources and one item there are three tiles; i stops at 2, and the item's
    // tile starts no flight.
    const auto& resources = quest.m_Reward.Resources();
    for (std::size_t i = 0; i < resources.size() && i < m_RewardsResources.size(); ++i)
        if (m_Manager && m_RewardsResources[i])
            m_Manager->ShowDefaultResourcesCollection(resources[i].m_Type, resources[i].Amount(),
                                                      m_RewardsResources[i]->m_RectTransform());
    ClearResources();
    SetRewardAreaShown(false);
    SetClaimEnable(false, false);
    if (m_CompleteText)
        m_CompleteText->GetNode().SetActive(true);
    m_QuestState = QuestState::Claimed;
    // Writes the line again because a claimed quest drops the progress addition, and a direct call
    // has not passed through FullyUpdateQuest.
    UpdateQuestText(quest);
}

void GUIQuestBar::SetColor(int index)
{
    if (m_Background)
        m_Background->SetColor(GUIColors::QuestRowColor(index));
}

// When the button is hidden, its active state is left as it was and enable is ignored.
void GUIQuestBar::SetClaimEnable(bool enable, bool visible)
{
    if (!m_ClaimButton)
        return;
    m_ClaimButton->Show(visible);
    if (visible)
        m_ClaimButton->MakeActive(enable);
}

void GUIQuestBar::SetRewardAreaShown(bool shown)
{
    if (m_RewardTransform)
        m_RewardTransform->GetNode().SetActive(shown);
}

// Takes a tile from the prefab pool and records it in two parallel lists: the raw pointer for
// drawing and the shared handle that keeps its prefab info alive. Both are filled and cleared
// together.
GUIResources* GUIQuestBar::TakeTile()
{
    if (!m_RewardTransform)
        return nullptr;
    auto info = PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::QuestReward,
                                                       &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIResources>,
                                                       nullptr, this, &m_RewardTransform->GetNode());
    auto* handle = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIResources>*>(info.get());
    GUIResources* tile = handle ? handle->m_Component : nullptr;
    if (!tile)
        return nullptr;
    m_RewardsResources.push_back(tile);
    m_RewardHandles.push_back(info);
    return tile;
}

// Returns the tiles to the pool before dropping the handles. Calling it on an empty row does
// nothing, so each refill can start with it.
void GUIQuestBar::ClearResources()
{
    for (GUIResources* tile : m_RewardsResources)
        if (tile)
            tile->ReturnPrefab(this);
    m_RewardsResources.clear();
    m_RewardHandles.clear();
}

void GUIQuestBar::SetRewards(const Price& price)
{
    SetRewards(std::span<const OneResource>(price.Resources()));
}

void GUIQuestBar::SetRewards(std::span<const OneResource> resources)
{
    for (const OneResource& resource : resources)
        if (GUIResources* tile = TakeTile())
            tile->SetResources(resource, nullptr, false);
}

void GUIQuestBar::SetRewards(const std::vector<std::shared_ptr<Item>>& items)
{
    for (const auto& item : items)
        if (item)
            if (GUIResources* tile = TakeTile())
                tile->SetItem(*item);
}

// Checks the quest again at the click, since the row may be showing an older state. An unfinished
// or already claimed quest only brings up the message.
void GUIQuestBar::ClaimWasClicked(GUIButtonBase* /*button*/)
{
    if (!m_Quest)
        return;
    if (m_Quest->IsQuestClaimed() || !m_Quest->IsQuestCompleted())
    {
        if (m_Manager)
            m_Manager->ShowLocalizedMessage("CompleteFirst");
        return;
    }
    // The owner redraws the row from the claimed event.
    if (m_PlayerQuests)
        m_PlayerQuests->ClaimQuest(m_Quest);
}

// Drops the quest and book pointers, so a late click on a pooled row ends at the null check.
// m_QuestState is kept: it describes what the widgets last showed, and the next UpdateQuestState
// compares against it.
void GUIQuestBar::ClearForBuffer()
{
    ClearResources();
    m_Quest = nullptr;
    m_PlayerQuests = nullptr;
}

void GUIQuestBar::Localize()
{
    if (m_CompleteText)
        m_CompleteText->SetText(Game::LocalizeHelper::LocalizeString("QuestCompleted"));
    if (m_ClaimButton)
        m_ClaimButton->SetLocalizedText("Claim");
    if (m_Quest)
        UpdateQuestText(*m_Quest);
}

void GUIEventBar::VisitFields(Engine::FieldVisitor& v)
{
    GUIQuestBar::VisitFields(v);
    v.Ref("m_MainIcon", m_MainIcon);
    v.Ref("m_RewardResources", m_RewardResources);
    v.Ref("m_ClaimedImage", m_ClaimedImage);
}

// Fills the whole row in one call. The claim works on the event and the reward index, so m_Quest
// and m_PlayerQuests are not set here.
void GUIEventBar::PrepareReward(GUIMan* manager, std::shared_ptr<Game::Events::ScoresEvent> scoresEvent,
                                int neededPoints, const Price& resources,
                                const std::vector<std::shared_ptr<Item>>& items, int index, QuestState state)
{
    ListenToClaim();
    m_Manager = manager;
    m_ScoresEvent = std::move(scoresEvent);
    m_RewardIndex = index;
    // Kept as a member because the click handler needs the type and amount long after this call's
    // arguments are gone.
    m_RewardList = resources.Resources();
    if (m_Background)
        m_Background->SetColor(index % 2 == 0 ? GUIColors::EVENT_BAR_BG_EVEN : GUIColors::EVENT_BAR_BG_ODD);
    if (m_QuestName)
        m_QuestName->SetText(std::to_string(neededPoints));
    // Both calls write to the same tile, items last: if a reward had one resource and one item,
    // the item would be what remains.
    SetRewards(resources);
    SetRewards(items);
    const auto show = [this](bool claim, bool mark)
    {
        if (m_ClaimButton)
            m_ClaimButton->Show(claim);
        if (m_ClaimedImage)
            m_ClaimedImage->SetActive(mark);
    };
    switch (state)
    {
    case QuestState::Claimed:
        show(false, true);
        break;
    case QuestState::Completed:
        if (m_ClaimButton)
            m_ClaimButton->SetLocalizedText("Claim");
        show(true, false);
        break;
    case QuestState::Active:
        show(false, false);
        break;
    // Leaves the button and the mark as they were.
    case QuestState::None:
        break;
    }
}

// The row has one tile, so two or more resources are logged and none is drawn. An empty price
// leaves the tile unchanged, as happens for a reward made of an item alone.
void GUIEventBar::SetRewards(const Price& price)
{
    if (price.Resources().size() > 1)
    {
        Engine::Log::Error("Too many rewards in GUIEventBar {}", price.Resources().size());
        return;
    }
    if (price.Resources().size() == 1 && m_RewardResources)
        m_RewardResources->SetResources(price.Resources().front(), nullptr, false);
}

void GUIEventBar::SetRewards(const std::vector<std::shared_ptr<Item>>& items)
{
    if (items.size() == 1 && items.front() && m_RewardResources)
        m_RewardResources->SetItem(*items.front());
}

// Claims by index and updates the row at once, without waiting for an event from the owner.
void GUIEventBar::ClaimWasClicked(GUIButtonBase* /*button*/)
{
    if (!m_ScoresEvent)
        return;
    const VeskErrors error = m_ScoresEvent->ClaimReward(m_RewardIndex);
    // AlreadyClaimed counts as success, so a row that was out of date still ends up with the
    // button hidden and the mark shown. Other errors leave it unchanged for another try.
    if (error != VeskErrors::NoError && error != VeskErrors::AlreadyClaimed)
    {
        if (m_Manager)
            m_Manager->ShowError(error);
        return;
    }
    if (m_ClaimButton)
        m_ClaimButton->Show(false);
    if (m_ClaimedImage)
        m_ClaimedImage->SetActive(true);
    // Only a single resource flies to the player bar; an item reward leaves m_RewardList empty and
    // skips this.
    if (m_RewardList.size() == 1 && m_Manager && m_RewardResources)
        m_Manager->ShowDefaultResourcesCollection(m_RewardList.front().m_Type, m_RewardList.front().Amount(),
                                                  m_RewardResources->m_RectTransform());
}

void GUIEventBar::ClearForBuffer()
{
    // The base part returns pooled tiles and clears the quest pointers; resetting the event
    // afterwards gives up this row's share of its ownership.
    GUIQuestBar::ClearForBuffer();
    m_ScoresEvent.reset();
    m_RewardList.clear();
}

} // namespace RUI
