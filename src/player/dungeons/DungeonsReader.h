#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/dungeons/Dungeon.h"

#include <memory>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// The entries of a drop table's "items": an entry without "dropType", or of kind Event, is skipped.
class DropConverter
{
public:
    static std::vector<std::shared_ptr<Drop>> ReadJson(const JsonValue& items);
};

/// Story lines written "speaker:key:animation,speaker:key:animation"; a piece of other than three parts is
/// skipped with an error.
class TalkConverter
{
public:
    TalkConverter() = default;
    TalkConverter(char entitySeparator, char partSeparator)
        : m_EntitySeparator(entitySeparator), m_PartSeparator(partSeparator)
    {
    }

    std::vector<Talk> ReadJson(const JsonValue& value) const;

private:
    char m_EntitySeparator = ',';
    char m_PartSeparator = ':';
};

} // namespace Game::Utils::Json::Converters

/// Reads the Dungeons list. Every key may be missing and takes its default; a value of the wrong type throws,
/// which fails the whole list.
class DungeonsReader
{
public:
    /// The loader's reader: checks the whole list by building it once.
    static Game::Network::ListObject ReadList(const Game::JsonValue& root);
    /// Fresh catalogue objects of one of the three lists.
    static std::vector<std::unique_ptr<Dungeon>> BuildDungeons(const Game::JsonValue* array);
    /// A wave's enemy or a reward item's monsters.
    static DungeonMonster ReadMonster(const Game::JsonValue& object);
};
