/*
 * Links dungeons, difficulties and levels to each other and derives the harder difficulties from
 * the easier ones. PrepareDungeon drives this: it hands itself to each difficulty in order, which
 * then scales or replaces its levels, and afterwards collects the level addresses. Levels find
 * their neighbours, dungeon and price through the back-reference and the 1-based order that
 * LinkLevels sets. Levels and difficulties hold raw pointers to their owners, so these must stay
 * at their address.
 */
#include "player/dungeons/Dungeon.h"

#include "foundation/util/HelpMethods.h"
#include "player/dungeons/DropRules.h"
#include "player/dungeons/DungeonsManager.h"

void DungeonMonster::GiveToPlayer(PlayerInfo& player) const
{
    Item::GiveToPlayer(player);
    if (!DropRules::GiveMonster)
        return;
    for (int i = 0; i < m_Count; ++i)
        DropRules::GiveMonster(player, m_Name, m_Grade, m_Level, m_Quality);
}

DungeonLevel::DungeonLevel(std::string name, int respawnNumber, int cameraNumber, std::shared_ptr<DropInLevel> drop)
    : m_LevelName(std::move(name)), m_CameraNumber(cameraNumber), m_EnemyRespawnNumber(respawnNumber),
      m_Drop(std::move(drop))
{
    // Only a level with its own table has chances to compute here; the difficulty's general table
    // is handled in the DungeonDifficulty constructor.
    if (m_Drop)
        m_Drop->CalculateChances();
}

Dungeon* DungeonLevel::GetDungeon() const
{
    return m_DungeonDifficulty ? m_DungeonDifficulty->m_Dungeon : nullptr;
}

bool DungeonLevel::IsTutorial() const
{
    const Dungeon* dungeon = GetDungeon();
    // The null test keeps a level without a dungeon from matching when there is no tutorial
    // dungeon either.
    return dungeon && dungeon == DungeonsManager::GetTutorialDungeon();
}

const Price& DungeonLevel::m_EnergyPrice() const
{
    if (IsTutorial())
        return Price::ZeroEnergyPrice();
    // A level not yet linked to a difficulty is priced as Normal.
    return DungeonsManager::GetPriceForDifficulty(m_DungeonDifficulty ? m_DungeonDifficulty->m_Difficulty
                                                                      : Difficulty::Normal);
}

DungeonLevel* DungeonLevel::GetNextLevel() const
{
    if (!m_DungeonDifficulty || m_LevelOrder < 1 ||
        m_LevelOrder >= static_cast<int>(m_DungeonDifficulty->m_Levels.size()))
        return nullptr;
    // The order counts from 1 and the vector from 0, so the order itself is the index of the next
    // level: order 2 reads index 2, the third level. An unlinked level has order 0 and was turned
    // away above.
    return &m_DungeonDifficulty->m_Levels[static_cast<std::size_t>(m_LevelOrder)];
}

const Price* DungeonLevel::GetNextLevelPrice() const
{
    const DungeonLevel* next = GetNextLevel();
    return next ? &next->m_EnergyPrice() : nullptr;
}

DungeonLevel* DungeonLevel::GetPreviousLevel() const
{
    if (!m_DungeonDifficulty || m_LevelOrder <= 1 ||
        m_LevelOrder > static_cast<int>(m_DungeonDifficulty->m_Levels.size()))
        return nullptr;
    // Two steps back for the same reason: order 3 reads index 1, the second level.
    return &m_DungeonDifficulty->m_Levels[static_cast<std::size_t>(m_LevelOrder - 2)];
}

const DungeonWave* DungeonLevel::Wave(int waveNum) const
{
    if (waveNum < 1 || waveNum > GetWavesCount())
        return nullptr;
    return &m_DungeonWaves[static_cast<std::size_t>(waveNum - 1)];
}

int DungeonLevel::GetCameraNumber(int waveNum) const
{
    const DungeonWave* wave = Wave(waveNum);
    // Zero is a valid number of the wave's own; only a negative one falls back to the level's.
    return wave && wave->m_Params.m_CameraNumber >= 0 ? wave->m_Params.m_CameraNumber : m_CameraNumber;
}

int DungeonLevel::GetEnemyRespawn(int waveNum) const
{
    const DungeonWave* wave = Wave(waveNum);
    return wave && wave->m_Params.m_EnemyRespawnNumber >= 0 ? wave->m_Params.m_EnemyRespawnNumber
                                                            : m_EnemyRespawnNumber;
}

const DungeonWave* DungeonLevel::GetTheLastWave() const
{
    return m_DungeonWaves.empty() ? nullptr : &m_DungeonWaves.back();
}

void DungeonLevel::SetInfo(DungeonDifficulty* difficulty, int number)
{
    m_DungeonDifficulty = difficulty;
    m_LevelOrder = number;
}

void DungeonLevel::ScaleWaves(float scale)
{
    if (!DropRules::ScaleMonster)
        return;
    for (DungeonWave& wave : m_DungeonWaves)
        for (DungeonMonster& monster : wave.m_DungeonMonsters)
            DropRules::ScaleMonster(monster.m_Name, scale, monster.m_Grade, monster.m_Level);
}

DungeonLevel DungeonLevel::MakeScaledCopy(float scale) const
{
    // No table is passed on, and the copy has no back-reference or order until LinkLevels runs on
    // the vector that finally holds it.
    DungeonLevel copy(m_LevelName, m_EnemyRespawnNumber, m_CameraNumber, nullptr);
    copy.m_WinExperience = HelpMethods::Round(static_cast<float>(m_WinExperience) * scale);
    for (const DungeonWave& source : m_DungeonWaves)
    {
        DungeonWave& wave = copy.m_DungeonWaves.emplace_back();
        wave.m_Params.m_EnemyRespawnNumber = source.m_Params.m_EnemyRespawnNumber;
        wave.m_Params.m_CameraNumber = source.m_Params.m_CameraNumber;
        for (const DungeonMonster& monster : source.m_DungeonMonsters)
        {
            DungeonMonster& made = wave.m_DungeonMonsters.emplace_back();
            made.m_Name = monster.m_Name;
            made.m_Quality = monster.m_Quality;
            made.m_Grade = monster.m_Grade;
            made.m_Level = monster.m_Level;
            made.m_BossScale = monster.m_BossScale;
        }
    }
    // Scaling works on the copy's own monsters, so the source level keeps its values. It starts
    // from the source's current grades and levels, including any scaling already applied to them.
    copy.ScaleWaves(scale);
    return copy;
}

DungeonDifficulty::DungeonDifficulty(Difficulty difficulty, std::vector<DungeonLevel> levels, DropInLevel drop,
                                     float difficultyScale, float expScale)
    : m_Difficulty(difficulty), m_Levels(std::move(levels)), m_DifficultyScale(difficultyScale), m_ExpScale(expScale),
      m_GeneralDrop(std::move(drop))
{
    m_GeneralDrop.CalculateChances();
    LinkLevels();
}

void DungeonDifficulty::LinkLevels()
{
    // Each level stores the address of this difficulty, so this must run again whenever m_Levels
    // is replaced.
    for (std::size_t i = 0; i < m_Levels.size(); ++i)
        m_Levels[i].SetInfo(this, static_cast<int>(i) + 1);
}

DungeonDifficulty* DungeonDifficulty::GetPreviousDifficulty() const
{
    // Normal is the lowest, so nothing lies below it. Hard, value 2, looks up value 1.
    if (!m_Dungeon || m_Difficulty <= Difficulty::Normal)
        return nullptr;
    return m_Dungeon->GetDungeonByDifficulty(static_cast<Difficulty>(static_cast<int>(m_Difficulty) - 1));
}

DungeonLevel* DungeonDifficulty::GetTheLastLevel()
{
    return m_Levels.empty() ? nullptr : &m_Levels.back();
}

void DungeonDifficulty::PrepareDifficulty()
{
    constexpr float PRESENT_SCALE = 0.01f;
    // A scale of 0.01 or less means the listed levels are used as they are, even if an experience
    // scale is set.
    if (!(m_DifficultyScale > PRESENT_SCALE))
        return;
    // Normal is rescaled in place, so a second call would apply the factor again.
    if (m_Difficulty == Difficulty::Normal)
    {
        for (DungeonLevel& level : m_Levels)
            level.ScaleWaves(m_DifficultyScale);
        return;
    }
    // The difficulty below must already be prepared, which PrepareDungeon ensures by going
    // upwards. With factors 1.5 for Hard and 2 for Hell, 100 experience on Normal becomes 150 and
    // then 300.
    const DungeonDifficulty* below = GetPreviousDifficulty();
    if (!below)
        return;
    // One factor scales both the experience and the enemies; the copies start from the prepared difficulty below,
    // so the factors multiply.
    const float scale = m_ExpScale > PRESENT_SCALE ? m_ExpScale : m_DifficultyScale;
    std::vector<DungeonLevel> copies;
    copies.reserve(below->m_Levels.size());
    for (const DungeonLevel& level : below->m_Levels)
        copies.push_back(level.MakeScaledCopy(scale));
    // This discards the levels the difficulty had before, so pointers to them must not be kept
    // across this call.
    m_Levels = std::move(copies);
    LinkLevels();
}

void DungeonDifficulty::SetDungeon(Dungeon* dungeon)
{
    // The dungeon must be set first, because PrepareDifficulty reaches the difficulty below
    // through it.
    m_Dungeon = dungeon;
    PrepareDifficulty();
}

Dungeon::Dungeon(std::string name, std::string eventName, std::string iconName,
                 std::vector<std::unique_ptr<DungeonDifficulty>> difficulties)
    : m_DungeonName(std::move(name)), m_EventName(std::move(eventName)), m_IconName(std::move(iconName)),
      m_DungeonDiffuculty(std::move(difficulties))
{
}

DungeonDifficulty* Dungeon::GetDungeonByDifficulty(Difficulty difficulty) const
{
    // The position in the vector stands for the difficulty, so the list must run Normal, Hard,
    // Hell without gaps. None gives -1 and is refused.
    const int index = static_cast<int>(difficulty) - 1;
    if (index < 0 || index >= static_cast<int>(m_DungeonDiffuculty.size()))
        return nullptr;
    return m_DungeonDiffuculty[static_cast<std::size_t>(index)].get();
}

Dungeon* Dungeon::GetPreviousDungeon() const
{
    // Neighbours are found by type and order, so both must be set on the dungeon before this is
    // used.
    return DungeonsManager::GetDungeonByNumber(m_DungeonType, m_DungeonOrder - 1);
}

Dungeon* Dungeon::GetNextDungeon() const
{
    return DungeonsManager::GetDungeonByNumber(m_DungeonType, m_DungeonOrder + 1);
}

DungeonLevel* Dungeon::GetTheLastLevel() const
{
    // Only Normal counts here, even when the dungeon also has Hard or Hell.
    DungeonDifficulty* normal = GetDungeonByDifficulty(Difficulty::Normal);
    return normal ? normal->GetTheLastLevel() : nullptr;
}

void Dungeon::PrepareDungeon()
{
    // Starts a fresh list, so a repeated call does not append to the old addresses.
    m_AllLevelsTogether.emplace();
    for (const auto& difficulty : m_DungeonDiffuculty)
    {
        // This must come before the addresses are taken, since it may replace the whole level
        // vector and leave earlier pointers dangling.
        difficulty->SetDungeon(this);
        for (DungeonLevel& level : difficulty->m_Levels)
            m_AllLevelsTogether->push_back(&level);
    }
}
