#pragma once

#include "engine/core/Component.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "player/runes/RuneTypes.h"

#include <map>
#include <memory>
#include <vector>

class MyMonster;
class PlayerInfo;
namespace Engine
{
class Canvas;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Engine
namespace Game::Main
{
class EventManager;
class Rune;
} // namespace Game::Main

namespace RUI
{

class GUIButtonBase;
class GUIEquippedRunes;
class GUIMan;
class GUIRuneIcon;
class IRuneHeroBar;
class TextButtonWithNumber;

/// The runes tab of the monsters page's detail panel: the selected monster's six slots on the left and the rune
/// storage on the right, first as ten set groups with their counts, then as the tiles of one set, optionally
/// narrowed to the slot touched on the left. It follows the rune events of the bus.
class GUIRunesView final : public Engine::Component
{
public:
    using RunePtr = std::shared_ptr<Game::Main::Rune>;
    static constexpr int GROUP_COUNT = 10;
    static constexpr int COLUMNS = 3;
    static constexpr float GAP = 10.0f;

    /// Once, by the panel that owns the view.
    void Init(IRuneHeroBar* parent, GUIMan* manager);
    void SetBlockActive(bool active);
    void ShowGroups();
    void DeselectLeftRuneSlotByDefault();
    void UpdateMonsterRunes(MyMonster* monster);
    TextButtonWithNumber* GetRuneGroupButton(RuneType runeType) const;
    GUIRuneIcon* GetRuneBtn(const RunePtr& rune) const;
    IRuneHeroBar* GetHeroBar() const { return m_Parent; }
    GUIMan* Manager() const { return m_Manager.Get(); }
    GUIEquippedRunes* EquippedRunes() const { return m_MyRunes.Get(); }

    void ShowRuneInfo(const RunePtr& rune);
    void RunesInfoWindowWasClosed();
    void RuneOnTheLeftWasSelected(int slot, bool selected);
    void OpenRunesByType(RuneType type);
    void UpdateGroups(const PlayerInfo* playerInfo);
    void SetGroupActive(bool active);
    void Localize();

    void RuneGroupWasSelected(GUIButtonBase* btn);
    void ExitButtonCliced(GUIButtonBase* btn);

    RuneType LastShownRuneType() const { return m_LastShownRuneType; }
    int LastSortSlot() const { return m_LastSortSlot; }
    int ShownTiles() const { return static_cast<int>(m_MyRunesList.size()); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIRunesView"; }

protected:
    void OnDestroy() override;

private:
    using TileInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIRuneIcon>;
    using GroupInfo = PrefabManagerUI::PrefabInfoUIWithComponent<TextButtonWithNumber>;

    void PrepareGroups();
    void ReturnTiles(std::size_t from);
    PlayerInfo* Player() const;
    /// The shown list again, or the counts while the groups are shown.
    void Refresh(RuneType changedType);

    // Bus listeners.
    void RuneWasEngraved(PlayerInfo* player, MyMonster* monster, const RunePtr& rune);
    void RuneWasTakenOff(PlayerInfo* player, MyMonster* monster, const RunePtr& rune);
    void RuneWasSold(PlayerInfo* player, const RunePtr& rune);
    void RuneWasUpgraded(PlayerInfo* player, MyMonster* monster, const RunePtr& rune);

    Engine::Handle<GUIEquippedRunes> m_MyRunes;
    Engine::Handle<GUIButtonBase> m_ExitButton;
    Engine::Handle<Engine::Text> m_TopLabel;
    Engine::Handle<Engine::Text> m_BottomLabel;
    Engine::Handle<Engine::ScrollRect> m_ScrollRunes;
    Engine::Handle<Engine::ScrollRect> m_ScrollGroup;
    Engine::Canvas* m_Canvas = nullptr;
    IRuneHeroBar* m_Parent = nullptr;
    Engine::Handle<GUIMan> m_Manager;
    std::vector<std::shared_ptr<GroupInfo>> m_Groups;
    std::map<GUIButtonBase*, RuneType> m_BtnToType;
    std::vector<std::shared_ptr<TileInfo>> m_MyRunesList;
    int m_LastSortSlot = -1;
    RuneType m_LastShownRuneType = RuneType::None;
    Game::Main::EventManager* m_Bus = nullptr;
};

} // namespace RUI
