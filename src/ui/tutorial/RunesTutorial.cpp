/*
 * Decides from a fight's result whether the runes lesson is due, hooks it onto the closing of the
 * result window and carries out its gift, equip and power-up steps. The close callback starts a
 * routine that opens the dialog; the later steps come in through the IRunesTutorial methods with a
 * done callback that lets the caller go on. The gift leaves its monster and rune in static fields
 * that the equip step reads, so it has to run first. A step that cannot be carried out runs done
 * at once, so that the caller is not left waiting.
 */
#include "ui/tutorial/RunesTutorial.h"

#include "engine/core/Log.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/GlobalStatistics.h"
#include "player/runes/Rune.h"
#include "ui/framework/GUIMan.h"
#include "ui/tutorial/IRuneTutorialSteps.h"

#include <utility>

namespace RUI
{

namespace
{
// Null when there is no manager, or when its tutorial logic does not also implement the rune
// steps; callers then skip the step.
IRuneTutorialSteps* Steps(GUIMan* manager)
{
    return manager ? dynamic_cast<IRuneTutorialSteps*>(manager->GetTutorialLogic()) : nullptr;
}

void Run(const std::function<void()>& callback)
{
    if (callback)
        callback();
}
} // namespace

void RunesTutorial::Reset()
{
    s_MonsterWithoutARune = nullptr;
    s_Rune.reset();
    s_Running = false;
}

bool RunesTutorial::ShouldStart(const PlayerInfo& player, const DungeonLevel* level, MatchResult result)
{
    if (player.isTutorial() || result != MatchResult::Victory || !level || level->m_LevelOrder != StageNum)
        return false;
    const DungeonDifficulty* difficulty = level->m_DungeonDifficulty;
    const Dungeon* dungeon = level->GetDungeon();
    if (!difficulty || difficulty->m_Difficulty != DIFFICULTY || !dungeon || dungeon->m_DungeonName != LocationName)
        return false;
    // The result window is filled before this win is counted.
    return player.GetGlobalStatistics().GetDungeonCompeletionTime(*level) < 1;
}

// True means only that the close callback was added; the lesson itself counts as running from the
// moment that callback is called.
bool RunesTutorial::TryToShowTutorial(GUIWindow& resultWindow, const DungeonLevel* level, MatchResult result)
{
    const PlayerInfo* player = resultWindow.GetPlayerInfo();
    if (!player || !ShouldStart(*player, level, result))
        return false;
    resultWindow.AddCloseCallback(StartAfterClose(resultWindow.m_MyManager()));
    return true;
}

std::function<void()> RunesTutorial::StartAfterClose(GUIMan* manager)
{
    // Holds a handle instead of the raw pointer, since the manager may be gone when the window
    // closes; ShowFirstLines tests it after its waits.
    return [manager = Engine::Handle<GUIMan>(manager)]
    {
        s_Running = true;
        RoutineHost::Start(ShowFirstLines(manager));
    };
}

Engine::Routine RunesTutorial::ShowFirstLines(Engine::Handle<GUIMan> manager)
{
    co_await Engine::WaitSeconds(StartDelay);
    // Another window may be on its way: ask again every frame until the dialog opens.
    while (manager && !manager->ShowStoryMessage("tut_runes_1", nullptr, 0, PrefabManager::CharacterName::Vize))
        co_await Engine::EndOfFrame();
    // The loop also ends when the manager has gone, hence the second test before the next line is
    // queued.
    if (manager)
        manager->AddStoryMessage("tut_runes_2", 2, PrefabManager::CharacterName::Vize);
}

void RunesTutorial::StartTutorialGiveRune(PlayerInfo* player, std::function<void()> done)
{
    if (!player)
    {
        Run(done);
        return;
    }
    // Given before the search for a slot, so the player keeps the Magic even when no rune can
    // follow.
    player->AddMagic(ResourcesToGive);
    MyMonster* found = nullptr;
    int freeSlot = 0;
    for (MyMonster* monster : player->GetSortedMonsters())
    {
        if (!monster)
            continue;
        // Slots count from 1, and the test of found stops at the first free one: with slot 1 worn
        // and slot 2 empty, freeSlot becomes 2.
        for (int slot = 1; slot <= MyMonster::RUNE_SLOTS && !found; ++slot)
            if (!monster->GetRune(slot))
            {
                found = monster;
                freeSlot = slot;
            }
        if (found)
            break;
    }
    if (!found)
    {
        Engine::Log::Error("SOmething went wrong with RUnes Tutorial");
        Run(done);
        return;
    }
    std::shared_ptr<Game::Main::Rune> rune =
        Game::Main::Rune::GenerateRune(GeneralQuality::Magic, RuneGrade, freeSlot, RuneSetType);
    if (!rune)
    {
        Run(done);
        return;
    }
    // Set only once the rune exists, so the equip step gets a matching pair: a monster and a rune
    // made for a slot that was free on it.
    s_MonsterWithoutARune = found;
    s_Rune = rune;
    // A full storage refuses the rune; the window and the steps then show a rune the player does not hold.
    if (player->AddRuneFromOutside(rune) != VeskErrors::NoError)
        Engine::Log::Error("The tutorial rune found no room in the storage");
    GUIMan* manager = m_Manager.Get();
    if (!manager || !manager->GetWindowByType(WinType::Rune))
    {
        Run(done);
        return;
    }
    manager->ShowRuneDrop(rune, std::move(done), false);
}

void RunesTutorial::StartTutorialEngrave(PlayerInfo* /*player*/, std::function<void()> done)
{
    if (!s_MonsterWithoutARune || !s_Rune)
    {
        Engine::Log::Error("Error with Rune tut {} > {}", static_cast<const void*>(s_MonsterWithoutARune),
                           static_cast<const void*>(s_Rune.get()));
        Run(done);
        return;
    }
    IRuneTutorialSteps* steps = Steps(m_Manager.Get());
    if (!steps)
    {
        Run(done);
        return;
    }
    steps->PrepareRuneEngraveTutorial(std::move(done), s_MonsterWithoutARune, s_Rune);
}

void RunesTutorial::StartTutorialPowerUp(PlayerInfo* /*player*/, std::function<void()> done)
{
    IRuneTutorialSteps* steps = Steps(m_Manager.Get());
    if (!steps)
    {
        Run(done);
        return;
    }
    steps->PrepareRuneUpgradeTutorial(std::move(done));
}

} // namespace RUI
