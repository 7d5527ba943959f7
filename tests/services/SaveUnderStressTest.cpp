// The save under a hard life: a process killed at any moment of a save, a full disk and a read-only folder.
// ORV_SOAK_KILLS sets the number of kills (scripts/soak runs a thousand).
#include "engine/io/Files.h"
#include "gamedata/json/JsonFileSaver.h"
#include "services/saves/GameSaver.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Game::JsonValue;
using Game::Utils::Json::JsonFileSaver;
using Game::Utils::Saves::GameSaver;
namespace Files = Engine::Files;

namespace
{

/// A profile that says which save it was, padded so a write takes long enough to be cut.
JsonValue Profile(long number)
{
    return JsonValue{{"version", 3}, {"number", number}, {"padding", std::string(200'000, 'p')}};
}

/// The number of the save on disk, or -1 when it does not read as a whole profile.
long SavedNumber(const std::filesystem::path& path)
{
    const auto bytes = Files::Read(path);
    if (!bytes)
        return -1;
    try
    {
        const JsonValue tree = JsonFileSaver::DecObj(*bytes);
        if (tree.at("padding").get<std::string>().size() != 200'000)
            return -1;
        return tree.at("number").get<long>();
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

int KillCount()
{
    const char* text = std::getenv("ORV_SOAK_KILLS");
    return text ? std::max(1, std::atoi(text)) : 25;
}

/// Runs body in a child process and gives its exit status (a failed expectation exits 1).
template <typename Body>
int InChild(Body body)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        body();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class SaveUnderStress : public ::testing::Test
{
protected:
    SaveUnderStress()
    {
        EXPECT_TRUE(Files::EnsureFolder(m_Temp / "data"));
        GameSaver::Init(m_Temp / "data");
    }
    ~SaveUnderStress() override { GameSaver::Init({}, nullptr); }

    std::filesystem::path SavePath() const { return m_Temp / "data" / GameSaver::SAVE_FILE_NAME; }

    Orv::Test::TempFolder m_Temp;
    LogCapture m_Log;
};

TEST_F(SaveUnderStress, AKillAtAnyMomentLeavesTheLastCompleteSaveOrTheNewOne)
{
    ASSERT_TRUE(GameSaver::SaveProgress(Profile(0)));
    std::mt19937 random(17);
    long last = 0;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill)
    {
        // The child tells each finished save through the pipe; the parent kills it part way through a later one.
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const long first = last + 1;
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::close(pipe[0]);
            for (long number = first;; ++number)
                if (GameSaver::SaveProgress(Profile(number)))
                    (void)!::write(pipe[1], &number, sizeof number);
        }
        ::close(pipe[1]);
        long told = 0;
        ASSERT_EQ(::read(pipe[0], &told, sizeof told), static_cast<ssize_t>(sizeof told)); // it is saving
        last = told;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        while (::read(pipe[0], &told, sizeof told) == static_cast<ssize_t>(sizeof told))
            last = told;
        ::close(pipe[0]);

        const long found = SavedNumber(SavePath());
        ASSERT_TRUE(found == last || found == last + 1) << "kill " << kill << ": told " << last << ", found " << found;
        last = found;
    }
    // The temporaries of the killed writers are swept at the next start, and only they.
    ASSERT_TRUE(Files::WriteAtomic(m_Temp / "data" / "notes.txt", "kept"));
    Files::RemoveStaleTemporaries(SavePath());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_Temp / "data"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", GameSaver::SAVE_FILE_NAME}));
}

TEST_F(SaveUnderStress, AFullDiskOrAReadOnlyFolderIsReportedAndTheEarlierSaveStands)
{
    ASSERT_TRUE(GameSaver::SaveProgress(Profile(1)));
    struct Case
    {
        const char* name;
        void (*limit)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"full disk",
         [](const std::filesystem::path&)
         {
             // The disk fills part way through the write.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit tight{4096, 4096};
             ::setrlimit(RLIMIT_FSIZE, &tight);
         }},
        {"read-only folder",
         [](const std::filesystem::path& folder)
         {
             // The folder's owner may write; anyone else may not (a root child gives up its rights first).
             ::chmod(folder.c_str(), 0555);
             if (::geteuid() == 0)
                 (void)!::setuid(65534);
         }},
    };
    for (const Case& c : cases)
    {
        const std::filesystem::path folder = m_Temp / "data";
        const int status = InChild(
            [&]
            {
                c.limit(folder);
                LogCapture log;
                EXPECT_FALSE(GameSaver::SaveProgress(Profile(2))) << c.name;
                EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SaveProgress: "), 1) << c.name;
            });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(SavedNumber(SavePath()), 1) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << c.name << ": a temporary stays";
    }
}

} // namespace
