#pragma once

// The whole game in the test's process, on a manual clock, with its data in a temporary folder and played by the
// playtest driver's real taps.

#include "app/GameHost.h"
#include "app/PlaytestDriver.h"
#include "app/game/GameStart.h"
#include "app/game/IScriptedTutorial.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "services/ServicesManager.h"
#include "services/ServicesSettings.h"
#include "support/TempFolder.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class GameJourneyFixture : public ::testing::Test
{
protected:
    void TearDown() override { StopGame(); }

    /// The settings file the next start reads.
    void WriteSettings(const std::string& json) { std::ofstream(m_Folder / "settings.json") << json; }
    /// link: an address the game is opened with. tutorial: a script that a new player plays in place of the short
    /// tutorial; without one the tutorial is not offered.
    void StartGame(const std::string& link = "", glm::ivec2 size = {500, 900},
                   std::shared_ptr<App::IScriptedTutorial> tutorial = nullptr)
    {
        m_Clock = std::make_shared<Engine::ManualClock>(1772357400, 0); // 2026-03-01 09:30
        Engine::Time::SetClock(m_Clock);
        Engine::Random::Seed(7);
        // What a new process starts with: no version checked yet, offline.
        Game::Network::Loader::SetVersionInfo(std::nullopt, Game::Network::VersionState::None);
        Game::Network::ServicesManager::SetOnLine(false);
        App::Options options;
        options.dataDir = (m_Folder / "game").string();
        options.configFile = (m_Folder / "settings.json").string();
        options.size = size;
        options.link = link;
        m_Host.emplace(options, true);
        m_Host->LoadFirstScene();
        // The account steps come with the tutorial's end, which these journeys call themselves.
        if (tutorial)
            m_Host->Game()->ReplaceTutorial(std::move(tutorial));
        else
            m_Host->Game()->SetTutorialOffered(false);
        m_Driver.emplace(*m_Host, m_Clock, 7, m_Out);
        Do({"wait 2"});
    }
    void StopGame()
    {
        if (!m_Host)
            return;
        if (!Engine::World::Get().IsQuitting())
            m_Driver->Close();
        // The monsters' bars go back to their pools while the pools exist; then the scenes, while the game they
        // reach is still there.
        if (BattleManager* battle = Hub().GetBattleManager())
        {
            battle->ClearTeam(Game::GameManager::MyTeamNumber);
            battle->ClearTeam(Game::GameManager::EnemyTeamNumber);
        }
        Engine::World::Reset();
        m_Driver.reset();
        m_Host.reset();
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
        Game::Network::ServicesSettings::Set({});
        // The texts follow the hub's bus, which went with the game: the next game's bus is a new one.
        Game::LocalizeHelper::Reset();
    }
    /// Runs driver lines; the first that fails fails the test.
    void Do(std::initializer_list<std::string> lines)
    {
        for (const std::string& line : lines)
        {
            std::string error;
            ASSERT_TRUE(m_Driver->RunLine(line, error)) << line << ": " << error;
        }
    }
    /// A player past the tutorial meets the day's calendar at the day's first start, and closes it.
    void CloseTheDaysCalendar() { Do({"until window DailyBonus", "key Escape", "wait 1", "expect window Main"}); }
    /// Waits game seconds, a second at a time, until pred holds.
    template <class Pred>
    bool WaitFor(Pred pred, int seconds = 40)
    {
        for (int i = 0; i < seconds && !pred(); ++i)
            Do({"wait 1"});
        return pred();
    }
    /// Steps the game in tenths of a second while the real clock runs, for work done on other threads (the chat
    /// server's answers), until pred holds or realSeconds have passed.
    template <class Pred>
    bool WaitForReal(Pred pred, double realSeconds = 15)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!pred() && std::chrono::steady_clock::now() < end)
        {
            Do({"wait 0.1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pred();
    }

    Game::GameManager& Hub() { return m_Host->Game()->Hub(); }
    PlayerInfo& Profile() { return *Hub().GetPlayerInfo(); }
    RUI::GUIMan& Windows() { return *m_Host->Game()->Windows(); }
    std::string TextOf(RUI::WinType type, const char* path)
    {
        Engine::Node* node = Windows().GetWindowByType(type)->GetNode().Find(path);
        return node && node->GetComponent<Engine::Text>() ? node->GetComponent<Engine::Text>()->GetText() : "(none)";
    }
    std::string Top()
    {
        RUI::GUIWindow* top = Windows().GetCurrentCommonWindow();
        return top ? top->GetNode().Name() : "";
    }

    Orv::Test::TempFolder m_Folder;
    std::shared_ptr<Engine::ManualClock> m_Clock;
    std::optional<App::GameHost> m_Host;
    std::optional<App::PlaytestDriver> m_Driver;
    std::ostream& m_Out = std::cout;
};
