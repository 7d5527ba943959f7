/*
 * Checks that log lines reach both the capturing sink and a file that rotates by size, and that a
 * file that cannot be opened leaves logging to the sink intact. The file target is global, so the
 * first test closes it before deleting its folder.
 */
#include "engine/core/Log.h"

#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace Engine;

namespace
{

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, WritesLevelsToTheSinkAndARotatingFile)
{
    // The process id keeps parallel runs apart, and remove_all clears what an earlier run with the
    // same id left.
    const auto folder = std::filesystem::temp_directory_path() / ("orvandel-log-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "game.log";
    LogCapture capture;
    Log::OpenFile(path.string(), 1024, 2);
    Log::Info("hello {}", 1);
    Log::Warning("careful");
    Log::Error("broken {}", "thing");
    EXPECT_EQ(capture.Count(LogLevel::Info, "hello 1"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "careful"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "broken thing"), 1);
    // Read while the log is still open, so lines must reach the file without waiting for
    // CloseFile.
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("I hello 1"), std::string::npos);
    EXPECT_NE(text.find("E broken thing"), std::string::npos);

    // Past the size limit the file rotates into a numbered copy and goes on.
    for (int i = 0; i < 100; ++i)
        Log::Info("line {} of a long run of lines", i);
    EXPECT_TRUE(std::filesystem::exists(folder / "game.1.log"));
    EXPECT_LE(std::filesystem::file_size(path), 1024u);
    Log::CloseFile();
    Log::Info("after closing");
    EXPECT_EQ(ReadAll(path).find("after closing"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(Log, AFileThatCannotOpenIsAWarningNotAFailure)
{
    LogCapture capture;
    // Folders cannot be created under /proc, so opening fails even for root.
    Log::OpenFile("/proc/orvandel/no/such/place.log");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Cannot open the log file"), 1);
    Log::Info("still logging");
    EXPECT_EQ(capture.Count(LogLevel::Info, "still logging"), 1);
}

} // namespace
