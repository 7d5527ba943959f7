#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// The address of one asset in a bundle group, with the placement an instance gets. Lists write it under
/// "assetInfo" as {"folder", "name", "scale", "offset", "duration"}.
struct AssetPathInfo
{
    /// The bundle group, e.g. "Effects" or "World/Common".
    std::string m_Folder;
    /// The asset inside the group; empty for a request that only loads the group.
    std::string m_Name;
    float m_Scale = 1.0f;
    /// Local height along the up axis.
    float m_VerticalOffset = 0.0f;
    /// Seconds after which a self-returning instance gives itself back; 0 for none.
    float m_LifeTime = 0.0f;

    AssetPathInfo() = default;
    AssetPathInfo(std::string folder, std::string name) : m_Folder(std::move(folder)), m_Name(std::move(name)) {}

    /// {"folder": F, "name": N} with the values unquoted, for logs.
    std::string MyToString() const;
    /// Reads the list form; missing keys keep their defaults and a value of the wrong type counts as missing.
    static AssetPathInfo FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;
};
