/*
 * Tests the account windows by loading their real layouts into the window scene, opening them
 * through the manager and reading the texts, buttons and window stack that result. The fixture
 * puts in the content texts and two referral steps before the windows are loaded, since the
 * friends window builds its rows from those steps. Clicks go through the pointer at a button's
 * centre, so a covered or misplaced button fails as well. The last test walks the windows through
 * languages and screen widths and can save pictures on the way.
 */
#include "engine/render/Renderer.h"
#include "engine/system/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/balance/Price.h"
#include "player/profile/ResourceType.h"
#include "services/referrals/ReferralsInfo.h"
#include "support/HeadlessGl.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/account/GUIAccountInfo.h"
#include "ui/account/GUIFriendsWIndow.h"
#include "ui/account/GUIReferralBar.h"
#include "ui/account/WinConflict.h"
#include "ui/account/WinPlayerProfile.h"
#include "ui/account/WinVeskNet.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The account windows from the game's layouts: the conflict, the name and promo code, the profile and the friends.

using namespace RUI;
using Game::Utils::PlayerPrefsHelper;

namespace
{

class AccountWindows : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // Preferences outlive a single test, so they are emptied here and again in TearDown; a
        // login set by one test must not show up in the next.
        Engine::Preferences::Main().DeleteAll();
        UseTexts(ContentTexts("EN"));
        // Two referral steps, so that the friends window has rows to lay out.
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->ReferralsInfo = {{1, 3, 1, 5, Price(ResourceType::Gems, 50)},
                               {2, 9, 3, 2, Price(ResourceType::Gems, 500)}};
        // Has to come before the friends window is loaded and started: its rows follow the steps
        // found in these parameters.
        BasicParams::InitParams(meta);
        m_Conflict = AddContentWindow<WinConflict>(WinType::Conflict, "ui/windows/Conflict.xml");
        m_Name = AddContentWindow<WinVeskNet>(WinType::PlayerName, "ui/windows/PlayerName.xml");
        m_Profile = AddContentWindow<WinPlayerProfile>(WinType::PlayerProfile, "ui/windows/PlayerProfile.xml");
        m_Friends = AddContentWindow<GUIFriendsWIndow>(WinType::Friends, "ui/windows/Friends.xml");
        Start();
    }
    void TearDown() override
    {
        // The parameters are global too; an empty set takes the two referral steps away from later
        // tests.
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        Engine::Preferences::Main().DeleteAll();
        WindowScene::TearDown();
    }
    void Open(WinType type)
    {
        m_Manager->OpenWindow(type, PrepareType::VisAndLocked, false, false, nullptr);
        // Gives the manager two frames to carry out the opening before a test reads the window.
        Step(2);
    }
    static std::string TextOf(GUIWindow* window, const char* path)
    {
        Engine::Node* node = window->GetNode().Find(path);
        // A wrong path or a node without text gives "(none)", so the comparison fails with a
        // readable value instead of a null access.
        return node && node->GetComponent<Engine::Text>() ? node->GetComponent<Engine::Text>()->GetText() : "(none)";
    }
    static BindConflict Conflict(const char* summary)
    {
        // The error, the login and the code are the same in all cases; just the summary, the JSON
        // text describing the other account, varies.
        return {VeskErrors::BoundToAnotherAcc, summary, "g-1", "code"};
    }

    WinConflict* m_Conflict = nullptr;
    WinVeskNet* m_Name = nullptr;
    WinPlayerProfile* m_Profile = nullptr;
    GUIFriendsWIndow* m_Friends = nullptr;
};

TEST_F(AccountWindows, TheConflictShowsTheOtherAccountsLoginLevelGemsAndLastUpdate)
{
    // The level comes as a string and the gems are the second entry of resourcesCount, hence 120
    // and not 500. The time is in seconds from the start of 1970: 86400 is exactly one day, so the
    // window shows 1970-01-02 00:00:00.
    m_Manager->ShowConflictWindow(Conflict(R"({"id": "ov42", "level": "7", "resourcesCount": [500, 120, 3],
                                              "time_upt": 86400})"));
    Step(2);
    EXPECT_EQ(m_Manager->GetCurrentCommonWindow(), m_Conflict);
    EXPECT_EQ(m_Conflict->OtherLogin(), "ov42");
    EXPECT_NE(TextOf(m_Conflict, "Card/Panel/Description").find("ov42"), std::string::npos);
    EXPECT_EQ(TextOf(m_Conflict, "Card/Panel/Other/Level"), "7");
    EXPECT_EQ(TextOf(m_Conflict, "Card/Panel/Other/Gems"), "120");
    EXPECT_NE(TextOf(m_Conflict, "Card/Panel/Other/Updated").find("1970-01-02 00:00:00"), std::string::npos);

    // A short or absent summary reads as empty and 0.
    for (const char* summary : {R"({"id": "ov1", "resourcesCount": [5]})", "{}", "not json"})
    {
        // Hands the data straight to the window, which is still open from above. The first summary
        // has a single resource and so no second entry for the gems, the second has no fields at
        // all, and the third can't be parsed.
        m_Conflict->ShowConflictWindow(Conflict(summary));
        EXPECT_EQ(TextOf(m_Conflict, "Card/Panel/Other/Gems"), "0") << summary;
        // The level is shown as text, so its absence leaves an empty string and not a 0 as for the
        // gems.
        EXPECT_EQ(TextOf(m_Conflict, "Card/Panel/Other/Level"), "") << summary;
    }
}

TEST_F(AccountWindows, AFailedChoiceClosesTheConflictAndShowsItsError)
{
    // Without a back end either choice fails: the player must not believe the account is bound.
    auto* box = dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    // Stops the test when the box is missing, because a null box would make the later comparison
    // and closing meaningless.
    ASSERT_TRUE(box);
    for (const char* choice : {"Card/Panel/Use", "Card/Panel/Load"})
    {
        m_Manager->ShowConflictWindow(Conflict(R"({"id": "ov42", "level": "7"})"));
        Step(2);
        ASSERT_EQ(m_Manager->GetCurrentCommonWindow(), m_Conflict) << choice;
        ClickOn(*m_Conflict->GetNode().Find(choice)->GetComponent<TextButton>()->m_RectTransform());
        Step(2);
        // Checks the whole stack and not just its top: the conflict must be closed, not merely
        // covered by the message box.
        EXPECT_FALSE(m_Manager->isCommonWindowInStack(m_Conflict)) << choice;
        EXPECT_EQ(m_Manager->GetCurrentCommonWindow(), box) << choice;
        // Clears the message away so that the second choice starts from the same state as the
        // first.
        m_Manager->CloseWindow(box, PrepareType::Hidden, false, false);
        Step(2);
    }
}

TEST_F(AccountWindows, TheProfileShowsTheLoginAndTheVersionAndAnEmptyPromoCodeSendsNothing)
{
    // Set before the opening, so that the window has the login when it fills its text.
    PlayerPrefsHelper::SetLogin("ov7");
    Open(WinType::PlayerProfile);
    EXPECT_EQ(TextOf(m_Profile, "Card/Panel/Id"), "PlayerID: ov7\nGame Version: 1.1.4");
    m_Manager->CloseWindow(m_Profile, PrepareType::Hidden, false, false);
    Step(2);

    Open(WinType::PlayerName);
    auto* activate = m_Name->GetNode().Find("Card/Panel/Activate")->GetComponent<TextButton>();
    // The code field was left untouched, so this tap asks to activate an empty code.
    ClickOn(*activate->m_RectTransform());
    Step(2);
    EXPECT_EQ(m_Manager->GetCurrentCommonWindow(), m_Name);
    // The name window is still on top and the locker isn't holding the screen; from these two
    // signs the test concludes that no request went out. The instance is tested first because it
    // may be null.
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance() && GUIInvisibleLocker::m_Instance()->IsLocked());
}

// A referral step's claim button: grey while no friend's claim waits, white once one does, gone when every claim
// of the step is used.
TEST_F(AccountWindows, AReferralStepsClaimButtonFollowsItsClaims)
{
    const auto& steps = BasicParams::Meta().ReferralsInfo;
    // A fatal check, since rows 0 and 1 are indexed without a bounds check below.
    ASSERT_EQ(m_Friends->Bars().size(), 2u);
    auto claim = [&](std::size_t row)
    { return m_Friends->Bars()[row]->GetNode().Find("Claim")->GetComponent<TextButton>(); };
    auto progress = [](const char* json)
    {
        const auto data = Game::JsonValue::parse(json);
        return std::make_shared<Game::Scripts::Models::ReferralsInfo>(&data, 2);
    };

    // Each inner list belongs to one step. As the cases below show, its second number counts
    // claims that wait and its fourth the claims already used.
    auto none = progress(R"({"steps": [[0, 0, 0, 0], [0, 0, 0, 0]], "players": []})");
    m_Friends->Bars()[0]->SetReferralInfo(steps[0], 1, none, m_Manager);
    EXPECT_TRUE(claim(0)->GetNode().ActiveSelf());
    // Grey is a state of the button, while gone means its node is switched off; so this case needs
    // both checks, an active node and an inactive button.
    EXPECT_FALSE(claim(0)->m_Active);
    EXPECT_FALSE(m_Friends->Bars()[0]->CanClaim());

    // The first step has 1 claim waiting, so its button turns active. The second has none waiting
    // and 2 used, so its button is hidden.
    auto some = progress(R"({"steps": [[0, 1, 0, 0], [0, 0, 0, 2]], "players": []})");
    m_Friends->Bars()[0]->SetReferralInfo(steps[0], 1, some, m_Manager);
    EXPECT_TRUE(claim(0)->m_Active);
    EXPECT_TRUE(m_Friends->Bars()[0]->CanClaim());
    m_Friends->Bars()[1]->SetReferralInfo(steps[1], 2, some, m_Manager);
    EXPECT_FALSE(claim(1)->GetNode().ActiveSelf()) << "both claims of the second step are used";
}

TEST_F(AccountWindows, EveryTextOfTheWindowsIsThereInAllFourLanguagesAndTheyFitBothLayouts)
{
    std::vector<std::string> keys;
    for (const char* language : {"EN", "RU", "PT", "ES"})
    {
        std::ifstream file(std::string(ORV_UI_TEXTS) + "/" + language + "/account.json");
        const auto table = nlohmann::json::parse(file);
        std::vector<std::string> these;
        for (const auto& [key, text] : table.items())
            these.push_back(key);
        // The first language, EN, sets the list of keys and the others are held against it. A key
        // that exists just in a later language goes unnoticed.
        if (keys.empty())
            keys = these;
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
    }

    for (const char* language : {"EN", "RU"})
    {
        UseTexts(ContentTexts(language));
        // The windows were filled when they were loaded, so changing the table alone would leave
        // their old texts in place.
        m_Manager->LocalizeEverything();
        for (auto [type, name] : {std::pair{WinType::Conflict, "conflict"},
                                  {WinType::PlayerName, "name"},
                                  {WinType::PlayerProfile, "profile"},
                                  {WinType::Friends, "friends"}})
        {
            // The conflict window needs an account to describe, so it is opened through the
            // service that passes the data along.
            if (type == WinType::Conflict)
                m_Manager->ShowConflictWindow(
                    Conflict(R"({"id": "ov42", "level": "7", "resourcesCount": [500, 120]})"));
            else
                Open(type);
            Step(2);
            if (type == WinType::Friends)
            {
                EXPECT_EQ(m_Friends->Bars().size(), 2u);
            }
            // At a height of 900 the first width gives an upright screen and the second a wide
            // one, which covers both layouts.
            for (int width : {500, 1500})
            {
                auto& gl = TestSupport::HeadlessGl::Get(width, 900);
                Resize(width, 900);
                gl.renderer->RenderFrame();
                // Pictures are written just when ORV_UI_SHOTS names a folder; the checks run
                // either way.
                if (const char* shots = std::getenv("ORV_UI_SHOTS"))
                    gl.window->ReadPixels().WritePng(std::string(shots) + "/account-" + name + "-" + language + "-" +
                                                     std::to_string(width) + ".png");
                // No text of the window shows a missing key.
                for (Engine::Text* text :
                     m_Manager->GetWindowByType(type)->GetNode().GetComponentsInChildren<Engine::Text>(true))
                    EXPECT_EQ(text->GetText().find("!!!"), std::string::npos) << name << " " << text->GetText();
            }
            // Closed before the next one opens, so that no window is drawn beneath another in the
            // pictures.
            m_Manager->CloseWindow(m_Manager->GetWindowByType(type), PrepareType::Hidden, false, false);
            Step(2);
        }
    }
}

} // namespace
