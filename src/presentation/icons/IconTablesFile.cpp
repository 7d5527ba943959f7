/*
 * Builds the icon tables from JSON text, resolving each sprite name through the caller's lookup.
 * Parse checks the text as a whole and then runs ReadPart for each part in turn; the first failure
 * stops the chain and discards the object with whatever was already filled in.
 */
#include "presentation/icons/IconTablesFile.h"

#include <nlohmann/json.hpp>

namespace
{

using Json = nlohmann::ordered_json;

/// Fills a table from one part of the file; false with the reason on the first bad entry.
bool ReadPart(const Json& root, const char* part, SerializedDictionary<std::string, SpritePtr>& table,
              const IconTablesFile::SpriteLookup& lookup, std::string& error)
{
    const auto it = root.find(part);
    // A part left out is no error and leaves its table empty.
    if (it == root.end())
        return true;
    if (!it->is_object())
        error = std::string("icon tables: \"") + part + "\" is no object of names";
    else
        for (const auto& [key, value] : it->items())
        {
            if (!value.is_string())
            {
                error = std::string("icon tables, ") + part + " \"" + key + "\": the value is no sprite name";
                return false;
            }
            // An empty lookup function resolves nothing, so any entry then fails as an unknown
            // sprite.
            SpritePtr sprite = lookup ? lookup(value.get<std::string>()) : nullptr;
            if (!sprite)
            {
                error = std::string("icon tables, ") + part + " \"" + key + "\": no sprite " + value.get<std::string>();
                return false;
            }
            table.Add(key, std::move(sprite));
        }
    // Relies on error being empty on entry, because a message left from earlier would read as a
    // failure here.
    return error.empty();
}

} // namespace

std::unique_ptr<IconTablesFile> IconTablesFile::Parse(std::string_view json, const SpriteLookup& lookup,
                                                      std::string& error)
{
    error.clear();
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches along with valid JSON that is not an object, such as a list.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        error = "icon tables: the file is no JSON object";
        return nullptr;
    }
    auto file = std::make_unique<IconTablesFile>();
    if (!ReadPart(root, "gestures", file->m_Gestures.m_GesturesImages, lookup, error) ||
        !ReadPart(root, "resources", file->m_Resources.m_ResourceImages, lookup, error) ||
        !ReadPart(root, "spells", file->m_Spells.m_SpellIcons, lookup, error) ||
        !ReadPart(root, "monsters", file->m_Monsters.m_MonsterImages, lookup, error))
        return nullptr;
    return file;
}
