#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Network
{

/// The versions list: the version of every content list and language table, and the newest and oldest client
/// versions the server accepts.
///
///     {"Lists": {"Monsters": 3, ...}, "Locals": {"EN": 2, ...}, "general": {"Android": "1.1.4", "minAndroid":
///     "1.1.0"}}
class Versions
{
public:
    using VersionState = Network::VersionState;

    /// Throws std::runtime_error when the value does not read as a versions list.
    static Versions FromJson(const JsonValue& value);
    JsonValue ToJson() const;

    /// The entry of the list's name, or for Local that of the language code; 0 when there is none.
    int GetListVersion(ListType type, std::string_view localCode) const;
    void SetListVersion(ListType type, std::string_view localCode, int version);
    /// "Android" and "minAndroid" of "general"; "0.0.0" when either is missing.
    std::string GetPlatformVersion() const;
    std::string GetPlatformMinVersion() const;
    /// Takes over the other's "general" block.
    void SetGeneral(const Versions& other) { m_General = other.m_General; }
    /// Takes over the other's "Lists" table.
    void Update(const Versions& other) { m_Lists = other.m_Lists; }

    /// 0 for equal texts; else the first differing common part decides, and when all common parts are equal the
    /// text with more parts is greater (so "1.1" < "1.1.0", and "1.0" vs "1.00" is -1 both ways). A part that is no
    /// whole number is logged and read as 0.
    static int CompareVersions(std::string_view vv1, std::string_view vv2);

private:
    std::map<std::string, int> m_Lists;
    std::map<std::string, int> m_Locals;
    std::optional<std::map<std::string, std::string>> m_General;
};

} // namespace Game::Network
