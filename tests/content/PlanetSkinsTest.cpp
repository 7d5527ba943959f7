// Every skin a story planet can take is built: its scenery bundle with the twenty groups and the halo, and its
// material and terrain in the common bundle. A missing one would leave that planet bare.

#include "player/balance/BasicParams.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace
{

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(PlanetSkinsTest, EverySkinOfTheStoryPlanetsHasItsBundleMaterialAndTerrain)
{
    std::set<std::string> skins;
    for (int level = 1; level <= 12; ++level)
        skins.insert(BasicParams::GetSkinForLevel(level));
    ASSERT_EQ(skins.size(), 4u);
    const std::filesystem::path bundles = std::filesystem::path(ORV_CONTENT_ROOT) / "bundles";
    // A bundle's entry names stand uncompressed in its directory, so they can be looked for in its bytes.
    const std::string common = ReadAll(bundles / "world" / "common.sd");
    for (const std::string& skin : skins)
    {
        SCOPED_TRACE(skin);
        EXPECT_NE(common.find(skin + "Mat.mat"), std::string::npos);
        EXPECT_NE(common.find("Terrain_" + skin + ".png"), std::string::npos);
        std::string lower = skin;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string planet = ReadAll(bundles / "planet" / (lower + ".sd"));
        for (const char* entry : {"Group1_LOD1", "Group20_LOD1", "Detail1", "AtmosphereMat.mat"})
            EXPECT_NE(planet.find(entry), std::string::npos) << entry;
    }
}
