#pragma once

// The whole hub without a window: the fixture lists as the built-in set, a data folder that outlives a restart,
// screens that remember what they were asked, and helpers that step frames as the engine does.

#include "battle/manager/BattleManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/assets/RoutineHost.h"
#include "gamedata/json/JsonFileSaver.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSaverStore.h"
#include "gameflow/IGameScreens.h"
#include "player/PlayerInfo.h"
#include "player/profile/ResourceType.h"
#include "support/FakeUnitBar.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace HubTest
{

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The fixture lists of the player, battle and hub tests under the loader's resource names, enciphered as shipped.
class FixtureLists : public Game::Network::IBuiltInLists
{
public:
    std::optional<std::string> Read(const std::string& resourcePath) const override
    {
        static const std::map<std::string, std::string> files = {
            {"Lists/VersionsList", ORV_GAMEFLOW_FIXTURES "/versions.json"},
            {"Lists/MonstersList", ORV_PLAYER_FIXTURES "/monsters.json"},
            {"Lists/GradesList", ORV_PLAYER_FIXTURES "/grades.json"},
            {"Lists/AttackLogicsList", ORV_BATTLE_FIXTURES "/skills.json"},
            {"Lists/BasicList", ORV_GAMEFLOW_FIXTURES "/basic.json"},
            {"Lists/DungeonsList", ORV_GAMEFLOW_FIXTURES "/dungeons.json"},
            {"Lists/QuestsList", ORV_GAMEFLOW_FIXTURES "/quests.json"},
            {"Lists/Shop", ORV_PLAYER_FIXTURES "/shop.json"},
            {"Lists/Events", ORV_PLAYER_FIXTURES "/events.json"},
        };
        auto it = files.find(resourcePath);
        const std::string path = it != files.end()                                 ? it->second
                                 : resourcePath.starts_with("Lists/Localization_") ? ORV_GAMEFLOW_FIXTURES "/local.json"
                                                                                   : std::string();
        if (path.empty())
            return std::nullopt;
        return Game::Utils::Json::JsonFileSaver::EncObj(Game::JsonValue::parse(ReadText(path)));
    }
};

/// Screens that remember the calls the hub made.
class RecordingScreens : public Game::IGameScreens
{
public:
    void ShowMatchOver(MatchResult result, LevelDrop*, DungeonLevel* level) override
    {
        m_Result = result;
        m_ResultLevel = level;
    }
    void ShowArenaOver(MatchResult result, LevelDrop*) override { m_ArenaResult = result; }
    void SetStoryMatchOverMessage(int storyResult) override { m_StoryResult = storyResult; }
    void ShowDamagedSave(const std::string& path) override { m_DamagedSave = path; }
    void ShowError(VeskErrors error) override { m_Errors.push_back(error); }
    void SetGestureInput(bool on) override { m_GestureInput = on; }
    void ShowSplash(bool main) override { m_Splash = main ? "start" : "travel"; }
    bool HasScreens() const override { return m_HasScreens; }
    IUnitBar* GetBossHPBar() override { return &m_BossBars[std::min(m_BossIndex++, 1)]; }
    void ResetBossIndex() override { m_BossIndex = 0; }
    void HideSplash() override { m_Splash.clear(); }
    void ShowTalks(const std::vector<Talk>& talks, std::function<void()> done) override
    {
        m_TalkLines += static_cast<int>(talks.size());
        done();
    }

    std::optional<MatchResult> m_Result;
    DungeonLevel* m_ResultLevel = nullptr;
    std::optional<MatchResult> m_ArenaResult;
    int m_StoryResult = 0;
    std::string m_DamagedSave;
    std::vector<VeskErrors> m_Errors;
    bool m_GestureInput = false;
    int m_TalkLines = 0;
    /// The splash picture shown, or empty.
    std::string m_Splash;
    /// Screens with the battle display's two boss bars.
    bool m_HasScreens = false;
    Orv::Test::FakeUnitBar m_BossBars[2];
    int m_BossIndex = 0;
};

class HubFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        StartGame();
    }

    void TearDown() override
    {
        StopGame();
        WorldFixture::TearDown();
    }

    /// The lists a first start finds built in: the fixture lists unless a test plays the real content.
    virtual std::shared_ptr<const Game::Network::IBuiltInLists> BuiltInLists() const
    {
        return std::make_shared<FixtureLists>();
    }

    /// A fresh run on the same data folder: a new world, a new hub, the lists loaded and the profile ready.
    void StartGame()
    {
        Game::Network::LoaderConfig config;
        config.m_CacheFolder = (m_Data / "cache").string();
        std::filesystem::create_directories(config.m_CacheFolder);
        config.m_BuiltIn = BuiltInLists();
        m_Screens = RecordingScreens();
        Engine::Node* node = Engine::Node::Create("GameManager");
        m_Hub = node->AddComponent<Game::GameManager>();
        RoutineHost::Set(m_Hub);
        m_Hub->Configure(config, std::make_shared<Game::GameSaverStore>(m_Data.Path()));
        m_Hub->SetScreens(&m_Screens);
        Step();
    }

    /// Closes the window: the world quits at the end of the frame, then everything is torn down.
    void StopGame()
    {
        if (!m_Hub)
            return;
        GetWorld().Quit();
        Step();
        RoutineHost::Set(nullptr);
        m_Hub = nullptr;
        Engine::World::Reset();
    }

    void Restart()
    {
        StopGame();
        StartGame();
    }

    PlayerInfo& Profile() { return *m_Hub->GetPlayerInfo(); }
    BattleManager& Battle() { return *m_Hub->GetBattleManager(); }

    /// Frames until pred holds; false after maxFrames.
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames = 30 * 900)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (pred())
                return true;
            Step();
        }
        return pred();
    }

    bool FramesUntilMode(GameMode mode, int maxFrames = 30 * 900)
    {
        return FramesUntil([&] { return m_Hub->GetGameMode() == mode; }, maxFrames);
    }

    /// Fights a level to its result and goes back to the idle planet; the result.
    MatchResult FightAndReturn(DungeonLevel* level)
    {
        Profile().SetResources(ResourceType::Energy, 30);
        m_Screens.m_Result.reset();
        EXPECT_EQ(m_Hub->TryToLaunchDungeon(level), 0);
        EXPECT_TRUE(FramesUntil([&] { return m_Screens.m_Result.has_value(); }));
        EXPECT_EQ(m_Hub->GoBack(), 0);
        EXPECT_TRUE(FramesUntilMode(GameMode::Preparations));
        return m_Screens.m_Result.value_or(MatchResult::None);
    }

    Orv::Test::TempFolder m_Data;
    RecordingScreens m_Screens;
    Game::GameManager* m_Hub = nullptr;
};

} // namespace HubTest
