#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace App
{

/// A settings file that cannot be used: the message names the file and, where there is one, the key.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The game's settings file (docs/settings.md): one JSON object, every key optional. Hosts are unset by default
/// and an unset host is never contacted.
struct Settings
{
    static constexpr const char* FILE_NAME = "settings.json";

    /// Whether the network may be used at all; false makes every request fail at once.
    bool networkReachable = true;
    /// Root address of the content server that serves newer game-data lists ("https://host"); empty: unset.
    std::string contentServer;
    /// The key and vector of the encrypted game-data texts, 16 hexadecimal digits each.
    std::string listKey;
    std::string listIv;
    /// Root addresses of the back-end's game API and game authentication and of the social service's API and
    /// authentication; empty: unset. Plain http only to this machine.
    std::string gameApi;
    std::string gameAuth;
    std::string socialApi;
    std::string socialAuth;
    /// The client check the back-end expects: 24 lower-case letters and underscores.
    std::string sumCheck = "orvandel_client_checksum";
    /// The social web app's base address, which the web view opens hidden at start-up ("https://host/path");
    /// empty: unset, nothing is contacted and the social tab shows the offline page. Plain http only to this
    /// machine. The game's id there.
    std::string socialWebApp;
    std::string socialWebGameId = "orvandel";
    /// A file of trusted certificates in place of the system's; empty: the system's.
    std::string certificateFile;
    /// The chat server: its XMPP domain (empty: unset, the chat contacts nothing), the host to reach (empty: the
    /// domain's DNS SRV record), the port, and extra certificates its own may chain to (a self-signed server).
    std::string chatDomain;
    std::string chatHost;
    int chatPort = 5222;
    std::string chatCertificateFile;
    /// The privacy-policy and forum pages that the settings window opens ("http://host"); empty: unset, and the
    /// button opens nothing.
    std::string privacyPolicyHost;
    std::string forumHost;
    /// 0..1, the volume of every sound.
    float volume = 1.0f;
    /// The log file rotates at this size, keeping this many old copies.
    int logMaxBytes = 1 << 20;
    int logFiles = 3;
    /// The analytics project token (a GUID) and the attribution developer key (22 letters and digits). Both stay
    /// on this machine: the analytics are only recorded to analytics.jsonl in the state folder.
    std::string analyticsToken = "7d2e9c41-3b6f-47c0-9e15-c0f4d8a26b73";
    std::string attributionKey = "Kp7wQz2LmN4vRt8XcJd6Hs";
    /// Whether the phone services run on Java (reminders, Send Logs); unset: on for the game, off for the test
    /// driver. Without a JDK the game runs as with false.
    std::optional<bool> java;
    /// The libjvm to load; empty: the one of the JDK the game was built with.
    std::string javaRuntime;
    /// The program that shows a due reminder, given title and message; run without a shell. Empty: reminders are
    /// only logged.
    std::string notifyCommand = "notify-send";
    /// The program that opens the folder of a Send Logs archive. Empty: the folder is not opened.
    std::string openCommand = "xdg-open";
    /// The ids of the "test1" and "heroes" leaderboards of the game-service project (18 letters and digits).
    std::string leaderboardTest1 = "CgkIq7mT8pkUEAIQAQ";
    std::string leaderboardHeroes = "CgkIq7mT8pkUEAIQAg";

    /// Reads the file; a missing file gives the defaults. Throws SettingsError on a file that is not a JSON
    /// object, an unknown key, a value of the wrong type or out of range.
    static Settings Load(const std::filesystem::path& path);
    /// The same from a text; source names it in messages.
    static Settings Parse(const std::string& text, const std::string& source);
};

} // namespace App
