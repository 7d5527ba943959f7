/*
 * A test scene is assembled here in layers: clock and time, then balance settings and content
 * lists, then the player, and last the hosts, texts and icons that windows ask for. Tests move the
 * date, report won levels over the event bus, and read from the adventure host what the windows
 * requested. Much of this state is global to the process, so teardown clears it or puts it back
 * for the next test.
 */
#pragma once

// The game's own dungeons, monsters and events with a real profile behind the adventure windows, on a manual clock,
// and a stand-in hub that records launches and answers them as told.

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "foundation/time/VeskTime.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/dungeons/DungeonsReader.h"
#include "player/events/GameEventInfo.h"
#include "player/events/GameEventsConverter.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/IPlayerHost.h"
#include "presentation/icons/IconTablesFile.h"
#include "support/HeadlessGl.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace AdventureTest
{

inline Game::JsonValue ContentList(const std::string& name)
{
    // Without ORV_SOURCE_DIR the path is relative to the working directory, so the tests then have
    // to be started from the folder that holds content/lists.
    const char* source = std::getenv("ORV_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source ? source : ".") / "content/lists" / name);
    return Game::JsonValue::parse(file);
}

/// Seconds since 1970 of a local date and time.
inline std::int64_t LocalTime(int year, unsigned month, unsigned day, int hour = 12, int minute = 0)
{
    using namespace std::chrono;
    const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    // No time zone is applied, so the result is the same on any machine. The day after the epoch
    // at the default hour gives 1 * 86400 + 12 * 3600 = 129600.
    return date.time_since_epoch().count() * 86400LL + hour * 3600 + minute * 60;
}

class PlayerHost : public IPlayerHost
{
public:
    // The scene fills this before it builds the player. The getter hands out a pointer into this
    // host, so the host has to outlive the player.
    Game::Events::GameEventsManager m_Catalogue;
    const Game::Events::GameEventsManager* GetGameEventsManager() const override { return &m_Catalogue; }
};

/// The hub as the windows see it, with the profile.
class Host : public StandInHost
{
public:
    // Not owned, and null until the scene has built the player.
    PlayerInfo* m_Player = nullptr;
    PlayerInfo* GetPlayerInfo() override { return m_Player; }
};

/// The hub as the adventure windows see it: it records what they ask and answers launches with m_Answer.
class AdventureHost : public RUI::IAdventureHost
{
public:
    // Used for dungeon launches and arena starts alike, and it stays until a test changes it.
    // Requests are recorded before the answer is given, so a refused launch appears in the lists
    // too.
    VeskErrors m_Answer = VeskErrors::NoError;
    // Holds the addresses of the levels passed in, not copies, so a test can check that a window
    // asked for exactly the level it expects.
    std::vector<DungeonLevel*> m_Launches;
    int m_Arenas = 0;
    int m_Travels = 0;
    int m_IdleViews = 0;
    std::vector<bool> m_Visibility;
    // One entry per selection, in the order planet, difficulty, close.
    std::vector<std::vector<int>> m_PlanetEvents;

    VeskErrors TryToLaunchDungeon(DungeonLevel& level) override
    {
        m_Launches.push_back(&level);
        return m_Answer;
    }
    VeskErrors TryToStartArena() override
    {
        ++m_Arenas;
        return m_Answer;
    }
    void SetGameVisible(bool visible) override { m_Visibility.push_back(visible); }
    void ShowIdlingHeroes() override { ++m_IdleViews; }
    void TravelToNewPlanet() override { ++m_Travels; }
    void PlanetWasSelected(int planet, int difficulty, int close) override
    {
        m_PlanetEvents.push_back({planet, difficulty, close});
    }
};

class AdventureScene : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        m_Clock = std::make_shared<Engine::ManualClock>(LocalTime(2026, 3, 1));
        // The manual clock is in place before VeskTime is initialised, so game time starts from
        // the fixed date and moves only when a test moves it.
        Engine::Time::SetClock(m_Clock);
        VeskTime::Reset();
        VeskTime::InitTime(&m_Host.m_Bus);
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        MonstersManager::Reset();
        // A failed assertion in SetUp skips the test body, but TearDown still runs, so it must
        // cope with a player and icons that were never created.
        ASSERT_TRUE(MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ContentList("GradesList.json"))));
        ASSERT_TRUE(
            MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(ContentList("MonstersList.json"))));
        const auto dungeons = DungeonsReader::ReadList(ContentList("DungeonsList.json"));
        DungeonsManager::PrepareDungeons(*dungeons.As<DungeonsMeta>());
        m_PlayerHost.m_Catalogue.LoadEvents(
            Game::Utils::Json::Converters::GameEventsConverter::ReadJson(ContentList("Events.json")));
        m_Player = std::make_unique<PlayerInfo>(m_Host.m_Bus, m_PlayerHost);
        m_Host.m_Player = m_Player.get();
        RUI::IGuiHost::SetCurrent(&m_Host);
        RUI::IAdventureHost::SetCurrent(&m_Adventure);
        UseTexts(ContentTexts("EN"));
        std::ifstream icons(std::string(ORV_CONTENT_ROOT) + "/icons/tables.json");
        const std::string text((std::istreambuf_iterator<char>(icons)), std::istreambuf_iterator<char>());
        std::string error;
        // Parse turns sprite names into sprites through the lambda. A null result means failure,
        // and the assertion below then prints the text left in error.
        m_Icons = IconTablesFile::Parse(
            text, [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
        ASSERT_TRUE(m_Icons) << error;
    }
    void TearDown() override
    {
        // The player goes before the managers whose dungeons and monsters it was built over. The
        // system clock is put back because it is set globally; later tests would otherwise run on
        // this scene's halted time.
        RUI::IAdventureHost::SetCurrent(nullptr);
        m_Icons.reset();
        m_Player.reset();
        DungeonsManager::Reset();
        MonstersManager::Reset();
        WindowScene::TearDown();
        Engine::Time::SetClock(Engine::MakeSystemClock());
        VeskTime::Reset();
    }
    /// Moves the wall clock to a local date and time.
    void SetDate(int year, unsigned month, unsigned day, int hour = 12)
    {
        m_Clock->SetUtc(LocalTime(year, month, day, hour));
        // Initialised again after the jump, as in SetUp, so that VeskTime takes up the new date.
        VeskTime::InitTime(&m_Host.m_Bus);
    }
    void Win(const DungeonLevel& level)
    {
        // No fight is played: the match-over event goes out on the bus that the player was built
        // with. The const_cast is needed only because the event takes a pointer to a non-const
        // level.
        m_Host.m_Bus.OnMatchOver(0, 0, GameMode::BossFight, const_cast<DungeonLevel*>(&level), m_Player.get(), nullptr,
                                 0, 0, false, 1.0f, false);
    }
    static Dungeon& Story(int n) { return *DungeonsManager::GetDungeonByNumber(DungeonType::Story, n); }
    static DungeonLevel& Level(Dungeon& dungeon, Difficulty difficulty, int order)
    {
        // Levels are counted from 1, so order 1 is index 0. Order 0 would wrap round to a huge
        // index, and the vector does not check it.
        return dungeon.GetDungeonByDifficulty(difficulty)->m_Levels[static_cast<std::size_t>(order - 1)];
    }
    void WinDifficulty(Dungeon& dungeon, Difficulty difficulty)
    {
        // Sends one event per level, from first to last, so the progress builds up in the order in
        // which the levels are listed.
        for (const DungeonLevel& level : dungeon.GetDungeonByDifficulty(difficulty)->m_Levels)
            Win(level);
    }
    /// Puts another language's texts in and has every window write its texts again.
    void UseLanguage(const std::string& language)
    {
        UseTexts(ContentTexts(language));
        m_Manager->LocalizeEverything();
        Step();
    }
    /// Taps Ok of the message box.
    void TapOk()
    {
        auto* box =
            dynamic_cast<RUI::WinMessageAndQuestion*>(m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion));
        ClickOn(*box->ButtonOk()->m_RectTransform());
        Step(2);
    }
    bool MessageShown() const
    {
        // The window object is expected to exist even while no message is open, so finding it
        // proves nothing; the canvas tells whether it is on screen.
        return m_Manager->GetWindowByType(RUI::WinType::WinMessageAndQuestion)->isCanvasVisible();
    }

    // The hosts are declared before the player, which holds on to the bus and host given to it.
    // Members are destroyed in reverse order, so those stay alive longer than the player.
    Host m_Host;
    PlayerHost m_PlayerHost;
    AdventureHost m_Adventure;
    std::unique_ptr<PlayerInfo> m_Player;
    std::shared_ptr<Engine::ManualClock> m_Clock;
    std::unique_ptr<IconTablesFile> m_Icons;
};

} // namespace AdventureTest
