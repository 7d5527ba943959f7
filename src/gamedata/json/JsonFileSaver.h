#pragma once

#include "gamedata/GameDataSettings.h"
#include "gamedata/json/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::Utils::Json
{

/// The encrypted text form of every JSON text the game ships, caches or stores: the text as UTF-16 little-endian
/// bytes, DES-CBC with PKCS7 padding, then one line of Base64. Also whole-file reads and writes; every write goes to
/// a temporary file that is flushed and renamed, so a failed write leaves the old file.
class JsonFileSaver
{
public:
    /// Sets the key and vector (the defaults until called).
    static void Configure(const GameDataSettings& settings);
    static const GameDataSettings::Bytes8& Key();
    static const GameDataSettings::Bytes8& Iv();

    static std::string EncStr(std::string_view str);
    /// Compact JSON of obj, then as EncStr.
    static std::string EncObj(const JsonValue& obj);
    /// The inverse of EncStr; an empty text gives none without an error. Throws on a text that is not Base64 or
    /// whose padding is not valid.
    static std::optional<std::string> DecStr(std::string_view data);
    /// DecStr, then one JSON value; throws when the text is not JSON or there is none.
    static JsonValue DecObj(std::string_view data);

    /// The parsed plain file, or null when it does not exist. Throws when the text is not JSON.
    static JsonValue LoadFromFile(const std::string& fileName);
    /// The decrypted and parsed file; null (after an error log) when it is missing or cannot be read. Never throws.
    static JsonValue LoadFromFileDec(const std::string& fileName);
    /// The whole file's text, or none when it does not exist. Throws on a read error.
    static std::optional<std::string> ReadText(const std::string& fileName);

    /// Writes the whole file. File-system errors are thrown as std::runtime_error.
    static void SaveToFile(const std::string& fileName, const std::string& str);
    static void SaveToFile(const std::string& fileName, const JsonValue& obj);
    static void SaveToFileEnc(const std::string& fileName, const std::string& str);
    static void SaveToFileEnc(const std::string& fileName, const JsonValue& obj);

    static void RemoveFile(const std::string& fileName);
    /// Deletes every file directly inside dir; sub-folders stay.
    static void RemoveFilesFromDirectory(const std::string& dir);

private:
    static GameDataSettings s_Settings;
};

} // namespace Game::Utils::Json
