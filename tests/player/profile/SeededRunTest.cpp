/*
 * Drives a profile through 3000 random actions and then requires that saving, loading and saving
 * again changes nothing but the clock fields. Document gives the comparable form; the complete
 * save, with its clock fields, is what gets loaded. The actions may be refused, and their results
 * are ignored, because only non-negative balances and a stable save matter here.
 */
#include "engine/core/Random.h"
#include "player/ProfileFixture.h"
#include "player/balance/Price.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/SaveData.h"

#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Utils::Saves::SaveData;
using RT = ResourceType;

namespace
{

JsonValue Document(PlayerInfo& profile)
{
    JsonValue doc;
    profile.GetSaveData()->ToJson(doc);
    auto& general = doc["playerInfoData"]["general"];
    for (const char* member : {"time_upt", "time_upt_max", "lastEnergyTime", "lastArenaEnergyTime"})
        general.erase(member);
    return doc;
}

} // namespace

class SeededRunTest : public ProfileFixture
{
};

TEST_F(SeededRunTest, ARandomRunSavesLoadsAndSavesTheSame)
{
    // Seeding comes before the profile is made, so the whole run repeats and a failing step number
    // can be reached again.
    Engine::Random::Seed(20261229);
    Profile().MakeNewProfile();
    for (int step = 0; step < 3000; ++step)
    {
        const auto kind = static_cast<RT>(Engine::Random::Range(0, RESOURCE_KINDS - 1));
        switch (Engine::Random::Range(0, 7))
        {
        case 0:
            Profile().GiveResources(OneResource(kind, Engine::Random::Range(0, 500)));
            break;
        case 1:
        {
            // The price names the same kind twice, so the two parts must be checked as a sum: 200
            // and 150 together need 350.
            Price price(kind, Engine::Random::Range(0, 300));
            price.Resources().emplace_back(kind, Engine::Random::Range(0, 300));
            Profile().TryToTakeResources(price);
            break;
        }
        case 2:
            Profile().ChangeName("name" + std::to_string(Engine::Random::Range(0, 1000)));
            break;
        case 3:
            Profile().SetPlayerLevel(Engine::Random::Range(0, 5));
            break;
        case 4:
            // The clock moves before the update, so that work depending on elapsed time gets a
            // chance to run.
            Advance(Engine::Random::Range(0.0f, 900.0f));
            Profile().UpdatePlayerInfo(0);
            break;
        case 5:
            Profile().AddExperience(Engine::Random::Range(-5, 50), true);
            break;
        default:
            Profile().TryToTakeResource(RT::Energy, Engine::Random::Range(1, 8));
            break;
        }
        // Checked after every step and with ASSERT, so the run stops at the first action that
        // leaves a negative balance.
        for (int i = 0; i < RESOURCE_KINDS; ++i)
            ASSERT_GE(Profile().GetResources(static_cast<RT>(i)), 0) << "step " << step << ", kind " << i;
    }
    const JsonValue first = Document(Profile());
    for (int round = 0; round < 2; ++round)
    {
        JsonValue full;
        Profile().GetSaveData()->ToJson(full);
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        // Going through text, not just through the JSON object, also covers what dumping and
        // parsing do to the values. The second round starts from a profile that was itself loaded.
        m_Profile->SetData(SaveData::FromJson(JsonValue::parse(full.dump())));
        EXPECT_EQ(Document(Profile()), first) << "round " << round;
    }
}
