#include "engine/render/Camera.h"
#include "foundation/events/EventManager.h"
#include "support/HeadlessGl.h"
#include "ui/collection/CollectionScene.h"
#include "ui/collection/GUIArrowHelper.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"

#include <memory>

using namespace RUI;

namespace
{

class SlotPicker : public CollectionScene
{
protected:
    // The scene starts without monsters, so these six are the whole collection. The teams below
    // use three Imps at most, which leaves the last Imp and the Golem free to be offered.
    void SetUp() override
    {
        SetUpScene(0);
        for (int i = 0; i < 5; ++i)
            m_Imps.push_back(Give("Imp_Fire", 1, 1 + i));
        m_Golem = Give("Golem_Fire", 2, 1);
    }
    /// The team holds an Imp on each of the listed slots.
    void Team(std::initializer_list<int> slots)
    {
        // Imps are handed out in the order of the list, not by slot number: Team({0, 1, 3}) puts
        // m_Imps[2] on slot 3. Five Imps allow at most five slots.
        std::size_t next = 0;
        for (int slot : slots)
            ASSERT_EQ(m_Player->ActivateMonster(m_Imps[next++], slot), VeskErrors::NoError);
    }
    std::vector<int> OfferedSlots() const
    {
        std::vector<int> slots;
        const auto arrows = Picker()->Arrows();
        for (std::size_t i = 0; i < arrows.size(); ++i)
            if (arrows[i])
                slots.push_back(static_cast<int>(i));
        return slots;
    }
    /// Where an arrow points on the screen: the middle of its lower edge, in pixels from the lower left.
    static glm::vec2 TipOf(const GUIArrowHelper& arrow)
    {
        glm::vec3 corners[4];
        arrow.GetNode().GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[3].x) * 0.5f, corners[0].y};
    }
    void TapArrow(int slot)
    {
        ClickOn(
            *Picker()->Arrows().at(static_cast<std::size_t>(slot))->GetNode().GetComponent<Engine::RectTransform>());
    }
    // Six pixels from the left edge, and half way up a window 900 pixels high. The point must stay
    // clear of the arrows, because a tap on one would place the monster instead of cancelling.
    void TapBackground() { ClickPixel({6.0f, 450.0f}); }
    WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }

    std::vector<MyMonster*> m_Imps;
    MyMonster* m_Golem = nullptr;
    Engine::Camera* m_Camera = nullptr;
};

TEST_F(SlotPicker, ArrowsStandOverTheirSlotsInWideNarrowAndSquareWindows)
{
    Team({0, 1, 3});
    for (const glm::ivec2 size : {glm::ivec2(500, 900), glm::ivec2(1500, 900), glm::ivec2(900, 900)})
    {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Resize(size.x, size.y);
        m_Win->OfferSlotsToPlaceMonster(*m_Golem, *m_Player);
        ASSERT_TRUE(Picker()->IsSelecting());
        // Occupied slots are offered as well as free ones, since placing on an occupied slot
        // replaces the monster there.
        EXPECT_EQ(OfferedSlots(), (std::vector<int>{0, 1, 2, 3, 4}));
        const auto arrows = Picker()->Arrows();
        for (int slot = 0; slot < 5; ++slot)
        {
            // The field gives positions as fractions of the window, so they are scaled to pixels
            // before the comparison: (0.5, 0.5) in a window of 1500 by 900 would be (750, 450).
            const glm::vec2 expected = StandInTeamField::ViewportOf(slot) * glm::vec2(size);
            const glm::vec2 tip = TipOf(*arrows[static_cast<std::size_t>(slot)]);
            EXPECT_NEAR(tip.x, expected.x, 2.0f) << "slot " << slot;
            EXPECT_NEAR(tip.y, expected.y, 2.0f) << "slot " << slot;
            EXPECT_EQ(arrows[static_cast<std::size_t>(slot)]->ShowsShield(), slot < 2) << "the front line's shield";
        }
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
        {
            auto& gl = TestSupport::HeadlessGl::Get(size.x, size.y);
            // One camera serves the pictures of all sizes, so it is created on first use and kept.
            if (!m_Camera)
                m_Camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
            gl.renderer->RenderFrame();
            gl.window->ReadPixels().WritePng(std::string(shots) + "/picker-" + std::to_string(size.x) + ".png");
        }
        TapBackground();
        EXPECT_FALSE(Picker()->IsSelecting()) << "the background cancels";
        EXPECT_FALSE(m_Player->IsMonsterActive(m_Golem));
    }
    // Each of the three sizes opens the picker and cancels it once, so three takes need three
    // returns; fewer returns would mean that a cancelled choice kept the camera.
    EXPECT_EQ(m_Field.m_CameraTakes, 3);
    EXPECT_EQ(m_Field.m_CameraReturns, 3);
}

TEST_F(SlotPicker, AnArrowReplacesTheMonsterOnItsSlotAndASecondStartKeepsOneSetOfArrows)
{
    Team({0, 1, 3});
    m_Win->OfferSlotsToPlaceMonster(*m_Golem, *m_Player);
    m_Win->OfferSlotsToPlaceMonster(*m_Golem, *m_Player);
    EXPECT_EQ(OfferedSlots().size(), 5u);
    TapArrow(1);
    EXPECT_EQ(m_Player->GetTeam()[1], m_Golem);
    EXPECT_FALSE(m_Player->IsMonsterActive(m_Imps[1])) << "the monster it replaced left the team";
    EXPECT_FALSE(Picker()->IsSelecting());

    // The host's refusal does not stop the offer: the arrows still appear, and the error comes
    // only when one is tapped.
    m_PlayerHost.m_CanActivate = false;
    m_Win->OfferSlotsToPlaceMonster(*m_Imps[4], *m_Player);
    TapArrow(2);
    ASSERT_EQ(Stack().back(), Box());
    EXPECT_EQ(Box()->Description()->GetText(), ContentTexts("EN").at("er_CantActivateMonsterNow"));
    EXPECT_FALSE(Picker()->IsSelecting()) << "the selection ends with the error";
}

TEST_F(SlotPicker, DuringTheTutorialOnlyTheFirstFreeSlotOfTheMonstersLineIsOffered)
{
    // The host's flag is raised before the data is reported as loaded, and the assertion confirms
    // that the player took it up before any slots are offered.
    m_PlayerHost.m_Tutorial = true;
    m_Player->DataWasLoaded();
    ASSERT_TRUE(m_Player->isTutorial());
    struct Case
    {
        std::vector<int> team;
        bool golem;
        std::vector<int> offered;
        bool restricted;
    };
    // With 0, 2 and 4 taken, the Golem's front line has only slot 1 free and the Imp's back line
    // only slot 3. With 0, 1 and 2 taken the front line is full, so the Golem is offered all five
    // slots without restriction.
    for (const Case& c : {Case{{0, 2, 4}, true, {1}, true}, Case{{0, 2, 4}, false, {3}, true},
                          Case{{0, 1, 2}, true, {0, 1, 2, 3, 4}, false}})
    {
        SCOPED_TRACE(std::string(c.golem ? "Golem" : "Imp") + " with " + std::to_string(c.team.size()) + " placed");
        for (MyMonster* placed : m_Player->GetTeam())
            if (placed)
                m_Player->DeactivateMonster(placed);
        std::size_t next = 0;
        for (int slot : c.team)
            ASSERT_EQ(m_Player->ActivateMonster(m_Imps[next++], slot), VeskErrors::NoError);
        MyMonster* chosen = c.golem ? m_Golem : m_Imps.back();
        m_Win->OfferSlotsToPlaceMonster(*chosen, *m_Player);
        EXPECT_EQ(OfferedSlots(), c.offered);
        EXPECT_EQ(Picker()->IsRestricted(), c.restricted);
        TapBackground();
        EXPECT_EQ(Picker()->IsSelecting(), c.restricted) << "a restricted choice ends only through its arrow";
        if (Picker()->IsSelecting())
        {
            TapArrow(c.offered.front());
            EXPECT_EQ(m_Player->GetTeam()[static_cast<std::size_t>(c.offered.front())], chosen);
        }
    }
}

TEST_F(SlotPicker, AMonsterThatFallsWhileThePickerIsOpenGetsTheSkull)
{
    Team({0, 1, 3});
    auto standing = std::make_unique<MonsterOnTheField>();
    m_Field.m_Standing[3] = standing.get();
    m_Win->OfferSlotsToPlaceMonster(*m_Golem, *m_Player);
    GUIArrowHelper* arrow = Picker()->Arrows()[3];
    ASSERT_EQ(arrow->GetMonster(), standing.get());
    EXPECT_FALSE(arrow->ShowsSkull());
    standing->AddState(MonsterOnTheField::States::Dead);
    // The arrow is already open when the death is announced on the bus, so it has to change on
    // that event, without a new offer.
    m_Host2.m_Bus.MonsterWasKilled(standing.get());
    EXPECT_TRUE(arrow->ShowsSkull());
    EXPECT_FALSE(Picker()->Arrows()[2]->ShowsSkull());
    TapBackground();
    // The field holds a raw pointer to a monster that dies with this test body, while the fixture
    // lives on into its teardown. The entry is dropped once the picker is closed.
    m_Field.m_Standing.clear();
}

} // namespace
