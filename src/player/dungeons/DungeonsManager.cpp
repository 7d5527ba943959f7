/*
 * Builds the dungeon catalogue from the parsed list and answers lookups in it. PrepareDungeons
 * fills a new generation off to the side and appends it only when it is complete, so a list that
 * does not build leaves the previous one in force. All lookups go through the newest generation.
 * Generations are appended and not removed, which keeps pointers and references handed out earlier
 * valid.
 */
#include "player/dungeons/DungeonsManager.h"

#include "engine/core/Log.h"
#include "player/dungeons/DungeonsReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace
{

using DungeonList = std::vector<std::unique_ptr<Dungeon>>;

// One generation: it owns its dungeons, and m_Tutorial merely points at one of them.
struct Catalogue
{
    // Indexed by the numeric value of DungeonType, with Count as the size.
    std::array<DungeonList, static_cast<std::size_t>(DungeonType::Count)> m_AllDungeons;
    Dungeon* m_Tutorial = nullptr;
    /// The Energy a level of each difficulty costs, by difficulty - 1.
    std::array<Price, 3> m_PricePerDifficulty{Price(ResourceType::Energy, 10), Price(ResourceType::Energy, 15),
                                              Price(ResourceType::Energy, 20)};
};

/// Every installed generation stays alive for the run: screens and matches may hold a level of an older one.
std::vector<std::unique_ptr<Catalogue>>& Generations()
{
    // Held by unique_ptr so that a growing vector moves only the pointers; the catalogues keep
    // their addresses.
    static std::vector<std::unique_ptr<Catalogue>> generations;
    return generations;
}

// The first lookup before any install creates an empty catalogue, so back() has an element to
// return.
Catalogue& Current()
{
    auto& generations = Generations();
    if (generations.empty())
        generations.push_back(std::make_unique<Catalogue>());
    return *generations.back();
}

// A type outside the array yields a shared empty list. A negative value turns into a huge size_t
// and fails the same test.
const DungeonList& ListOf(DungeonType type)
{
    static const DungeonList none;
    const auto index = static_cast<std::size_t>(type);
    return index < Current().m_AllDungeons.size() ? Current().m_AllDungeons[index] : none;
}

} // namespace

void DungeonsManager::PrepareDungeons(const DungeonsMeta& meta)
{
    if (!meta.m_Root || !meta.m_Root->is_object())
    {
        Engine::Log::Error("DungeonsManager: no dungeons list, the installed catalogue stays");
        return;
    }
    auto catalogue = std::make_unique<Catalogue>();
    // A missing key and an explicit null both become nullptr, which BuildDungeons turns into an
    // empty list.
    const auto member = [&](const char* key) -> const Game::JsonValue*
    {
        const auto found = meta.m_Root->find(key);
        return found == meta.m_Root->end() || found->is_null() ? nullptr : &*found;
    };
    // The builder reports bad data by throwing. The half-built catalogue is then destroyed on
    // return and the installed one is untouched.
    try
    {
        catalogue->m_AllDungeons[static_cast<std::size_t>(DungeonType::Story)] =
            DungeonsReader::BuildDungeons(member("story"));
        catalogue->m_AllDungeons[static_cast<std::size_t>(DungeonType::Dungeon)] =
            DungeonsReader::BuildDungeons(member("dungeons"));
        catalogue->m_AllDungeons[static_cast<std::size_t>(DungeonType::Zuzu)] =
            DungeonsReader::BuildDungeons(member("zuzu"));
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("DungeonsManager: the dungeons list does not build ({}), the installed catalogue stays",
                           error.what());
        return;
    }

    // Position and type come from the place in the list, not from the JSON: the third story
    // dungeon gets order 3. They are set before PrepareDungeon runs.
    for (std::size_t type = 0; type < catalogue->m_AllDungeons.size(); ++type)
    {
        auto& list = catalogue->m_AllDungeons[type];
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            list[i]->m_DungeonOrder = static_cast<int>(i) + 1;
            list[i]->m_DungeonType = static_cast<DungeonType>(type);
        }
    }
    for (const auto& dungeon : catalogue->m_AllDungeons[static_cast<std::size_t>(DungeonType::Zuzu)])
        if (dungeon->m_DungeonName == c_Tut_Dungeon)
        {
            catalogue->m_Tutorial = dungeon.get();
            break;
        }
    // A missing tutorial is only logged; the catalogue is still installed and GetTutorialDungeon
    // returns nullptr.
    if (!catalogue->m_Tutorial)
        Engine::Log::Error("DungeonsManager: the challenges list has no \"{}\"", c_Tut_Dungeon);

    // Every dungeon is prepared, not only the story chapters: any level may be launched and its dungeon read.
    for (auto& list : catalogue->m_AllDungeons)
        for (auto& dungeon : list)
            dungeon->PrepareDungeon();
    // This is the moment of the switch: from here on every lookup sees the new catalogue.
    Generations().push_back(std::move(catalogue));
}

void DungeonsManager::Reset()
{
    Generations().push_back(std::make_unique<Catalogue>());
}

const std::vector<std::unique_ptr<Dungeon>>& DungeonsManager::GetAllDungeonsByType(DungeonType type)
{
    return ListOf(type);
}

Dungeon* DungeonsManager::GetDungeonByNumber(DungeonType type, int num)
{
    const DungeonList& list = ListOf(type);
    return num >= 1 && num <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(num - 1)].get() : nullptr;
}

// Names are compared exactly and the first match wins; nullptr if there is none.
Dungeon* DungeonsManager::GetDungeonByName(DungeonType type, const std::string& name)
{
    for (const auto& dungeon : ListOf(type))
        if (dungeon->m_DungeonName == name)
            return dungeon.get();
    return nullptr;
}

Dungeon* DungeonsManager::GetTutorialDungeon()
{
    return Current().m_Tutorial;
}

DungeonLevel* DungeonsManager::GetZuzuByPlayerLevel(int playerLevel)
{
    const DungeonList& list = ListOf(DungeonType::Zuzu);
    if (list.empty())
        return nullptr;
    DungeonDifficulty* normal = list.front()->GetDungeonByDifficulty(Difficulty::Normal);
    // An empty level list must leave here, since std::clamp below needs an upper bound of at least
    // 1.
    if (!normal || normal->m_Levels.empty())
        return nullptr;
    // With 30 levels, player level 0 takes number 1 and player level 45 takes number 30.
    const int number = std::clamp(playerLevel, 1, static_cast<int>(normal->m_Levels.size()));
    return &normal->m_Levels[static_cast<std::size_t>(number - 1)];
}

const Price& DungeonsManager::GetPriceForDifficulty(Difficulty difficulty)
{
    // Difficulty 2 gives index 1, a price of 15. Values outside 1 to 3 take the nearest price
    // instead of reading past the array.
    const int index = std::clamp(static_cast<int>(difficulty) - 1, 0, 2);
    return Current().m_PricePerDifficulty[static_cast<std::size_t>(index)];
}
