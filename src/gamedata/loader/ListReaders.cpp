#include "gamedata/loader/ListReaders.h"

#include "gamedata/loader/Versions.h"
#include "gamedata/localization/LocalTable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Network
{

ListReaders::ListReaders()
{
    (*this)[ListType::Versions] = &ReadVersions;
    (*this)[ListType::Local] = &ReadLocalTable;
}

ListObject ListReaders::ReadVersions(const JsonValue& value)
{
    return ListObject::Of(std::make_shared<const Versions>(Versions::FromJson(value)));
}

ListObject ListReaders::ReadLocalTable(const JsonValue& value)
{
    if (!value.is_object())
        throw std::runtime_error("a language table must be one JSON object");
    auto table = std::make_shared<LocalTable>();
    table->reserve(value.size());
    for (const auto& [key, text] : value.items())
    {
        if (!text.is_string())
            throw std::runtime_error("the text of \"" + key + "\" is no JSON text");
        table->emplace(key, text.get<std::string>());
    }
    return ListObject::Of(std::shared_ptr<const LocalTable>(std::move(table)));
}

} // namespace Game::Network
