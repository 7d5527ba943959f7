#include "app/GameHost.h"

#include "engine/render/Window.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace
{

using Game::Utils::PlayerPrefsHelper;

bool AnyFileHolds(const std::filesystem::path& root, const std::string& text)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content(std::istreambuf_iterator<char>(in), {});
        if (content.find(text) != std::string::npos)
            return true;
    }
    return false;
}

TEST(GameHost, AccountSecretsSurviveARestartSealed)
{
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
    EXPECT_FALSE(AnyFileHolds(folder.Path(), "token-5d1e"));

    host.emplace(options, true);
    EXPECT_EQ(PlayerPrefsHelper::GetToken(), "token-5d1e");
    EXPECT_EQ(PlayerPrefsHelper::GetLogin(), "login-77");
}

} // namespace
