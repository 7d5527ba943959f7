/*
 * Tests the XML scene loader from file to live objects: it loads scenes and templates, or checks
 * them without building, and looks at the nodes, fields, references and hooks that result. The
 * sprite lookup and the default theme are static state of SceneLoader, so a change to them has to
 * be undone before the next test. A theme must be loaded or set as default before a file that uses
 * its colours and styles. Faulty files stand in a table that feeds one parameterised test, which
 * compares the file, line and message of each error and makes sure that the world is unchanged.
 */
#include "engine/scene/SceneLoader.h"

#include "SceneTestComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneFileError.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace Engine;
using namespace SceneTest;

namespace
{

// An unset ORV_SOURCE_DIR makes this a relative path, which holds when the tests run from the
// source root.
std::filesystem::path FixtureFolder()
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/engine/fixtures/scene";
}

// Gives a test a loader with the fixture theme already loaded, a sprite lookup that knows the one
// name icons/gem, and a scratch folder for files that the test writes itself.
class SceneLoaderTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        HookLog().clear();
        // Saved because the lookup is shared by all loaders and outlives the test; TearDown puts
        // it back.
        m_PreviousLookup = SceneLoader::GetSpriteLookup();
        m_Gem = std::make_shared<Sprite>();
        m_Gem->name = "icons/gem";
        // Captures the shared pointer and not this, so the lookup does not depend on the life of
        // the fixture. For another name it returns nullptr, meaning that there is no such sprite.
        SceneLoader::SetSpriteLookup([gem = m_Gem](const std::string& name)
                                     { return name == gem->name ? gem : nullptr; });
        m_Loader.LoadTheme("theme.xml");
    }
    void TearDown() override
    {
        SceneLoader::SetSpriteLookup(m_PreviousLookup);
        std::filesystem::remove_all(m_Folder);
        WorldFixture::TearDown();
    }

    SceneLoader::SpriteLookup m_PreviousLookup;
    // Made while the fixture object is constructed, so it exists before SetUp runs. The process id
    // keeps test processes that run side by side apart; tests within one process follow each other
    // and can use the same name.
    std::filesystem::path m_Folder = []
    {
        auto folder = std::filesystem::temp_directory_path() / ("orv-scene-loader-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }();
    std::shared_ptr<Sprite> m_Gem;
    SceneLoader m_Loader{FixtureFolder()};
};

TEST_F(SceneLoaderTest, LoadsEveryValueKindAndResolvesForwardReferences)
{
    Scene& scene = m_Loader.LoadScene("basic.xml");
    EXPECT_EQ(scene.Name(), "Basic");
    ASSERT_EQ(scene.Roots().size(), 2u);
    Node* root = scene.FindRoot("Root");
    // Asserted, as are the pointers below: the next lines dereference them, and EXPECT would carry
    // on with null.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_NEAR(root->GetTransform().LocalPosition().z, 3.0f, 1e-5f);
    EXPECT_NEAR(root->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 2.0f, 1e-5f);

    Node* far = root->Find("Far");
    ASSERT_NE(far, nullptr);
    // Find reaches Far although it is inactive.
    EXPECT_FALSE(far->ActiveSelf());
    auto* walker = far->GetComponent<Walker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->m_Flag);
    EXPECT_EQ(walker->m_Count, -4);
    EXPECT_FLOAT_EQ(walker->m_Speed, 2.5f);
    EXPECT_EQ(walker->m_Label, "two words");
    EXPECT_EQ(walker->m_Size, glm::vec2(1, 2));
    EXPECT_EQ(walker->m_Offset, glm::vec3(1, 2, 3));
    // A channel byte of 128 becomes 128 / 255, about 0.502 and not 0.5. The comparison is exact,
    // so the expected value is written as the same division.
    EXPECT_EQ(walker->m_Tint, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)); // a theme alias of a colour
    EXPECT_EQ(walker->m_Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(walker->m_Weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(walker->m_Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(walker->m_Gait, Gait::Run);
    // Compares shared pointers: the field holds the very sprite that the lookup returned.
    EXPECT_EQ(walker->m_Icon, m_Gem);

    auto* linker = root->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    // Compared by address with what Find returns, so the reference must end at the built node
    // itself and not at an equal one.
    EXPECT_EQ(linker->m_Target.Get(), far);
    EXPECT_EQ(linker->m_Walker.Get(), walker); // a node named for a component field gives its component
    ASSERT_EQ(linker->m_Slots.size(), 3u);
    EXPECT_EQ(linker->m_Slots[0].Get(), walker);
    // An empty slot keeps its place in the list, so the entry behind it stays at index 2.
    EXPECT_FALSE(linker->m_Slots[1]);
    EXPECT_EQ(linker->m_Slots[2].Get(), root->Find("Near")->GetComponent<Walker>());
}

TEST_F(SceneLoaderTest, BindingInvokesTheNamedMethodOfTheTarget)
{
    Scene& scene = m_Loader.LoadScene("basic.xml");
    Node* root = scene.FindRoot("Root");
    auto* clicker = root->Find("Buttons")->GetComponent<Clicker>();
    // A reference to the component's own binding, so the call after the target's destruction goes
    // through the same object as the calls before it.
    const Binding& binding = root->GetComponent<Linker>()->m_OnClick;
    EXPECT_EQ(binding.method, "OnClickPlay");
    binding.Invoke();
    binding.Invoke();
    EXPECT_EQ(clicker->m_Plays, 2);
    // Zero quits beside two plays shows that the method was chosen by its name.
    EXPECT_EQ(clicker->m_Quits, 0);
    Node::Destroy(root->Find("Buttons"));
    binding.Invoke(); // a destroyed target is not called
    EXPECT_EQ(clicker->m_Plays, 2);
}

TEST_F(SceneLoaderTest, StylesGiveDefaultsThatTheFileOverrides)
{
    Scene& scene = m_Loader.LoadScene("basic.xml");
    // The index matters: the first Walker has a style of its own, the second has just the one from
    // its node.
    const auto walkers = scene.FindRoot("Second")->GetComponents<Walker>();
    ASSERT_EQ(walkers.size(), 2u);
    // node style Fast, then component style Faster (based on Fast), then the file's own field
    EXPECT_FLOAT_EQ(walkers[0]->m_Speed, 12.0f);
    // Layers replace each other field by field and not as a whole, so values from different layers
    // stand side by side in one component.
    EXPECT_EQ(walkers[0]->m_Label, "fast");
    EXPECT_EQ(walkers[0]->m_Count, 1);
    // the node's style alone
    EXPECT_FLOAT_EQ(walkers[1]->m_Speed, 9.0f);
    EXPECT_EQ(walkers[1]->m_Tint, glm::vec4(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
}

TEST_F(SceneLoaderTest, IncludesKeepTheirIdsApartAndTakeOverrides)
{
    Scene& scene = m_Loader.LoadScene("uses.xml");
    Node* screen = scene.FindRoot("Screen");
    ASSERT_NE(screen, nullptr);

    Node* first = screen->Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    // The template itself gives a speed of 1, as the wake test below shows. The 5 comes from this
    // use of it, so an override reaches fields of the included root.
    EXPECT_FLOAT_EQ(first->GetComponent<Walker>()->m_Speed, 5.0f);
    EXPECT_EQ(first->GetComponent<Walker>()->m_Label, "widget");
    EXPECT_EQ(first->Find("Label")->GetComponent<Walker>()->m_Label, "first label");
    // First and Second both come from a template with the same ids inside. Comparing with the
    // Label under the same include shows that an id is resolved within its own copy.
    EXPECT_EQ(first->Find("Hook")->GetComponent<Linker>()->m_Walker.Get(),
              first->Find("Label")->GetComponent<Walker>());

    Node* second = screen->Find("Second");
    ASSERT_NE(second, nullptr);
    auto* hook = second->Find("Hook")->GetComponent<Linker>();
    EXPECT_EQ(hook->m_Walker.Get(), second->Find("Label")->GetComponent<Walker>()); // its own #label
    EXPECT_EQ(hook->m_Target.Get(), first); // an override's #first is the including file's
    EXPECT_NE(second->Find("Extra"), nullptr);
    // The call ends at Clicks, a node of the screen that stands outside Second, so a binding can
    // lead out of the include as a reference does.
    hook->m_OnClick.Invoke();
    EXPECT_EQ(screen->Find("Clicks")->GetComponent<Clicker>()->m_Quits, 1);

    // a template whose root is itself an include
    Node* fancy = screen->Find("Fancy");
    ASSERT_NE(fancy, nullptr);
    // Fields and ids have to work through two levels of include here.
    EXPECT_EQ(fancy->GetComponent<Walker>()->m_Label, "fancy");
    EXPECT_EQ(fancy->Find("Hook")->GetComponent<Linker>()->m_Walker.Get(),
              fancy->Find("Label")->GetComponent<Walker>());
}

TEST_F(SceneLoaderTest, TemplateWakesWithFieldsSetAndAllWakesBeforeAnyStart)
{
    Node* parent = Node::Create("Parent");
    Node* widget = m_Loader.Instantiate("widget.xml", parent);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Parent(), parent);
    // m_SpeedAtWake already has the value from the file, so fields are filled before the wake hook
    // runs. The check on Hook below asks the same of references: its Walker stands on another node
    // and must be resolved by then.
    EXPECT_FLOAT_EQ(widget->GetComponent<Walker>()->m_SpeedAtWake, 1.0f);
    EXPECT_EQ(widget->GetComponent<Walker>()->m_LoadedCalls, 1);
    EXPECT_TRUE(widget->Find("Hook")->GetComponent<Linker>()->m_WalkerSetAtWake);
    // Parents wake before their children, and siblings wake in turn. No start hook has run yet.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"wake:Widget", "wake:Label", "wake:Hook"}));
    Step();
    // Three wakes and three starts make 6. The starts wait for the first Step, so index 3 is where
    // they begin.
    EXPECT_EQ(HookLog().size(), 6u);
    for (std::size_t i = 3; i < HookLog().size(); ++i)
        EXPECT_TRUE(HookLog()[i].starts_with("start:")) << HookLog()[i];

    // each copy of a template is built afresh
    Node* again = m_Loader.Instantiate("widget.xml", parent);
    EXPECT_NE(again, widget);
    EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(SceneLoaderTest, ChecksWithoutBuildingAndStylesOfUnknownTypesWaitUntilUsed)
{
    // The theme styles a type nobody registered; that is no error until a file uses it.
    EXPECT_NO_THROW(m_Loader.Check("basic.xml"));
    EXPECT_NO_THROW(m_Loader.Check("uses.xml"));
    // Both an empty world and one with an active scene without roots count as nothing built. The
    // order of the two tests matters, as || then asks for the active scene just when there is a
    // scene.
    EXPECT_TRUE(World::Get().Scenes().empty() || World::Get().ActiveScene().Roots().empty());
    EXPECT_TRUE(HookLog().empty());
}

TEST_F(SceneLoaderTest, ScreenRectanglesAreComponentsLikeAnyOther)
{
    Node* window = m_Loader.Instantiate("window.xml");
    ASSERT_NE(window->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(window->Layer(), 5);
    const auto* panel = window->Find("Panel")->GetComponent<RectTransform>();
    ASSERT_NE(panel, nullptr);
    // These values are whole numbers or halves, which floats hold exactly, so no tolerance is
    // needed.
    EXPECT_EQ(panel->AnchorMin(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(panel->Pivot(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(panel->SizeDelta(), glm::vec2(480.0f, 96.0f));
    EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(0.0f, -16.0f));
    EXPECT_NO_THROW(m_Loader.Check("window.xml"));
}

// Reads the game's own ui/theme.xml and not a fixture. It needs no world, because loading a theme
// builds no nodes. A colour or style that is renamed or dropped in that file fails here under its
// name.
TEST(GameTheme, NamesTheLookOfContent)
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    SceneLoader loader(std::filesystem::path(source ? source : ".") / "content");
    loader.LoadTheme("ui/theme.xml");
    const Theme* theme = loader.GetTheme();
    ASSERT_NE(theme, nullptr);
    for (const char* colour : {"PanelIndigo", "PanelEdge", "MainAction", "OtherAction", "Unpayable", "Fire", "Water",
                               "Air", "Earth", "Light", "Dark"})
        EXPECT_NE(theme->FindColour(colour), nullptr) << colour;
    // FindColour returns a pointer; dereferencing both sides compares the colours and not where
    // they are stored.
    EXPECT_EQ(*theme->FindColour("MainAction"), *theme->FindColour("Gold"));
    for (const char* style : {"Panel", "Button", "MainButton", "UnpayableButton", "Title", "Body"})
        EXPECT_TRUE(theme->HasStyle(style)) << style;
    EXPECT_TRUE(theme->StylesType("MainButton", "Text")); // through its base
}

TEST_F(SceneLoaderTest, EveryStyleOfTheGameFitsTheWidgets)
{
    // Styles are checked only when used: use each one on a node with the widgets that styles dress.
    const char* source = std::getenv("ORV_SOURCE_DIR");
    // Copied next to the file written below, since the loader reads both from the one folder it
    // was given.
    std::filesystem::copy_file(std::filesystem::path(source ? source : ".") / "content/ui/theme.xml",
                               m_Folder / "theme.xml");
    SceneLoader loader(m_Folder);
    loader.LoadTheme("theme.xml");
    std::ofstream file(m_Folder / "styled.xml");
    file << "<Template>\n<Node name=\"Styled\">\n";
    // One node for each style: for Panel it carries the name and the style Panel and holds the
    // four widgets. A style with an unknown field or a bad value for one of them then fails in
    // Check, and a style that fits none of them fails too.
    for (const std::string& style : loader.GetTheme()->StyleNames())
        file << "<Node name=\"" << style << "\" style=\"" << style
             << "\"><RectTransform/><Image/><Text/><LayoutElement/></Node>\n";
    file << "</Node>\n</Template>\n";
    // Closed by hand, because the stream lives until the end of the test and its buffered text has
    // to be on disk before Check reads it.
    file.close();
    SceneLoader::SetSpriteLookup([gem = m_Gem](const std::string&) { return gem; }); // atlases are not built here
    EXPECT_NO_THROW(loader.Check("styled.xml"));
}

TEST_F(SceneLoaderTest, SpritesComeFromTheInstalledAtlasesAndThemeFromTheDefault)
{
    SceneLoader::SetSpriteLookup(m_PreviousLookup); // the lookup the engine starts with
    std::string error;
    // The atlas is called icons and its sprite gem, which together give the name icons/gem that
    // basic.xml asks for.
    auto atlas = SpriteAtlas::Parse("icons", Texture::Create(64, 64),
                                    R"({"sprites": {"gem": {"x": 0, "y": 0, "w": 32, "h": 32}}})", error);
    ASSERT_NE(atlas, nullptr) << error;
    SpriteRegistry::Add(atlas);

    // A loader of its own, as each bundle has, with the game's theme shared.
    SceneLoader bundle(FixtureFolder());
    // The same loader fails here and succeeds below, after the default theme is set. The default
    // is therefore looked up when a file is read and not fixed when the loader is made.
    EXPECT_THROW(bundle.Check("basic.xml"), SceneFileError); // no theme: the colour Main is unknown
    SceneLoader::SetDefaultTheme(
        std::make_shared<const Theme>(Theme::Load("theme.xml", FixtureFolder() / "theme.xml")));
    Scene& scene = bundle.LoadScene("basic.xml");
    // The default theme and the sprite registry are shared and would carry over into later tests.
    // The loaded scene does not need them any more: the check below still finds its icon after the
    // atlas was taken out.
    SceneLoader::SetDefaultTheme(nullptr);
    SpriteRegistry::Remove("icons");
    EXPECT_EQ(scene.FindRoot("Root")->Find("Far")->GetComponent<Walker>()->m_Icon, atlas->Find("gem"));
}

TEST_F(SceneLoaderTest, EveryRegisteredComponentCanBeCheckedOnNoNode)
{
    // Checking a file visits the fields of components that stand on no node: a declaration must only declare.
    const std::vector<std::string> names = ComponentRegistry::Names();
    // With an empty or nearly empty registry the check below would pass without having tested
    // much.
    EXPECT_GE(names.size(), 10u);
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before Check opens it. The lambda is called on the spot and adds a line such as a node named
    // Walker that holds an empty <Walker/>.
    std::ofstream(m_Folder / "every.xml") << [&]
    {
        std::string file = "<Template>\n<Node name=\"Every\">\n";
        for (const std::string& name : names)
            file += "<Node name=\"" + name + "\"><" + name + "/></Node>\n";
        return file + "</Node>\n</Template>\n";
    }();
    SceneLoader loader(m_Folder);
    EXPECT_NO_THROW(loader.Check("every.xml"));
}

TEST_F(SceneLoaderTest, SceneAndTemplateAreNotInterchangeable)
{
    // basic.xml has the root <Scene> and widget.xml the root <Template>; the entry point has to
    // match the root.
    EXPECT_THROW(m_Loader.Instantiate("basic.xml"), SceneFileError);
    EXPECT_THROW(m_Loader.LoadScene("widget.xml"), SceneFileError);
}

// ---- Errors: each names file and line, and nothing is left half-built.

struct ErrorCase
{
    // Names the case in failure messages, since the test itself is known by its index alone.
    const char* what;
    // File name to content. The test loads a.xml by name, and as a map sorts its keys that is also
    // the first entry; the others are files that a.xml includes directly or through another one.
    std::map<std::string, std::string> files; ///< the first is loaded
    // Can differ from the file that is loaded: a mistake in the text of a template or a theme is
    // reported there, while a wrong use of it is reported where it is used.
    const char* file;                         ///< where the error is expected
    // Counted from 1. It is the line of the element at fault, also when an attribute is wrong; for
    // a reference that leads nowhere it is the element that holds the reference.
    int line;
    const char* message; ///< a part of the message
};

const char* const LINKER_HOST = "<Scene>\n<Node name=\"Host\">\n";

std::string InScene(const std::string& body)
{
    return std::string(LINKER_HOST) + body + "\n</Node>\n</Scene>\n";
}

const ErrorCase ERROR_CASES[] = {
    {"unknown element", {{"a.xml", "<Scene>\n<Nod name=\"x\"/>\n</Scene>"}}, "a.xml", 2, "unknown element <Nod>"},
    {"unknown root", {{"a.xml", "<Level/>"}}, "a.xml", 1, "<Scene> or <Template>"},
    {"unknown attribute",
     {{"a.xml", "<Scene>\n<Node colour=\"red\"/>\n</Scene>"}},
     "a.xml",
     2,
     "unknown attribute colour"},
    {"unknown component type", {{"a.xml", InScene("<Walkr/>")}}, "a.xml", 3, "component type <Walkr>"},
    {"unknown field", {{"a.xml", InScene("<Walker m_Sped=\"1\"/>")}}, "a.xml", 3, "Walker.m_Sped: unknown field"},
    {"bad number", {{"a.xml", InScene("<Walker m_Speed=\"fast\"/>")}}, "a.xml", 3, "expected a number"},
    {"not finite", {{"a.xml", InScene("<Walker m_Speed=\"nan\"/>")}}, "a.xml", 3, "expected a number"},
    {"bad vector", {{"a.xml", InScene("<Walker m_Size=\"1\"/>")}}, "a.xml", 3, "expected 2 numbers"},
    {"bad bool",
     {{"a.xml", "<Scene>\n<Node active=\"yes\"/>\n</Scene>"}},
     "a.xml",
     2,
     "active: expected true or false"},
    {"unknown enum", {{"a.xml", InScene("<Walker m_Gait=\"Fly\"/>")}}, "a.xml", 3, "unknown value Fly (one of Idle"},
    {"unknown colour", {{"a.xml", InScene("<Walker m_Tint=\"Mauve\"/>")}}, "a.xml", 3, "unknown colour Mauve"},
    {"bad hex colour", {{"a.xml", InScene("<Walker m_Tint=\"#12345\"/>")}}, "a.xml", 3, "#RRGGBB"},
    {"unknown sprite",
     {{"a.xml", InScene("<Walker m_Icon=\"icons/none\"/>")}},
     "a.xml",
     3,
     "unknown sprite icons/none"},
    {"unknown id", {{"a.xml", InScene("<Linker m_Walker=\"#nobody\"/>")}}, "a.xml", 3, "unknown id #nobody"},
    {"unknown path", {{"a.xml", InScene("<Linker m_Target=\"Missing/Child\"/>")}}, "a.xml", 3, "no node Missing"},
    {"path out of the file", {{"a.xml", InScene("<Linker m_Target=\"..\"/>")}}, "a.xml", 3, "leaves its file"},
    {"no root of that name",
     {{"a.xml", InScene("<Linker m_Target=\"/Nobody\"/>")}},
     "a.xml",
     3,
     "no root named Nobody"},
    {"wrong component type",
     {{"a.xml", InScene("<Linker m_Walker=\"#c\"/>\n<Node id=\"c\"><Clicker/></Node>")}},
     "a.xml",
     3,
     "has no component of the field's type"},
    {"node field names a component",
     {{"a.xml", InScene("<Linker m_Target=\"#w\"/>\n<Walker id=\"w\"/>")}},
     "a.xml",
     3,
     "is a component; the field wants a node"},
    {"reference array as attribute", {{"a.xml", InScene("<Linker m_Slots=\"#a\"/>")}}, "a.xml", 3, "is a list"},
    {"unknown array entry",
     {{"a.xml", InScene("<Linker>\n<m_Slots><Slot/></m_Slots>\n</Linker>")}},
     "a.xml",
     4,
     "unknown element <Slot>"},
    {"empty slot in a value list",
     {{"a.xml", InScene("<Walker>\n<m_Steps><Item/></m_Steps>\n</Walker>")}},
     "a.xml",
     4,
     "no empty slots"},
    {"binding to an unknown method",
     {{"a.xml", InScene("<Linker m_OnClick=\":OnClickJump\"/>\n<Clicker/>")}},
     "a.xml",
     3,
     "declares the method OnClickJump"},
    {"binding without a method", {{"a.xml", InScene("<Linker m_OnClick=\"#x\"/>")}}, "a.xml", 3, "target:Method"},
    {"duplicate id",
     {{"a.xml", InScene("<Node id=\"x\"/>\n<Node id=\"x\"/>")}},
     "a.xml",
     4,
     "a second element with the id x"},
    {"unknown style", {{"a.xml", InScene("<Walker style=\"Slow\"/>")}}, "a.xml", 3, "unknown style Slow"},
    {"style for another type",
     {{"a.xml", InScene("<Clicker style=\"Fast\"/>")}},
     "a.xml",
     3,
     "sets nothing for Clicker"},
    {"node style that fits nothing",
     {{"a.xml", "<Scene>\n<Node style=\"Fast\">\n<Clicker/>\n</Node>\n</Scene>"}},
     "a.xml",
     2,
     "sets none of the components"},
    {"bad field in a style, found when used",
     {{"a.xml", InScene("<Walker style=\"BadField\"/>")}},
     "theme.xml",
     14,
     "Walker.m_Nope: unknown field"},
    {"malformed XML", {{"a.xml", "<Scene>\n<Node>\n</Scene>"}}, "a.xml", 3, "malformed XML"},
    {"text where elements belong", {{"a.xml", "<Scene>\n<Node>hello</Node>\n</Scene>"}}, "a.xml", 2, "unexpected text"},
    {"template with two roots",
     {{"a.xml", "<Template>\n<Node/>\n<Node/>\n</Template>"}},
     "a.xml",
     1,
     "exactly one node"},
    {"missing include", {{"a.xml", "<Scene>\n<Include file=\"gone.xml\"/>\n</Scene>"}}, "a.xml", 2, "no file gone.xml"},
    {"include leaving the folder",
     {{"a.xml", "<Scene>\n<Include file=\"../theme.xml\"/>\n</Scene>"}},
     "a.xml",
     2,
     "inside the content folder"},
    {"include of a scene",
     {{"a.xml", "<Scene>\n<Include file=\"b.xml\"/>\n</Scene>"}, {"b.xml", "<Scene/>"}},
     "a.xml",
     2,
     "only templates can be included"},
    {"include cycle",
     {{"a.xml", "<Scene>\n<Include file=\"b.xml\"/>\n</Scene>"},
      {"b.xml", "<Template>\n<Node>\n<Include file=\"c.xml\"/>\n</Node>\n</Template>"},
      {"c.xml", "<Template>\n<Include file=\"b.xml\"/>\n</Template>"}},
     "c.xml",
     2,
     "include cycle: a.xml -> b.xml -> c.xml -> b.xml"},
    {"override of a missing component",
     {{"a.xml", "<Scene>\n<Include file=\"b.xml\">\n<Clicker/>\n</Include>\n</Scene>"},
      {"b.xml", "<Template>\n<Node><Walker/></Node>\n</Template>"}},
     "a.xml",
     3,
     "has no Clicker to override"},
    {"override of a missing node",
     {{"a.xml", "<Scene>\n<Include file=\"b.xml\">\n<Override path=\"Lid\"/>\n</Include>\n</Scene>"},
      {"b.xml", "<Template>\n<Node><Walker/></Node>\n</Template>"}},
     "a.xml",
     3,
     "has no node Lid"},
    {"error inside an included template",
     {{"a.xml", "<Scene>\n<Include file=\"b.xml\"/>\n</Scene>"},
      {"b.xml", "<Template>\n<Node>\n<Walker m_Count=\"many\"/>\n</Node>\n</Template>"}},
     "b.xml",
     3,
     "expected a whole number"},
    {"template ids hidden from the includer",
     {{"a.xml", "<Scene>\n<Node>\n<Include file=\"b.xml\"/>\n<Linker m_Target=\"#inner\"/>\n</Node>\n</Scene>"},
      {"b.xml", "<Template>\n<Node id=\"inner\"/>\n</Template>"}},
     "a.xml",
     4,
     "unknown id #inner"},
};

// WithParamInterface adds GetParam() to a fixture that already is a ::testing::Test through
// WorldFixture; TestWithParam would bring in a second Test base.
class SceneFileErrorTest : public WorldFixture, public ::testing::WithParamInterface<ErrorCase>
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        HookLog().clear();
        // The name of a parameterised test contains a slash, as in
        // NamesFileAndLineAndBuildsNothing/0, which in a path would mean a subfolder. With the
        // slash replaced and the process id in front, a case gets a folder to itself.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        m_Folder = std::filesystem::temp_directory_path() / ("orv-scene-" + std::to_string(getpid()) + "-" + test);
        // Process ids are reused, so a folder from an earlier run may still be there, and
        // copy_file fails when its target exists.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder / "content");
        std::filesystem::copy_file(FixtureFolder() / "theme.xml", m_Folder / "content/theme.xml");
        // Because this file really exists, the case that includes ../theme.xml is refused for
        // leaving the folder and not for naming a file that is absent.
        std::ofstream(m_Folder / "theme.xml") << "<Theme/>"; // just outside the content folder
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_Folder);
        WorldFixture::TearDown();
    }
    std::filesystem::path m_Folder;
};

TEST_P(SceneFileErrorTest, NamesFileAndLineAndBuildsNothing)
{
    const ErrorCase& c = GetParam();
    for (const auto& [name, text] : c.files)
        std::ofstream(m_Folder / "content" / name) << text;
    SceneLoader loader(m_Folder / "content");
    loader.LoadTheme("theme.xml");
    // The world starts with one scene that has one root. The counts after both attempts then show
    // whether a failed load left behind a scene, a root or a child.
    Scene& host = World::Get().CreateScene("Host");
    Node* parent = Node::Create("Parent");

    // The first file of each case is a scene; load it as one, and also check it.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // Caught by hand and not with EXPECT_THROW, because the contents of the exception are
        // checked. LoadScene and Check must report the same place and message.
        try
        {
            if (attempt == 0)
                loader.LoadScene("a.xml");
            else
                loader.Check("a.xml");
            ADD_FAILURE() << c.what << ": no error";
        }
        catch (const SceneFileError& e)
        {
            EXPECT_EQ(e.File(), c.file) << c.what << ": " << e.what();
            EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.what();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.what << ": " << e.what();
            // rfind from position 0 can match at the very start or not at all, so the text has to
            // begin with the place, for example "a.xml:3: ".
            EXPECT_EQ(std::string(e.what()).rfind(std::string(c.file) + ":" + std::to_string(c.line) + ": ", 0), 0u);
        }
    }
    EXPECT_EQ(World::Get().Scenes().size(), 1u) << c.what;
    EXPECT_EQ(host.Roots().size(), 1u) << c.what;
    EXPECT_EQ(parent->ChildCount(), 0) << c.what;
    // No entry means that no component got as far as its wake hook, even in a file whose first
    // elements were sound.
    EXPECT_TRUE(HookLog().empty()) << c.what;
}

// Runs the test once for each row and numbers the runs by position, so a row put in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Cases, SceneFileErrorTest, ::testing::ValuesIn(ERROR_CASES));

TEST_F(SceneLoaderTest, SpritesNeedTheLookup)
{
    // Without a lookup, a sprite name fails with the ordinary unknown sprite error and its line.
    // TearDown puts the saved lookup back.
    SceneLoader::SetSpriteLookup(nullptr);
    try
    {
        m_Loader.Check("basic.xml");
        ADD_FAILURE() << "no error";
    }
    catch (const SceneFileError& e)
    {
        // The line in basic.xml that names the icon; adding lines above it in the fixture means
        // changing this number.
        EXPECT_EQ(e.Line(), 11);
        EXPECT_NE(e.Message().find("unknown sprite icons/gem"), std::string::npos) << e.what();
    }
}

} // namespace
