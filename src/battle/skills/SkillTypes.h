#pragma once

// The vocabulary of skills, at namespace scope and aliased in AttackLogic.

#include <span>
#include <string_view>

/// A skill's role in its species' skill set.
enum class AttackType : int
{
    AutoAttack = 0,
    SuperAttack = 1,
    Passive = 2,
    Leader = 3,
    Count = 4,
};
inline constexpr std::string_view ATTACK_TYPE_NAMES[] = {"AutoAttack", "SuperAttack", "Passive", "Leader", "Count"};
constexpr std::span<const std::string_view> EnumNames(AttackType)
{
    return ATTACK_TYPE_NAMES;
}
inline constexpr int ATTACK_TYPE_COUNT = 4;

/// Which side and state a skill picks its targets from.
enum class TargetType : int
{
    Enemy = 0,
    Friend = 1,
    DeadFriend = 2,
    FriendNotMe = 3,
    FriendBoss = 4,
};
inline constexpr std::string_view TARGET_TYPE_NAMES[] = {"Enemy", "Friend", "DeadFriend", "FriendNotMe", "FriendBoss"};
constexpr std::span<const std::string_view> EnumNames(TargetType)
{
    return TARGET_TYPE_NAMES;
}

enum class TargetFilter : int
{
    None = 0,
    Lower = 1,
    Equal = 2,
    Higher = 3,
};
inline constexpr std::string_view TARGET_FILTER_NAMES[] = {"None", "Lower", "Equal", "Higher"};
constexpr std::span<const std::string_view> EnumNames(TargetFilter)
{
    return TARGET_FILTER_NAMES;
}

/// Where an action applies.
enum class Destination : int
{
    OneMonster = 0,
    MyTeam = 1,
    TargetTeam = 2,
    Self = 3,
    OneMonsterAndSelf = 4,
    SelfModel = 5,
    ChildTransform = 6,
};
inline constexpr std::string_view DESTINATION_NAMES[] = {"OneMonster",        "MyTeam",    "TargetTeam",    "Self",
                                                         "OneMonsterAndSelf", "SelfModel", "ChildTransform"};
constexpr std::span<const std::string_view> EnumNames(Destination)
{
    return DESTINATION_NAMES;
}
