/*
 * Gathers the keys under which fixed interface captions are looked up, so that a screen can name a
 * constant instead of spelling the key. The members are compile-time pointers to string literals,
 * which live for the whole program and convert directly to the string_view that
 * LocalizeHelper::LocalizeString takes. The caption is what that call returns; the literals here
 * are only keys.
 */
#pragma once

namespace Game::Utils::Strings
{

/// Localisation keys of the fixed UI captions.
struct UIConstants
{
    // The literal is what reaches the lookup, not the member's name. Renaming a member therefore
    // changes no caption, while editing its literal asks for a different key.
    static constexpr const char* Max = "Max";
    static constexpr const char* Ok = "Ok";
    static constexpr const char* Go = "Go";
    static constexpr const char* Yes = "Yes";
    static constexpr const char* No = "No";
    static constexpr const char* Level = "Level";
    // The key is "Lvl" and does not follow the member's name, so search the language data for the
    // literal.
    static constexpr const char* LevelShort = "Lvl";
    static constexpr const char* Experience = "Experience";
    // A separate key beside Experience, so the short and the long caption can be worded
    // independently.
    static constexpr const char* Exp = "Exp";
    static constexpr const char* Type = "Type";
    static constexpr const char* Scrolls = "Scrolls";
    // This key and the next contain a space, unlike joined ones such as NewLevel; the space is
    // part of the key.
    static constexpr const char* ActiveAbilities = "Active Abilities";
    static constexpr const char* PassiveAbilities = "Passive Abilities";
    static constexpr const char* Battle = "Battle";
    static constexpr const char* Arena = "Arena";
    static constexpr const char* Leaders = "Leaders";
    static constexpr const char* Play = "Play";
    static constexpr const char* Reward = "Reward";
    static constexpr const char* NewLevel = "NewLevel";
    static constexpr const char* MaxLevel = "MaxLevel";
    static constexpr const char* Planet = "Planet";
    static constexpr const char* Replay = "Replay";
    static constexpr const char* Next = "Next";
    static constexpr const char* Back = "Back";
    static constexpr const char* QuestCompleted = "QuestCompleted";
    static constexpr const char* Congratulations = "Congratulations";
    static constexpr const char* NewLevelMsg = "NewLevelMsg";
    static constexpr const char* Stage = "Stage";
    // The key itself is in capitals, as is SKIP below.
    static constexpr const char* BOSS = "BOSS";
    static constexpr const char* Retry = "Retry";
    static constexpr const char* Language = "Language";
    static constexpr const char* Reset = "Reset";
    static constexpr const char* Quit = "Quit";
    static constexpr const char* GiveUp = "GiveUp";
    static constexpr const char* SKIP = "SKIP";
    static constexpr const char* Elements = "Elements";
    static constexpr const char* Sell = "Sell";
    static constexpr const char* Take = "Take";
    static constexpr const char* TakeOff = "TakeOff";
    static constexpr const char* Engrave = "Engrave";
    static constexpr const char* PowerUp = "PowerUp";
    static constexpr const char* Runes = "Runes";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Music = "Music";
    static constexpr const char* Sounds = "Sounds";
    static constexpr const char* Close = "Close";
    static constexpr const char* Buy = "Buy";
    // Day and Days are two whole keys and the caller picks between them; the plural choice made by
    // FormatText works inside a single text instead.
    static constexpr const char* Day = "Day";
    static constexpr const char* Days = "Days";
    static constexpr const char* Reveal_Desc = "Reveal_Desc";
    static constexpr const char* KeeperOf = "KeeperOf";
    static constexpr const char* Locked = "Locked";
    static constexpr const char* TimeLeft = "TimeLeft";
    static constexpr const char* Time = "Time";
    static constexpr const char* CompletePrevStory = "CompletePrevStory";
    static constexpr const char* CompletePrevLevel = "CompletePrevLevel";
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";
    static constexpr const char* AutoPlay = "AutoPlay";
    static constexpr const char* EveryDay = "EveryDay";
    static constexpr const char* RuneUpgrade = "RuneUpgrade";
    static constexpr const char* MaxRuneLevel = "MaxRuneLevel";
    static constexpr const char* Price = "Price";
    static constexpr const char* UpgradeFailed = "UpgradeFailed";
    static constexpr const char* UpgradeSuccess = "UpgradeSuccess";
    static constexpr const char* Connect = "Connect";
    static constexpr const char* Disconnect = "Disconnect";
    static constexpr const char* Welcome = "Welcome";
    static constexpr const char* MonSlotsExpand = "MonSlotsExpand";
    // The one key here that begins with a lower-case letter, although its member does not.
    static constexpr const char* Promocode = "promocode";
};

} // namespace Game::Utils::Strings
