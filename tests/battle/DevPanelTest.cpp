// The test scene's developer panel, clicked through a headless immediate-mode frame.

#include "BattleFixture.h"
#include "engine/system/Preferences.h"
#include "player/monsters/Monster.h"

#include <imgui.h>

namespace BattleTest
{
namespace
{

constexpr float SCREEN_W = 260.0f;
constexpr float SCREEN_H = 400.0f;

class DevPanelTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(SCREEN_W, SCREEN_H);
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // Every slot starts empty, whatever an earlier run stored.
        for (int team = 0; team < 2; ++team)
            for (int slot = 0; slot < FakeHost::SLOTS; ++slot)
                Engine::Preferences::Main().SetString(std::to_string(slot + 10 * team), "");
        m_Battle->MakeTestArmy();
    }

    void TearDown() override
    {
        ImGui::DestroyContext();
        for (int team = 0; team < 2; ++team)
            for (int slot = 0; slot < FakeHost::SLOTS; ++slot)
                Engine::Preferences::Main().DeleteKey(std::to_string(slot + 10 * team));
        BattleFixture::TearDown();
    }

    void Draw(float x, float y, bool down)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        m_Battle->DrawGUI();
        ImGui::Render();
    }

    /// Hover, press and release at a point, as a pointer would.
    void Click(float x, float y)
    {
        Draw(x, y, false);
        Draw(x, y, true);
        Draw(x, y, false);
    }

    std::string NameOn(int team, int slot) const
    {
        const MonsterOnTheField* monster = m_Battle->GetFullTeam(team)[static_cast<std::size_t>(slot)];
        return monster && monster->GetMyMonster() ? monster->GetMyMonster()->GetName() : std::string("NONE");
    }
};

TEST_F(DevPanelTest, ASlotButtonThenASpeciesButtonPutsThatSpeciesThereAndStoresIt)
{
    const std::vector<Monster*> species = BattleManager::GetTestSpecies();
    ASSERT_GE(species.size(), 3u);
    ASSERT_EQ(m_Battle->GetFullTeam(1).size(), static_cast<std::size_t>(FakeHost::SLOTS));

    // Team 1's row lies just above team 0's bottom row; slot 1 is the second button.
    Click(150, SCREEN_H - 75);
    EXPECT_EQ(m_Battle->m_TestMode, BattleManager::TestMode::AllMonsters);
    EXPECT_EQ(m_Battle->m_Team, 1);
    EXPECT_EQ(m_Battle->m_Slot, 1);

    // Two buttons fit in a row of 260: the third species wraps to the start of the next row.
    Click(50, 175);
    EXPECT_EQ(m_Battle->m_TestMode, BattleManager::TestMode::BattleList);
    EXPECT_EQ(NameOn(1, 1), species[2]->GetName());
    EXPECT_EQ(Engine::Preferences::Main().GetString("11"), species[2]->GetName());
    EXPECT_EQ(NameOn(0, 1), "NONE") << "the other team's slot is untouched";

    // "NONE" in the second row from the top empties the slot again and forgets the species.
    Click(150, SCREEN_H - 75);
    Click(50, 75);
    EXPECT_EQ(NameOn(1, 1), "NONE");
    EXPECT_EQ(Engine::Preferences::Main().GetString("11", "unset"), "");
}

TEST_F(DevPanelTest, RandomizeFillsEverySlotAndTheNextStartKeepsTheArmies)
{
    Click(50, SCREEN_H - 125);
    std::vector<std::string> chosen;
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < FakeHost::SLOTS; ++slot)
        {
            chosen.push_back(NameOn(team, slot));
            EXPECT_NE(chosen.back(), "NONE") << team << "/" << slot;
        }
    EXPECT_EQ(m_Battle->m_TestMode, BattleManager::TestMode::BattleList);

    m_Battle->MakeTestArmy();
    std::size_t i = 0;
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < FakeHost::SLOTS; ++slot)
            EXPECT_EQ(NameOn(team, slot), chosen[i++]) << team << "/" << slot;
}

TEST_F(DevPanelTest, WithoutAnImmediateModeContextThePanelDrawsNothing)
{
    ImGui::DestroyContext();
    m_Battle->DrawGUI();
    ImGui::CreateContext();
    EXPECT_EQ(m_Battle->m_TestMode, BattleManager::TestMode::BattleList);
}

} // namespace
} // namespace BattleTest
