/*
 * Walks through the monster catalogue with simulated clicks and keys on the real windows: from the
 * main window's monsters page to the species list, from a tile to its entry, and back with Escape.
 * The fixture adds both windows to the shared collection scene and leaves each test with the
 * catalogue open on Fire. Choosing an element rebuilds the tiles, so tile pointers are fetched
 * after the tap. The remaining tests measure the layout and render it in two languages and two
 * widths.
 */
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "player/monsters/Monster.h"
#include "support/HeadlessGl.h"
#include "ui/collection/CollectionScene.h"
#include "ui/collection/GUIAllMonstersWindow.h"
#include "ui/collection/GUIOneHeroWindow.h"
#include "ui/collection/GUIStarFaces.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <algorithm>
#include <map>

using namespace RUI;

namespace
{

class Catalogue : public CollectionScene
{
protected:
    void SetUp() override
    {
        // SetUpScene runs the base SetUp itself, then calls AddWindows and starts the window
        // manager. The catalogue can be tapped only once the monsters page is open.
        SetUpScene(3);
        OpenMonstersPage();
        Tap("Column/Content/Monsters/Catalogue");
    }
    // Called from within SetUpScene, before the manager starts; both window pointers are null
    // until then.
    void AddWindows() override
    {
        m_All = AddContentWindow<GUIAllMonstersWindow>(WinType::AllHeroes, "ui/windows/AllHeroes.xml");
        m_One = AddContentWindow<GUIOneHeroWindow>(WinType::OneHeroInfo, "ui/windows/OneHeroInfo.xml");
    }
    // The names come in tile order, so comparing the lists checks the order as well as the
    // content.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (GUIMonsterButton* tile : m_All->Tiles())
            names.push_back(tile->CatalogueMonster()->GetName());
        return names;
    }
    void TapElement(ElementType element)
    {
        // The buttons are indexed by the value of ElementType, so their order in the window has to
        // match the enum.
        ClickOn(*m_All->m_ElementBtns[static_cast<std::size_t>(element)]->m_RectTransform());
    }

    GUIAllMonstersWindow* m_All = nullptr;
    GUIOneHeroWindow* m_One = nullptr;
};

TEST_F(Catalogue, EveryElementListsItsOwnSpeciesByGradeAndATileOpensItsEntry)
{
    ASSERT_EQ(Stack().back(), m_All) << "the elements button opens the catalogue";
    EXPECT_EQ(m_All->Element(), ElementType::Fire);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Imp_Fire"}) << "bosses and materials are no species of the list";

    struct Case
    {
        ElementType element;
        std::vector<std::string> species;
    };
    // A species is listed by its element and not by its name: Knight_Fire stands under Water. Air
    // has no species, which proves that the tiles of the element before are cleared, and Fire
    // comes last to show that an element can be chosen again.
    for (const Case& c :
         {Case{ElementType::Water, {"Knight_Fire"}}, Case{ElementType::Earth, {"Golem_Fire"}},
          Case{ElementType::Dark, {"Sprite_Fire"}}, Case{ElementType::Air, {}}, Case{ElementType::Fire, {"Imp_Fire"}}})
    {
        SCOPED_TRACE(static_cast<int>(c.element));
        TapElement(c.element);
        EXPECT_EQ(m_All->Element(), c.element);
        EXPECT_EQ(Shown(), c.species) << "the tiles are laid out anew for the element";
        auto* circle = m_All->m_CircleTrm.Get();
        EXPECT_EQ(circle->GetNode().Parent(), &m_All->m_ElementBtns[static_cast<std::size_t>(c.element)]->GetNode())
            << "the ring moves to the chosen button";
    }

    TapElement(ElementType::Water);
    // Fetched after the tap, because the tap lays out new tiles.
    GUIMonsterButton* knight = m_All->Tiles().front();
    ASSERT_EQ(m_All->m_AllGroups.size(), 5u);
    // Groups count from 0 and grades from 1, so grade 3 is at index 2. The size is asserted first
    // to keep this index valid.
    const auto* grade3 = m_All->m_AllGroups[2].Get();
    EXPECT_EQ(knight->GetNode().Parent(), &grade3->m_Faces->GetNode()) << "a species stands under its grade";
    ClickOn(*knight->m_RectTransform());
    ASSERT_EQ(Stack().back(), m_One);
    // The entry shows a monster made for display, not one the player owns: common quality, at the
    // highest level its grade allows.
    MyMonster* entry = m_One->ShownMonster();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), "Knight_Fire");
    EXPECT_EQ(entry->GetGrade(), 3);
    EXPECT_EQ(entry->GetLevel(), MonstersManager::GetMaxLevelForGrade(3));
    EXPECT_EQ(entry->GetQuality(), GeneralQuality::Common);
    EXPECT_EQ(m_One->m_MonsterInfo->m_Level->GetText(),
              "Level " + std::to_string(MonstersManager::GetMaxLevelForGrade(3)));
    // Escape closes only the top window. The entry pointer must not be used from here on, as its
    // monster has been given back.
    Key(Engine::Key::Escape);
    EXPECT_EQ(Stack().back(), m_All);
    EXPECT_EQ(m_One->ShownMonster(), nullptr) << "closing gives the made monster back";
}

TEST_F(Catalogue, GradeHeadersStandBelowTheRowsOfTheGradeAbove)
{
    // Grade g's header sits the height of grade g - 1 below it: 200 for up to five species, 100 more a row.
    std::vector<float> tops;
    for (const auto& group : m_All->m_AllGroups)
        tops.push_back(group->GetComponent<Engine::RectTransform>()->AnchoredPosition().y);
    ASSERT_EQ(tops.size(), 5u);
    // No grade here has more than five species, so every step is the height of a single row, 200.
    for (std::size_t g = 1; g < tops.size(); ++g)
        EXPECT_FLOAT_EQ(tops[g - 1] - tops[g], 200.0f) << "grade " << g + 1;
    // The last header less 200 is the bottom of the last grade. With the first header at 0, the
    // last would be at -800, the bottom at -1000 and the expected height -700 + 1000 = 300.
    EXPECT_FLOAT_EQ(m_All->m_Scroll->Content()->SizeDelta().y, -700.0f - (tops.back() - 200.0f));
    for (std::size_t g = 0; g < tops.size(); ++g)
        EXPECT_EQ(m_All->m_AllGroups[g]->m_Stars->LastGrade(), static_cast<int>(g) + 1);
}

TEST_F(Catalogue, EachGradesRowOfSpeciesIsCentredUnderItsStars)
{
    // Tiles are grouped by parent node, one per grade, and only those at y 0, the first row, are
    // kept.
    std::map<const Engine::Node*, std::vector<float>> rows;
    for (GUIMonsterButton* tile : m_All->Tiles())
        if (tile->m_RectTransform()->AnchoredPosition().y == 0.0f)
            rows[tile->GetNode().Parent()].push_back(tile->m_RectTransform()->AnchoredPosition().x);
    // Without a tile the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const auto& [faces, xs] : rows)
    {
        float sum = 0.0f;
        for (const float x : xs)
            sum += x;
        // A centred row has a mean x of 0: tiles at -50 and 50 would pass, 0 and 100 would not. A
        // lone tile has to stand at 0 itself.
        EXPECT_NEAR(sum / static_cast<float>(xs.size()), 0.0f, 0.01f) << xs.size() << " species in the first row";
    }
}

TEST_F(Catalogue, LooksRightInBothLanguages)
{
    auto* camera = Engine::Node::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor({0.18f, 0.35f, 0.30f, 1.0f});
    for (const char* language : {"EN", "RU"})
        for (const auto& [width, layout] : {std::pair{500, "narrow"}, std::pair{1500, "wide"}})
        {
            // The table is installed first; windows that are already open change their texts only
            // when told to.
            Game::LocalizeHelper::Prepare(LanguageTable(language));
            m_Manager->LocalizeEverything();
            auto& gl = TestSupport::HeadlessGl::Get(width, 900);
            // The interface gets the same size as the GL window, so that the layout fits the
            // picture: 500 pixels for narrow, 1500 for wide.
            Resize(width, 900);
            gl.renderer->RenderFrame();
            // Pictures are written only when the variable names a folder, for example as
            // catalogue-narrow-EN.png; otherwise the frames are just rendered.
            if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                gl.window->ReadPixels().WritePng(std::string(shots) + "/catalogue-" + layout + "-" + language + ".png");
            ClickOn(*m_All->Tiles().front()->m_RectTransform());
            gl.renderer->RenderFrame();
            if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                gl.window->ReadPixels().WritePng(std::string(shots) + "/entry-" + layout + "-" + language + ".png");
            // Closes the entry, so that the next pass starts from the catalogue again.
            Key(Engine::Key::Escape);
        }
}

} // namespace
