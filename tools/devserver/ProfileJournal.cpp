/*
 * Brings a save document up to date in place from a change journal. ApplyJournal walks the
 * journal's blocks, checks the shape of each and picks by block name whether the change is merged,
 * replaces a member whole, or edits the monster list by id. The journal is only read; missing
 * parents in the profile are made on the way.
 */
#include "ProfileJournal.h"

#include <nlohmann/json.hpp>
#include <string>

namespace DevServer
{

namespace
{
using Game::JsonValue;

/// The object at `name` in `parent`, made when it is missing or of another type.
JsonValue& ObjectAt(JsonValue& parent, const char* name)
{
    JsonValue& child = parent[name];
    if (!child.is_object())
        child = JsonValue::object();
    return child;
}

// Objects on both sides are merged member by member; anything else, arrays included, is replaced.
// {"a":{"x":1,"y":2}} with {"a":{"y":3}} becomes {"a":{"x":1,"y":3}}. A null is stored as null and
// does not remove the member.
void MergeInto(JsonValue& target, const JsonValue& changes)
{
    for (const auto& [name, value] : changes.items())
    {
        if (value.is_object() && target.contains(name) && target[name].is_object())
            MergeInto(target[name], value);
        else
            target[name] = value;
    }
}

void ApplyMonsters(JsonValue& profile, const JsonValue& ops)
{
    JsonValue& list = ObjectAt(profile, "monstersData")["monsters"];
    if (!list.is_array())
        list = JsonValue::array();
    // Searches afresh for each id, because push_back and erase can invalidate iterators kept from
    // an earlier step.
    const auto find = [&list](long long id)
    {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->is_object() && it->value("instanceId", -1LL) == id)
                return it;
        return list.end();
    };
    if (ops.contains("upsert") && ops["upsert"].is_object())
        for (const auto& [id, record] : ops["upsert"].items())
        {
            // Eighteen digits stay below the limit of long long, so std::stoll cannot overflow; a
            // key with a sign or a letter is skipped too.
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 18)
                continue;
            const auto it = find(std::stoll(id));
            if (it != list.end())
                *it = record;
            else
                list.push_back(record);
        }
    // Deletes run after upserts, so an id named in both ends up removed.
    if (ops.contains("delete") && ops["delete"].is_array())
        for (const JsonValue& id : ops["delete"])
            if (id.is_number_integer())
                if (const auto it = find(id.get<long long>()); it != list.end())
                    list.erase(it);
}
} // namespace

void ApplyJournal(JsonValue& profile, const JsonValue& journal)
{
    if (!profile.is_object())
        profile = JsonValue::object();
    if (!journal.is_object() || !journal.contains("data") || !journal["data"].is_object())
        return;
    for (const auto& [name, block] : journal["data"].items())
    {
        if (!block.is_object() || !block.contains("data") || !block["data"].is_object())
            continue;
        const JsonValue& ops = block["data"];
        const JsonValue* upsert = ops.contains("upsert") ? &ops["upsert"] : nullptr;
        // Made for each well-formed block, even one that leaves the player data alone.
        JsonValue& player = ObjectAt(profile, "playerInfoData");
        if (name == "monsters")
            ApplyMonsters(profile, ops);
        else if (name == "stat" && upsert && upsert->is_object())
            MergeInto(ObjectAt(profile, "statistics"), *upsert);
        else if (name == "playerInfoGeneral" && upsert && upsert->is_object())
            MergeInto(ObjectAt(player, "general"), *upsert);
        else if (name == "playerInfoRunes" && upsert)
            player["runes"] = *upsert;
        else if (name == "playerInfoEvents" && upsert)
            player["events"] = *upsert;
        else if (name == "playerInfoQuests" && upsert)
            player["quests"] = *upsert;
    }
}

} // namespace DevServer
