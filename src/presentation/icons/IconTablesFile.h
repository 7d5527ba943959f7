#pragma once

#include "presentation/icons/IconTables.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The game's four icon tables, read from one file that names a sprite of an installed atlas for every key:
///
///     {"gestures": {"Default": "icons/star", "YellowBtn": "ui/button"},
///      "resources": {"Magic": "icons/magic", "Elem_Fire": "icons/fire"},
///      "spells": {"fireball": "icons/fire"}, "monsters": {"Goblin_Fire": "portraits/goblin"}}
///
/// Every part may be left out. While this object lives its tables are the loaded ones that the look-ups find.
class IconTablesFile
{
public:
    using SpriteLookup = std::function<SpritePtr(const std::string&)>;

    /// The tables of the file, or null with the reason in error: text that is no JSON object, a part or a value of
    /// the wrong kind, or a sprite that the lookup does not know. Nothing half-read is kept.
    static std::unique_ptr<IconTablesFile> Parse(std::string_view json, const SpriteLookup& lookup, std::string& error);

    GesturesIconDataBase m_Gestures;
    ResourceIconDataBase m_Resources;
    SpellsIconDataBase m_Spells;
    MonstersIconDataBase m_Monsters;
};
