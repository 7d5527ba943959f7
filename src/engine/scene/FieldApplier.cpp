/*
 * Matches one component's field texts against the fields it declares, converting each text and
 * writing it into the field's variable. The constructor reduces the texts to one entry per name;
 * each visitor call looks its name up through Take, which marks the entry as used, and Finish
 * throws for the first entry left unused. Plain values are written at once, while non-empty
 * references and bindings are queued with the slot or pointer to fill later. A field without a
 * text keeps the value it had.
 */
#include "engine/scene/FieldApplier.h"

#include "engine/scene/FieldParsing.h"
#include "engine/scene/Theme.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

using namespace FieldParsing;

// Keeps pointers to the texts and the theme and a reference to the sprite lookup, so all of them
// must outlive this object; a temporary lookup would dangle.
FieldApplier::FieldApplier(std::string_view type, const std::vector<const FieldText*>& texts, const Theme* theme,
                           const SpriteLookup& sprites)
    : m_Type(type), m_Theme(theme), m_Sprites(sprites)
{
    // Later texts override earlier ones: style defaults first, then the file, then include overrides.
    m_Texts.reserve(texts.size());
    for (const FieldText* text : texts)
    {
        auto it = std::find_if(m_Texts.begin(), m_Texts.end(), [&](const Entry& e) { return e.name == text->name; });
        if (it == m_Texts.end())
            m_Texts.push_back({text->name, text, false});
        else
            it->text = text;
    }
}

// Marking happens before any parsing, so Finish sees a field as known once it has been asked for.
const FieldText* FieldApplier::Take(const char* name)
{
    const std::string_view wanted(name);
    for (Entry& entry : m_Texts)
        if (entry.name == wanted)
        {
            entry.used = true;
            return entry.text;
        }
    return nullptr;
}

void FieldApplier::Fail(const FieldText& text, const std::string& message) const
{
    throw SceneFileError(text.where, m_Type + "." + text.name + ": " + message);
}

// The parsers know nothing of files and throw std::invalid_argument; this adds the place and the
// Type.field label to their message.
template <class F>
void FieldApplier::Parse(const FieldText& text, F&& parse) const
{
    try
    {
        parse();
    }
    catch (const std::invalid_argument& e)
    {
        Fail(text, e.what());
    }
}

const std::string& FieldApplier::Scalar(const FieldText& text) const
{
    if (text.isList)
        Fail(text, "a single value is written as an attribute, not as a list");
    return text.value;
}

// Accepts both spellings: the attribute "a b, c" is split into three words, while list items are
// taken whole, so an item may contain spaces or commas.
std::vector<std::string> FieldApplier::Words(const FieldText& text) const
{
    std::vector<std::string> words;
    if (!text.isList)
    {
        for (std::string_view word : SplitWords(text.value))
            words.emplace_back(word);
        return words;
    }
    for (const auto& item : text.items)
    {
        if (!item)
            Fail(text, "a list of values has no empty slots");
        words.push_back(*item);
    }
    return words;
}

// Tries a hex colour, then a theme name, then four numbers. Hex text that starts with # but is
// malformed throws at once and never reaches the theme.
glm::vec4 FieldApplier::Colour(const FieldText& text, const std::string& value) const
{
    if (auto hex = ParseHexColour(value))
        return *hex;
    if (const glm::vec4* named = m_Theme ? m_Theme->FindColour(value) : nullptr)
        return *named;
    // A lone word cannot be four numbers, so it is reported as a misspelt name instead of a wrong
    // count of numbers.
    if (SplitWords(value).size() == 1)
        Fail(text, "unknown colour " + value);
    return ParseVec4(value);
}

void FieldApplier::Value(const char* name, bool& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = ParseBool(Scalar(*t)); });
}

void FieldApplier::Value(const char* name, int& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = ParseInt(Scalar(*t)); });
}

void FieldApplier::Value(const char* name, float& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = ParseFloat(Scalar(*t)); });
}

void FieldApplier::Value(const char* name, std::string& v)
{
    if (const FieldText* t = Take(name))
        v = Scalar(*t);
}

void FieldApplier::Value(const char* name, glm::vec2& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = ParseVec2(Scalar(*t)); });
}

void FieldApplier::Value(const char* name, glm::vec3& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = ParseVec3(Scalar(*t)); });
}

void FieldApplier::Value(const char* name, glm::vec4& v)
{
    if (const FieldText* t = Take(name))
        Parse(*t, [&] { v = Colour(*t, Scalar(*t)); });
}

void FieldApplier::Value(const char* name, std::vector<std::string>& v)
{
    if (const FieldText* t = Take(name))
        v = Words(*t);
}

template <class T>
void FieldApplier::List(const char* name, std::vector<T>& v, T (*parse)(std::string_view))
{
    if (const FieldText* t = Take(name))
        Parse(*t,
              [&]
              {
                  // Collected in a local first, so a bad word in the middle leaves the field's old
                  // list untouched.
                  std::vector<T> values;
                  for (const std::string& word : Words(*t))
                      values.push_back(parse(word));
                  v = std::move(values);
              });
}

void FieldApplier::Value(const char* name, std::vector<float>& v)
{
    List(name, v, &ParseFloat);
}

void FieldApplier::Value(const char* name, std::vector<int>& v)
{
    List(name, v, &ParseInt);
}

// Names must match exactly, including case. A mismatch lists the accepted names in the message,
// for example "unknown value Up (one of Left, Right)".
void FieldApplier::EnumValue(const char* name, int& v, std::span<const EnumName> names)
{
    const FieldText* t = Take(name);
    if (!t)
        return;
    const std::string& value = Scalar(*t);
    for (const EnumName& entry : names)
        if (value == entry.name)
        {
            v = entry.value;
            return;
        }
    std::string known;
    for (const EnumName& entry : names)
        known += (known.empty() ? "" : ", ") + std::string(entry.name);
    Fail(*t, "unknown value " + value + " (one of " + known + ")");
}

void FieldApplier::SpriteValue(const char* name, std::shared_ptr<Sprite>& sprite)
{
    const FieldText* t = Take(name);
    if (!t)
        return;
    const std::string& value = Scalar(*t);
    // Empty text clears the sprite on purpose, which differs from leaving the field out: that
    // keeps the current one.
    if (value.empty())
    {
        sprite.reset();
        return;
    }
    // The lookup itself may be an empty std::function; calling that would throw, so it counts as
    // finding nothing.
    std::shared_ptr<Sprite> found = m_Sprites ? m_Sprites(value) : nullptr;
    if (!found)
        Fail(*t, "unknown sprite " + value);
    sprite = std::move(found);
}

void FieldApplier::Reference(const char* name, RefSlot slot)
{
    const FieldText* t = Take(name);
    if (!t)
        return;
    // A text without a file comes from a style, which has no nodes to point at.
    if (!t->file)
        Fail(*t, "a style cannot set references");
    const std::string& value = Scalar(*t);
    // Clearing needs no lookup and happens now; a real target waits in the queue, since its node
    // may not exist yet.
    if (value.empty())
        slot.assign(nullptr);
    else
        m_References.push_back({m_Type + "." + name, t, value, std::move(slot)});
}

void FieldApplier::ReferenceArray(const char* name, std::size_t& count, std::function<RefSlot(std::size_t)> slot)
{
    const FieldText* t = Take(name);
    if (!t)
        return;
    if (!t->file)
        Fail(*t, "a style cannot set references");
    // An empty attribute passes this check and, having no items, sets the count to zero.
    if (!t->isList && !t->value.empty())
        Fail(*t, "an array of references is a list: <" + t->name + "><Item value=\"...\"/></" + t->name + ">");
    count = t->items.size();
    if (count == 0)
        return;
    // The last slot first, so that a growing array is sized once and the slots kept until resolution stay put.
    slot(count - 1);
    for (std::size_t i = 0; i < count; ++i)
    {
        RefSlot s = slot(i);
        // An empty slot keeps its position and becomes null, unlike in Words, where it is an
        // error. With items "#a", empty, "#b", slots 0 and 2 are queued and slot 1 is cleared.
        if (t->items[i] && !t->items[i]->empty())
            m_References.push_back({m_Type + "." + name, t, *t->items[i], std::move(s)});
        else
            s.assign(nullptr);
    }
}

void FieldApplier::BindingValue(const char* name, Binding& binding)
{
    const FieldText* t = Take(name);
    if (!t)
        return;
    if (!t->file)
        Fail(*t, "a style cannot set bindings");
    const std::string& value = Scalar(*t);
    if (value.empty())
    {
        binding = Binding{};
        return;
    }
    // Splits at the last colon, so the target may contain colons itself: "#menu:Open" gives target
    // "#menu" and method "Open". A missing method name is refused here, while an empty target is
    // passed on.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon + 1 == value.size())
        Fail(*t, "a binding is written target:Method, found " + value);
    // The address of the field is stored, so the component must not move until the binding is
    // resolved.
    m_Bindings.push_back({m_Type + "." + name, t, value.substr(0, colon), value.substr(colon + 1), &binding});
}

void FieldApplier::Finish() const
{
    for (const Entry& entry : m_Texts)
        if (!entry.used)
            Fail(*entry.text, "unknown field");
}

} // namespace Engine
