#pragma once

// The starter content as the game gets it: the readable sources of content/ and the built, encrypted lists.

#include "gamedata/json/JsonValue.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace ContentTest
{

inline const std::vector<std::string>& Languages()
{
    static const std::vector<std::string> codes = {"EN", "RU", "PT", "ES"};
    return codes;
}

/// The eight readable lists of content/lists, by file name without extension.
inline const std::vector<std::string>& ListFiles()
{
    static const std::vector<std::string> files = {
        "MonstersList", "GradesList", "AttackLogicsList", "BasicList", "DungeonsList", "QuestsList", "Shop", "Events"};
    return files;
}

inline Game::JsonValue ReadSource(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("no file " + path.string());
    try
    {
        return Game::JsonValue::parse(file);
    }
    catch (const std::exception& e)
    {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

inline Game::JsonValue SourceList(const std::string& name)
{
    return ReadSource(std::filesystem::path(ORV_CONTENT_SOURCE) / "lists" / (name + ".json"));
}

/// A language's table, merged from its files; the origin of every key is kept for messages.
struct LanguageTable
{
    std::map<std::string, std::string> m_Texts;
    std::map<std::string, std::string> m_Files;
};

inline LanguageTable SourceTexts(const std::string& code)
{
    LanguageTable table;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ORV_CONTENT_SOURCE) / "texts" / code))
    {
        if (entry.path().extension() != ".json")
            continue;
        const Game::JsonValue part = ReadSource(entry.path());
        for (const auto& [key, text] : part.items())
        {
            table.m_Texts[key] = text.get<std::string>();
            table.m_Files[key] = entry.path().filename().string();
        }
    }
    return table;
}

} // namespace ContentTest
