#pragma once

#include "battle/field/MonsterOnTheField.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/collection/ITeamField.h"
#include "ui/collection/ScreenLocker.h"
#include "ui/framework/VeskScroll.h"
#include "ui/home/WinMain.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

/// The profile's host: whether the game mode lets the team change.
class CollectionPlayerHost : public IPlayerHost
{
public:
    bool m_CanActivate = true;
    bool m_Tutorial = false;
    bool CanActivateMonster() const override { return m_CanActivate; }
    bool DoINeedTutorial(int /*phase*/) const override { return m_Tutorial; }
};

/// A planet view with five slots in a row across the lower middle of a camera that fills the screen. Slot i sits at
/// viewport (0.1 + 0.2 i, 0.3); a slot may hold a standing monster.
class StandInTeamField : public RUI::ITeamField
{
public:
    std::map<int, MonsterOnTheField*> m_Standing;
    int m_CameraTakes = 0;
    int m_CameraReturns = 0;

    static glm::vec2 ViewportOf(int slot) { return {0.1f + 0.2f * static_cast<float>(slot), 0.3f}; }

    int SlotCount() const override { return 5; }
    Engine::Node* SlotNode(int) const override { return nullptr; }
    MonsterOnTheField* MonsterOnSlot(int slot) const override
    {
        const auto found = m_Standing.find(slot);
        return found == m_Standing.end() ? nullptr : found->second;
    }
    int LineOfSlot(int slot) const override { return slot < 2 ? 1 : 2; }
    std::optional<glm::vec3> PointOfSlot(int slot) const override
    {
        const glm::vec2 at = ViewportOf(slot);
        return glm::vec3(at, 0.0f);
    }
    std::optional<glm::vec2> ToViewport(const glm::vec3& world, float& viewportWidth) const override
    {
        viewportWidth = 1.0f;
        return glm::vec2(world);
    }
    void TakeCamera() override { ++m_CameraTakes; }
    void ReturnCamera() override { ++m_CameraReturns; }
};

/// One language of the built content, ready to install.
inline std::shared_ptr<const Game::LocalTable> LanguageTable(const std::string& language)
{
    const std::map<std::string, std::string> texts = ContentTexts(language);
    return std::make_shared<const Game::LocalTable>(texts.begin(), texts.end());
}

/// The real main window with its monsters page over a player of the fixture lists, in the narrow layout, with the
/// stand-in planet view. The player owns `monsters` Imps of rising level (and so of a known sorted order) and the
/// first of them is in the team.
class CollectionScene : public WindowScene
{
protected:
    class Host : public StandInHost
    {
    public:
        PlayerInfo* m_Player = nullptr;
        PlayerInfo* GetPlayerInfo() override { return m_Player; }
    };

    void SetUpScene(int monsters)
    {
        WindowScene::SetUp();
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->m_HeroSlots.m_Params.m_Default = 100;
        for (const auto& [name, type] :
             {std::pair{"CommonSummon", ResourceType::CommonScroll}, std::pair{"GemSummon", ResourceType::Gems}})
        {
            auto summon = std::make_shared<ScrollSummon>();
            summon->m_Name = name;
            summon->m_Price = Price(type, type == ResourceType::Gems ? 50 : 1);
            summon->m_ElementType.assign(6, true);
            summon->m_SummonChances = {100, 0, 0, 0, 0, 0};
            meta->m_SummonClass.m_Summons.push_back(summon);
        }
        BasicParams::InitParams(meta);
        InstallCollectionLists();
        m_Player = std::make_unique<PlayerInfo>(m_Host2.m_Bus, m_PlayerHost);
        m_Player->CalculateAvailableSlots();
        for (int i = 0; i < monsters; ++i)
            Give("Imp_Fire", 1, 1 + i % 15);
        if (!m_Player->GetSortedMonsters().empty())
        {
            EXPECT_EQ(m_Player->ActivateMonster(m_Player->GetSortedMonsters().front(), 0), VeskErrors::NoError);
        }
        m_Host2.m_Player = m_Player.get();
        RUI::IGuiHost::SetCurrent(&m_Host2);
        RUI::ITeamField::SetCurrent(&m_Field);
        Game::LocalizeHelper::Prepare(LanguageTable("EN"));
        m_Main->GetNode().SetActive(false);
        m_Win = AddContentWindow<RUI::WinMain>(RUI::WinType::Main, "ui/home/MainWindow.xml");
        AddWindows();
        Engine::Screen::SetSize(500, 900);
        Start();
        Step(70);
        m_Host2.m_Bus.PlayerWasLoaded(m_Player.get());
        m_Host2.m_Bus.MonstersUpdate(m_Player.get());
    }
    /// More windows of the game's content, placed before the manager starts.
    virtual void AddWindows() {}
    void TearDown() override
    {
        RUI::ITeamField::SetCurrent(nullptr);
        RUI::IGuiHost::SetCurrent(nullptr);
        m_Win = nullptr;
        WindowScene::TearDown();
        m_Player.reset();
        MonstersManager::Reset();
    }

    MyMonster* Give(const std::string& kind, int grade, int level)
    {
        MyMonster* monster = nullptr;
        EXPECT_EQ(m_Player->SummonHero(kind, grade, level, GeneralQuality::Common, monster), VeskErrors::NoError);
        return monster;
    }
    template <class T>
    T* Part(const std::string& path) const
    {
        Engine::Node* node = m_Win->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<T>() : nullptr;
    }
    /// The page as the current layout shows it.
    RUI::GUIPageMonsters* Page() const { return m_Win->GetPageByType<RUI::GUIPageMonsters>(); }
    RUI::GUIHeroBar* Bar() const { return Page()->HeroBar(); }
    RUI::ScreenLocker* Picker() const { return m_Win->m_ScreenLocker.Get(); }
    void Tap(const std::string& path) { ClickOn(*Part<Engine::RectTransform>(path)); }
    void OpenMonstersPage()
    {
        Tap("Column/Tabs/Monsters");
        Step(5);
    }
    /// A press-drag-release from one screen pixel to another (from the lower left), a few pixels a frame.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 12)
    {
        Engine::Input::FeedMouseMove(from);
        Step();
        Engine::Input::FeedMouseButton(0, true);
        Step();
        for (int i = 1; i <= steps; ++i)
        {
            Engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        Engine::Input::FeedMouseButton(0, false);
        Step(30);
    }
    /// Drags the list sideways, right to left, by most of its width.
    void SwipeListLeft()
    {
        const glm::vec2 centre = CentreOf(*Page()->m_Scroll->m_RectTransform());
        Drag(centre + glm::vec2(180.0f, 0.0f), centre - glm::vec2(180.0f, 0.0f));
    }
    void SwipeListRight()
    {
        const glm::vec2 centre = CentreOf(*Page()->m_Scroll->m_RectTransform());
        Drag(centre - glm::vec2(180.0f, 0.0f), centre + glm::vec2(180.0f, 0.0f));
    }
    RUI::GUIMonsterButton* TileOf(const MyMonster* monster) const { return Page()->GetMonsterButton(monster); }

    Host m_Host2;
    CollectionPlayerHost m_PlayerHost;
    StandInTeamField m_Field;
    std::unique_ptr<PlayerInfo> m_Player;
    RUI::WinMain* m_Win = nullptr;
};
