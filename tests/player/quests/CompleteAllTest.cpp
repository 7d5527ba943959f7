/*
 * Checks the daily quest that asks for all other quests in its list. Run plays one fixed story of
 * progress, restarts, a newly added daily, claims and a day change, and records the quest's state
 * as text after each stage. Comparing the recordings shows that the quest's place in the list has
 * no effect. A list without other quests is checked separately.
 */
#include "player/QuestsFixture.h"
#include "player/quests/TaskProgress.h"

#include <gtest/gtest.h>

using Game::JsonValue;

namespace
{

class CompleteAllTest : public QuestsFixture
{
protected:
    static JsonValue Daily(int id, const char* task)
    {
        // The task text is inserted as it stands and must be valid JSON. Each quest pays 1 Gem, so
        // the Gems gained equal the number of quests claimed.
        return JsonValue::parse(R"({"id": )" + std::to_string(id) + R"(, "questListType": "DailyQuests", "tasks": [)" +
                                task +
                                R"(], "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 1}]}})");
    }

    /// The "all other quests" daily 10, its progress and target, and whether it reads as completed or claimed.
    std::string AllOthers()
    {
        const QuestBase* quest = Given(QuestListType::DailyQuests, 10);
        if (!quest)
            return "not given";
        const auto& task = *quest->m_Tasks[0];
        // Casting to a reference throws if the task is of another type, so a wrong task cannot be
        // read as progress.
        const auto& progress = dynamic_cast<const QuestsManager::TaskProgress&>(task);
        return std::to_string(progress.m_Progress) + "/" + std::to_string(progress.m_Count) +
               (quest->IsQuestCompleted() ? " completed" : "") + (quest->IsQuestClaimed() ? " claimed" : "");
    }

    /// A run over a few days with restarts; the daily 10 stands first or last in its list.
    std::vector<std::string> Run(bool allOthersFirst)
    {
        JsonValue dailies = JsonValue::object();
        const JsonValue all = Daily(10, R"({"taskType": "CompleteAllOtherQuests", "id": 1})");
        // Position comes from the moment of insertion, so the two runs differ only as far as
        // JsonValue keeps insertion order.
        if (allOthersFirst)
            dailies["10"] = all;
        dailies["11"] = Daily(11, R"({"taskType": "EnterArena", "id": 1})");
        dailies["12"] = Daily(12, R"({"taskType": "UpgradeRune", "id": 1})");
        if (!allOthersFirst)
            dailies["10"] = all;
        Start(JsonValue({{"DailyQuests", dailies}}).dump());

        std::vector<std::string> seen{AllOthers()};
        m_Events.OnArenaEnter(&Profile());
        seen.push_back(AllOthers());
        Restart();
        seen.push_back(AllOthers());
        m_Events.OnRuneWasUpgraded(&Profile(), nullptr, nullptr);
        seen.push_back(AllOthers());
        Restart();
        seen.push_back(AllOthers());
        // A newer list adds a daily: the completion the save held stands.
        m_List["DailyQuests"]["13"] = Daily(13, R"({"taskType": "EnterArena", "id": 1})");
        Restart();
        seen.push_back(AllOthers());
        // Entering the arena completes the new daily 13. Without it the claims below could not
        // bring the expected 4 Gems.
        m_Events.OnArenaEnter(&Profile());
        // Read just before the claims, so that the difference holds nothing but their rewards.
        const int gems = Gems();
        for (int id : {10, 11, 12, 13})
            Quests().ClaimQuest(QuestListType::DailyQuests, id);
        seen.push_back(AllOthers() + " +" + std::to_string(Gems() - gems));
        Restart();
        // The day change starts the dailies afresh, and the target is counted anew: with 11, 12
        // and 13 present it becomes 3.
        Profile().DayHasChanged(Profile().GetLastLoginDay() + 1);
        seen.push_back(AllOthers());
        Restart();
        seen.push_back(AllOthers());
        return seen;
    }
};

TEST_F(CompleteAllTest, TheAllOtherQuestsDailyBehavesTheSameFirstOrLastInItsList)
{
    const std::vector<std::string> first = Run(true);
    const std::vector<std::string> last = Run(false);
    EXPECT_EQ(first, last);
    // The target stays 2 after daily 13 appears, because the quest was already completed. Once
    // claimed, the progress reads -1 and the quest no longer reads as completed.
    EXPECT_EQ(first, (std::vector<std::string>{"0/2", "1/2", "1/2", "2/2 completed", "2/2 completed", "2/2 completed",
                                               "-1/2 claimed +4", "0/3", "0/3"}));
}

TEST_F(CompleteAllTest, AListWithNoOtherQuestNeverCompletesIt)
{
    Start(
        JsonValue({{"DailyQuests", {{"10", Daily(10, R"({"taskType": "CompleteAllOtherQuests", "id": 1})")}}}}).dump());
    // With no other quest the target is 1 and not 0, since 0 of 0 would look completed at once.
    // The restart must not change that.
    EXPECT_EQ(AllOthers(), "0/1");
    Restart();
    EXPECT_EQ(AllOthers(), "0/1");
}

} // namespace
