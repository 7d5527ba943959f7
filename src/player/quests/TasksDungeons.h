#pragma once

// The task kinds that count entered and won levels, story chapters and arena battles.

#include "foundation/events/BusTypes.h"
#include "player/dungeons/Dungeon.h"
#include "player/quests/TaskProgress.h"

#include <functional>

/// Won boss fights of one dungeon at a difficulty and level or above.
class QuestsManager::TaskCompleteDungeon : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteDungeon>(*this); }
    void Update(const TaskBase& task) override;
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    virtual void OnMatchOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info,
                             LevelDrop* drop, int gesturesDrawn, int duration, bool gaveUp, float currXSpeed,
                             bool isAutoPlay);

    std::string m_DungeonName;
    Difficulty m_Difficulty = Difficulty::None;
    int m_Level = 0;

protected:
    /// The story variants' own condition on the player's team or boosters.
    virtual bool TeamFits(const PlayerInfo& player) const
    {
        (void)player;
        return true;
    }
    /// The story chapter's order, then the difficulty's name when one is set, else the dungeon's.
    std::string DescribeChapter(bool withDifficulty) const;
};

class QuestsManager::TaskCompleteStory : public TaskCompleteDungeon
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteStory>(*this); }
    std::string GetLocalizedTaskDescription() const override { return DescribeChapter(true); }
};

/// Won with exactly one monster in the team.
class QuestsManager::TaskCompleteStory1Hero : public TaskCompleteStory
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteStory1Hero>(*this); }
    std::string GetLocalizedTaskDescription() const override { return DescribeChapter(false); }

protected:
    bool TeamFits(const PlayerInfo& player) const override;
};

/// Won with more than two team monsters that stood at level 1 before the match.
class QuestsManager::TaskCompleteStory1Hero3lvl1 : public TaskCompleteStory
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteStory1Hero3lvl1>(*this); }

protected:
    bool TeamFits(const PlayerInfo& player) const override;
};

/// Won while a timed event multiplies the experience.
class QuestsManager::TaskCompleteStoryWithBooster : public TaskCompleteStory
{
public:
    /// The timed-event driver installs this; without it no booster is ever running.
    static std::function<bool(const PlayerInfo& player)> IsExperienceBoosted;

    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteStoryWithBooster>(*this); }

protected:
    bool TeamFits(const PlayerInfo& player) const override;
};

/// Entered levels of story chapters (EnterStory) or of bonus dungeons (EnterDungeon).
class QuestsManager::TaskEnterDungeon : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskEnterDungeon>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnDungeonEnter(DungeonLevel* level, PlayerInfo* info);

    DungeonType m_DungeonType = DungeonType::Story;
};

class QuestsManager::TaskEnterArena : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskEnterArena>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnArenaEnter(PlayerInfo* info);
};

class QuestsManager::TaskWinInArena : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskWinInArena>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnArenaOver(int victoryTeam, PlayerInfo* info, bool gaveUp, int duration, float currXSpeed, bool isAutoPlay);
};
