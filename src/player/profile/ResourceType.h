#pragma once

#include "foundation/util/EnumHelper.h"

#include <span>
#include <string_view>

/// The profile's resource kinds. Kinds below Count are stored; USD and EventPoint name amounts that other parts
/// show or count, never held by the profile. Aliased as PlayerInfo::ResourceType.
enum class ResourceType : int
{
    Magic = 0,
    Gems = 1,
    Energy = 2,
    Experience = 3,
    Elem_Fire = 4,
    Elem_Water = 5,
    Elem_Earth = 6,
    Elem_Air = 7,
    Elem_Dark = 8,
    Elem_Light = 9,
    Elem_Magic = 10,
    CommonScroll = 11,
    MagicScroll = 12,
    EpicScroll = 13,
    FireScroll = 14,
    WaterScroll = 15,
    AirScroll = 16,
    EarthScroll = 17,
    DarkAndLightScroll = 18,
    LightScroll = 19,
    DarkScroll = 20,
    ArenaEnergy = 21,
    ArenaPoints = 22,
    ArenaRating = 23,
    /// Marks a profile that the plausibility guard caught; such a profile can no longer spend.
    Test = 24,
    Count = 25,
    USD = 26,
    EventPoint = 27,
};

inline constexpr std::string_view RESOURCE_TYPE_NAMES[] = {
    "Magic",       "Gems",         "Energy",      "Experience",         "Elem_Fire",
    "Elem_Water",  "Elem_Earth",   "Elem_Air",    "Elem_Dark",          "Elem_Light",
    "Elem_Magic",  "CommonScroll", "MagicScroll", "EpicScroll",         "FireScroll",
    "WaterScroll", "AirScroll",    "EarthScroll", "DarkAndLightScroll", "LightScroll",
    "DarkScroll",  "ArenaEnergy",  "ArenaPoints", "ArenaRating",        "Test",
    "Count",       "USD",          "EventPoint"};

constexpr std::span<const std::string_view> EnumNames(ResourceType)
{
    return RESOURCE_TYPE_NAMES;
}

/// The number of stored kinds.
inline constexpr int RESOURCE_KINDS = static_cast<int>(ResourceType::Count);
