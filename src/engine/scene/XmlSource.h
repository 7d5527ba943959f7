#pragma once

// Internal to the scene loader: only its .cpp files include this (it brings in pugixml).

#include "engine/scene/SceneDesc.h"
#include "engine/scene/SceneFileError.h"

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace Engine
{

/// The element children of node, in order (comments and text left out).
inline std::vector<pugi::xml_node> Elements(pugi::xml_node node)
{
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

/// One XML file in memory, able to tell the line of each element.
class XmlSource
{
public:
    /// Reads and parses the file; an unreadable or malformed file is a SceneFileError at the fault's line.
    XmlSource(std::string displayName, const std::filesystem::path& path);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    const std::string& Name() const { return m_Name; }
    SourceLocation Where(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

    /// Fails on any attribute of node not in allowed.
    void CheckAttributes(pugi::xml_node node, std::initializer_list<std::string_view> allowed) const;
    /// Fails on text written directly inside an element that holds only elements.
    void CheckNoText(pugi::xml_node node) const;

    /// A component element: attributes are fields (except id, style, enabled), child elements are arrays.
    ComponentDesc ReadComponent(pugi::xml_node element, const FileDesc* file, bool allowId) const;

private:
    int LineOf(std::ptrdiff_t offset) const;

    std::string m_Name;
    pugi::xml_document m_Document;
    std::vector<std::ptrdiff_t> m_LineStarts;
};

} // namespace Engine
