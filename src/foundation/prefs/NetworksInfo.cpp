/*
 * Converts the connected-networks JSON text to a map from network number to state, and back.
 * Lookups and updates use the integer value of the SocialNetwork enum as the key, so renumbering
 * that enum would change the meaning of stored records.
 */
#include "foundation/prefs/NetworksInfo.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Game::Main
{

namespace
{

using Status = NetworksInfo::NetworkInfo::NetworkStatus;

// Accepts the text only when all of it is a number: "3" reads as 3, while "3a" stops before the
// end and an empty text gives an error code.
bool ReadNumber(const std::string& text, int& number)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    return ec == std::errc() && ptr == end;
}

} // namespace

NetworksInfo::NetworksInfo(std::string_view data)
{
    if (!data.empty())
        Init(data);
}

void NetworksInfo::Init(std::string_view data)
{
    // Cleared before parsing, so a failed read leaves an empty record and not the previous one.
    m_Networks.clear();
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
    const auto root = nlohmann::ordered_json::parse(data, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Engine::Log::Error("The connected-networks record does not read; it counts as empty");
        return;
    }
    const auto networks = root.find("networks");
    if (networks == root.end() || !networks->is_object())
        return;
    for (const auto& [key, entry] : networks->items())
    {
        int number = 0;
        if (!ReadNumber(key, number) || !entry.is_object())
        {
            Engine::Log::Error("Skipped the connected-networks entry \"{}\"", key);
            continue;
        }
        NetworkInfo info;
        const auto state = entry.find("state");
        // An entry with a missing or non-text state is still kept, with the default None.
        if (state != entry.end() && state->is_string())
            info.NetworkState = Utils::EnumHelper::ParseEnum<Status>(state->get<std::string>());
        // Keys "1" and "01" both read as 1, and the later one in the text wins.
        m_Networks[number] = info;
    }
}

bool NetworksInfo::IsSocialConnected(SocialNetwork nw) const
{
    const auto it = m_Networks.find(static_cast<int>(nw));
    return it != m_Networks.end() && it->second.NetworkState == Status::Connected;
}

void NetworksInfo::SetSocialConnected(SocialNetwork nw, bool connected)
{
    // The index operator creates a missing entry, so disconnecting an unknown network also adds
    // it, as None.
    m_Networks[static_cast<int>(nw)].NetworkState = connected ? Status::Connected : Status::None;
}

std::string NetworksInfo::Serialize() const
{
    nlohmann::ordered_json networks = nlohmann::ordered_json::object();
    for (const auto& [number, info] : m_Networks)
        networks[std::to_string(number)] = {{"state", Utils::ToStringCached(info.NetworkState)}};
    return nlohmann::ordered_json{{"networks", networks}}.dump();
}

} // namespace Game::Main
