#pragma once

#include <span>
#include <string_view>

/// The outside networks an account can be bound to, sent to the back-end by name. The profile's list parameters
/// alias it as BasicParams::SocialNetwork.
enum class SocialNetwork : int
{
    email = 0,
    facebook = 1,
    twitter = 2,
    discord = 3,
    youtube = 4,
    twitch = 5,
    mixer = 6,
    vk = 7,
    instagram = 8,
    forum = 9,
    gpg = 10,
    gamecenter_ios = 11,
    steam = 12,
    count = 13,
};

inline constexpr std::string_view SOCIAL_NETWORK_NAMES[] = {
    "email", "facebook",  "twitter", "discord", "youtube",        "twitch", "mixer",
    "vk",    "instagram", "forum",   "gpg",     "gamecenter_ios", "steam",  "count",
};
constexpr std::span<const std::string_view> EnumNames(SocialNetwork)
{
    return SOCIAL_NETWORK_NAMES;
}
