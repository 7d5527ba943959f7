/*
 * Converts an asset address to and from its JSON form, and to a short text for logs. FromJson and
 * ToJson must use the same keys, since the field names differ from them: m_VerticalOffset is
 * "offset" and m_LifeTime is "duration".
 */
#include "foundation/assets/AssetPathInfo.h"

#include <nlohmann/json.hpp>

namespace
{

template <class T>
T Read(const nlohmann::ordered_json& json, const char* key, T fallback)
{
    const auto it = json.find(key);
    if (it == json.end())
        return fallback;
    // Any JSON number is accepted, so a scale written as the integer 2 reads as 2.0, while the
    // string "2" gives the fallback.
    if constexpr (std::is_same_v<T, std::string>)
        return it->is_string() ? it->get<std::string>() : fallback;
    else
        return it->is_number() ? it->get<T>() : fallback;
}

} // namespace

std::string AssetPathInfo::MyToString() const
{
    return "{\"folder\": " + m_Folder + ", \"name\": " + m_Name + "}";
}

AssetPathInfo AssetPathInfo::FromJson(const nlohmann::ordered_json& json)
{
    AssetPathInfo info;
    if (!json.is_object())
        return info;
    info.m_Folder = Read<std::string>(json, "folder", {});
    info.m_Name = Read<std::string>(json, "name", {});
    info.m_Scale = Read<float>(json, "scale", 1.0f);
    info.m_VerticalOffset = Read<float>(json, "offset", 0.0f);
    info.m_LifeTime = Read<float>(json, "duration", 0.0f);
    return info;
}

nlohmann::ordered_json AssetPathInfo::ToJson() const
{
    return {{"folder", m_Folder},
            {"name", m_Name},
            {"scale", m_Scale},
            {"offset", m_VerticalOffset},
            {"duration", m_LifeTime}};
}
