#pragma once

#include "gamedata/json/JsonValue.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// An element that takes its identity from the name of the JSON member that holds it.
class IId
{
public:
    virtual ~IId() = default;
    virtual std::string GetId() const = 0;
    virtual void SetId(const std::string& id) = 0;
};

/// Reads a JSON object of entries as a list of T in entry order, each given its entry's name as id. With a key,
/// the element is the member of that name inside each entry. T is read and written by the given functions.
template <class T>
class DictionaryToListConverter
{
public:
    using Reader = std::function<T(const JsonValue&)>;
    using Writer = std::function<JsonValue(const T&)>;

    DictionaryToListConverter(Reader read, Writer write, std::optional<std::string> key = std::nullopt)
        : m_Read(std::move(read)), m_Write(std::move(write)), m_Key(std::move(key))
    {
    }

    std::vector<T> ReadJson(const JsonValue& value) const
    {
        std::vector<T> list;
        for (const auto& [name, entry] : value.items())
        {
            T element = m_Read(m_Key ? entry.at(*m_Key) : entry);
            static_cast<IId&>(element).SetId(name);
            list.push_back(std::move(element));
        }
        return list;
    }

    JsonValue WriteJson(const std::vector<T>& list) const
    {
        JsonValue out = JsonValue::object();
        for (const auto& element : list)
        {
            JsonValue body = m_Write(element);
            out[static_cast<const IId&>(element).GetId()] = m_Key ? JsonValue{{*m_Key, std::move(body)}} : body;
        }
        return out;
    }

private:
    Reader m_Read;
    Writer m_Write;
    std::optional<std::string> m_Key;
};

} // namespace Game::Utils::Json::Converters
