#pragma once

#include "foundation/assets/PrefabManagerUI.h"
#include "player/dungeons/Dungeon.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PrefabInfo;
namespace Engine
{
class Text;
}
namespace Game::Events
{
class GameEventInfo;
}

namespace RUI
{

class GUIDungDropInfo;
class GUIDungeonButton;
class GUIDungeonLevelBar;

/// The dungeon window: the dungeons of one kind as buttons in the left column, and the levels of the selected one
/// as level bars in the right column, each launching its fight. For the story the right side is the drop panel of
/// the selected planet instead.
class WinDungeons : public GUIWindow, public IDungeonsWindow
{
public:
    static constexpr float c_DungBtnWidth = 180.0f;
    static constexpr float c_DungBtnHeight = 70.0f;
    static constexpr float c_DungLvlBtnWidth = 273.0f;
    static constexpr float c_DungLvlBtnHeight = 71.0f;

    /// A listed dungeon and the running event that opens it, or null.
    struct DungInfo
    {
        const Dungeon* m_Dungeon = nullptr;
        const Game::Events::GameEventInfo* m_Event = nullptr;
    };

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::RectTransform> m_LeftListScroll;
    Engine::Handle<Engine::RectTransform> m_RightListScroll;
    Engine::Handle<GUIDungDropInfo> m_DropInfo;

    void SetLType(DungeonType type) override { m_LType = type; }
    DungeonType GetLType() const { return m_LType; }

    void UpdateDungeons(bool clear);
    void SelectDungeon(GUIDungeonButton* button);
    void DungeonWasSelected(GUIButtonBase* button);
    void BossesAreLocked();
    static bool ShowLikeStory(DungeonType type) { return type == DungeonType::Story; }
    GUIDungeonButton* GetDungeonStory(const std::string& name) const;
    GUIButtonBase* GetDungeonLevel(const std::string& name) const;

    // What the window shows, for the tutorial's pointing hand and the tests.
    std::vector<GUIDungeonButton*> DungeonButtons() const;
    std::vector<GUIDungeonLevelBar*> LevelBars() const;
    GUIDungeonButton* SelectedButton() const { return m_SelDungButton; }
    GUIDungeonButton* MaxAvailableDungeon() const { return m_MaxAvailableDung; }
    GUIDungeonLevelBar* MaxAvailableLevel() const { return m_MaxAvailableDungLevel; }

    void InInitWindow() override;
    void InShow() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinDungeons"; }

private:
    using Widgets = std::vector<std::shared_ptr<PrefabInfo>>;

    void CreateLeftButtons();
    void CreateRightButtons();
    void HideScrollElement(std::size_t index, Widgets& list);
    void ClearScrollElements(Widgets& list);
    /// Gives back the surplus at the end and takes the missing widgets, placed down the column at the pitch.
    void FitList(Widgets& list, std::size_t count, PrefabManagerUI::GUIPrefabs kind, Engine::RectTransform* parent,
                 float pitch);
    void ShowDropInfo(bool show);

    DungeonType m_LType = DungeonType::Dungeon;
    std::map<std::string, DungInfo> m_AllDungs;
    std::vector<const Dungeon*> m_Dungeons;
    Widgets m_VisibleDungeons;
    Widgets m_VisibleDungLevels;
    std::vector<DungeonLevel*> m_Levels;
    GUIDungeonButton* m_SelDungButton = nullptr;
    GUIDungeonButton* m_MaxAvailableDung = nullptr;
    GUIDungeonLevelBar* m_MaxAvailableDungLevel = nullptr;
};

} // namespace RUI
