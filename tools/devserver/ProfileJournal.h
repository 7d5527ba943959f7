#pragma once

#include "gamedata/json/JsonValue.h"

namespace DevServer
{

/// Applies a change journal ({"data": {block: {"data": {"upsert": ..., "delete": ...}}}}) to a save document.
/// Unknown blocks and members of the wrong shape are skipped.
void ApplyJournal(Game::JsonValue& profile, const Game::JsonValue& journal);

} // namespace DevServer
