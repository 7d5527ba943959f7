/*
 * Moves JSON between memory and files, either as plain text or in an encrypted Base64 form. Saving
 * dumps the value, encrypts it if asked and writes the file in one atomic step; loading reads the
 * whole file, decrypts it if asked and parses it. The key and vector sit in one static settings
 * object that every encryption and decryption reads, so Configure has to run before the first call
 * that depends on its values.
 */
#include "gamedata/json/JsonFileSaver.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "gamedata/json/DesCbc.h"
#include "gamedata/json/Utf16.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Game::Utils::Json
{

GameDataSettings JsonFileSaver::s_Settings;

namespace
{
// Turns the returned status into an exception, so all the save functions report a failed write in
// the same way.
void WriteAtomically(const std::string& path, std::string_view text)
{
    const Engine::FileStatus status = Engine::Files::WriteAtomic(path, text);
    if (!status)
        throw std::runtime_error(status.error);
}
} // namespace

void JsonFileSaver::Configure(const GameDataSettings& settings)
{
    s_Settings = settings;
}

const GameDataSettings::Bytes8& JsonFileSaver::Key()
{
    return s_Settings.m_Key;
}

const GameDataSettings::Bytes8& JsonFileSaver::Iv()
{
    return s_Settings.m_Iv;
}

std::string JsonFileSaver::EncStr(std::string_view str)
{
    // Works from the inside out, with Base64 last because cipher bytes are not text. "{}" becomes
    // 4 bytes of UTF-16, 8 bytes after padding and 12 Base64 characters.
    return Engine::Crypto::Base64Encode(DesCbcEncrypt(Utf8ToUtf16Le(str), s_Settings.m_Key, s_Settings.m_Iv));
}

std::string JsonFileSaver::EncObj(const JsonValue& obj)
{
    return EncStr(obj.dump());
}

std::optional<std::string> JsonFileSaver::DecStr(std::string_view data)
{
    // Handled before decoding, since DesCbcDecrypt treats an empty cipher text as an error.
    if (data.empty())
        return std::nullopt;
    const auto cipher = Engine::Crypto::Base64Decode(data);
    if (!cipher)
        throw std::runtime_error("the input is not a valid Base64 text");
    return Utf16LeToUtf8(DesCbcDecrypt(*cipher, s_Settings.m_Key, s_Settings.m_Iv));
}

JsonValue JsonFileSaver::DecObj(std::string_view data)
{
    const auto text = DecStr(data);
    if (!text)
        throw std::runtime_error("no text to read as JSON");
    JsonValue value = JsonValue::parse(*text);
    // Refusing null here means that a null from LoadFromFileDec can only stand for a failure.
    if (value.is_null())
        throw std::runtime_error("the text reads as a JSON null");
    return value;
}

std::optional<std::string> JsonFileSaver::ReadText(const std::string& fileName)
{
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
    {
        // Asked only after opening failed, to tell a missing file from one that exists but cannot
        // be opened.
        if (!std::filesystem::exists(fileName))
            return std::nullopt;
        throw std::runtime_error("cannot open " + fileName);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("cannot read " + fileName);
    return text.str();
}

JsonValue JsonFileSaver::LoadFromFile(const std::string& fileName)
{
    const auto text = ReadText(fileName);
    if (!text)
        return nullptr;
    // An existing but empty file throws here, because an empty text is not JSON; only a missing
    // file takes the null path above.
    return JsonValue::parse(*text);
}

JsonValue JsonFileSaver::LoadFromFileDec(const std::string& fileName)
{
    // Covers reading, decrypting and parsing alike, as the errors thrown by all three derive from
    // std::exception.
    try
    {
        const auto text = ReadText(fileName);
        if (!text)
        {
            Engine::Log::Error("LoadFromFileDec: no file {}", fileName);
            return nullptr;
        }
        return DecObj(*text);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("LoadFromFileDec: {} => {}", e.what(), fileName);
        return nullptr;
    }
}

void JsonFileSaver::SaveToFile(const std::string& fileName, const std::string& str)
{
    // The string is written as it stands, without JSON quotes or escapes; the overload for
    // JsonValue dumps its value first.
    WriteAtomically(fileName, str);
}

void JsonFileSaver::SaveToFile(const std::string& fileName, const JsonValue& obj)
{
    WriteAtomically(fileName, obj.dump());
}

void JsonFileSaver::SaveToFileEnc(const std::string& fileName, const std::string& str)
{
    WriteAtomically(fileName, EncStr(str));
}

void JsonFileSaver::SaveToFileEnc(const std::string& fileName, const JsonValue& obj)
{
    WriteAtomically(fileName, EncObj(obj));
}

void JsonFileSaver::RemoveFile(const std::string& fileName)
{
    std::error_code ignored;
    // The overload with an error code does not throw on a file-system error, and a missing file is
    // no error to it.
    std::filesystem::remove(fileName, ignored);
}

void JsonFileSaver::RemoveFilesFromDirectory(const std::string& dir)
{
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        return;
    // If the directory cannot be opened, the iterator equals the end and the body does not run. A
    // file that cannot be removed is left and the loop goes on.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (!entry.is_directory(error))
            std::filesystem::remove(entry.path(), error);
}

} // namespace Game::Utils::Json
