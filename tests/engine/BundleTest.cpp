/*
 * Tests how content is reached by name: paths resolved under a root, resource files read from it,
 * and zip bundles loaded on a worker thread. Each test builds its own temporary folders, some with
 * links or bundles in them, and checks both that good names and files are read and that bad ones
 * are refused with a reason. Asynchronous loads go through WaitDone before their result is looked
 * at. The last test damages a good bundle in many ways and demands either an error or a bundle
 * that can be read in full.
 */
#include "engine/io/Bundle.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace
{

using Orv::Test::TempFolder;

/// Polls as the frame loop would, for at most a few seconds.
bool WaitDone(const Engine::AsyncOperation& op)
{
    // The limit is 500 waits of 10 ms, about 5 seconds. Asking again after the loop counts a load
    // that finishes during the last wait, and a timeout returns false instead of hanging the test.
    for (int i = 0; i < 500 && !op.IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return op.IsDone();
}

TEST(SafePath, RefusesNamesThatLeaveTheRoot)
{
    TempFolder root;
    TempFolder outside;
    std::filesystem::create_directories(root / "inner");
    // One link leads to a real folder outside the root and one to a folder inside it, so the cases
    // can tell a refusal of escaping links from a refusal of all links.
    std::filesystem::create_directory_symlink(outside.Path(), root / "out");
    std::filesystem::create_directory_symlink(root / "inner", root / "alias");

    // Neither a.txt nor inner/b.txt is ever created, so a name is judged without its file having
    // to exist. The name with a zero byte is built with its length of 3; as a plain literal it
    // would end after the "a" and be an ordinary allowed name.
    const std::pair<std::string, bool> cases[] = {
        {"a.txt", true},
        {"inner/b.txt", true},
        {"inner/", true},
        {"alias/b.txt", true}, // a link that stays inside
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"inner/../../x", false},
        {"inner/../a.txt", false}, // no ".." at all, even one that would stay inside
        {"..", false},
        {"inner\\..\\..\\x", false},
        {std::string("a\0b", 3), false},
        {"out/secret", false}, // a link that leads out
        {"out", false},
    };
    for (const auto& [name, allowed] : cases)
    {
        const auto resolved = Engine::ResolveUnder(root.Path(), name);
        EXPECT_EQ(resolved.has_value(), allowed) << '"' << name << '"';
    }
}

TEST(Resources, ReadByPathUnderTheirRootOnly)
{
    TempFolder folder;
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "UI/Prefabs");
    ASSERT_TRUE(Engine::Files::WriteAtomic(root / "UI/Prefabs/Tile.xml", "<Tile/>"));
    // This file really exists beside the root, so the read below fails because the path leaves the
    // root and not because there is nothing to read.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / "beside.txt", "private"));
    // The root is shared by the whole process, so it is kept here and put back at the end for the
    // tests that follow.
    const std::filesystem::path before = Engine::Resources::Root();
    Engine::Resources::SetRoot(root);

    EXPECT_EQ(Engine::Resources::Read("UI/Prefabs/Tile.xml"), "<Tile/>");
    EXPECT_TRUE(Engine::Resources::Exists("UI/Prefabs/Tile.xml"));
    EXPECT_FALSE(Engine::Resources::Exists("UI/Prefabs/None.xml"));
    std::string error;
    EXPECT_FALSE(Engine::Resources::Read("../beside.txt", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
    EXPECT_EQ(Engine::Resources::BundleRoot(), root / "bundles");
    Engine::Resources::SetRoot(before);
}

TEST(Bundle, LoadsOnTheWorkerAndReadsEntriesByName)
{
    TempFolder root;
    Orv::Test::WriteZip(root / "effects.sd",
                        {{"Spark.xml", "<Spark/>"}, {"icons/fire.png", std::string(5000, '\x7f')}});

    // The folder name is lowered to find effects.sd, while the names inside the bundle are matched
    // exactly.
    const auto load = Engine::Bundle::LoadAsync(root.Path(), "Effects");
    ASSERT_TRUE(WaitDone(*load));
    ASSERT_TRUE(load->Result()) << load->Error();
    const Engine::Bundle& bundle = *load->Result();
    EXPECT_EQ(bundle.Entries(), (std::vector<std::string>{"Spark.xml", "icons/fire.png"}));
    ASSERT_TRUE(bundle.Read("Spark.xml"));
    EXPECT_EQ(*bundle.Read("Spark.xml"), "<Spark/>");
    EXPECT_EQ(bundle.Read("icons/fire.png")->size(), 5000u);
    EXPECT_FALSE(bundle.Has("spark.xml")); // entry names keep their case
    EXPECT_EQ(load->Progress(), 1.0f);
}

TEST(Bundle, FolderWithASlashNamesAFileInASubfolder)
{
    TempFolder root;
    Orv::Test::WriteZip(root / "world/common.sd", {{"Planet.xml", "<Planet/>"}});
    EXPECT_EQ(Engine::Bundle::FileNameFor("World/Common"), "world/common.sd");
    const auto load = Engine::Bundle::LoadAsync(root.Path(), "World/Common");
    ASSERT_TRUE(WaitDone(*load));
    EXPECT_TRUE(load->Result() && load->Result()->Has("Planet.xml")) << load->Error();
}

TEST(Bundle, MissingBrokenOrEscapingBundlesFail)
{
    TempFolder root;
    ASSERT_TRUE(Engine::Files::WriteAtomic(root / "story.sd", "not a zip at all"));

    const std::pair<std::string, std::string> cases[] = {
        {"Visual", "visual.sd"}, // missing
        {"Story", "no bundle"},  // not a zip
        {"../x", "refused"},     // leaves the root
    };
    for (const auto& [folder, reason] : cases)
    {
        const auto load = Engine::Bundle::LoadAsync(root.Path(), folder);
        // Failing loads must finish as well: a load that never reported done would leave its
        // caller polling forever.
        ASSERT_TRUE(WaitDone(*load)) << folder;
        EXPECT_FALSE(load->Result()) << folder;
        EXPECT_NE(load->Error().find(reason), std::string::npos) << folder << ": " << load->Error();
    }
}

/// The bytes of a file.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that is missing or empty yields an empty string, as the stream has nothing to copy.
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Bundle, DamagedBundlesFailWithAReasonOrReadWhole)
{
    TempFolder root;
    Orv::Test::WriteZip(root / "good.sd", {{"Spark.xml", "<Spark size=\"3\"/>"},
                                           {"icons/", ""},
                                           {"icons/fire.png", std::string(5000, '\x7f')},
                                           {"Story.json", R"({"lines": ["one", "two"]})"}});
    const std::string good = Bytes(root / "good.sd");

    const int count = Orv::Test::Mutations::Count(160);
    const std::uint64_t first = Orv::Test::Mutations::First();
    int read = 0;
    for (int i = 0; i < count; ++i)
    {
        // Each number gives one damaged form of the good bundle, and the failure messages print it
        // so that a single form can be found again.
        const std::uint64_t n = first + static_cast<std::uint64_t>(i);
        ASSERT_TRUE(Engine::Files::WriteAtomic(root / "damaged.sd", Orv::Test::Mutations::Of(good, n)));
        std::string error;
        const auto bundle = Engine::Bundle::ReadFile(root / "damaged.sd", error);
        if (!bundle)
        {
            // A failed load must say why, and one that succeeds must be able to read every entry
            // it lists; a bundle that opens and then fails on an entry is not accepted.
            EXPECT_FALSE(error.empty()) << "form " << n;
            continue;
        }
        ++read;
        for (const std::string& name : bundle->Entries())
            EXPECT_TRUE(bundle->Read(name)) << "form " << n << ": " << name;
    }
    // The damage that leaves a bundle readable (a changed byte in a name or in the comment, say) is rare.
    EXPECT_LT(read, count);

    // An entry that claims a size far beyond anything a bundle holds fails the bundle; its bytes are not asked for.
    std::string huge = good;
    // This signature starts each record of the zip's central directory, and the entry's
    // uncompressed size stands 24 bytes into it, lowest byte first. The bytes f0 ff ff ff thus
    // claim 4294967280 bytes, just under 4 GiB. The search goes on 4 bytes later, past the
    // signature just found, until all records are changed.
    for (std::size_t at = huge.find("PK\x01\x02"); at != std::string::npos; at = huge.find("PK\x01\x02", at + 4))
        std::memcpy(huge.data() + at + 24, "\xf0\xff\xff\xff", 4);
    ASSERT_TRUE(Engine::Files::WriteAtomic(root / "huge.sd", huge));
    const auto load = Engine::Bundle::LoadFileAsync(root / "huge.sd");
    ASSERT_TRUE(WaitDone(*load));
    EXPECT_FALSE(load->Result());
    EXPECT_FALSE(load->Error().empty());
}

} // namespace
