#pragma once

#include "ui/framework/PrefabObjectUI.h"
#include "ui/framework/WindowInterfaces.h"

#include <memory>
#include <span>
#include <vector>

class Item;
class OneResource;
class Price;
class PlayerQuests;
class PrefabInfo;
class QuestBase;
namespace Game::Events
{
class ScoresEvent;
}

namespace Engine
{
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class GUIResources;
class TextButton;

/// A quest row: the quest line with its progress, the reward tiles and the claim button, or the done text once
/// claimed. Its state follows the quest forward only (in progress, done, claimed); a claim flies the rewards
/// from their tiles to the player bar.
class GUIQuestBar : public PrefabObjectUI, public ILocalize
{
public:
    enum class QuestState : int
    {
        None = 0,
        Active = 1,
        Completed = 2,
        Claimed = 3,
    };

    void SetQuest(QuestBase* quest, PlayerQuests* playerQuests, int index, GUIMan* manager);
    /// Stores what FullyUpdateQuest draws; the quests page does this itself.
    void SetQuestAndBook(QuestBase* quest, PlayerQuests* playerQuests);
    void FullyUpdateQuest(GUIMan* manager);
    void UpdateQuestText(const QuestBase& quest);
    void UpdateQuestState(const QuestBase& quest, GUIMan* manager);
    void SetColor(int index);
    void SetClaimEnable(bool enable, bool visible);
    void ClearResources();

    virtual void ClaimWasClicked(GUIButtonBase* button);
    virtual void SetRewards(const Price& price);
    virtual void SetRewards(std::span<const OneResource> resources);
    virtual void SetRewards(const std::vector<std::shared_ptr<Item>>& items);

    void ClearForBuffer() override;
    void Localize() override;

    QuestBase* Quest() const { return m_Quest; }
    QuestState State() const { return m_QuestState; }
    std::size_t RewardTiles() const { return m_RewardsResources.size(); }
    Engine::Text* QuestName() const { return m_QuestName.Get(); }
    TextButton* ClaimButton() const { return m_ClaimButton.Get(); }
    Engine::Text* CompleteText() const { return m_CompleteText.Get(); }
    Engine::UiImage* Background() const { return m_Background.Get(); }
    Engine::Text* QuestDescription() const { return m_QuestDescription.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIQuestBar"; }

protected:
    /// A pooled reward tile under the reward area, or null.
    GUIResources* TakeTile();
    void SetRewardAreaShown(bool shown);
    void ListenToClaim();

    Engine::Handle<Engine::Text> m_QuestName;
    Engine::Handle<TextButton> m_ClaimButton;
    Engine::Handle<Engine::RectTransform> m_RewardTransform;
    Engine::Handle<Engine::Text> m_CompleteText;
    Engine::Handle<Engine::UiImage> m_Background;
    Engine::Handle<Engine::Text> m_QuestDescription;
    std::vector<GUIResources*> m_RewardsResources;
    std::vector<std::shared_ptr<PrefabInfo>> m_RewardHandles;
    QuestState m_QuestState = QuestState::None;
    QuestBase* m_Quest = nullptr;
    PlayerQuests* m_PlayerQuests = nullptr;
    GUIMan* m_Manager = nullptr;
};

/// A reward row of a scores event: the points needed, one reward tile, a claim button and the claimed mark.
class GUIEventBar final : public GUIQuestBar
{
public:
    void PrepareReward(GUIMan* manager, std::shared_ptr<Game::Events::ScoresEvent> scoresEvent, int neededPoints,
                       const Price& resources, const std::vector<std::shared_ptr<Item>>& items, int index,
                       QuestState state);
    void ClaimWasClicked(GUIButtonBase* button) override;
    void SetRewards(const Price& price) override;
    void SetRewards(const std::vector<std::shared_ptr<Item>>& items) override;
    void ClearForBuffer() override;

    /// The event's point icon beside the points needed; its owner sets it.
    Engine::UiImage* MainIcon() const { return m_MainIcon.Get(); }
    GUIResources* RewardTile() const { return m_RewardResources.Get(); }
    Engine::Node* ClaimedMark() const { return m_ClaimedImage.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIEventBar"; }

private:
    Engine::Handle<Engine::UiImage> m_MainIcon;
    Engine::Handle<GUIResources> m_RewardResources;
    Engine::Handle<Engine::Node> m_ClaimedImage;
    std::shared_ptr<Game::Events::ScoresEvent> m_ScoresEvent;
    std::vector<OneResource> m_RewardList;
    int m_RewardIndex = 0;
};

} // namespace RUI
