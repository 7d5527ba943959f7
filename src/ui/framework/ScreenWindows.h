#pragma once

#include "foundation/types/MatchResult.h"
#include "foundation/util/VeskErrors.h"
#include "player/dungeons/Dungeon.h"
#include "player/profile/ResourceType.h"
#include "ui/framework/WindowTypes.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

class Dungeon;
class DungeonDifficulty;
class DungeonLevel;
class LevelDrop;
class Monster;
class MyMonster;
class ShopBundle;
class ShopProduct;

namespace Engine
{
class RectTransform;
}
namespace Game::Main
{
class Rune;
}
namespace Game::Events
{
class ScoresEventInfo;
}

/// What the manager's Show… operations ask of the windows of the home, store, adventure and battle screens. Each
/// screen window implements the one that names it; the manager finds it by its window type.
namespace RUI
{

using Rune = Game::Main::Rune;

class IDropMessageWindow
{
public:
    virtual ~IDropMessageWindow() = default;
    /// False for a resource the window cannot show.
    virtual bool DropResources(ResourceType type, int amount) = 0;
    virtual void ShowDropMonster(MyMonster& monster) = 0;
    /// The window keeps the callback and runs it when it closes.
    virtual void ShowNewStoryUnlocked(const Dungeon& dungeon, std::function<void()> callback) = 0;
    virtual void ShowNewDifficultyCompleted(const DungeonDifficulty& difficulty, std::function<void()> callback) = 0;
};

class IBuyWindow
{
public:
    virtual ~IBuyWindow() = default;
    virtual void ShowPurchaseConfirmation(ShopBundle& bundle) = 0;
};

class IPurchaseSelectionWindow
{
public:
    virtual ~IPurchaseSelectionWindow() = default;
    virtual void ShowMonstersSlotExpansion() = 0;
};

class IPlanetDropWindow
{
public:
    virtual ~IPlanetDropWindow() = default;
    virtual void ShowDropInfo(const Dungeon& dungeon) = 0;
};

class IProductsWindow
{
public:
    virtual ~IProductsWindow() = default;
    virtual void ShowItems(const std::vector<std::shared_ptr<ShopProduct>>& products) = 0;
};

class IOneHeroWindow
{
public:
    virtual ~IOneHeroWindow() = default;
    virtual void ShowOneHeroInfo(const Monster& monster) = 0;
};

class IRuneWindow
{
public:
    virtual ~IRuneWindow() = default;
    virtual void ShowRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback) = 0;
    virtual void ShowEngravedRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback) = 0;
    virtual void ShowRuneDrop(std::shared_ptr<Game::Main::Rune> rune, bool showSell) = 0;
};

class IMatchOverWindow
{
public:
    virtual ~IMatchOverWindow() = default;
    /// Fills the result window with the player's team as it stands; the manager opens it.
    virtual void PrepareMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level) = 0;
    /// Fills and opens the result window of an arena fight.
    virtual void PrepareArenaOver(MatchResult result, const LevelDrop* drop) = 0;
    /// What a won story level unlocked; it may arrive after the window opened.
    virtual void SetStoryCompleteResult(StoryCompleteResult result) = 0;
};

/// A failed bind that found the game-services account on another game account: what the conflict window offers.
struct BindConflict
{
    VeskErrors m_VeskError{};
    /// The other account's summary as the back end sent it.
    std::string m_OtherAccount;
    /// The id and token that were sent, so that the player can move the binding or load the other account.
    std::string m_NetworkId;
    std::string m_NetworkKey;
};

class IConflictWindow
{
public:
    virtual ~IConflictWindow() = default;
    virtual void ShowConflictWindow(const BindConflict& data) = 0;
};

class IDungeonsWindow
{
public:
    virtual ~IDungeonsWindow() = default;
    /// The kind of dungeons listed at the next opening.
    virtual void SetLType(DungeonType type) = 0;
};

/// The one-event window: where event points fly to, and how the event list and strip open it.
class IOneEventWindow
{
public:
    virtual ~IOneEventWindow() = default;
    virtual Engine::RectTransform* IconForFlyingResources() = 0;
    /// Fills the window for the scores event and opens it, the window below prepared as told; false when the
    /// player does not run that event.
    virtual bool OpenWithEvent(const Game::Events::ScoresEventInfo* /*eventInfo*/, PrepareType /*windowAction*/)
    {
        return false;
    }
};

/// The pooled reward fly-in: at most six icons of the resource from a start offset to the widget's place, with
/// "+count".
class IFlyingResources
{
public:
    virtual ~IFlyingResources() = default;
    virtual void Launch(glm::vec2 anchor, ResourceType type, int count) = 0;
};

/// A boss health bar of the battle window: its own rectangle and the rectangle that shakes inside it.
struct BossBar
{
    Engine::RectTransform* m_Rect = nullptr;
    Engine::RectTransform* m_ShakeObject = nullptr;
};

class IBattleWindow
{
public:
    virtual ~IBattleWindow() = default;
    /// The boss bars, at least two.
    virtual std::vector<BossBar> GetBossHPBars() = 0;
    virtual void ShowNewLevel(const DungeonLevel& level, int wave) = 0;
    virtual void ShowText(const std::string& text) = 0;
};

} // namespace RUI
