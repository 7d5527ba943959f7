/*
 * Moves virtualised lists by wheel, drag and screen resize, and checks that no item in view is
 * missing. The test host lends pooled tiles when the list asks for them, takes them back when it
 * lets go, and mirrors the displayed order in m_Shown. Start has to come before Frame: it ties
 * list, host and anchor together and records how many widgets should stay live. After that, Frame
 * updates the list, steps the world and has CheckWholeView compare the list's record with the
 * host's and with plain geometry.
 */
#include "engine/ui/RectMask.h"
#include "ui/framework/ControlsFixture.h"
#include "ui/framework/PrefabObjectUI.h"
#include "ui/framework/VeskScroll.h"
#include "ui/framework/WidgetInterfaces.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

/// A list row or grid tile that remembers which data item it shows.
class Tile : public RUI::PrefabObjectUI
{
public:
    int m_Data = -1;
};

/// A page that owns 1000 items and a pool of tiles, as the monster and quest pages do.
class TestHost : public RUI::IScrollHost
{
public:
    TestHost(int count, glm::vec2 tileSize) : m_Count(count), m_TileSize(tileSize) {}

    // Reuses the tile returned last, or makes a new one when the pool is empty. A data index
    // outside 0..m_Count - 1 yields null and leaves both lists untouched.
    RUI::PrefabObjectUI* ShowScrollElement(int dataIndex, int visIndex, RUI::VeskScroll& scroll) override
    {
        if (dataIndex < 0 || dataIndex >= m_Count)
            return nullptr;
        Tile* tile = nullptr;
        if (!m_Free.empty())
        {
            tile = m_Free.back();
            m_Free.pop_back();
            tile->GetNode().SetActive(true);
        }
        else
        {
            Engine::Node* node = Engine::Node::Create("Tile");
            node->AddComponent<Engine::RectTransform>()->SetSizeDelta(m_TileSize);
            tile = node->AddComponent<Tile>();
            ++m_Made;
        }
        tile->GetNode().SetParent(&scroll.Content()->GetNode(), false);
        tile->m_Data = dataIndex;
        // visIndex counts displayed tiles, not items: 0 puts the tile in front, m_Shown.size() at
        // the back. Anything beyond that range is an invalid insert position.
        m_Shown.insert(m_Shown.begin() + visIndex, tile);
        return tile;
    }
    // Here the index is a place among the displayed tiles, not a data index. The tile is switched
    // off and pooled, not destroyed, and at() throws on a bad index before anything is changed.
    void HideScrollElement(int index, RUI::VeskScroll&) override
    {
        Tile* tile = m_Shown.at(static_cast<std::size_t>(index));
        m_Shown.erase(m_Shown.begin() + index);
        tile->GetNode().SetActive(false);
        m_Free.push_back(tile);
    }
    void ClearScrollElements(RUI::VeskScroll& scroll) override
    {
        // Each call shortens m_Shown by one, so index 0 stays valid until the list is empty.
        while (!m_Shown.empty())
            HideScrollElement(0, scroll);
    }
    float GetScale() override { return 1.0f; }

    int m_Count;
    glm::vec2 m_TileSize;
    // In display order. Each tile made is either here or in m_Free, never in both.
    std::vector<Tile*> m_Shown;
    std::vector<Tile*> m_Free;
    // Tiles ever created. It never goes down, so it reveals a pool that grows when it should be
    // reused.
    int m_Made = 0;
};

class VirtualisedList : public ControlsFixture
{
protected:
    /// A view of that size hanging from the screen's upper right corner, so that a resize moves it; its content is
    /// stretched over it.
    RUI::VeskScroll* MakeView(glm::vec2 size, bool horizontal, RUI::VeskScroll::DataPlacement placement)
    {
        Engine::Node* view = MakeImage("View", m_Canvas, {0, 0}, size);
        auto* rect = view->GetComponent<Engine::RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition({-40, -40});
        view->AddComponent<Engine::RectMask>();
        Engine::Node* content = MakeRect("Content", view, {0, 0}, {0, 0});
        content->GetComponent<Engine::RectTransform>()->Stretch();
        // Switched off while the list gets its placement, content and direction, so that it
        // becomes active fully configured.
        view->SetActive(false);
        auto* scroll = view->AddComponent<RUI::VeskScroll>();
        scroll->m_DPType = placement;
        scroll->SetContent(content->GetComponent<Engine::RectTransform>());
        // Exactly one direction is on: a horizontal list does not scroll vertically, and the other
        // way round.
        scroll->SetDirections(horizontal, !horizontal);
        scroll->SetScrollSensitivity(300.0f);
        view->SetActive(true);
        return scroll;
    }

    /// One frame: the page pushes the list's step, then the world runs (input, scrolling, layout).
    void Frame()
    {
        m_Scroll->UpdateObject(Engine::Time::STEP);
        Step();
        CheckWholeView();
    }

    /// Every item whose rectangle meets the view is displayed, contiguously, in its place, and the host and the list
    /// agree on the widgets.
    void CheckWholeView()
    {
        const auto shown = m_Scroll->VisibleElements();
        ASSERT_EQ(shown.size(), m_Host->m_Shown.size());
        const int lower = m_Scroll->LowerBorder();
        // Both borders are inclusive data indices: rows 0 to 5 make 5 - 0 + 1 = 6 entries.
        ASSERT_EQ(m_Scroll->UpperBorder() - lower + 1, static_cast<int>(shown.size()));
        Engine::RectTransform* content = m_Scroll->Content();
        for (std::size_t k = 0; k < shown.size(); ++k)
        {
            auto* tile = static_cast<Tile*>(shown[k]);
            ASSERT_EQ(tile, m_Host->m_Shown[k]);
            ASSERT_EQ(tile->m_Data, lower + static_cast<int>(k)) << "displayed in data order, without holes";
            ASSERT_EQ(tile->GetNode().Parent(), &content->GetNode());
            ASSERT_EQ(tile->m_RectTransform()->AnchoredPosition(), m_Scroll->PositionOf(tile->m_Data));
        }
        // The view in the content's own space, and each item's rectangle there.
        glm::vec3 corners[4];
        m_Scroll->m_RectTransform()->GetWorldCorners(corners);
        // The content moves under a view that stands still, so the view's corners are brought into
        // content space, where PositionOf can be compared with them.
        const glm::vec2 low = glm::vec2(content->GetTransform().InverseTransformPoint(corners[0]));
        const glm::vec2 high = glm::vec2(content->GetTransform().InverseTransformPoint(corners[2]));
        const Engine::RectTransform::Rect r = content->GetRect();
        for (int i = 0; i < m_Host->m_Count; ++i)
        {
            // m_Anchor is a fraction of the content rectangle: {0.5, 1} is the middle of its top
            // edge, {0, 1} its upper left corner. PositionOf counts from that point to the tile's
            // centre.
            const glm::vec2 anchor = m_Anchor * glm::vec2(r.width, r.height) + glm::vec2(r.x, r.y);
            const glm::vec2 centre = anchor + m_Scroll->PositionOf(i);
            const glm::vec2 half = m_Host->m_TileSize * 0.5f;
            // An item has to reach more than half a unit into the view on both axes to count, so
            // rounding at an edge cannot demand a tile that merely touches it.
            const bool meets = centre.x + half.x > low.x + 0.5f && centre.x - half.x < high.x - 0.5f &&
                               centre.y + half.y > low.y + 0.5f && centre.y - half.y < high.y - 0.5f;
            if (meets)
            {
                // Works one way only: an item in view must be displayed, but a displayed item may
                // lie outside the view, as the spare row of a list at rest does.
                ASSERT_TRUE(i >= lower && i <= m_Scroll->UpperBorder())
                    << "item " << i << " is in the view but not displayed (" << lower << ".." << m_Scroll->UpperBorder()
                    << ")";
            }
        }
        // A negative m_Live turns this check off, for the first frame and for tests in which the
        // number of widgets changes.
        if (m_Live >= 0)
        {
            ASSERT_EQ(static_cast<int>(m_Host->m_Shown.size()), m_Live) << "one widget in for one out";
        }
    }

    void Wheel(float steps, int frames)
    {
        MouseTo(m_Centre);
        // A failed ASSERT leaves only CheckWholeView, not its callers, so the loop asks HasFailure
        // and stops instead of repeating the failure each frame.
        for (int i = 0; i < frames && !HasFailure(); ++i)
        {
            Engine::Input::FeedWheel({0.0f, steps});
            Frame();
        }
    }
    void Drag(glm::vec2 by)
    {
        MouseTo(m_Centre);
        Engine::Input::FeedMouseButton(0, true);
        Frame();
        // Ten equal moves, one per frame: a drag of 600 goes 60 at a time, so the list is checked
        // along the way and not just at the end.
        for (int i = 1; i <= 10 && !HasFailure(); ++i)
        {
            Engine::Input::FeedMouseMove(At(m_Centre + by * (static_cast<float>(i) / 10.0f)));
            Frame();
        }
        Engine::Input::FeedMouseButton(0, false);
        for (int i = 0; i < 60 && !HasFailure(); ++i) // the fling glides out
            Frame();
    }
    /// Drags towards the end and back, then wheels to the very end and back to the start.
    void TravelThrough(glm::vec2 towardsEnd, float wheelTowardsEnd, int wheelFrames)
    {
        // Two drags out and one back exercise both directions before the wheel takes over.
        // wheelFrames must be enough to cross the whole list, or the border checks fail.
        Drag(towardsEnd);
        Drag(towardsEnd);
        Drag(-towardsEnd);
        Wheel(wheelTowardsEnd, wheelFrames);
        EXPECT_EQ(m_Scroll->UpperBorder(), m_Host->m_Count - 1) << "the end was reached";
        Wheel(-wheelTowardsEnd, wheelFrames);
        EXPECT_EQ(m_Scroll->LowerBorder(), 0) << "and the start again";
        for (int i = 0; i < 30 && !HasFailure(); ++i)
            Frame();
    }
    /// Resizes the screen: the view, hung from the right edge, moves without changing its size.
    void Resize(int width, int height)
    {
        Engine::Screen::SetSize(width, height);
        Frame();
        // Read after the frame, once the layout has followed the new size. With the old centre,
        // later wheel steps and drags would aim at the place the view has left.
        m_Centre = CentreOfView();
    }
    glm::vec2 CentreOfView()
    {
        glm::vec3 corners[4];
        m_Scroll->m_RectTransform()->GetWorldCorners(corners);
        const glm::vec2 screen = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return screen - At({0.0f, 0.0f}); // in the fixture's terms, whatever the screen's size
    }
    void Start(RUI::VeskScroll* scroll, std::unique_ptr<TestHost> host, glm::vec2 anchor, int g)
    {
        m_Scroll = scroll;
        m_Host = std::move(host);
        m_Anchor = anchor;
        const glm::ivec2 size(m_Host->m_TileSize);
        // The list gets a raw pointer, and m_Host keeps the object alive. Tile sizes are passed as
        // whole numbers, so a fraction in m_TileSize would be cut off.
        m_Scroll->InitScroll(m_Host.get(), size.x, size.y, m_Host->m_Count, 0, g);
        EXPECT_TRUE(m_Host->m_Shown.empty()) << "nothing before the view's size is known";
        Frame();
        // Taken after the first frame, which runs with m_Live still at -1 and so without the count
        // check.
        m_Live = static_cast<int>(m_Host->m_Shown.size());
        m_Centre = CentreOfView();
    }

    RUI::VeskScroll* m_Scroll = nullptr;
    std::unique_ptr<TestHost> m_Host;
    // Where PositionOf is measured from, as a fraction of the content; it has to match the list's
    // placement.
    glm::vec2 m_Anchor{0.0f};
    glm::vec2 m_Centre{0.0f};
    // The number of widgets that scrolling must keep constant, or negative for no check.
    int m_Live = -1;
};

TEST_F(VirtualisedList, AVerticalListOfAThousandRowsShowsEveryRowInPlaceBeforeAndAfterAResize)
{
    Start(MakeView({480, 400}, false, RUI::VeskScroll::DataPlacement::Single),
          std::make_unique<TestHost>(1000, glm::vec2(470, 90)), {0.5f, 1.0f}, 0);
    // 400 / 90 is 4.4, so a view resting on row 0 meets 5 rows, but one scrolled by 80 covers 80
    // to 480 and meets rows 0 to 5.
    EXPECT_EQ(m_Live, 6) << "rows 0 to 5 cover 400 units";
    // 1000 rows of 90 with no gap.
    EXPECT_FLOAT_EQ(m_Scroll->Content()->Size().y, 90000.0f);
    TravelThrough({0, 600}, -2.0f, 170);
    Resize(500, 900);
    TravelThrough({0, 600}, -2.0f, 170);
    Resize(1500, 900);
    Wheel(-2.0f, 5); // the first move after the resize is a wheel step
    TravelThrough({0, 600}, -2.0f, 170);
    // The one extra tile allows for a row being requested before the outgoing one is handed back.
    EXPECT_LE(m_Host->m_Made, m_Live + 1) << "the pool was reused, not grown";
}

TEST_F(VirtualisedList, AGridOfAThousandTilesShowsEveryTileInPlaceBeforeAndAfterAResize)
{
    Start(MakeView({480, 230}, true, RUI::VeskScroll::DataPlacement::Grid),
          std::make_unique<TestHost>(1000, glm::vec2(100, 100)), {0.0f, 1.0f}, 5);
    EXPECT_EQ(m_Scroll->RowGap(), 5);
    // Two rows of 100 fit a height of 230, so items 0 and 1 fill the first column and item 3 is
    // the lower tile of the second. Its centre lies at 5 + 100 + 5 + 50 = 160 on both axes, with y
    // pointing down as negative.
    EXPECT_EQ(m_Scroll->PositionOf(3), glm::vec2(160, -160));
    TravelThrough({-600, 0}, 2.0f, 100);
    Resize(500, 900);
    TravelThrough({-600, 0}, 2.0f, 100);
    Resize(1500, 900);
    Wheel(2.0f, 5);
    TravelThrough({-600, 0}, 2.0f, 100);
}

TEST_F(VirtualisedList, ASizeChangeRefillsFromTheFirstItemAndAReactivationRebuilds)
{
    Start(MakeView({480, 400}, false, RUI::VeskScroll::DataPlacement::Single),
          std::make_unique<TestHost>(20, glm::vec2(470, 90)), {0.5f, 1.0f}, 0);
    // The taller view needs more widgets than the first fill, so the constant count no longer
    // applies.
    m_Live = -1;
    Wheel(-1.0f, 3);
    EXPECT_GT(m_Scroll->LowerBorder(), 0);
    m_Scroll->m_RectTransform()->SetSizeDelta({480, 700});
    Frame();
    EXPECT_EQ(m_Scroll->LowerBorder(), 0) << "a fill starts again at the first item";
    // 700 / 90 is 7.8, so 8 rows are needed to cover the view, plus the spare one.
    EXPECT_EQ(m_Host->m_Shown.size(), 9u);
    Wheel(-1.0f, 3);
    m_Scroll->GetNode().SetActive(false);
    m_Scroll->GetNode().SetActive(true);
    Frame();
    // The wheel had moved the list on, so a lower border of 0 means it was filled afresh and did
    // not resume.
    EXPECT_EQ(m_Scroll->LowerBorder(), 0);
}

TEST_F(VirtualisedList, EmptyListsAndMissingWidgetsAreHarmless)
{
    for (auto placement : {RUI::VeskScroll::DataPlacement::Single, RUI::VeskScroll::DataPlacement::Grid})
    {
        auto* scroll = MakeView({480, 230}, placement == RUI::VeskScroll::DataPlacement::Grid, placement);
        TestHost empty(0, {100, 100});
        scroll->InitScroll(&empty, 100, 100, 0, 0, 5);
        scroll->UpdateObject(0.0f);
        EXPECT_EQ(empty.m_Made, 0);
        EXPECT_TRUE(scroll->VisibleElements().empty());
        // The host lives for this iteration only, so the list that was given its address is
        // destroyed with it.
        Engine::Node::Destroy(&scroll->GetNode());
    }
    // A host that knows fewer items than the list: the missing ones stay empty entries and scrolling goes on.
    Start(MakeView({480, 400}, false, RUI::VeskScroll::DataPlacement::Single),
          std::make_unique<TestHost>(50, glm::vec2(470, 90)), {0.5f, 1.0f}, 0);
    // Lowered behind the list's back: the list goes on counting 50 items while the host returns
    // null from item 3 on.
    m_Host->m_Count = 3;
    m_Live = -1;
    m_Scroll->RecalculateAllElements(50);
    ASSERT_EQ(m_Scroll->VisibleElements().size(), 6u);
    EXPECT_EQ(m_Scroll->VisibleElements()[3], nullptr) << "rows 3 and on are empty entries";
    EXPECT_EQ(m_Host->m_Shown.size(), 3u);
    for (int i = 0; i < 20; ++i)
    {
        Engine::Input::FeedWheel({0.0f, -1.0f});
        MouseTo(m_Centre);
        // Frame is not used here, because CheckWholeView wants as many host tiles as list entries,
        // and now there are 6 entries for at most 3 tiles.
        m_Scroll->UpdateObject(0.0f);
    }
    EXPECT_GT(m_Scroll->LowerBorder(), 0);
    EXPECT_LE(m_Host->m_Shown.size(), 3u);
}

} // namespace
