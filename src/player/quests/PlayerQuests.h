#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/quests/QuestMap.h"
#include "player/quests/QuestTypes.h"

#include <array>
#include <memory>

class PlayerInfo;
class QuestBase;

/// The quests of one list that the player has been given. Aliased as PlayerQuests::AllQuests.
class PlayerQuestList
{
public:
    QuestListType m_Type = QuestListType::Quests;
    QuestMap m_ActiveQuests;
};

/// The player's side of the quests: the quests given in each of the five lists, with their tasks' progress. It
/// gives quests as they unlock, claims rewards, renews the dailies on a new day and writes the "quests" block
/// of the save. The quest objects belong to the catalogue; the lists share them.
class PlayerQuests
{
public:
    using AllQuests = PlayerQuestList;

    explicit PlayerQuests(PlayerInfo& player);
    ~PlayerQuests();
    PlayerQuests(const PlayerQuests&) = delete;
    PlayerQuests& operator=(const PlayerQuests&) = delete;

    /// Once per run: the loaded block, or nullptr for a new profile. A block of the wrong shape is logged and
    /// read as far as it is sound; without an installed list the block is kept and saved as it was.
    void SetData(const Game::JsonValue* block);
    /// All five lists by name, each quest id (as text) with its tasks' progress, -1 for a claimed task.
    std::shared_ptr<const Game::JsonValue> GetSaveData() const;

    AllQuests& GetQuestsByType(QuestListType type);
    const AllQuests& GetQuestsByType(QuestListType type) const;
    int GetTotalAmountOfQuests(QuestListType type) const;
    int GetTotalAmountOfCompletedQuests(QuestListType type) const;
    int GetTotalAmountOfClaimedQuests(QuestListType type) const;
    int GetTotalAmountOfCompletedOrClaimedQuests(QuestListType type) const;
    bool HasQuest(QuestListType type, int questId) const;
    bool HasQuestCompleted(QuestListType type, int questId) const;
    bool HasQuestClaimed(QuestListType type, int questId) const;
    /// The first given quest with the id, searching the lists in order.
    QuestBase* GetQuest(int questId) const;

    /// Gives and launches the quest when its list lacks it and it may be given; listens to quest unlocks.
    void TryToGiveNewQuest(QuestBase* quest, PlayerInfo* info);
    void ClaimQuest(QuestBase* quest);
    /// Pays a given, completed quest once: its price, then its items, then the claimed event.
    void ClaimQuest(QuestListType type, int questId);
    /// An event quest ends: it leaves the event list only, and its tasks stop counting.
    void RemoveQuest(int questId);
    /// A new day: claimed dailies restart, then new dailies are offered.
    void UpdateDailyQuests();

    PlayerInfo& GetPlayerInfo() const { return m_PlayerInfo; }
    /// The list is being given, loaded or reset as a whole; tasks that judge the whole list wait for its end.
    bool IsSettling(QuestListType type) const;

private:
    /// Marks a list busy for the lifetime of the guard; the last guard to end tells the list's tasks.
    class SettleGuard;
    void OfferNewQuests(QuestListType type);
    void LoadList(QuestListType type, const Game::JsonValue& quests);
    void ListSettled(QuestListType type);

    std::array<AllQuests, QUEST_LIST_COUNT> m_AllQuests;
    std::array<int, QUEST_LIST_COUNT> m_Settling{};
    /// A block loaded while no quest list was installed: written back unchanged rather than lost.
    std::shared_ptr<const Game::JsonValue> m_KeptBlock;
    PlayerInfo& m_PlayerInfo;
};
