#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class AttackLogic;

/// The parsed "AttackLogics" list: every skill by name, in list order. Never changed once read; the catalogue
/// copies what it installs.
struct AttackLogicsList
{
    std::vector<std::pair<std::string, std::shared_ptr<const AttackLogic>>> m_Skills;

    /// Throws when the list does not read: no object, a bad value, an action without "actionClass".
    static std::shared_ptr<const AttackLogicsList> Read(const Game::JsonValue& json);
    /// The loader's reader of the list.
    static Game::Network::ListObject ReadList(const Game::JsonValue& json)
    {
        return Game::Network::ListObject::Of(Read(json));
    }
};
