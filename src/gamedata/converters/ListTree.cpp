#include "gamedata/converters/ListTree.h"

#include "gamedata/strings/JsonConstants.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game::Utils::Json::Converters
{

namespace
{
const JsonValue* ObjectMember(const JsonValue& node, const char* key)
{
    if (!node.is_object())
        return nullptr;
    const auto it = node.find(key);
    return it != node.end() && it->is_object() ? &*it : nullptr;
}
} // namespace

const JsonValue* ListTree::Params(const JsonValue& node)
{
    return ObjectMember(node, Strings::JsonConstants::Params);
}

const JsonValue* ListTree::Childs(const JsonValue& node)
{
    return ObjectMember(node, Strings::JsonConstants::Childs);
}

const JsonValue& ListTree::Child(const JsonValue& node, std::string_view name)
{
    const JsonValue* childs = Childs(node);
    if (childs)
    {
        const auto it = childs->find(name);
        if (it != childs->end())
            return *it;
    }
    throw std::out_of_range("the list node lacks its child \"" + std::string(name) + "\"");
}

std::vector<const JsonValue*> ListTree::PositionalChildren(const JsonValue& node)
{
    std::vector<const JsonValue*> children;
    const JsonValue* childs = Childs(node);
    if (!childs)
        return children;
    for (std::size_t i = 1; i <= childs->size(); ++i)
    {
        const auto it = childs->find(std::to_string(i));
        if (it == childs->end())
            throw std::out_of_range("the list node lacks its child number " + std::to_string(i));
        children.push_back(&*it);
    }
    return children;
}

} // namespace Game::Utils::Json::Converters
