#pragma once

#include "foundation/types/SystemLanguage.h"
#include "gamedata/loader/ListObject.h"
#include "gamedata/loader/ListType.h"
#include "gamedata/localization/LocalTable.h"
#include "gamedata/localization/TextFormat.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Main
{
class EventManager;
}

namespace Game
{

class ILocalizeHost;

/// The one place where texts shown to the player come from: the current language table, the rules by which keys
/// are built, and ready-made texts that frequent screens show without rebuilding them. Enumerations of higher
/// layers are passed by their cached names (or, for the ready-made tables, their values).
class LocalizeHelper
{
public:
    static constexpr const char* DEFFAULT_LANGUAGE_SHORT = "EN";
    static constexpr const char* HourShort = "hour_short";
    static constexpr const char* MinShort = "min_short";
    static constexpr const char* SecShort = "sec_short";
    static constexpr const char* NO_TABLE = "No Localization File Found";
    static constexpr int FLAG_COUNT = 13;
    static constexpr int STAGE_COUNT = 10;
    static constexpr int DIFFICULTY_COUNT = 3;
    static constexpr int RUNE_TYPE_COUNT = 11;

    /// The layers above; kept for the run. Null in tests that need none.
    static void SetHost(ILocalizeHost* host);
    /// Installs a table (none means no table); the hub calls it on every all-lists announcement. The first call
    /// with a bus keeps it and subscribes to its language-chosen and list-loaded events for the run.
    static void Prepare(Game::Main::EventManager* ev, std::shared_ptr<const LocalTable> locals);
    static void Prepare(std::shared_ptr<const LocalTable> locals) { Prepare(nullptr, std::move(locals)); }
    /// Heard on the list-loaded event: a language table is installed, other lists ignored.
    static void OnListLoaded(Network::ListType type, const Network::ListObject& obj);
    /// Heard on the language-chosen event: stores the preference.
    static void OnLanguageChanged(SystemLanguage lng);
    /// Forgets the table, the host and the bus (tests, and a new run).
    static void Reset();

    static std::string LocalizeString(std::string_view key);
    static bool HasKey(std::string_view key);
    static std::string GetLanguageShort(SystemLanguage language) { return std::string(GameLanguageCode(language)); }

    static std::string GetLanguageName(SystemLanguage language);
    static std::string GetLanguageThanks(SystemLanguage language);
    static std::string GetLocalizedMonsterName(std::string_view monsterName) { return LocalizeString(monsterName); }
    static std::string LocalizeResources(std::string_view resourceName) { return LocalizeString(resourceName); }
    static std::string LocalizeResourcesDescription(std::string_view resourceName);
    /// The text of an enumeration value's cached name (resource kinds, difficulties, quest lists, pages ...).
    static std::string LocalizeEnum(std::string_view valueName) { return LocalizeString(valueName); }
    static std::string GetElementName(std::string_view resourceName);
    static std::string GetElementDescription(std::string_view resourceName);
    static std::string LocalizeKeeperName(std::string_view name);
    static std::string LocalizeError(std::string_view errorName);
    static std::string GetLocalizedTask(std::string_view taskTypeName, std::string_view suffix = {});
    static std::string GetLocalizedNotification(std::string_view notificationName);
    static std::string LocalizeSpellName(std::string_view name);
    static std::string LocalizeSpellDesc(std::string_view name);
    static std::string LocalizeCharacteristics(std::string_view characteristicName)
    {
        return LocalizeString(characteristicName);
    }
    static std::string LocalizeMobType(std::string_view mobTypeName) { return LocalizeString(mobTypeName); }
    /// The characteristic a rune stat ("HPPlus", "CritRatePercent" ...) raises; "ERROR" for another name.
    static std::string GetRuneStatLocalization(std::string_view runeCharacteristicName);
    static std::string GetQualityLocalization(std::string_view qualityName) { return std::string(qualityName); }
    static std::string GetRunePrefixLocalization(std::string_view name) { return std::string(name); }

    /// Ready-made texts. A value outside its table is logged and gives the empty text.
    static const std::string& GetRuneNameLocalization(int runeType);
    static const std::string& GetLocalizedActionFlag(int flag);
    static const std::string& HourShortLocalized() { return s_HourShort; }
    static const std::string& MinShortLocalized() { return s_MinShort; }
    static const std::string& SecShortLocalized() { return s_SecShort; }

    /// Stages 1..10 ready-made (below 1 reads as 1), beyond built on the spot.
    static std::string GetLocalizedStage(int stageNum);
    /// Difficulty values: None 0 (read as Normal), Normal 1, Hard 2, Hell 3; the stage is clamped to 1..10.
    static const std::string& GetLocalizedStageWithDifficulty(int stageNum, int difficulty);

    static std::string GetFormatedTime(int time);
    static std::string GetTime(int hours, int minutes);
    static std::string GetTime(int time);
    static std::string GetTimeWithLetters(int time, bool noSec);

private:
    static void RebuildReadyMade();

    static std::shared_ptr<const LocalTable> s_Locals;
    static ILocalizeHost* s_Host;
    static Game::Main::EventManager* s_EventManager;
    static std::string s_HourShort, s_MinShort, s_SecShort;
    static std::array<std::string, FLAG_COUNT> s_LocalizedFlags;
    static std::array<std::string, STAGE_COUNT> s_StageLocals;
    static std::array<std::array<std::string, STAGE_COUNT>, DIFFICULTY_COUNT> s_StageDifficultyLocals;
    static std::array<std::string, RUNE_TYPE_COUNT> s_RunesLocalization;
};

} // namespace Game
