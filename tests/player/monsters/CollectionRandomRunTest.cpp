/*
 * Puts one profile through 3000 random collection actions (summoning, adding, wearing, upgrading
 * and selling runes, powering up) and then checks what has to hold after a mix of them. The
 * fixture installs the lists and makes a new profile; its helpers pick random targets from
 * whatever the profile holds at that moment. After the run, no rune may sit in two places, no
 * resource may be negative, and loading the save into a second profile has to give the same
 * document again.
 */
#include "engine/core/Random.h"
#include "player/CollectionLists.h"
#include "player/ProfileFixture.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"

#include <gtest/gtest.h>
#include <set>

using Game::JsonValue;

namespace
{

class CollectionRandomRunTest : public ProfileFixture
{
protected:
    CollectionRandomRunTest()
    {
        // The slot default is set before InitParams takes the meta, and both parameters and lists
        // are in place before the new profile is made.
        auto meta = MakeMeta();
        meta->m_HeroSlots.m_Params.m_Default = 40;
        BasicParams::InitParams(meta);
        InstallCollectionLists();
        Profile().MakeNewProfile();
    }
    ~CollectionRandomRunTest() override { MonstersManager::Reset(); }

    JsonValue Document()
    {
        JsonValue json;
        Profile().GetSaveData()->ToJson(json);
        // Clock fields are dropped so that two saves are compared by what the player owns and not
        // by their times.
        for (const char* clock : {"time_msk", "time_upt", "time_upt_max", "lastEnergyTime", "lastArenaEnergyTime"})
            json["playerInfoData"]["general"].erase(clock);
        return json;
    }
    MyMonster* AnyMonster()
    {
        const auto& all = Profile().GetSortedMonsters();
        // Range has to leave out its upper bound here: with three monsters the index is 0, 1 or 2.
        return all.empty() ? nullptr
                           : all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))];
    }
    PlayerInfo::RunePtr AnyStoredRune()
    {
        const auto& runes = Profile().GetAllRunes();
        return runes.empty()
                   ? nullptr
                   : runes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(runes.size())))];
    }
};

TEST_F(CollectionRandomRunTest, ASeededRunKeepsEveryRuneInOnePlaceAndSavesStably)
{
    // The fixed seed makes the sequence repeatable, so a failing run can be followed step by step.
    Engine::Random::Seed(20261229);
    ScrollSummon offer;
    offer.m_Price = Price(ResourceType::CommonScroll, 1);
    offer.m_SummonChances = {40, 30, 30, 0, 0, 0};
    Profile().SetResources(ResourceType::Magic, 200000);
    Profile().SetResources(ResourceType::CommonScroll, 50);
    for (int step = 0; step < 3000; ++step)
    {
        // Picked anew in each step, because the actions below can change the list it comes from.
        MyMonster* monster = AnyMonster();
        switch (Engine::Random::Range(0, 8))
        {
        case 0:
            Profile().SummonHero(offer, Engine::Random::Range(1, 3));
            break;
        case 1:
            Profile().AddRuneFromOutside(Game::Main::Rune::GenerateRune(
                static_cast<GeneralQuality>(Engine::Random::Range(0, 5)), Engine::Random::Range(1, 7),
                Engine::Random::Range(1, 7), static_cast<RuneType>(Engine::Random::Range(1, 11))));
            break;
        case 2:
            if (auto rune = AnyStoredRune(); rune && monster)
                Profile().PutOnRune(rune, monster);
            break;
        case 3:
            if (monster)
                Profile().TakeOffRune(Engine::Random::Range(1, 7), monster);
            break;
        case 4:
            if (auto rune = AnyStoredRune())
                Profile().UpgradeRune(nullptr, rune);
            break;
        case 5:
            // The second draw lets about one in four of these steps sell, so that runes pile up
            // faster than they are sold.
            if (auto rune = AnyStoredRune(); rune && Engine::Random::Range(0, 4) == 0)
                Profile().SellRune(rune);
            break;
        case 6:
            // The two picks are independent, so a monster can also be offered as its own material.
            // At least 9 monsters must be held, which keeps the pool from running dry.
            if (MyMonster* material = AnyMonster(); monster && material && Profile().GetAllMonsters().size() > 8)
                Profile().PowerUpHero(monster, {material});
            break;
        default:
            if (monster)
                Profile().ActivateMonster(monster, Engine::Random::Range(0, 5));
            break;
        }
    }

    std::set<const Game::Main::Rune*> seen;
    for (const auto& rune : Profile().GetAllRunes())
    {
        EXPECT_TRUE(seen.insert(rune.get()).second);
    }
    for (const auto& [id, monster] : Profile().GetAllMonsters())
        for (const auto& rune : monster->GetActiveRunes())
        {
            // An empty slot passes. A rune already met in the store or on an earlier monster makes
            // the insert fail.
            const bool first = !rune || seen.insert(rune.get()).second;
            EXPECT_TRUE(first);
        }
    // Without this, a run that ended with hardly any runes would pass the checks above while
    // proving nothing.
    EXPECT_GT(seen.size(), 20u);
    // About 375 steps try to summon, far more than the starting 50 scrolls cover at one scroll
    // each, so spending has to stop at zero.
    for (int kind = 0; kind < RESOURCE_KINDS; ++kind)
        EXPECT_GE(Profile().GetResources(static_cast<ResourceType>(kind)), 0);

    const JsonValue first = Document();
    // Taken before the old profile is replaced, since the new one loads from it.
    const auto data = Profile().GetSaveData();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    Profile().SetData(*data);
    EXPECT_EQ(Document(), first);
}

} // namespace
