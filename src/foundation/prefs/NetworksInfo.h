#pragma once

#include "foundation/types/SocialNetwork.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Game::Main
{

/// The device's record of which outside networks are connected to the account. A network missing from the
/// record is not connected; entries are never removed, disconnecting sets the state back to None.
class NetworksInfo
{
public:
    struct NetworkInfo
    {
        enum class NetworkStatus : int
        {
            None = 0,
            Connected = 1,
        };
        NetworkStatus NetworkState = NetworkStatus::None;
    };

    NetworksInfo() = default;
    /// Reads data when it is not empty; an unreadable record is logged and read as empty.
    explicit NetworksInfo(std::string_view data);

    /// Replaces the record with the one in data: {"networks": {"0": {"state": "Connected"}, ...}}. Entries
    /// whose number or state does not read are skipped with a log line.
    void Init(std::string_view data);
    bool IsSocialConnected(SocialNetwork nw) const;
    void SetSocialConnected(SocialNetwork nw, bool connected);
    std::string Serialize() const;

private:
    std::map<int, NetworkInfo> m_Networks;
};

inline constexpr std::string_view NETWORK_STATUS_NAMES[] = {"None", "Connected"};
constexpr std::span<const std::string_view> EnumNames(NetworksInfo::NetworkInfo::NetworkStatus)
{
    return NETWORK_STATUS_NAMES;
}

} // namespace Game::Main
