/*
 * Reads, writes and queries the version numbers of the lists and compares dotted client versions.
 * FromJson and ToJson use the same shape, so a table read from the server can be written to the
 * cache and read again, and an absent "general" block stays absent. A list without an entry counts
 * as version 0, which makes any positive version newer. A JSON value of the wrong type throws,
 * while a malformed part of a version text is only logged and counts as 0.
 */
#include "gamedata/loader/Versions.h"

#include "engine/core/Log.h"
#include "gamedata/converters/SplitText.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace Game::Network
{

namespace
{
constexpr const char* LISTS = "Lists";
constexpr const char* LOCALS = "Locals";
constexpr const char* GENERAL = "general";
constexpr const char* PLATFORM = "Android";
constexpr const char* PLATFORM_MIN = "minAndroid";
constexpr const char* NO_VERSION = "0.0.0";

// A missing key and a null both give an empty table. Any other wrong type throws, so a damaged
// list is refused as a whole instead of losing single entries: 3 is accepted, 3.0 and "3" are not.
std::map<std::string, int> ReadIntTable(const JsonValue& value, const char* key)
{
    std::map<std::string, int> table;
    const auto it = value.find(key);
    if (it == value.end() || it->is_null())
        return table;
    if (!it->is_object())
        throw std::runtime_error(std::string("versions: \"") + key + "\" is no object");
    for (const auto& [name, version] : it->items())
    {
        if (!version.is_number_integer())
            throw std::runtime_error(std::string("versions: ") + key + "." + name + " is no whole number");
        table[name] = version.get<int>();
    }
    return table;
}

long long ReadPart(std::string_view part, std::string_view whole)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first foreign character, so the test of the end pointer is what
    // makes "4b" read as 0 and not as 4. A number too large for long long also ends here.
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
    {
        Engine::Log::Error("CompareVersions: the part \"{}\" of version \"{}\" is no number; read as 0", part, whole);
        return 0;
    }
    return value;
}
} // namespace

Versions Versions::FromJson(const JsonValue& value)
{
    if (!value.is_object())
        throw std::runtime_error("the versions list is no JSON object");
    Versions versions;
    versions.m_Lists = ReadIntTable(value, LISTS);
    versions.m_Locals = ReadIntTable(value, LOCALS);
    const auto general = value.find(GENERAL);
    if (general != value.end() && !general->is_null())
    {
        if (!general->is_object())
            throw std::runtime_error("versions: \"general\" is no object");
        std::map<std::string, std::string> table;
        for (const auto& [name, text] : general->items())
        {
            if (!text.is_string())
                throw std::runtime_error("versions: general." + name + " is no text");
            table[name] = text.get<std::string>();
        }
        versions.m_General = std::move(table);
    }
    return versions;
}

JsonValue Versions::ToJson() const
{
    JsonValue out = JsonValue::object();
    // Creates the key even for an empty table; the loop alone would leave it out of the file.
    out[LISTS] = JsonValue::object();
    for (const auto& [name, version] : m_Lists)
        out[LISTS][name] = version;
    out[LOCALS] = JsonValue::object();
    for (const auto& [code, version] : m_Locals)
        out[LOCALS][code] = version;
    if (m_General)
    {
        out[GENERAL] = JsonValue::object();
        for (const auto& [name, text] : *m_General)
            out[GENERAL][name] = text;
    }
    return out;
}

int Versions::GetListVersion(ListType type, std::string_view localCode) const
{
    const auto& table = type == ListType::Local ? m_Locals : m_Lists;
    // The key is built as a std::string because these maps, with their default ordering, cannot be
    // searched by string_view.
    const auto it = table.find(std::string(type == ListType::Local ? localCode : ListTypeName(type)));
    return it == table.end() ? 0 : it->second;
}

void Versions::SetListVersion(ListType type, std::string_view localCode, int version)
{
    if (type == ListType::Local)
        m_Locals[std::string(localCode)] = version;
    else
        m_Lists[std::string(ListTypeName(type))] = version;
}

std::string Versions::GetPlatformVersion() const
{
    if (!m_General)
        return NO_VERSION;
    const auto it = m_General->find(PLATFORM);
    return it == m_General->end() ? NO_VERSION : it->second;
}

std::string Versions::GetPlatformMinVersion() const
{
    if (!m_General)
        return NO_VERSION;
    const auto it = m_General->find(PLATFORM_MIN);
    return it == m_General->end() ? NO_VERSION : it->second;
}

int Versions::CompareVersions(std::string_view vv1, std::string_view vv2)
{
    if (vv1 == vv2)
        return 0;
    const auto a = Utils::Json::Converters::SplitText(vv1, '.');
    const auto b = Utils::Json::Converters::SplitText(vv2, '.');
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        // Parts are compared as numbers, not as text: for "1.1.10" and "1.1.4" the first two are
        // equal and 10 against 4 gives 1, where a text comparison would put "1.1.10" first.
        const long long x = ReadPart(a[i], vv1);
        const long long y = ReadPart(b[i], vv2);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return a.size() > b.size() ? 1 : -1;
}

} // namespace Game::Network
