/*
 * Loads an XML file through pugixml and turns byte offsets back into line numbers, so that errors
 * can point at the element concerned. The constructor records where the lines start, and Where and
 * Fail look elements up in that table through LineOf. The check methods and ReadComponent report
 * through Fail, which throws, so nothing after a failed check runs. ReadComponent interprets id,
 * style and enabled itself and leaves the other attributes as unparsed text.
 */
#include "engine/scene/XmlSource.h"

#include "engine/scene/FieldParsing.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine
{

XmlSource::XmlSource(std::string displayName, const std::filesystem::path& path) : m_Name(std::move(displayName))
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SceneFileError({m_Name, 0}, "cannot read the file");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // The table must be filled before parsing, because a parse error is located with it straight
    // away. It stays sorted, which the binary search in LineOf relies on.
    m_LineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            m_LineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));

    // load_buffer parses its own copy, so text may go away when the constructor ends.
    const pugi::xml_parse_result result = m_Document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result)
        throw SceneFileError({m_Name, LineOf(result.offset)}, std::string("malformed XML: ") + result.description());
    if (!Root())
        throw SceneFileError({m_Name, 1}, "the file holds no element");
}

int XmlSource::LineOf(std::ptrdiff_t offset) const
{
    auto it = std::upper_bound(m_LineStarts.begin(), m_LineStarts.end(), offset);
    return static_cast<int>(it - m_LineStarts.begin());
}

SourceLocation XmlSource::Where(pugi::xml_node node) const
{
    return {m_Name, LineOf(node.offset_debug())};
}

void XmlSource::Fail(pugi::xml_node node, const std::string& message) const
{
    throw SceneFileError(Where(node), message);
}

void XmlSource::CheckAttributes(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const
{
    for (pugi::xml_attribute attribute : node.attributes())
        if (std::find(allowed.begin(), allowed.end(), std::string_view(attribute.name())) == allowed.end())
            Fail(node, std::string("unknown attribute ") + attribute.name() + " of <" + node.name() + ">");
}

void XmlSource::CheckNoText(pugi::xml_node node) const
{
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        {
            // Text without any words, such as a blank CDATA section, is let through.
            if (FieldParsing::SplitWords(child.value()).empty())
                continue;
            Fail(node, std::string("unexpected text inside <") + node.name() + ">");
        }
}

ComponentDesc XmlSource::ReadComponent(pugi::xml_node element, const FileDesc* file, bool allowId) const
{
    ComponentDesc desc;
    desc.type = element.name();
    desc.where = Where(element);
    for (pugi::xml_attribute attribute : element.attributes())
    {
        const std::string_view name = attribute.name();
        // With allowId false, an id falls through to the failing branch further down instead of
        // becoming a field named id.
        if (name == "id" && allowId)
            desc.id = attribute.value();
        else if (name == "style")
            desc.style = attribute.value();
        else if (name == "enabled")
        {
            try
            {
                desc.enabled = FieldParsing::ParseBool(attribute.value());
            }
            catch (const std::invalid_argument& e)
            {
                Fail(element, std::string("enabled: ") + e.what());
            }
        }
        else if (name == "id")
            Fail(element, "an override cannot give a component an id");
        else
            desc.fields.push_back({std::string(name), attribute.value(), false, {}, desc.where, file});
    }
    CheckNoText(element);
    for (pugi::xml_node array : Elements(element))
    {
        // The true marks an array, whose texts go into items. It carries its own line, while
        // attribute fields share the component's.
        FieldText field{array.name(), {}, true, {}, Where(array), file};
        CheckAttributes(array, {});
        CheckNoText(array);
        for (pugi::xml_node item : Elements(array))
        {
            if (std::string_view(item.name()) != "Item")
                Fail(item, std::string("unknown element <") + item.name() + "> in the array " + array.name() +
                               " (entries are <Item value=\"...\"/>)");
            CheckAttributes(item, {"value"});
            CheckNoText(item);
            // An Item without a value keeps its place as an empty optional, which differs from
            // value="", an empty string. The entries "a", no value, "c" thus give three items, and
            // "c" stays at index 2.
            if (pugi::xml_attribute value = item.attribute("value"))
                field.items.emplace_back(value.value());
            else
                field.items.emplace_back(std::nullopt);
        }
        desc.fields.push_back(std::move(field));
    }
    return desc;
}

} // namespace Engine
