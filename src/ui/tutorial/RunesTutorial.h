#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/types/MatchResult.h"
#include "player/dungeons/Dungeon.h"
#include "player/runes/RuneTypes.h"
#include "ui/tutorial/IRunesTutorial.h"

#include <memory>

class DungeonLevel;
class MyMonster;
namespace Game::Main
{
class Rune;
}

namespace RUI
{

class GUIMan;
class GUIWindow;

/// The runes tutorial, taught once after the first win of the fourth level of the first planet: Vize's lines in
/// the story dialog, a rune and Magic given, and the step player's hand through equipping and powering it up.
/// The dialog's line hooks call the three steps; the monster and rune live from the gift to the equip step.
class RunesTutorial final : public IRunesTutorial
{
public:
    static constexpr const char* LocationName = "Location 01";
    static constexpr int StageNum = 4;
    static constexpr Difficulty DIFFICULTY = Difficulty::Normal;
    static constexpr int ResourcesToGive = 5000;
    static constexpr int RuneGrade = 3;
    static constexpr RuneType RuneSetType = RuneType::Endurance;
    static constexpr float StartDelay = 0.5f;

    explicit RunesTutorial(GUIMan* manager) : m_Manager(manager) {}

    void StartTutorialGiveRune(PlayerInfo* player, std::function<void()> done) override;
    void StartTutorialEngrave(PlayerInfo* player, std::function<void()> done) override;
    void StartTutorialPowerUp(PlayerInfo* player, std::function<void()> done) override;
    void TutorialEnded() override { s_Running = false; }

    /// From the result window's close to the closing line being tapped away. Nothing is saved: a run broken off by
    /// leaving the game is not resumed.
    static bool IsRunning() { return s_Running; }

    /// Whether a fight's result starts the tutorial: the first win of that level, outside the short tutorial.
    static bool ShouldStart(const PlayerInfo& player, const DungeonLevel* level, MatchResult result);
    /// The result window's part: when the fight starts the tutorial, its first line follows the window's close.
    static bool TryToShowTutorial(GUIWindow& resultWindow, const DungeonLevel* level, MatchResult result);
    /// What the result window runs once it has closed: the first lines, half a second later.
    static std::function<void()> StartAfterClose(GUIMan* manager);

    static MyMonster* MonsterWithoutARune() { return s_MonsterWithoutARune; }
    static const std::shared_ptr<Game::Main::Rune>& TutorialRune() { return s_Rune; }
    /// Forgets the monster and rune of an earlier run (tests, a new game).
    static void Reset();

private:
    static Engine::Routine ShowFirstLines(Engine::Handle<GUIMan> manager);

    Engine::Handle<GUIMan> m_Manager;
    static inline MyMonster* s_MonsterWithoutARune = nullptr;
    static inline std::shared_ptr<Game::Main::Rune> s_Rune;
    static inline bool s_Running = false;
};

} // namespace RUI
