/*
 * Runs a host twice on one data folder, clearing the in-memory account values in between, to check
 * that token and login come back from disk and that the token is not stored there as plain text.
 */
#include "app/GameHost.h"

#include "engine/render/Window.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "support/FileSearch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Game::Utils::PlayerPrefsHelper;

TEST(GameHost, AccountSecretsSurviveARestartSealed)
{
    // Declared before the host, so it is destroyed after it.
    Orv::Test::TempFolder folder;
    App::Options options;
    options.dataDir = folder.Path().string();
    std::optional<App::GameHost> host;
    host.emplace(options, true);
    PlayerPrefsHelper::SetToken("token-5d1e");
    PlayerPrefsHelper::SetLogin("login-77");
    host.reset();
    // What a new process starts with: no secret left in memory.
    PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    EXPECT_FALSE(Orv::Test::FileHolding(folder.Path(), "token-5d1e"));

    // The same options point at the same folder, the only source left for both values.
    host.emplace(options, true);
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), "token-5d1e");
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "login-77");
}

} // namespace
