/*
 * Finds a value inside parsed JSON by key or path and converts it to the type asked for. A named
 * Get selects through Find, answers a missing or null selection with the default, and hands
 * anything else to the one-argument Get, which calls the conversion for that type. Lookups return
 * pointers into the caller's document, so nothing is copied until the conversion. A malformed path
 * throws, while a well-formed one that leads nowhere just selects nothing.
 */
#include "gamedata/json/JsonExt.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json
{

namespace
{
// One of these characters anywhere makes the whole name a path, so a key that itself contains a
// dot has to be written as "['a.b']".
bool IsPath(std::string_view name)
{
    return name.find_first_of(".[$") != std::string_view::npos;
}

// A token that is not an object gives nullptr, so a path that steps by name into a number or an
// array ends as nothing selected.
const JsonValue* Member(const JsonValue& token, std::string_view key)
{
    if (!token.is_object())
        return nullptr;
    const auto it = token.find(key);
    return it == token.end() ? nullptr : &*it;
}

// A small subset of the usual JSON path syntax: "$" root, ".name", "['name']", "[index]".
const JsonValue* SelectPath(const JsonValue& root, std::string_view path)
{
    // current walks down inside root, so the result is valid only while root lives unchanged.
    // "params.values[2]" goes through the member params, the member values and then element 2.
    const JsonValue* current = &root;
    std::size_t i = 0;
    if (!path.empty() && path[0] == '$')
        i = 1;
    // The walk ends at the first step that selects nothing, and the rest of the path is then not
    // checked for syntax.
    while (i < path.size() && current)
    {
        // A dot only separates steps, so "$.a", ".a" and "a" select the same member.
        if (path[i] == '.')
        {
            ++i;
            continue;
        }
        if (path[i] == '[')
        {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos)
                throw std::invalid_argument("unterminated [ in JSON path " + std::string(path));
            std::string_view inside = path.substr(i + 1, close - i - 1);
            // i moves past the bracket before inside is examined, because both the quoted and the
            // index case go on to the next step from there.
            i = close + 1;
            // The length test keeps a single quote mark from counting as both the opening and the
            // closing one. Text between the quotes is taken literally, dots included.
            if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"') &&
                inside.back() == inside.front())
            {
                current = Member(*current, inside.substr(1, inside.size() - 2));
                continue;
            }
            std::size_t index = 0;
            // index is unsigned, so "-1" is an error, as are "[]" and "[1x]". An index that is
            // merely too large selects nothing.
            const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
            if (error != std::errc() || end != inside.data() + inside.size())
                throw std::invalid_argument("bad index in JSON path " + std::string(path));
            // operator[] on a const array does not check its index, so the bounds test has to come
            // first.
            current = current->is_array() && index < current->size() ? &(*current)[index] : nullptr;
            continue;
        }
        // path[i] is neither '.' nor '[' here, so key has at least one character and the loop
        // moves on. For "values[2]" the key is "values".
        const std::size_t stop = path.find_first_of(".[", i);
        const std::string_view key = path.substr(i, stop == std::string_view::npos ? path.size() - i : stop - i);
        current = Member(*current, key);
        i += key.size();
    }
    return current;
}

double ParseNumber(const std::string& text)
{
    // Culture-independent: "." is the decimal point whatever the locale.
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Leading spaces and one plus sign are skipped because std::from_chars accepts neither.
    // Trailing spaces are not skipped, so "5 " is refused by the check on end.
    while (first < last && *first == ' ')
        ++first;
    if (first < last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first || end != last)
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

// Stays in integers as long as the input allows it and goes through double only for fractions and
// for texts that are not plain integers, since a double is exact only up to 2^53.
template <class I>
I ToInteger(const JsonValue& v)
{
    if (v.is_number_integer())
    {
        // is_number_integer is true for unsigned values too. They are compared as unsigned first,
        // because one above the int64 maximum would turn negative if read as signed.
        if (v.is_number_unsigned())
        {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
                throw std::out_of_range("JSON number too large for the integer");
            return static_cast<I>(u);
        }
        const auto s = v.get<std::int64_t>();
        if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max())
            throw std::out_of_range("JSON number outside the range of the integer");
        return static_cast<I>(s);
    }
    double d = 0;
    if (v.is_number_float())
        d = v.get<double>();
    else if (v.is_string())
    {
        const auto& text = v.get_ref<const std::string&>();
        // Tried before ParseNumber so that "9007199254740993" keeps its last digit. Texts such as
        // "2.6" or "+5" do not match completely and fall through, giving 3 and 5.
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc() && end == text.data() + text.size())
        {
            if (whole < std::numeric_limits<I>::min() || whole > std::numeric_limits<I>::max())
                throw std::out_of_range("number text outside the range of the integer");
            return static_cast<I>(whole);
        }
        d = ParseNumber(text);
    }
    else if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    else
        throw std::invalid_argument("JSON value of kind " + std::string(v.type_name()) + " is no integer");
    // A fraction is rounded half away from zero, as a checked numeric conversion does.
    const double rounded = std::round(d);
    // Written as a negated test so that NaN, which fails both comparisons, throws as well.
    if (!(rounded >= static_cast<double>(std::numeric_limits<I>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<I>::max())))
        throw std::out_of_range("number outside the range of the integer");
    return static_cast<I>(rounded);
}

double ToDouble(const JsonValue& v)
{
    // Covers integers too; one beyond 2^53 may be rounded to the nearest double.
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return ParseNumber(v.get_ref<const std::string&>());
    if (v.is_boolean())
        return v.get<bool>() ? 1.0 : 0.0;
    throw std::invalid_argument("JSON value of kind " + std::string(v.type_name()) + " is no number");
}

float ToFloat(const JsonValue& v)
{
    return static_cast<float>(ToDouble(v));
}

// A number is true unless it is zero, but text must be one of the four spellings below: the text
// "1" throws, as does null.
bool ToBool(const JsonValue& v)
{
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() != 0.0;
    if (v.is_string())
    {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "true" || s == "True")
            return true;
        if (s == "false" || s == "False")
            return false;
    }
    throw std::invalid_argument("JSON value is no boolean");
}

// Text comes back without quotes, while arrays and objects come back as compact JSON. Booleans get
// a capital letter, a spelling that ToBool reads back.
std::string ToText(const JsonValue& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_boolean())
        return v.get<bool>() ? "True" : "False";
    if (v.is_number() || v.is_structured())
        return v.dump();
    throw std::invalid_argument("JSON null is no text");
}
} // namespace

const JsonValue* JsonExt::Find(const JsonValue& token, std::string_view name)
{
    return IsPath(name) ? SelectPath(token, name) : Member(token, name);
}

bool JsonExt::Has(const JsonValue& token, std::string_view name)
{
    // A member that holds null counts as present here, although the typed Get answers it with the
    // default.
    return Find(token, name) != nullptr;
}

// A selected JSON null counts as nothing selected for the value types, as it does for the lists' readers.
#define ORV_JSONEXT_GET(T, DEFAULT, CONVERT)                                                                           \
    template <>                                                                                                        \
    T JsonExt::Get<T>(const JsonValue& value)                                                                          \
    {                                                                                                                  \
        return CONVERT(value);                                                                                         \
    }                                                                                                                  \
    template <>                                                                                                        \
    T JsonExt::Get<T>(const JsonValue& token, std::string_view name)                                                   \
    {                                                                                                                  \
        const JsonValue* v = Find(token, name);                                                                        \
        return v && !v->is_null() ? Get<T>(*v) : DEFAULT;                                                              \
    }

// Each use defines two specializations, the one-argument form first, because the named form calls
// it and a specialization must be declared before a use that would instantiate it. With
// std::optional<std::string> the default is std::nullopt, so a caller can tell a missing text from
// an empty one.
ORV_JSONEXT_GET(bool, false, ToBool)
ORV_JSONEXT_GET(int, 0, ToInteger<int>)
ORV_JSONEXT_GET(std::int64_t, 0, ToInteger<std::int64_t>)
ORV_JSONEXT_GET(float, 0.0f, ToFloat)
ORV_JSONEXT_GET(double, 0.0, ToDouble)
ORV_JSONEXT_GET(std::string, std::string(), ToText)
ORV_JSONEXT_GET(std::optional<std::string>, std::nullopt, ToText)
#undef ORV_JSONEXT_GET

template <>
JsonValue JsonExt::Get<JsonValue>(const JsonValue& value)
{
    return value;
}

template <>
JsonValue JsonExt::Get<JsonValue>(const JsonValue& token, std::string_view name)
{
    const JsonValue* v = Find(token, name);
    // A deep copy that no longer depends on token. A null result may mean either a stored null or
    // nothing selected; Has tells them apart.
    return v ? *v : JsonValue();
}

int JsonExt::AsInt(const JsonValue& token, std::string_view name)
{
    // Rounds and checks the range as ToInteger<int> does: 2.5 gives 3, -2.5 gives -3, and
    // 3000000000 throws.
    return Get<int>(token, name);
}

int JsonExt::AsInt(const JsonValue& value)
{
    return Get<int>(value);
}

} // namespace Game::Utils::Json
