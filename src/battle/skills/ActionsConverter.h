#pragma once

#include "battle/skills/AttackLogic.h"
#include "gamedata/json/JsonValue.h"

/// Reads a skill's "actions" array (and a damage action's nested one): each element's kind is chosen by its
/// "actionClass", repeats are expanded into clones, and the list is ordered by delay, equal delays in list order.
class ActionsConverter
{
public:
    /// One action; null for a kind name outside the table. Throws without "actionClass" or on a bad value.
    static AttackLogic::ActionPtr ParseAction(const Game::JsonValue& json);
    /// The whole timeline; a JSON null gives an empty one. A failing element is logged and the failure passed on.
    static AttackLogic::ActionList ReadJson(const Game::JsonValue& json);
};
