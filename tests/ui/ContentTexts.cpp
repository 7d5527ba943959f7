/*
 * Merges the JSON files lying directly in one language's text folder into a single table.
 */
#include "ui/ContentTexts.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

std::map<std::string, std::string> ContentTexts(const std::string& language)
{
    std::map<std::string, std::string> table;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORV_CONTENT_ROOT) + "/texts/" + language))
    {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path());
        const nlohmann::json texts = nlohmann::json::parse(file);
        // A key present in two files keeps the text read last, and directory order is unspecified,
        // so keys should be unique across files.
        for (const auto& [key, text] : texts.items())
            table[key] = text.get<std::string>();
    }
    return table;
}
