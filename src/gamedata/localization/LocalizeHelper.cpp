/*
 * Looks up texts in the current language table and keeps hit outcomes, stage titles, rune sets and
 * time units ready-made in static storage. Prepare installs a table, rebuilds the ready-made texts
 * and only then tells the host to redraw, so the host finds the new language. Once an event
 * manager is bound, a new Local list comes in through OnListLoaded and takes the same way. All
 * state is static and unlocked, so calls must not overlap between threads.
 */
#include "gamedata/localization/LocalizeHelper.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/localization/ILocalizeHost.h"

#include <algorithm>

namespace Game
{

// These members have to stay above READY_MADE_AT_START: its initialiser calls Reset, which writes
// into them, and dynamic initialisation within one source file follows the order of definition.
std::shared_ptr<const LocalTable> LocalizeHelper::s_Locals;
ILocalizeHost* LocalizeHelper::s_Host = nullptr;
// Not owned. It is set while the listeners are registered, and Reset calls it to remove them, so
// it must still exist then.
Game::Main::EventManager* LocalizeHelper::s_EventManager = nullptr;
std::string LocalizeHelper::s_HourShort;
std::string LocalizeHelper::s_MinShort;
std::string LocalizeHelper::s_SecShort;
std::array<std::string, LocalizeHelper::FLAG_COUNT> LocalizeHelper::s_LocalizedFlags;
std::array<std::string, LocalizeHelper::STAGE_COUNT> LocalizeHelper::s_StageLocals;
std::array<std::array<std::string, LocalizeHelper::STAGE_COUNT>, LocalizeHelper::DIFFICULTY_COUNT>
    LocalizeHelper::s_StageDifficultyLocals;
std::array<std::string, LocalizeHelper::RUNE_TYPE_COUNT> LocalizeHelper::s_RunesLocalization;

namespace
{
// The names of the battle's hit outcomes 0..12, of the rune sets 0..10 and of the difficulties Normal..Hell; the
// texts' keys are built from them.
constexpr std::array<const char*, LocalizeHelper::FLAG_COUNT> ACTION_FLAG_NAMES = {
    "Absorb",       "Critical",          "Crushing",          "Glancing",
    "Resist",       "IncreaseAttackBar", "DecreaseAttackBar", "Immune",
    "Invulnerable", "Reflect",           "Unkillable",        "Unhealable",
    "Missed"};
constexpr std::array<const char*, LocalizeHelper::RUNE_TYPE_COUNT> RUNE_TYPE_NAMES = {
    "None",       "Endurance", "CriticalHit", "Protection", "Power", "Accuracy",
    "Resistance", "Vampire",   "Stun",        "Vengeance",  "Speed"};
constexpr std::array<const char*, LocalizeHelper::DIFFICULTY_COUNT> DIFFICULTY_NAMES = {"Normal", "Hard", "Hell"};

struct RuneStat
{
    std::string_view rune;
    const char* characteristic;
};
// Flat and percent variants share one text: HPPlus and HPPercent both lead to Hitpoints.
constexpr RuneStat RUNE_STATS[] = {
    {"HPPlus", "Hitpoints"},
    {"HPPercent", "Hitpoints"},
    {"ATKPlus", "Attack"},
    {"ATKPercent", "Attack"},
    {"DEFPlus", "Defense"},
    {"DEFPercent", "Defense"},
    {"SPDPlus", "Speed"},
    {"CritRatePercent", "CriticalRating"},
    {"CritDmgPercent", "CriticalDamage"},
    {"EffectRESPercent", "EffectResistance"},
    {"EffectACCPercent", "EffectAccuracy"},
};

constexpr const char* STAGE = "Stage";
const std::string EMPTY;

std::string StageTitle(int number)
{
    return LocalizeHelper::LocalizeString(STAGE) + " " + std::to_string(number);
}

// Before the first table the ready-made texts read as every lookup does.
const bool READY_MADE_AT_START = (LocalizeHelper::Reset(), true);
} // namespace

// The pointer is not owned, and setting it redraws nothing. A host set after Prepare hears of the
// texts only at the next Prepare.
void LocalizeHelper::SetHost(ILocalizeHost* host)
{
    s_Host = host;
}

// Drops the listeners, the table and the host, then rebuilds so that the ready-made texts do not
// keep the old language. It also runs during static initialisation, when s_EventManager is still
// null.
void LocalizeHelper::Reset()
{
    if (s_EventManager)
    {
        s_EventManager->RemoveLanguageChangedListener(&s_Locals);
        s_EventManager->RemoveListLoadedListener(&s_Locals);
        s_EventManager = nullptr;
    }
    s_Locals.reset();
    s_Host = nullptr;
    RebuildReadyMade();
}

void LocalizeHelper::Prepare(Game::Main::EventManager* ev, std::shared_ptr<const LocalTable> locals)
{
    // Binds only once, so repeated calls do not register the listeners twice; a different manager
    // is ignored until Reset.
    if (ev && !s_EventManager)
    {
        s_EventManager = ev;
        // The address of s_Locals serves only as the listeners' identity. Reset passes the same
        // address to remove them, and it stays the same whatever table is installed.
        ev->AddLanguageChangedListener(&s_Locals,
                                       [](Engine::Component*, SystemLanguage lng) { OnLanguageChanged(lng); });
        ev->AddListLoadedListener(&s_Locals, [](Network::ListType type, const std::any& obj)
                                  { OnListLoaded(type, Network::ListObject(obj)); });
    }
    // Must be read before s_Locals is overwritten. The first table reaches only banners and battle
    // labels; a later one also makes the windows rewrite their texts.
    const bool replacement = s_Locals != nullptr;
    s_Locals = std::move(locals);
    RebuildReadyMade();
    if (!s_Host)
        return;
    // The banners' language comes from the preferences and not from the table, so the new choice
    // has to be stored before its table is installed.
    s_Host->LocalizeBanners(GameLanguageCode(Utils::PlayerPrefsHelper::GetLanguage()));
    if (replacement)
        s_Host->LocalizeEverything();
    s_Host->LocalizeBattleLabels();
}

void LocalizeHelper::OnListLoaded(Network::ListType type, const Network::ListObject& obj)
{
    if (type == Network::ListType::Local)
        Prepare(obj.As<LocalTable>());
}

// Only stores the choice. The texts change later, when the new table arrives through OnListLoaded.
void LocalizeHelper::OnLanguageChanged(SystemLanguage lng)
{
    Utils::PlayerPrefsHelper::SetLanguage(lng);
}

// Reads through LocalizeString, so s_Locals must already hold the new table, or be empty, when
// this is called.
void LocalizeHelper::RebuildReadyMade()
{
    s_HourShort = LocalizeString(HourShort);
    s_MinShort = LocalizeString(MinShort);
    s_SecShort = LocalizeString(SecShort);
    for (int f = 0; f < FLAG_COUNT; ++f)
        s_LocalizedFlags[static_cast<std::size_t>(f)] =
            LocalizeString(std::string("af_") + ACTION_FLAG_NAMES[static_cast<std::size_t>(f)]);
    // Has to run before the difficulty loop, which extends these titles: with the texts "Stage"
    // and "Hard", stage 3 becomes "Stage 3 (Hard)".
    for (int i = 0; i < STAGE_COUNT; ++i)
        s_StageLocals[static_cast<std::size_t>(i)] = StageTitle(i + 1);
    for (int d = 0; d < DIFFICULTY_COUNT; ++d)
    {
        const std::string difficulty = LocalizeString(DIFFICULTY_NAMES[static_cast<std::size_t>(d)]);
        for (int i = 0; i < STAGE_COUNT; ++i)
            s_StageDifficultyLocals[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)] =
                s_StageLocals[static_cast<std::size_t>(i)] + " (" + difficulty + ")";
    }
    for (int t = 0; t < RUNE_TYPE_COUNT; ++t)
        s_RunesLocalization[static_cast<std::size_t>(t)] =
            LocalizeString(std::string("Rune_") + RUNE_TYPE_NAMES[static_cast<std::size_t>(t)]);
}

// Returns a copy, so a text stays valid after Prepare swaps the table. A missing key "Foo" gives
// "!!!Foo", which shows the gap on screen.
std::string LocalizeHelper::LocalizeString(std::string_view key)
{
    if (!s_Locals)
        return NO_TABLE;
    const auto it = s_Locals->find(std::string(key));
    if (it == s_Locals->end())
        return "!!!" + std::string(key);
    return it->second;
}

// The way to tell a missing text from a real one, as LocalizeString returns a string in either
// case.
bool LocalizeHelper::HasKey(std::string_view key)
{
    return s_Locals && s_Locals->count(std::string(key)) > 0;
}

std::string LocalizeHelper::GetLanguageName(SystemLanguage language)
{
    return LocalizeString("LangName_" + GetLanguageShort(language));
}

std::string LocalizeHelper::GetLanguageThanks(SystemLanguage language)
{
    return LocalizeString("LangThanks_" + GetLanguageShort(language));
}

std::string LocalizeHelper::LocalizeResourcesDescription(std::string_view resourceName)
{
    return LocalizeString(std::string(resourceName) + "_d");
}

std::string LocalizeHelper::GetElementName(std::string_view resourceName)
{
    return FormatText(LocalizeString("Element"), {LocalizeEnum(resourceName)});
}

std::string LocalizeHelper::GetElementDescription(std::string_view resourceName)
{
    const std::string name = LocalizeEnum(resourceName);
    // The second argument brings its own leading space, so for Elem_Magic the space disappears
    // together with the name.
    return FormatText(LocalizeString("Element_d"), {name, resourceName == "Elem_Magic" ? std::string() : " " + name});
}

std::string LocalizeHelper::LocalizeKeeperName(std::string_view name)
{
    return FormatText(LocalizeString("KeeperOf"), {LocalizeString(name)});
}

std::string LocalizeHelper::LocalizeError(std::string_view errorName)
{
    return LocalizeString("er_" + std::string(errorName));
}

// Type and suffix are joined without a separator, so the suffix must bring its own: "Kill" and
// "_d" give "qs_Kill_d".
std::string LocalizeHelper::GetLocalizedTask(std::string_view taskTypeName, std::string_view suffix)
{
    return LocalizeString("qs_" + std::string(taskTypeName) + std::string(suffix));
}

std::string LocalizeHelper::GetLocalizedNotification(std::string_view notificationName)
{
    return LocalizeString("notif_" + std::string(notificationName));
}

std::string LocalizeHelper::LocalizeSpellName(std::string_view name)
{
    return LocalizeString("sp_" + std::string(name));
}

std::string LocalizeHelper::LocalizeSpellDesc(std::string_view name)
{
    return LocalizeString("spd_" + std::string(name));
}

std::string LocalizeHelper::GetRuneStatLocalization(std::string_view runeCharacteristicName)
{
    for (const auto& stat : RUNE_STATS)
        if (stat.rune == runeCharacteristicName)
            return LocalizeCharacteristics(stat.characteristic);
    // An unknown name gives this fixed text, with neither a table lookup nor a log entry.
    return "ERROR";
}

// The reference points into an array that RebuildReadyMade rewrites in place: held across a
// language change it shows the new text, but a string_view or c_str taken from it may dangle.
const std::string& LocalizeHelper::GetRuneNameLocalization(int runeType)
{
    if (runeType < 0 || runeType >= RUNE_TYPE_COUNT)
    {
        Engine::Log::Error("GetRuneNameLocalization: no rune set {}", runeType);
        return EMPTY;
    }
    return s_RunesLocalization[static_cast<std::size_t>(runeType)];
}

const std::string& LocalizeHelper::GetLocalizedActionFlag(int flag)
{
    // Valid outcomes are 0 to 12. For others a static string is returned, so the reference stays
    // valid.
    if (flag < 0 || flag >= FLAG_COUNT)
    {
        Engine::Log::Error("GetLocalizedActionFlag: no label for the hit outcome {}", flag);
        return EMPTY;
    }
    return s_LocalizedFlags[static_cast<std::size_t>(flag)];
}

// Returns by value because a title above STAGE_COUNT is built on the spot and has no storage to
// refer to. Zero and negative numbers read as stage 1.
std::string LocalizeHelper::GetLocalizedStage(int stageNum)
{
    if (stageNum > STAGE_COUNT)
        return StageTitle(stageNum);
    return s_StageLocals[static_cast<std::size_t>(std::max(stageNum, 1) - 1)];
}

const std::string& LocalizeHelper::GetLocalizedStageWithDifficulty(int stageNum, int difficulty)
{
    // Both numbers count from 1, so difficulty 2 is index 1, Hard. Clamping keeps the returned
    // reference inside the array; a stage above STAGE_COUNT therefore shows the last title, unlike
    // in GetLocalizedStage.
    const int d = std::clamp(difficulty, 1, DIFFICULTY_COUNT) - 1;
    const int n = std::clamp(stageNum, 1, STAGE_COUNT) - 1;
    return s_StageDifficultyLocals[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)];
}

// Pads to two digits but never cuts: 7 gives "07" and 100 stays "100". Meant for values from 0 up,
// as a minus sign would end up behind the zero.
std::string LocalizeHelper::GetFormatedTime(int time)
{
    return time > 9 ? std::to_string(time) : "0" + std::to_string(time);
}

std::string LocalizeHelper::GetTime(int hours, int minutes)
{
    return FormatText("{0}:{1}", {GetFormatedTime(hours), GetFormatedTime(minutes)});
}

// Takes seconds and drops the rest below a minute: 7384 is 2 hours and 184 seconds, which gives
// "02:03". Hours do not wrap at 24.
std::string LocalizeHelper::GetTime(int time)
{
    return GetTime(time / 3600, time % 3600 / 60);
}

std::string LocalizeHelper::GetTimeWithLetters(int time, bool noSec)
{
    if (time >= 3600)
        return FormatText("{0}{2} {1}{3}", {time / 3600, time % 3600 / 60, s_HourShort, s_MinShort});
    if (noSec)
    {
        // Keeps a short remaining time from reading as zero minutes: 45 gives "<1m".
        if (time < 60)
            return FormatText("<1{0}", {s_MinShort});
        return FormatText("{0}{1}", {time / 60, s_MinShort});
    }
    return FormatText("{0}{2} {1}{3}", {time / 60, time % 60, s_MinShort, s_SecShort});
}

} // namespace Game
