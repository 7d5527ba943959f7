/*
 * Opens the settings window from its layout, clicks its buttons, sliders and toggles, and checks
 * what reaches the stored preferences, the event bus and the host. SettingsHost replaces the game
 * and records the requests made to it, so a test can count them. Preferences outlive a window and
 * a fixture, so they are cleared before and after each test. Several tests close and reopen the
 * window to show that its content is read afresh from what was stored.
 */
#include "engine/system/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "support/LogCapture.h"
#include "ui/ContentTexts.h"
#include "ui/WindowScene.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/settings/ISettingsHost.h"
#include "ui/settings/WinElements.h"
#include "ui/settings/WinFAQ.h"
#include "ui/settings/WinLanguage.h"
#include "ui/settings/WinSettings.h"

#include <gtest/gtest.h>

// The settings window and the three it opens, from the game's layouts, driven by real taps.

using namespace RUI;
using Game::Utils::PlayerPrefsHelper;

namespace
{

/// The game as the settings window sees it: whether a fight runs, and what was asked of it.
class SettingsHost : public ISettingsHost
{
public:
    // Read through CanGiveUp; a test changes it to start or end the fight.
    bool m_Fighting = false;
    int m_GiveUps = 0;
    int m_LogsSent = 0;
    // Empty means that there is no privacy page to open.
    std::string m_Privacy;
    std::vector<std::string> m_Opened;
    std::vector<std::string> m_Analytics;

    bool CanGiveUp() const override { return m_Fighting; }
    void GiveUp() override { ++m_GiveUps; }
    void ResetProfile() override {}
    void Quit() override {}
    void SendLogs() override { ++m_LogsSent; }
    void SendAnalyticsEvent(const std::string& name) override { m_Analytics.push_back(name); }
    std::string PrivacyPolicyAddress() const override { return m_Privacy; }
    void OpenAddress(const std::string& address) override { m_Opened.push_back(address); }
};

class SettingsWindow : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        // Cleared before the windows are made, so no volume, language or login from an earlier
        // test reaches them.
        Engine::Preferences::Main().DeleteAll();
        UseTexts(ContentTexts("EN"));
        // In place before the windows are added, and withdrawn in TearDown because m_Settings dies
        // with the fixture.
        ISettingsHost::SetCurrent(&m_Settings);
        m_Window = AddContentWindow<WinSettings>(WinType::Settings, "ui/windows/Settings.xml");
        m_Language = AddContentWindow<WinLanguage>(WinType::Language, "ui/windows/Language.xml");
        m_FAQ = AddContentWindow<WinFAQ>(WinType::WinFAQ, "ui/windows/FAQ.xml");
        m_Elements = AddContentWindow<WinElements>(WinType::WinElements, "ui/windows/Elements.xml");
        Start();
    }
    void TearDown() override
    {
        ISettingsHost::SetCurrent(nullptr);
        Engine::Preferences::Main().DeleteAll();
        WindowScene::TearDown();
    }

    void Open()
    {
        // The window is found by its type here, so this also covers the registration made in
        // SetUp.
        m_Manager->OpenWindow(WinType::Settings, PrepareType::VisAndLocked, false, false, nullptr);
        Step(2);
    }
    void Tap(const char* field)
    {
        TextButton* button = m_Window->Button(field);
        // Ends only this helper. The misspelt or missing field is named in the message, and the
        // test itself runs on.
        ASSERT_NE(button, nullptr) << field;
        ClickOn(*button->m_RectTransform());
        Step(2);
    }
    /// A press on a slider's track at a fraction of its length.
    void PressSlider(GUIProgressBar& bar, float fraction)
    {
        auto* track = bar.GetNode().Find("Track")->GetComponent<Engine::RectTransform>();
        glm::vec3 corners[4];
        track->GetWorldCorners(corners);
        // The corners run from the lower left by way of the upper left to the upper right. A track
        // from x = 100 to x = 300 pressed at 0.25 is hit at 150, halfway up its height.
        ClickPixel({corners[0].x + fraction * (corners[2].x - corners[0].x), (corners[0].y + corners[1].y) * 0.5f});
    }
    WinMessageAndQuestion* Box() const
    {
        return dynamic_cast<WinMessageAndQuestion*>(m_Manager->GetWindowByType(WinType::WinMessageAndQuestion));
    }
    GUIWindow* Top() const { return m_Manager->GetCurrentCommonWindow(); }
    std::string SendLogsCaption() const { return m_Window->Button("m_SendLogsBtn")->m_Header->GetText(); }

    SettingsHost m_Settings;
    WinSettings* m_Window = nullptr;
    WinLanguage* m_Language = nullptr;
    WinFAQ* m_FAQ = nullptr;
    WinElements* m_Elements = nullptr;
};

TEST_F(SettingsWindow, ShowsTheVersionAndHidesWhatNoPlayerCanUse)
{
    Open();
    // No login is stored yet, so the space after \"PlayerID: \" stays empty.
    EXPECT_EQ(m_Window->VersionText()->GetText(), "PlayerID: \nGame Version: 1.1.4");
    for (const char* hidden : {"m_BtnPromocode", "m_SaveBtn", "m_GiveUpBtn"})
        EXPECT_FALSE(m_Window->Button(hidden)->GetNode().ActiveInHierarchy()) << hidden;
    for (const char* shown : {"m_LanguageBtn", "m_FAQBtn", "m_ShowElements", "m_SendLogsBtn", "m_PrivacyPolicy"})
        EXPECT_TRUE(m_Window->Button(shown)->GetNode().ActiveInHierarchy()) << shown;

    PlayerPrefsHelper::SetLogin("player-7");
    // The login is changed while the window is open, and the text is checked after the next
    // opening.
    m_Window->CloseWindow();
    Step(2);
    Open();
    EXPECT_EQ(m_Window->VersionText()->GetText(), "PlayerID: player-7\nGame Version: 1.1.4");
}

TEST_F(SettingsWindow, GiveUpShowsOnlyDuringAFightAndDecliningKeepsItRunning)
{
    // Set before the window opens, as the button's visibility is decided at that point.
    m_Settings.m_Fighting = true;
    Open();
    TextButton* giveUp = m_Window->Button("m_GiveUpBtn");
    ASSERT_TRUE(giveUp->GetNode().ActiveInHierarchy());

    Tap("m_GiveUpBtn");
    ASSERT_EQ(Top(), Box());
    // The box's buttons are found by their path in the layout, so renaming a node there breaks
    // this line.
    ClickOn(*Box()->GetNode().Find("Card/Panel/Buttons/No")->GetComponent<Engine::RectTransform>());
    Step(2);
    EXPECT_EQ(m_Settings.m_GiveUps, 0);
    // After No the player is back in the settings with the fight untouched; after Yes, further
    // down, the settings close as well.
    EXPECT_EQ(Top(), m_Window);

    Tap("m_GiveUpBtn");
    ClickOn(*Box()->GetNode().Find("Card/Panel/Buttons/Yes")->GetComponent<Engine::RectTransform>());
    Step(2);
    EXPECT_EQ(m_Settings.m_GiveUps, 1);
    EXPECT_FALSE(m_Window->isCanvasVisible());

    // The fight ends while the window is open: the button goes at the change of mode.
    Open();
    m_Settings.m_Fighting = false;
    // The announcement alone must hide the button: no frame is stepped and the window is not
    // reopened.
    m_Host.m_Bus.OnGameModeChange(GameMode::WaitingForActionsFromPlayer);
    EXPECT_FALSE(giveUp->GetNode().ActiveInHierarchy());
}

TEST_F(SettingsWindow, SendLogsSendsOnceInTenSecondsAndCountsDownOnlyWhileOpen)
{
    LogCapture log;
    Open();
    Tap("m_SendLogsBtn");
    // Falls into the waiting time started by the first tap, so neither the host nor the log may
    // see a second sending.
    Tap("m_SendLogsBtn");
    EXPECT_EQ(m_Settings.m_LogsSent, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SEND Logs"), 1);
    EXPECT_EQ(SendLogsCaption(), "Wait: 10");

    m_Window->CloseWindow();
    Step(2);
    // Twice as long as the wait would last at 30 frames a second. More than 9 seconds must still
    // be left, which shows that a closed window does not count down.
    Step(600);
    const float left = m_Window->SendLogsCooldown();
    EXPECT_GT(left, 9.0f);

    Open();
    // Enough frames with the window open to use up the rest of the ten seconds, after which the
    // caption returns and a tap sends again.
    Step(330);
    EXPECT_EQ(SendLogsCaption(), "Send Logs");
    Tap("m_SendLogsBtn");
    EXPECT_EQ(m_Settings.m_LogsSent, 2);
}

TEST_F(SettingsWindow, VolumesAndSwitchesAreStoredAtOnceAndShownAgain)
{
    Open();
    PressSlider(*m_Window->MusicVolume(), 0.25f);
    // The press lands on a whole pixel, so the value is compared with a small tolerance. Nothing
    // is confirmed or closed first: the volume has to be stored by the press itself.
    EXPECT_NEAR(PlayerPrefsHelper::GetMusicVolume(), 0.25f, 0.02f);
    EXPECT_EQ(m_Window->MusicVolume()->m_AllTexts[2]->GetText(), "25%");
    PressSlider(*m_Window->SoundsVolume(), 0.5f);
    EXPECT_NEAR(PlayerPrefsHelper::GetSoundsVolume(), 0.5f, 0.02f);

    // The present values are read first and their opposites expected, so the test does not depend
    // on the defaults.
    const bool camera = PlayerPrefsHelper::GetAnimations();
    const bool quality = PlayerPrefsHelper::GetHighQuality();
    ClickOn(*m_Window->CameraToggle()->GetNode().GetComponent<Engine::RectTransform>());
    ClickOn(*m_Window->HQToggle()->GetNode().GetComponent<Engine::RectTransform>());
    EXPECT_EQ(PlayerPrefsHelper::GetAnimations(), !camera);
    EXPECT_EQ(PlayerPrefsHelper::GetHighQuality(), !quality);

    m_Window->CloseWindow();
    Step(2);
    Open();
    // After the reopening the widgets must show the stored values, here the slider's own position
    // and not just its text.
    EXPECT_NEAR(m_Window->MusicVolume()->m_Slider->Value(), 0.25f, 0.02f);
    EXPECT_EQ(m_Window->CameraToggle()->IsOn(), !camera);
    EXPECT_EQ(m_Window->HQToggle()->IsOn(), !quality);
}

TEST_F(SettingsWindow, ThePrivacyPageOpensOnlyWithItsAddressSet)
{
    Open();
    // Without an address the tap is ignored; an empty address must not reach the host.
    Tap("m_PrivacyPolicy");
    EXPECT_TRUE(m_Settings.m_Opened.empty());
    m_Settings.m_Privacy = "http://privacy.example";
    Tap("m_PrivacyPolicy");
    // The address is set without a closing slash and opened with one.
    EXPECT_EQ(m_Settings.m_Opened, std::vector<std::string>{"http://privacy.example/"});
}

TEST_F(SettingsWindow, TheTutorialIsExplainedNotReplayed)
{
    Open();
    Tap("m_TutorialBtn");
    ClickOn(*Box()->GetNode().Find("Card/Panel/Buttons/Yes")->GetComponent<Engine::RectTransform>());
    Step(2);
    EXPECT_EQ(m_Settings.m_Analytics, std::vector<std::string>{"TutorialRequested"});
    // A box is on top again after Yes. It explains, and the request goes no further than the
    // analytics event.
    EXPECT_EQ(Top(), Box());
}

TEST_F(SettingsWindow, TheLanguageRowsFollowTheStoredLanguageAndAChoiceIsAnnounced)
{
    // Stored before the opening, so Spanish is the language in use, and its row is the one without
    // a select button.
    PlayerPrefsHelper::SetLanguage(SystemLanguage::Spanish);
    Open();
    Tap("m_LanguageBtn");
    ASSERT_EQ(Top(), m_Language);
    EXPECT_FALSE(m_Window->isCanvasVisible());
    const std::vector<GUILanguageBar*>& rows = m_Language->Rows();
    ASSERT_EQ(rows.size(), 4u);
    const SystemLanguage order[] = {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Portuguese,
                                    SystemLanguage::Spanish};
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i]->Language(), order[i]);
        EXPECT_EQ(rows[i]->SelectButton()->GetNode().ActiveInHierarchy(), order[i] != SystemLanguage::Spanish);
        EXPECT_EQ(rows[i]->Background()->Color(), GUIColors::QuestRowColor(static_cast<int>(i)));
    }
    EXPECT_EQ(rows[1]->LanguageLabel()->GetText(), "Русский");

    std::vector<SystemLanguage> announced;
    // Listens on the same bus as the windows and collects every announcement, so a choice
    // announced twice would fail as well.
    m_Host.m_Bus.AddLanguageChangedListener(this,
                                            [&](Engine::Component*, SystemLanguage l) { announced.push_back(l); });
    ClickOn(*rows[1]->SelectButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(announced, std::vector<SystemLanguage>{SystemLanguage::Russian});
    // The settings window, hidden below, comes back.
    EXPECT_EQ(Top(), m_Window);
    EXPECT_TRUE(m_Window->isCanvasVisible());

    // The rows come from the pool again at the next opening, and still answer.
    Tap("m_LanguageBtn");
    // Row 2 is Portuguese in the order checked above. A row that came back without its handler
    // would leave Russian as the last announcement.
    ClickOn(*m_Language->Rows()[2]->SelectButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(announced.back(), SystemLanguage::Portuguese);
}

TEST_F(SettingsWindow, TheHelpListsEveryEffectOnceAndTheElementsPageReplacesTheSettings)
{
    Open();
    Tap("m_FAQBtn");
    ASSERT_EQ(Top(), m_FAQ);
    ASSERT_EQ(m_FAQ->RowCount(), 32u);
    // Kept to compare with the second opening, where tiles added on top of the old ones would
    // raise the number.
    const std::size_t tiles = m_FAQ->Tiles().size();
    EXPECT_EQ(tiles, 32u);
    // The order of the rows is part of the check: the increase of an effect stands directly before
    // its decrease, and IgnoreArmor closes the list.
    EXPECT_EQ(WinFAQ::MakeRows()[5].m_Icon, "Attack_Inc");
    EXPECT_EQ(WinFAQ::MakeRows()[6].m_Icon, "Attack_Dec");
    EXPECT_EQ(WinFAQ::MakeRows().back().m_Icon, "IgnoreArmor");
    EXPECT_FALSE(m_FAQ->Tiles()[0]->Amount()->GetText().empty());
    ClickOn(*m_FAQ->ExitButton()->m_RectTransform());
    Step(2);
    EXPECT_EQ(Top(), m_Window);

    Tap("m_FAQBtn");
    EXPECT_EQ(m_FAQ->Tiles().size(), tiles);
    ClickOn(*m_FAQ->ExitButton()->m_RectTransform());
    Step(2);

    Tap("m_ShowElements");
    EXPECT_EQ(Top(), m_Elements);
    // The help page returned to the settings when it was closed. The elements page takes their
    // place instead, so they must not be waiting in the stack.
    EXPECT_FALSE(m_Manager->isCommonWindowInStack(m_Window));
}

} // namespace
