/*
 * Starts the virtual machine for the whole test program from a GoogleTest global environment and
 * hands out the folders it works in. The paths come from one Folders object built on first use.
 * SetUp creates the folders, writes the notify script and passes their paths to Java as
 * properties.
 */
#include "JavaTestEnvironment.h"

#include "platform/android/jni/JavaRuntime.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

// LeakSanitizer cannot run beside a Java virtual machine, which also handles its own faults: in a sanitized build
// this program turns both off.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:handle_segv=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

namespace Orv::Test
{
namespace
{

// The other paths are built from root, so root must stay the first member.
struct Folders
{
    TempFolder root;
    std::filesystem::path files = root / "files";
    std::filesystem::path state = root / "state";
    std::filesystem::path shown = root / "shown.txt";
    std::filesystem::path script = root / "notify";
};

Folders& Get()
{
    static Folders folders;
    return folders;
}

class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Folders& f = Get();
        std::filesystem::create_directories(f.files);
        std::filesystem::create_directories(f.state);
        {
            std::ofstream script(f.script);
            // Appends one line per run: the arguments A and B add "A|B". The enclosing block
            // closes the file before anything can run it.
            script << "#!/bin/sh\nprintf '%s|%s\\n' \"$1\" \"$2\" >> '" << f.shown.string() << "'\n";
        }
        std::filesystem::permissions(f.script, std::filesystem::perms::owner_all);
        AndroidNative::JavaRuntimeOptions options;
        options.enabled = true;
        options.jars = {ORV_PLATFORM_JAR, ORV_TESTS_JAR};
        options.properties = {{"orvandel.files", f.files.string()},
                              {"orvandel.state", f.state.string()},
                              {"orvandel.notify.command", f.script.string()},
                              {"orvandel.open.command", ""}};
        options.extraOptions = {"-Xcheck:jni"};
        // The options have to be in place before Available is asked.
        AndroidNative::JavaRuntime::Configure(options);
        // A fatal failure in a global SetUp keeps GoogleTest from running the tests.
        ASSERT_TRUE(AndroidNative::JavaRuntime::Available()) << AndroidNative::JavaRuntime::FailureReason();
    }
};

// Registered during static initialization, before main runs the tests; GoogleTest takes ownership
// of the object.
const auto* const ENVIRONMENT = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

const std::filesystem::path& JavaTestEnvironment::FilesFolder()
{
    return Get().files;
}
const std::filesystem::path& JavaTestEnvironment::StateFolder()
{
    return Get().state;
}
const std::filesystem::path& JavaTestEnvironment::ShownFile()
{
    return Get().shown;
}

void JavaTestEnvironment::RemoveFolders()
{
    std::error_code ignored;
    // With an error code the removal does not throw on file system errors, so the program still
    // reaches its exit code.
    std::filesystem::remove_all(Get().root.Path(), ignored);
}

} // namespace Orv::Test
