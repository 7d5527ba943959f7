#pragma once

#include "gamedata/json/JsonValue.h"

#include <string>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// Reads a JSON text such as "10,20,30" as a list of T ("." is the decimal point); null or the empty text gives an
/// empty list. A piece that is no T (an empty piece between two separators included) throws, which fails the list.
/// T is int, std::int64_t, float, double or std::string.
template <class T>
class StringToListConverter
{
public:
    static constexpr char EntitySeparatorDefault = ',';

    StringToListConverter() = default;
    explicit StringToListConverter(char entitySeparator) : m_EntitySeparator(entitySeparator) {}

    std::vector<T> ReadJson(const JsonValue& value) const;
    /// The elements in their standard text form joined by the separator, as one JSON text.
    JsonValue WriteJson(const std::vector<T>& list) const;

    char EntitySeparator() const { return m_EntitySeparator; }

private:
    char m_EntitySeparator = EntitySeparatorDefault;
};

/// The same read into a fixed-size array; in C++ both are a std::vector.
template <class T>
class StringToArrayConverter : public StringToListConverter<T>
{
public:
    using StringToListConverter<T>::StringToListConverter;
};

} // namespace Game::Utils::Json::Converters
