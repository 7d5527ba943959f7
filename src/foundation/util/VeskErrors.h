#pragma once

#include <span>
#include <string>
#include <string_view>

/// The result code of player actions and back-end calls; NoError (0) is success. The message shown for a code is
/// the text of the key "er_" + its name.
enum class VeskErrors : int
{
    NoError = 0,
    NotEnoughResources = 1,
    NotEnoughMagic = 2,
    NotEnoughScrolls = 3,
    NotEnoughGems = 4,
    NotEnoughEnergy = 5,
    NotEnoughSlotsForHeroes = 6,
    NoSuchMonster = 7,
    WrongMonster = 8,
    WrongGradeOfMonster = 9,
    MonsterCantBeEvolved = 10,
    MonsterIsAlreadyAtMaxLevel = 11,
    TheSameMonster = 12,
    NotEnoughMonsters = 13,
    TooManyMonsters = 14,
    NotEnoughStones = 15,
    MonsterIsAlreadyAwakened = 16,
    NoSuchLevel = 17,
    CantLaunchLevelInThisMode = 18,
    NotEnoughExperience = 19,
    WrongResourceType = 20,
    CantUseActviveMonster = 21,
    RunesStorageIsFull = 22,
    ChanceCheckFailed = 23,
    MaxRuneLevel = 24,
    NoRuneInThisSlot = 25,
    ThisRuneIsNotActive = 26,
    AlreadyHasRuneInThisSlot = 27,
    NoSuchRune = 28,
    BadSlotForActivation = 29,
    MonsterIsAlreadyActive = 30,
    CantActivateMonsterNow = 31,
    YourStorageIsFull = 32,
    CantRemoveAllMonsters = 33,
    WrongCredentials = 34,
    UnknownError = 35,
    ConnectionError = 36,
    NotRegistered = 37,
    DuplicateRecord = 38,
    NameLength = 39,
    InvalidEmail = 40,
    InvalidArgument = 41,
    AlreadyClaimed = 42,
    NotEnoughPoints = 43,
    ServerError = 44,
    NoTakeOffRunePrice = 45,
    AlreadyRedeemed = 46,
    CodeExpired = 47,
    InvalidCode = 48,
    TheSameName = 49,
    EventsAreNotAvailable = 50,
    PurchasesLimitReached = 51,
    BoundToAnotherAcc = 52,
    WrongAccount = 53,
    AlreadyBound = 54,
    NotEnoughArenaEnergy = 55,
    ServerAccHasHigherVersion = 56,
    CantGetToken = 57,
    CantLogin = 58,
};

inline constexpr std::string_view VESK_ERRORS_NAMES[] = {
    "NoError",
    "NotEnoughResources",
    "NotEnoughMagic",
    "NotEnoughScrolls",
    "NotEnoughGems",
    "NotEnoughEnergy",
    "NotEnoughSlotsForHeroes",
    "NoSuchMonster",
    "WrongMonster",
    "WrongGradeOfMonster",
    "MonsterCantBeEvolved",
    "MonsterIsAlreadyAtMaxLevel",
    "TheSameMonster",
    "NotEnoughMonsters",
    "TooManyMonsters",
    "NotEnoughStones",
    "MonsterIsAlreadyAwakened",
    "NoSuchLevel",
    "CantLaunchLevelInThisMode",
    "NotEnoughExperience",
    "WrongResourceType",
    "CantUseActviveMonster",
    "RunesStorageIsFull",
    "ChanceCheckFailed",
    "MaxRuneLevel",
    "NoRuneInThisSlot",
    "ThisRuneIsNotActive",
    "AlreadyHasRuneInThisSlot",
    "NoSuchRune",
    "BadSlotForActivation",
    "MonsterIsAlreadyActive",
    "CantActivateMonsterNow",
    "YourStorageIsFull",
    "CantRemoveAllMonsters",
    "WrongCredentials",
    "UnknownError",
    "ConnectionError",
    "NotRegistered",
    "DuplicateRecord",
    "NameLength",
    "InvalidEmail",
    "InvalidArgument",
    "AlreadyClaimed",
    "NotEnoughPoints",
    "ServerError",
    "NoTakeOffRunePrice",
    "AlreadyRedeemed",
    "CodeExpired",
    "InvalidCode",
    "TheSameName",
    "EventsAreNotAvailable",
    "PurchasesLimitReached",
    "BoundToAnotherAcc",
    "WrongAccount",
    "AlreadyBound",
    "NotEnoughArenaEnergy",
    "ServerAccHasHigherVersion",
    "CantGetToken",
    "CantLogin",
};
constexpr std::span<const std::string_view> EnumNames(VeskErrors)
{
    return VESK_ERRORS_NAMES;
}

namespace Game::Utils
{

constexpr bool IsOk(VeskErrors code)
{
    return code == VeskErrors::NoError;
}

/// The text key of a code's message: "er_" followed by the code's name letter for letter.
std::string ErrorKey(VeskErrors code);

/// A code read from outside (a reply, a save): values that are no member become UnknownError.
VeskErrors ErrorFromInt(int value);

} // namespace Game::Utils
