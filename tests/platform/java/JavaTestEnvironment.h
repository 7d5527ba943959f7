#pragma once

#include <filesystem>

namespace Orv::Test
{

/// The one virtual machine of the Java tests, started before the first test with -Xcheck:jni, the game's jar
/// and the tests' jar. Its files and state folders are fresh; reminders run a script that records them.
class JavaTestEnvironment
{
public:
    static const std::filesystem::path& FilesFolder();
    static const std::filesystem::path& StateFolder();
    /// One line "title|message" per reminder shown.
    static const std::filesystem::path& ShownFile();
    /// Removes the folders; the program ends without the destructors that would.
    static void RemoveFolders();
};

} // namespace Orv::Test
