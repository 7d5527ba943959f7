// orvandel-listcrypt: turns plain JSON lists into the encrypted text form the game ships and caches, or back.
// The build runs it over the content lists with the same key and vector the game's settings hold. Given several
// inputs it merges them into one object (a language table made of one file per part of the game); with --versions it
// writes the versions list, each list's version being the newest change time of its sources, so that edited content
// always outranks a cached copy.
#include "gamedata/GameDataSettings.h"
#include "gamedata/json/JsonFileSaver.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace
{

using Game::JsonValue;
using Game::Utils::Json::JsonFileSaver;

JsonValue ReadJsonFile(const std::string& path)
{
    const auto text = JsonFileSaver::ReadText(path);
    if (!text)
        throw std::runtime_error("no file " + path);
    try
    {
        return JsonValue::parse(*text);
    }
    catch (const std::exception& e)
    {
        throw std::runtime_error(path + ": " + e.what());
    }
}

/// The inputs as one object; a key given by two files names both.
JsonValue Merge(const std::vector<std::string>& inputs)
{
    JsonValue merged = JsonValue::object();
    std::map<std::string, std::string> origin;
    for (const std::string& path : inputs)
    {
        const JsonValue part = ReadJsonFile(path);
        if (!part.is_object())
            throw std::runtime_error(path + ": a merged part must be one JSON object");
        for (const auto& [key, value] : part.items())
        {
            if (const auto [it, added] = origin.emplace(key, path); !added)
                throw std::runtime_error(path + ": the key \"" + key + "\" is already given by " + it->second);
            merged[key] = value;
        }
    }
    return merged;
}

/// Seconds from 2024 to the newest change of the files: rises with every edit and fits the list's integer.
int VersionOf(const std::vector<std::string>& paths)
{
    using namespace std::chrono;
    long long newest = 1;
    for (const std::string& path : paths)
    {
        const auto changed = file_clock::to_sys(std::filesystem::last_write_time(path));
        newest = std::max<long long>(newest, duration_cast<seconds>(changed.time_since_epoch()).count());
    }
    constexpr long long EPOCH_2024 = 1704067200;
    return static_cast<int>(std::clamp<long long>(newest - EPOCH_2024, 1, INT32_MAX));
}

/// The versions list: the template's blocks, with "Lists" and "Locals" filled from "Lists/Name=path" and
/// "Locals/EN=path" entries (a name may be given several times, one per source file).
JsonValue Versions(const std::string& templatePath, const std::vector<std::string>& entries)
{
    JsonValue versions = ReadJsonFile(templatePath);
    std::map<std::string, std::vector<std::string>> sources;
    for (const std::string& entry : entries)
    {
        const auto eq = entry.find('=');
        const auto slash = entry.find('/');
        if (eq == std::string::npos || slash == std::string::npos || slash > eq)
            throw std::runtime_error("a versions entry reads Lists/Name=path or Locals/Code=path, not " + entry);
        sources[entry.substr(0, eq)].push_back(entry.substr(eq + 1));
    }
    for (const auto& [name, paths] : sources)
    {
        const auto slash = name.find('/');
        versions[name.substr(0, slash)][name.substr(slash + 1)] = VersionOf(paths);
    }
    return versions;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Encrypts game-data lists (plain JSON) into the game's encrypted text form, or decrypts one."};
    std::vector<std::string> files;
    std::string key = Game::GameDataSettings::ToHex(Game::GameDataSettings::DEFAULT_KEY);
    std::string iv = Game::GameDataSettings::ToHex(Game::GameDataSettings::DEFAULT_IV);
    std::string versionsTemplate;
    bool decrypt = false;
    app.add_option("files", files, "the lists to read, then the file to write")->expected(2, -1)->required();
    app.add_option("--key", key, "the DES key, 16 hexadecimal digits");
    app.add_option("--iv", iv, "the CBC vector, 16 hexadecimal digits");
    app.add_flag("--decrypt", decrypt, "read an encrypted list and write plain JSON");
    app.add_option("--versions", versionsTemplate,
                   "write the versions list from this template; the inputs are Lists/Name=path or Locals/Code=path");
    CLI11_PARSE(app, argc, argv);

    const std::string output = files.back();
    files.pop_back();
    try
    {
        Game::GameDataSettings settings;
        settings.m_Key = Game::GameDataSettings::ParseHex(key, "--key");
        settings.m_Iv = Game::GameDataSettings::ParseHex(iv, "--iv");
        JsonFileSaver::Configure(settings);

        if (decrypt)
        {
            if (files.size() != 1)
                throw std::runtime_error("--decrypt reads one list");
            const auto text = JsonFileSaver::ReadText(files.front());
            if (!text)
                throw std::runtime_error("no file " + files.front());
            JsonFileSaver::SaveToFile(output, JsonFileSaver::DecObj(*text).dump(1));
        }
        else if (!versionsTemplate.empty())
            JsonFileSaver::SaveToFileEnc(output, Versions(versionsTemplate, files));
        else
            // Parsed and written compactly, so that a list that is no JSON fails the build here.
            JsonFileSaver::SaveToFileEnc(output, files.size() == 1 ? ReadJsonFile(files.front()) : Merge(files));
    }
    catch (const std::exception& e)
    {
        std::cerr << "orvandel-listcrypt: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
