/*
 * Reads the settings file, one JSON object, into a Settings value. The table KEYS ties each key to
 * the wording of its error message and to a small reader that checks the value and stores it in
 * its field. Parse looks up every member of the file there and throws SettingsError at the first
 * unknown key or refused value, while keys the file leaves out keep the defaults of Settings. Some
 * readers store a value before they refuse it; that does no harm, because Parse then throws and
 * its half-filled Settings is dropped.
 */
#include "app/Settings.h"

#include "engine/io/Files.h"
#include "gamedata/GameDataSettings.h"
#include "services/ServicesSettings.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace App
{

namespace
{

using Json = nlohmann::ordered_json;

/// One key of the file: its name, the JSON type it takes (for the message) and how it is stored.
struct SettingKey
{
    const char* name;
    // Completes the sentence "needs ..." in the message, so it is worded as a noun phrase and has
    // to agree with what the reader accepts.
    const char* type;
    std::function<bool(const Json&, Settings&)> read; ///< false when the value has the wrong type or range
    bool secret = false;                              ///< a refused value is not repeated in the message
};

// Takes only a JSON true or false; 1 or "true" in quotes is refused, not converted.
bool ReadBool(const Json& v, bool& out)
{
    if (!v.is_boolean())
        return false;
    out = v.get<bool>();
    return true;
}

bool ReadString(const Json& v, std::string& out)
{
    if (!v.is_string())
        return false;
    out = v.get<std::string>();
    return true;
}

// An empty text is accepted along with the two schemes, so a host can be left unset on purpose.
bool ReadHost(const Json& v, std::string& out)
{
    if (!ReadString(v, out))
        return false;
    // Only http and https are spoken; anything else would fail later with a less helpful message.
    return out.empty() || out.starts_with("https://") || out.starts_with("http://");
}

// Stricter than ReadHost: an address that is not empty must also pass the rule of
// ServicesSettings.
bool ReadEndpoint(const Json& v, std::string& out)
{
    return ReadString(v, out) && (out.empty() || Game::Network::ServicesSettings::IsAllowedAddress(out));
}

/// Letters, digits, dots and dashes (or an IPv4 address): what the chat connects to and logs in at.
bool IsHostName(const std::string& name)
{
    // An empty name passes, as all_of holds for no characters, and the table's "or empty" relies
    // on that. A colon does not pass, so a port cannot be written behind the name; it has its own
    // key. The cast is needed because isalnum is undefined for negative char values.
    return std::ranges::all_of(name, [](char c)
                               { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-'; });
}

bool ReadHex(const Json& v, std::string& out, const char* name)
{
    if (!ReadString(v, out))
        return false;
    // Called only for its check: the parsed result is dropped and the setting keeps the text. The
    // name lets the message say which key was wrong, and Parse turns the exception into a
    // SettingsError.
    if (!out.empty())
        Game::GameDataSettings::ParseHex(out, name); // throws with its own message
    return true;
}

bool ReadInt(const Json& v, int& out, int min, int max)
{
    // The range, both ends included, is tested as long long before the value is narrowed.
    // Otherwise 4294967297 could wrap to 1 and pass as a port. A number written with a fraction,
    // such as 20.0, is refused as well.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        return false;
    out = v.get<int>();
    return true;
}

// Checks the form of a GUID, groups of 8, 4, 4, 4 and 12 hexadecimal digits in either case. The
// dashes between them fall on the indexes 8, 13, 18 and 23. The length is tested first, so the
// loop covers exactly 36 characters.
bool ReadToken(const Json& v, std::string& out)
{
    if (!ReadString(v, out) || out.size() != 36)
        return false;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? out[i] != '-' : !std::isxdigit(static_cast<unsigned char>(out[i])))
            return false;
    }
    return true;
}

// The exact length rules out an empty text, so a file without such a key must leave the member
// out. The same goes for ReadLeaderboard.
bool ReadDeveloperKey(const Json& v, std::string& out)
{
    return ReadString(v, out) && out.size() == 22 &&
           std::ranges::all_of(out, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool ReadLeaderboard(const Json& v, std::string& out)
{
    return ReadString(v, out) && out.size() == 18 &&
           std::all_of(out.begin(), out.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A new setting needs its field in Settings and one row here; the order of the rows does not
// matter, but each name may appear only once. The std::function members are built at program
// start, so Load and Parse must not be called from the initialiser of a global in another source
// file.
const SettingKey KEYS[] = {
    {"networkReachable", "true or false", [](const Json& v, Settings& s) { return ReadBool(v, s.networkReachable); }},
    {"contentServer", "an http or https address, or empty",
     [](const Json& v, Settings& s) { return ReadHost(v, s.contentServer); }},
    {"gameApi", "an https address (http only to this machine), or empty",
     [](const Json& v, Settings& s) { return ReadEndpoint(v, s.gameApi); }},
    {"gameAuth", "an https address (http only to this machine), or empty",
     [](const Json& v, Settings& s) { return ReadEndpoint(v, s.gameAuth); }},
    {"socialApi", "an https address (http only to this machine), or empty",
     [](const Json& v, Settings& s) { return ReadEndpoint(v, s.socialApi); }},
    {"socialAuth", "an https address (http only to this machine), or empty",
     [](const Json& v, Settings& s) { return ReadEndpoint(v, s.socialAuth); }},
    {"sumCheck", "24 lower-case letters and underscores",
     [](const Json& v, Settings& s)
     { return ReadString(v, s.sumCheck) && Game::Network::ServicesSettings::IsValidSumCheck(s.sumCheck); }},
    {"listKey", "16 hexadecimal digits", [](const Json& v, Settings& s) { return ReadHex(v, s.listKey, "listKey"); }},
    {"listIv", "16 hexadecimal digits", [](const Json& v, Settings& s) { return ReadHex(v, s.listIv, "listIv"); }},
    {"privacyPolicyHost", "an http or https address, or empty",
     [](const Json& v, Settings& s) { return ReadHost(v, s.privacyPolicyHost); }},
    {"forumHost", "an http or https address, or empty",
     [](const Json& v, Settings& s) { return ReadHost(v, s.forumHost); }},
    {"socialWebApp", "an https address (http only to this machine), or empty",
     [](const Json& v, Settings& s) { return ReadEndpoint(v, s.socialWebApp); }},
    {"socialWebGameId", "a non-empty text",
     [](const Json& v, Settings& s) { return ReadString(v, s.socialWebGameId) && !s.socialWebGameId.empty(); }},
    {"certificateFile", "a file name", [](const Json& v, Settings& s) { return ReadString(v, s.certificateFile); }},
    {"chatDomain", "a domain name, or empty",
     [](const Json& v, Settings& s) { return ReadString(v, s.chatDomain) && IsHostName(s.chatDomain); }},
    {"chatHost", "a host name, or empty",
     [](const Json& v, Settings& s) { return ReadString(v, s.chatHost) && IsHostName(s.chatHost); }},
    {"chatPort", "a whole number from 1 to 65535",
     [](const Json& v, Settings& s) { return ReadInt(v, s.chatPort, 1, 65535); }},
    {"chatCertificateFile", "a file name",
     [](const Json& v, Settings& s) { return ReadString(v, s.chatCertificateFile); }},
    {"volume", "a number from 0 to 1",
     [](const Json& v, Settings& s)
     {
         // Any JSON number will do, so 0 and 1 work as well as 0.5. Both ends of the range are
         // allowed.
         if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 1.0)
             return false;
         s.volume = v.get<float>();
         return true;
     }},
    {"logMaxBytes", "a whole number from 4096 up",
     [](const Json& v, Settings& s) { return ReadInt(v, s.logMaxBytes, 4096, 1 << 30); }},
    {"logFiles", "a whole number from 1 to 20",
     [](const Json& v, Settings& s) { return ReadInt(v, s.logFiles, 1, 20); }},
    {"analyticsToken", "a GUID of 36 characters",
     [](const Json& v, Settings& s) { return ReadToken(v, s.analyticsToken); }, true},
    {"java", "true or false",
     [](const Json& v, Settings& s)
     {
         // Read into a local first, so a refused value leaves the field untouched.
         bool on = false;
         if (!ReadBool(v, on))
             return false;
         s.java = on;
         return true;
     }},
    {"javaRuntime", "a file name", [](const Json& v, Settings& s) { return ReadString(v, s.javaRuntime); }},
    {"notifyCommand", "a program name, or empty",
     [](const Json& v, Settings& s) { return ReadString(v, s.notifyCommand); }},
    {"openCommand", "a program name, or empty",
     [](const Json& v, Settings& s) { return ReadString(v, s.openCommand); }},
    {"leaderboardTest1", "18 letters and digits",
     [](const Json& v, Settings& s) { return ReadLeaderboard(v, s.leaderboardTest1); }},
    {"leaderboardHeroes", "18 letters and digits",
     [](const Json& v, Settings& s) { return ReadLeaderboard(v, s.leaderboardHeroes); }},
    {"attributionKey", "22 letters and digits",
     [](const Json& v, Settings& s) { return ReadDeveloperKey(v, s.attributionKey); }, true},
};

} // namespace

Settings Settings::Load(const std::filesystem::path& path)
{
    // A missing file is a normal start with the defaults; a file that exists but cannot be read is
    // an error, so that a user's settings are not silently ignored.
    if (!Engine::Files::Exists(path))
        return Settings{};
    std::string error;
    auto text = Engine::Files::Read(path, &error);
    if (!text)
        throw SettingsError(fmt::format("The settings file {} cannot be read: {}", path.string(), error));
    return Parse(*text, path.string());
}

// The source is used only in messages, so text that comes from no file can be parsed too.
Settings Settings::Parse(const std::string& text, const std::string& source)
{
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw SettingsError(fmt::format("The settings file {} is not a JSON object.", source));
    Settings settings;
    // The ordered JSON type keeps the members as the file lists them, so the error reported is the
    // first one in the file.
    for (const auto& [name, value] : doc.items())
    {
        const SettingKey* key = nullptr;
        for (const SettingKey& k : KEYS)
            if (name == k.name)
                key = &k;
        // Refused instead of skipped: a misspelled key would otherwise leave its setting at the
        // default without a word.
        if (!key)
            throw SettingsError(fmt::format("The settings file {} has an unknown key \"{}\".", source, name));
        bool ok = false;
        try
        {
            ok = key->read(value, settings);
        }
        catch (const std::invalid_argument& e)
        {
            throw SettingsError(fmt::format("The settings file {}: {}.", source, e.what()));
        }
        // Must come before the general message below, which prints the value. A secret key's
        // message stops after what it needs.
        if (!ok && key->secret)
            throw SettingsError(fmt::format("The settings file {}: key \"{}\" needs {}.", source, name, key->type));
        if (!ok)
            throw SettingsError(fmt::format("The settings file {}: key \"{}\" needs {}, not {}.", source, name,
                                            key->type, value.dump()));
    }
    return settings;
}

} // namespace App
