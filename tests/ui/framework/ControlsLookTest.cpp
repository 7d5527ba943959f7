/*
 * Fills one gallery of controls with fixed values, draws it at two widths and checks a few pixels.
 * Build creates the gallery, the player and the texts once; Shoot then resizes the screen, settles
 * the layout, hovers a price and returns the drawn image; PixelOf finds a control in that image by
 * its path. RowHost supplies the list's rows on the scroll's request. Both sizes use the same
 * nodes, so the second picture also shows that the layout follows a change of width.
 */
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "player/profile/IPlayerHost.h"
#include "presentation/icons/IconTablesFile.h"
#include "support/HeadlessGl.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIPriceButton.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/VeskScroll.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// The gallery of controls drawn at the narrow and the wide size. With ORV_UI_SHOTS set the pictures are written
// there.

using RT = ResourceType;

namespace
{

/// Rows of the gallery's list, made from the list row template.
class RowHost : public RUI::IScrollHost
{
public:
    // The loader is kept by reference and must outlive any call that makes a row.
    explicit RowHost(Engine::SceneLoader& loader) : m_Loader(loader) {}
    // dataIndex picks the content and visIndex the place among the rows now shown. Data index 0
    // gives "Quest 1".
    RUI::PrefabObjectUI* ShowScrollElement(int dataIndex, int visIndex, RUI::VeskScroll& scroll) override
    {
        Engine::Node* row = m_Loader.Instantiate("ui/widgets/ListRow.xml", &scroll.Content()->GetNode());
        row->GetComponent<Engine::RectTransform>()->SetSizeDelta({420, 48});
        row->FindInDescendants("Label")->GetComponent<Engine::Text>()->SetText("Quest " +
                                                                               std::to_string(dataIndex + 1));
        auto* widget = row->AddComponent<RUI::PrefabObjectUI>();
        // Inserting at visIndex keeps m_Rows in the order shown, which HideScrollElement relies on
        // when it gets only an index.
        m_Rows.insert(m_Rows.begin() + visIndex, widget);
        return widget;
    }
    void HideScrollElement(int index, RUI::VeskScroll&) override
    {
        // The node is destroyed before the erase, since the erase drops the pointer that leads to
        // it and moves later rows down by one.
        Engine::Node::Destroy(&m_Rows[static_cast<std::size_t>(index)]->GetNode());
        m_Rows.erase(m_Rows.begin() + index);
    }
    void ClearScrollElements(RUI::VeskScroll& scroll) override
    {
        // Index 0 is hidden each time because the remaining rows move down after every erase.
        while (!m_Rows.empty())
            HideScrollElement(0, scroll);
    }
    float GetScale() override { return 1.0f; }

    Engine::SceneLoader& m_Loader;
    // Plain pointers: the nodes belong to the scroll's content, and an entry is valid only until
    // its row is hidden.
    std::vector<RUI::PrefabObjectUI*> m_Rows;
};

class ControlsLook : public ContentFixture
{
protected:
    Engine::Node* Gallery() { return m_Gallery; }
    // A wrong path is reported as a test failure with the path itself, and null is returned.
    template <class T>
    T* Part(const char* path)
    {
        Engine::Node* node = m_Gallery->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<T>() : nullptr;
    }
    void Build()
    {
        m_Gallery = m_Loader->Instantiate("ui/gallery/Controls.xml", m_Canvas);
        m_Player = std::make_unique<PlayerInfo>(m_Bus, m_Host);
        // The amounts put prices on both sides of what the player can pay: 120 gems out of 500 is
        // affordable, while 150 and 120 magic are both more than 80.
        m_Player->SetResourcesPrivate(RT::Magic, 80);
        m_Player->SetResourcesPrivate(RT::Gems, 500);
        std::string error;
        m_Tables = IconTablesFile::Parse(
            *Engine::Resources::Read("icons/tables.json"),
            [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
        ASSERT_NE(m_Tables, nullptr) << error;
        // The table is set through a static call and stays in force until TearDown resets it. It
        // is in place before the controls below get their values.
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{
            {"Element", "{0}"},
            {"Elem_Fire", "Fire Stone"},
            {"DropsFrom", "Drops in the Ember Caves"},
            {"KeeperOf", "from the keeper of {0}"},
        }));

        Part<RUI::TextButtonWithNumber>("Column/Panel/Actions/Quests")->SetNumber(3);
        Part<RUI::GUIButtonWithPrice>("Column/Panel/Offers/Summon")->SetPrice(Price(RT::Gems, 120), m_Player.get(), 1);
        Part<RUI::GUIButtonWithPrice>("Column/Panel/Offers/Refill")->SetPrice(Price(RT::Magic, 150), m_Player.get(), 1);
        Part<RUI::GUIToggleSwitcher>("Column/Panel/Tabs")->Show(1);
        Part<RUI::GUIPriceButton>("Column/Panel/Prices/Stones")
            ->SetPriceInfo(OneResource(RT::Elem_Fire, 12), m_Player.get());
        Part<RUI::GUIPriceButton>("Column/Panel/Prices/Magic")
            ->SetPriceInfo(OneResource(RT::Magic, 120), m_Player.get());
        auto* bar = Part<RUI::GUIProgressBar>("Column/Panel/Level/Experience");
        // 350 of 500 fills the bar to 70 percent.
        bar->SetFullExperience(350, 500);
        bar->SetOneText(RUI::GUIProgressBar::TextType::Left, "Lv 7");
        Part<RUI::GUIStarsController>("Column/Panel/Grades/Normal")->SetStars(4, false);
        Part<RUI::GUIStarsController>("Column/Panel/Grades/Epic")->SetStars(5, true);
        m_Rows = std::make_unique<RowHost>(*m_Loader);
        m_List = Part<RUI::VeskScroll>("Column/Panel/List");
        // 420 and 48 repeat the row size that RowHost sets, so the two places change together. The
        // scroll gets a plain pointer to the host, which therefore has to exist first and stay
        // alive while the list is used.
        m_List->InitScroll(m_Rows.get(), 420, 48, 40, 0, 6);
    }
    /// Hovers the stones' price so that its hint shows, settles the layout and draws.
    Engine::Image Shoot(int width, int height, const std::string& name)
    {
        auto& gl = TestSupport::HeadlessGl::Get(width, height);
        Engine::Screen::SetSize(width, height);
        Step();
        // The first step applies the new screen size, the list is then updated by hand, and the
        // second step runs over the rows it has changed.
        m_List->UpdateObject(0.0f);
        Step();
        Engine::RectTransform* stones = Part<Engine::RectTransform>("Column/Panel/Prices/Stones");
        glm::vec3 corners[4];
        stones->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). It is worked out anew for each size because the layout moves
        // the control.
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::FeedMouseMove(centre);
        Step(2);
        gl.renderer->RenderFrame();
        Engine::Image image = gl.window->ReadPixels();
        // The variable names a folder. Without it nothing is written and the checks still run.
        if (const char* shots = std::getenv("ORV_UI_SHOTS"))
            image.WritePng(std::string(shots) + "/" + name + ".png");
        return image;
    }
    /// The pixel at the centre of a part, lower-left corner of the screen being (0, 0).
    glm::u8vec4 PixelOf(const Engine::Image& image, const char* path, glm::vec2 offset = {0, 0})
    {
        glm::vec3 corners[4];
        Part<Engine::RectTransform>(path)->GetWorldCorners(corners);
        const glm::vec2 p = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f + offset;
        // Screen y grows upwards and image rows are counted from the top, so y is turned over: in
        // an image 900 high, y 230 is row 669 and y 0 is row 899.
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }

    void TearDown() override
    {
        Game::LocalizeHelper::Reset();
        m_Player.reset();
        ContentFixture::TearDown();
    }

    Engine::Node* m_Gallery = nullptr;
    // The bus and the host are handed to the player and declared before it, so they are destroyed
    // after it.
    Game::Main::EventManager m_Bus;
    IPlayerHost m_Host;
    std::unique_ptr<PlayerInfo> m_Player;
    std::unique_ptr<IconTablesFile> m_Tables;
    std::unique_ptr<RowHost> m_Rows;
    RUI::VeskScroll* m_List = nullptr;
};

TEST_F(ControlsLook, TheGalleryDrawsInTheGamesColoursAtBothSizes)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    // The sky check further down allows red below 40 and blue below 70, which leaves room above
    // the 14 and 46 set here.
    camera->SetBackgroundColor({14 / 255.0f, 12 / 255.0f, 46 / 255.0f, 1.0f});
    Build();
    for (const auto& [width, name] : {std::pair{500, "controls-narrow"}, std::pair{1500, "controls-wide"}})
    {
        SCOPED_TRACE(name);
        const Engine::Image image = Shoot(width, 900, name);
        // Gold for the main action, blue for the others; the sides of the wide screen show the night sky.
        const glm::u8vec4 gold = PixelOf(image, "Column/Panel/Actions/Play", {-70, -14});
        // Limits instead of exact colours leave room for shading and blending on the button's
        // face.
        EXPECT_GT(gold.r, 200);
        EXPECT_GT(gold.g, 130);
        EXPECT_LT(gold.b, 90);
        const glm::u8vec4 blue = PixelOf(image, "Column/Panel/Offers/Refill", {-90, 20});
        EXPECT_GT(blue.b, 150);
        EXPECT_LT(blue.r, 110);
        // Rows exist only if the scroll has asked its host for them, so this shows that the list
        // was really filled.
        EXPECT_FALSE(m_Rows->m_Rows.empty());
        ASSERT_NE(Part<RUI::GUIPriceButton>("Column/Panel/Prices/Stones")->m_Hint, nullptr)
            << "hovered: its hint shows";
        if (width > 500)
        {
            // At a width of 1500 the point 40 pixels from the left edge lies outside the gallery's
            // column. The narrow screen has no such margin to test.
            const glm::u8vec4 sky = image.At(40, 450);
            EXPECT_LT(sky.r, 40);
            EXPECT_LT(sky.b, 70);
        }
    }
}

} // namespace
