/*
 * Turns a theme XML file into tables of colours and styles and answers lookups from them. Load
 * makes one pass from top to bottom through an XmlSource, which also supplies the location for
 * errors, so a name can refer only to something defined higher up. CollectFields later follows the
 * base chains built that way. The pointers handed out by the lookups point into the theme's own
 * maps, so they must not be used after the theme is gone.
 */
#include "engine/scene/Theme.h"

#include "engine/scene/FieldParsing.h"
#include "engine/scene/XmlSource.h"

#include <stdexcept>

namespace Engine
{

Theme Theme::Load(const std::string& displayName, const std::filesystem::path& path)
{
    XmlSource source(displayName, path);
    const pugi::xml_node root = source.Root();
    if (std::string_view(root.name()) != "Theme")
        source.Fail(root, std::string("a theme file holds <Theme>, not <") + root.name() + ">");
    source.CheckAttributes(root, {});
    source.CheckNoText(root);

    Theme theme;
    theme.m_FileName = displayName;
    for (pugi::xml_node element : Elements(root))
    {
        const std::string_view kind = element.name();
        const std::string name = element.attribute("name").value();
        if (kind != "Colour" && kind != "Style")
            source.Fail(element, "unknown element <" + std::string(kind) + "> (a theme holds <Colour> and <Style>)");
        if (name.empty())
            source.Fail(element, "<" + std::string(kind) + "> needs a name");
        if (kind == "Colour")
        {
            source.CheckAttributes(element, {"name", "value"});
            // The text is tried as the name of an earlier colour, then as hex, then as a vector,
            // whose parse error is reported at this element. An alias copies the value: if B
            // aliases A and A is defined again further down, B keeps the first value.
            const std::string value = element.attribute("value").value();
            try
            {
                // A colour may alias one defined above it.
                if (const glm::vec4* alias = theme.FindColour(value))
                    theme.m_Colours[name] = *alias;
                else if (auto hex = FieldParsing::ParseHexColour(value))
                    theme.m_Colours[name] = *hex;
                else
                    theme.m_Colours[name] = FieldParsing::ParseVec4(value);
            }
            catch (const std::invalid_argument& e)
            {
                source.Fail(element, "colour " + name + ": " + e.what());
            }
            continue;
        }
        source.CheckAttributes(element, {"name", "base"});
        source.CheckNoText(element);
        // Unlike a colour, which a later one of the same name replaces, a style can be defined
        // once.
        if (theme.m_Styles.count(name))
            source.Fail(element, "a second style named " + name);
        Style style;
        style.base = element.attribute("base").value();
        style.where = source.Where(element);
        // The style enters the map only after its entries are read, so one that names itself as
        // base fails here too.
        if (!style.base.empty() && !theme.m_Styles.count(style.base))
            source.Fail(element,
                        "unknown base style " + style.base + " (bases are defined above the styles using them)");
        for (pugi::xml_node entry : Elements(element))
        {
            // The false makes an id attribute fail. ReadComponent still accepts style and enabled,
            // hence the check that follows.
            ComponentDesc desc = source.ReadComponent(entry, nullptr, false);
            if (!desc.style.empty() || desc.enabled)
                source.Fail(entry, "a style sets fields only");
            style.entries.push_back(std::move(desc));
        }
        theme.m_Styles.emplace(name, std::move(style));
    }
    return theme;
}

const glm::vec4* Theme::FindColour(std::string_view name) const
{
    auto it = m_Colours.find(name);
    return it == m_Colours.end() ? nullptr : &it->second;
}

bool Theme::HasStyle(std::string_view name) const
{
    return m_Styles.find(name) != m_Styles.end();
}

// Appends to out without clearing it; an unknown style leaves it untouched. If B is based on A and
// both set the same field of a type, out receives A's text and then B's, so a caller applying them
// in order ends with B's.
bool Theme::CollectFields(std::string_view styleName, std::string_view type, std::vector<const FieldText*>& out) const
{
    auto it = m_Styles.find(styleName);
    if (it == m_Styles.end())
        return false;
    // Bases always stand above, so this walk ends.
    bool found = !it->second.base.empty() && CollectFields(it->second.base, type, out);
    for (const ComponentDesc& entry : it->second.entries)
        if (entry.type == type)
        {
            for (const FieldText& field : entry.fields)
                out.push_back(&field);
            // Set outside the field loop, so an entry without fields counts as well.
            found = true;
        }
    return found;
}

std::vector<std::string> Theme::StyleNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, style] : m_Styles)
        names.push_back(name);
    return names;
}

bool Theme::StylesType(std::string_view style, std::string_view type) const
{
    std::vector<const FieldText*> ignored;
    return CollectFields(style, type, ignored);
}

} // namespace Engine
