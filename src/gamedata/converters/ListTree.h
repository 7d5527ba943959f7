#pragma once

#include "gamedata/json/JsonValue.h"

#include <string_view>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// The node form of the tree-shaped lists: an object with optional "params" (the node's own values) and "childs"
/// (its children, by name or by position "1".."N").
class ListTree
{
public:
    /// The node's "params", or nullptr.
    static const JsonValue* Params(const JsonValue& node);
    /// The node's "childs", or nullptr.
    static const JsonValue* Childs(const JsonValue& node);
    /// The named child; throws std::out_of_range naming it when it is missing (a required node).
    static const JsonValue& Child(const JsonValue& node, std::string_view name);
    /// The children "1".."N", N being the number of children; throws when one of those numbers is missing.
    static std::vector<const JsonValue*> PositionalChildren(const JsonValue& node);
};

} // namespace Game::Utils::Json::Converters
