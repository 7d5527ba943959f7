/*
 * Tests the static text lookup on small tables made in the test, without a loader. Prepare
 * installs a table, builds the ready-made texts such as action flags and stages, and then tells
 * the host. OnListLoaded and OnLanguageChanged are called directly, in place of the bus. Table,
 * host and ready-made texts are static state, so the fixture resets them before and after each
 * test.
 */
#include "gamedata/localization/LocalizeHelper.h"

#include "GameDataFixture.h"
#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/localization/ILocalizeHost.h"

namespace GameDataTest
{
namespace
{
using Game::LocalizeHelper;
using Game::LocalTable;

/// Records what the localisation asks of the layers above.
class FakeHost : public Game::ILocalizeHost
{
public:
    // One common log for the three calls, so that their order can be checked as well.
    std::vector<std::string> m_Calls;

    void LocalizeBanners(std::string_view code) override { m_Calls.push_back("banners " + std::string(code)); }
    void LocalizeEverything() override { m_Calls.push_back("windows"); }
    // Records the text as it stands during the call, which shows whether the new table is already
    // in use.
    void LocalizeBattleLabels() override { m_Calls.push_back("labels " + LocalizeHelper::GetLocalizedActionFlag(1)); }
};

std::shared_ptr<const LocalTable> Table(LocalTable table)
{
    return std::make_shared<const LocalTable>(std::move(table));
}

// Some keys are left out on purpose, such as those for quests and spells, to show how a missing
// key looks. Values with {0} are patterns filled in by the helper.
const LocalTable ENGLISH = {{"hello", "Hello"},
                            {"Stage", "Stage"},
                            {"Normal", "Normal"},
                            {"Hard", "Hard"},
                            {"Hell", "Hell"},
                            {"hour_short", "h"},
                            {"min_short", "m"},
                            {"sec_short", "s"},
                            {"af_Critical", "Critical!"},
                            {"Rune_Vampire", "Vampire"},
                            {"Element", "{0} element"},
                            {"Fire", "Fire"},
                            {"KeeperOf", "Keeper of {0}"},
                            {"Goblin", "Goblin"},
                            {"er_NotEnoughGems", "No gems"},
                            {"Element_d", "{0}:{1}"},
                            {"Elem_Magic", "Magic"},
                            {"Attack", "Attack"}};

class LocalizeHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalizeHelper::Reset();
        m_Prefs.Open(m_Scratch.Path() / "prefs.json");
        // The stored language is needed both for the code passed to the banners and for
        // OnLanguageChanged.
        Game::Utils::PlayerPrefsHelper::Init(m_Prefs, nullptr);
    }
    void TearDown() override { LocalizeHelper::Reset(); }

    // Declared before the preferences, so the folder outlives the object that has its file open.
    ScratchFolder m_Scratch;
    Engine::Preferences m_Prefs;
};

TEST_F(LocalizeHelperTest, LooksUpKeysAndShowsWhatIsMissing)
{
    // With no table there is one fixed sentence; with a table, a missing key comes back as itself
    // behind "!!!".
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "No Localization File Found");
    EXPECT_EQ(LocalizeHelper::GetLocalizedActionFlag(1), "No Localization File Found");
    EXPECT_FALSE(LocalizeHelper::HasKey("hello"));

    LocalizeHelper::Prepare(Table(ENGLISH));
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "Hello");
    EXPECT_EQ(LocalizeHelper::LocalizeString("Hello"), "!!!Hello"); // keys are case-sensitive
    EXPECT_TRUE(LocalizeHelper::HasKey("hello"));
    EXPECT_EQ(LocalizeHelper::GetElementName("Fire"), "Fire element");
    // The pattern "{0}:{1}" has no space, so the space after the colon comes with the second
    // value. For Elem_Magic that value is empty and nothing follows the colon.
    EXPECT_EQ(LocalizeHelper::GetElementDescription("Fire"), "Fire: Fire");
    EXPECT_EQ(LocalizeHelper::GetElementDescription("Elem_Magic"), "Magic:");
    EXPECT_EQ(LocalizeHelper::LocalizeKeeperName("Goblin"), "Keeper of Goblin");
    EXPECT_EQ(LocalizeHelper::LocalizeError("NotEnoughGems"), "No gems");
    // The missing-key mark shows the full key that was built: "qs_" before the name and the suffix
    // after it.
    EXPECT_EQ(LocalizeHelper::GetLocalizedTask("KillMonsters", "_x"), "!!!qs_KillMonsters_x");
    EXPECT_EQ(LocalizeHelper::LocalizeSpellDesc("Bite"), "!!!spd_Bite");
    EXPECT_EQ(LocalizeHelper::GetLanguageName(SystemLanguage::Russian), "!!!LangName_RU");
    // The stat name is first mapped to a table key, here "Attack"; a name without a mapping gives
    // "ERROR" and not the "!!!" form.
    EXPECT_EQ(LocalizeHelper::GetRuneStatLocalization("ATKPercent"), "Attack");
    EXPECT_EQ(LocalizeHelper::GetRuneStatLocalization("Nonsense"), "ERROR");
    // The table has no "Epic", yet no "!!!" appears: a quality without a text is shown by its own
    // name.
    EXPECT_EQ(LocalizeHelper::GetQualityLocalization("Epic"), "Epic");
    // German has no code of its own here and falls back to English.
    EXPECT_EQ(LocalizeHelper::GetLanguageShort(SystemLanguage::German), "EN");
}

TEST_F(LocalizeHelperTest, ReadyMadeTextsFollowTheTable)
{
    LocalizeHelper::Prepare(Table(ENGLISH));
    EXPECT_EQ(LocalizeHelper::GetLocalizedActionFlag(1), "Critical!");
    EXPECT_EQ(LocalizeHelper::GetRuneNameLocalization(7), "Vampire");
    // Stage 0 reads as stage 1.
    EXPECT_EQ(LocalizeHelper::GetLocalizedStage(0), LocalizeHelper::GetLocalizedStage(1));
    EXPECT_EQ(LocalizeHelper::GetLocalizedStage(1), "Stage 1");
    EXPECT_EQ(LocalizeHelper::GetLocalizedStage(11), "Stage 11");
    // With a difficulty, 15 is shown as 10, while the plain form above leaves 11 as it is.
    // Difficulty 2 reads as Hard and 0 as Normal.
    EXPECT_EQ(LocalizeHelper::GetLocalizedStageWithDifficulty(15, 2), "Stage 10 (Hard)");
    EXPECT_EQ(LocalizeHelper::GetLocalizedStageWithDifficulty(3, 0), "Stage 3 (Normal)");

    LogCapture log;
    // An index outside the ready-made texts gives an empty string and logs the index as an error.
    EXPECT_EQ(LocalizeHelper::GetLocalizedActionFlag(13), "");
    EXPECT_EQ(LocalizeHelper::GetRuneNameLocalization(-1), "");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "13"));

    // A second table must replace the ready-made texts too, or the labels would stay in the old
    // language.
    LocalizeHelper::Prepare(Table({{"af_Critical", "Крит!"}, {"Stage", "Этап"}}));
    EXPECT_EQ(LocalizeHelper::GetLocalizedActionFlag(1), "Крит!");
    EXPECT_EQ(LocalizeHelper::GetLocalizedStage(2), "Этап 2");
}

TEST_F(LocalizeHelperTest, TimesAsWritten)
{
    LocalizeHelper::Prepare(Table(ENGLISH));
    // With the flag set, seconds are never shown, so less than a minute needs its own form. 125
    // seconds are 2 minutes and 5 seconds, and the 5 is dropped.
    EXPECT_EQ(LocalizeHelper::GetTimeWithLetters(59, true), "<1m");
    EXPECT_EQ(LocalizeHelper::GetTimeWithLetters(125, true), "2m");
    EXPECT_EQ(LocalizeHelper::GetTimeWithLetters(125, false), "2m 5s");
    // 3725 seconds are 1 h, 2 min and 5 s; once there are hours, the seconds are left out.
    EXPECT_EQ(LocalizeHelper::GetTimeWithLetters(3725, false), "1h 2m");
    EXPECT_EQ(LocalizeHelper::GetTime(3725), "01:02");
    // Hours neither wrap at 24 nor stop at two digits.
    EXPECT_EQ(LocalizeHelper::GetTime(100 * 3600), "100:00");
    EXPECT_EQ(LocalizeHelper::GetFormatedTime(9), "09");
}

TEST_F(LocalizeHelperTest, InstallingTellsBannersWindowsAndLabels)
{
    FakeHost host;
    // Set before Prepare, because the banners get the stored language's code, whatever language
    // the table is in.
    Game::Utils::PlayerPrefsHelper::SetLanguage(SystemLanguage::Russian);
    LocalizeHelper::SetHost(&host);
    LocalizeHelper::Prepare(Table(ENGLISH));
    // The first table: no window rewrite; the labels get the new texts.
    EXPECT_EQ(host.m_Calls, (std::vector<std::string>{"banners RU", "labels Critical!"}));

    host.m_Calls.clear();
    // From the second table on, the windows are rewritten too, after the banners and before the
    // labels.
    LocalizeHelper::OnListLoaded(ListType::Local, ListObject::Of(Table({{"af_Critical", "Крит!"}})));
    EXPECT_EQ(host.m_Calls, (std::vector<std::string>{"banners RU", "windows", "labels Крит!"}));

    host.m_Calls.clear();
    // The object holds a valid table, so it is the list type alone that makes the helper ignore
    // it.
    LocalizeHelper::OnListLoaded(ListType::Shop, ListObject::Of(Table(ENGLISH)));
    EXPECT_TRUE(host.m_Calls.empty());
    LocalizeHelper::OnLanguageChanged(SystemLanguage::Spanish);
    EXPECT_EQ(Game::Utils::PlayerPrefsHelper::GetLanguage(), SystemLanguage::Spanish);

    // An unreadable table announced as none means no table.
    LocalizeHelper::OnListLoaded(ListType::Local, ListObject());
    EXPECT_EQ(LocalizeHelper::LocalizeString("hello"), "No Localization File Found");
}

} // namespace
} // namespace GameDataTest
