/*
 * Tests whole-file reading and atomic writing, the choice of data folders and the folder lock on a
 * real file system, in a TempFolder local to the test. Write failures are provoked through the
 * operating system, and the tests then look at the old content and at the number of entries in the
 * folder. The lock is tried by a second holder in the same process and then in a forked one.
 */
#include "engine/io/Files.h"

#include "engine/io/DataFolders.h"
#include "engine/io/FolderLock.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Engine::Files::Read;
using Engine::Files::WriteAtomic;
using Orv::Test::TempFolder;

TEST(Files, AtomicWriteReplacesWholeAndReadsBack)
{
    TempFolder folder;
    const auto path = folder / "save.sv";
    ASSERT_TRUE(WriteAtomic(path, "first"));
    // Replaces 5 bytes with 100000, so a short write or a leftover of the old text would show in
    // the comparison.
    ASSERT_TRUE(WriteAtomic(path, std::string(100000, 'x')));
    EXPECT_EQ(Read(path), std::string(100000, 'x'));
    // No temporary is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    TempFolder folder;
    const auto path = folder / "save.sv";
    ASSERT_TRUE(WriteAtomic(path, "old and good"));

    // The disk fills up part way: a file size limit makes the write itself fail.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ has to be ignored before the limit is set: by default it ends the process, while
    // ignored it lets the write fail with an error.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    // Lowers the soft limit alone, because an unprivileged process cannot raise a hard limit
    // again. The 1000 bytes below then break off at 16.
    tight.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tight);
    const Engine::FileStatus status = WriteAtomic(path, std::string(1000, 'n'));
    // Lifted before the checks, since the limit holds for the whole process and would also cut off
    // files that the test run itself writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("save.sv"), std::string::npos) << status.error;
    EXPECT_EQ(Read(path), "old and good");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // The temporary's place is taken: creating it fails, and the old file still stands.
    std::filesystem::path temp = path;
    // Relies on WriteAtomic naming its temporary after the target and the process id: for process
    // 42 it is save.sv.tmp42. Under another naming scheme the directory would block nothing and
    // the write would succeed.
    temp += ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(temp);
    EXPECT_FALSE(WriteAtomic(path, "new"));
    EXPECT_EQ(Read(path), "old and good");
}

TEST(Files, MissingFilesReadAsNothingAndDeleteQuietly)
{
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(Read(folder / "none", &error));
    EXPECT_NE(error.find("none"), std::string::npos);
    // Absence is a failure for Read but a success for Delete, because the wanted end state already
    // holds.
    EXPECT_TRUE(Engine::Files::Delete(folder / "none"));
    ASSERT_TRUE(WriteAtomic(folder / "gone", "x"));
    EXPECT_TRUE(Engine::Files::Delete(folder / "gone"));
    EXPECT_FALSE(Engine::Files::Exists(folder / "gone"));
}

TEST(DataFolders, FollowTheXdgRulesOrOneRoot)
{
    struct Case
    {
        // A variable that is not listed counts as unset and is looked up as nullptr; one listed
        // with an empty value is set but empty.
        std::map<std::string, std::string> env;
        std::string data, config, state;
    };
    const Case cases[] = {
        {{{"HOME", "/home/p"}},
         "/home/p/.local/share/orvandel",
         "/home/p/.config/orvandel",
         "/home/p/.local/state/orvandel"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         "/d/orvandel",
         "/c/orvandel",
         "/s/orvandel"},
        // Relative values are to be ignored.
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CONFIG_HOME", ""}},
         "/home/p/.local/share/orvandel",
         "/home/p/.config/orvandel",
         "/home/p/.local/state/orvandel"},
    };
    for (const Case& c : cases)
    {
        // The lookup is passed in, so the real environment of the process plays no part. The
        // pointers it returns point into c.env, which outlives the call.
        const auto folders = Engine::DataFolders::FromEnvironment(
            [&](const char* name) -> const char*
            {
                const auto it = c.env.find(name);
                return it == c.env.end() ? nullptr : it->second.c_str();
            });
        EXPECT_EQ(folders.data, c.data);
        EXPECT_EQ(folders.config, c.config);
        EXPECT_EQ(folders.state, c.state);
    }

    TempFolder root;
    const auto folders = Engine::DataFolders::UnderRoot(root.Path());
    ASSERT_TRUE(folders.Create());
    EXPECT_TRUE(std::filesystem::is_directory(root / "data"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "config"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "state"));
}

TEST(FolderLock, RefusesASecondHolderUntilReleased)
{
    TempFolder folder;
    std::string error;
    // Kept in a variable, because the lock lasts as long as its holder.
    auto first = Engine::FolderLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;

    // A lock that belongs to the process, such as an fcntl record lock, would let this second call
    // through.
    EXPECT_FALSE(Engine::FolderLock::Acquire(folder.Path(), error));
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("already running"), std::string::npos) << error;

    // Another process, as a second game would be.
    const pid_t child = fork();
    if (child == 0)
    {
        std::string childError;
        // _exit skips exit handlers and the flushing of buffers inherited from the parent, and
        // keeps the child from running on into the test runner. Code 0 means that the lock was
        // refused.
        _exit(Engine::FolderLock::Acquire(folder.Path(), childError) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process got the lock";

    // The child has been waited for, so no descriptor it inherited is still open when the parent
    // lets go.
    first.reset();
    EXPECT_TRUE(Engine::FolderLock::Acquire(folder.Path(), error));
}

} // namespace
