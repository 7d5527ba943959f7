#include "gamedata/json/JsonFileSaver.h"

#include "engine/core/Log.h"
#include "gamedata/json/DesCbc.h"
#include "gamedata/json/Utf16.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Game::Utils::Json
{

GameDataSettings JsonFileSaver::s_Settings;

namespace
{
std::runtime_error FileError(const std::string& what, const std::string& path)
{
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

void WriteAtomically(const std::string& path, std::string_view text)
{
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileError("cannot create", temp);
    std::size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            auto error = FileError("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            throw error;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
    {
        auto error = FileError("cannot flush", temp);
        ::unlink(temp.c_str());
        throw error;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        auto error = FileError("cannot replace", path);
        ::unlink(temp.c_str());
        throw error;
    }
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
    return Base64Encode(DesCbcEncrypt(Utf8ToUtf16Le(str), s_Settings.m_Key, s_Settings.m_Iv));
}

std::string JsonFileSaver::EncObj(const JsonValue& obj)
{
    return EncStr(obj.dump());
}

std::optional<std::string> JsonFileSaver::DecStr(std::string_view data)
{
    if (data.empty())
        return std::nullopt;
    return Utf16LeToUtf8(DesCbcDecrypt(Base64Decode(data), s_Settings.m_Key, s_Settings.m_Iv));
}

JsonValue JsonFileSaver::DecObj(std::string_view data)
{
    const auto text = DecStr(data);
    if (!text)
        throw std::runtime_error("no text to read as JSON");
    JsonValue value = JsonValue::parse(*text);
    if (value.is_null())
        throw std::runtime_error("the text reads as a JSON null");
    return value;
}

std::optional<std::string> JsonFileSaver::ReadText(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
    {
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
    return JsonValue::parse(*text);
}

JsonValue JsonFileSaver::LoadFromFileDec(const std::string& fileName)
{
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
    std::filesystem::remove(fileName, ignored);
}

void JsonFileSaver::RemoveFilesFromDirectory(const std::string& dir)
{
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (!entry.is_directory(error))
            std::filesystem::remove(entry.path(), error);
}

} // namespace Game::Utils::Json
