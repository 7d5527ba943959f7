#pragma once

#include "engine/scene/SceneDesc.h"

#include <filesystem>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The one theme of the game: named colours, usable in every colour field, and named styles. A style sets default
/// field values for one or more component types; a node or a component of a scene file names it. Styles are only
/// checked against the component types when a file uses them, so a theme may style widgets that arrive later.
class Theme
{
public:
    /// Reads a theme file; displayName is how errors name it.
    static Theme Load(const std::string& displayName, const std::filesystem::path& path);

    const glm::vec4* FindColour(std::string_view name) const;
    bool HasStyle(std::string_view name) const;
    /// The fields a style (after its base styles) sets for a component type, base first; false when the style
    /// sets nothing for that type.
    bool CollectFields(std::string_view style, std::string_view type, std::vector<const FieldText*>& out) const;
    /// Whether the style sets anything for that type.
    bool StylesType(std::string_view style, std::string_view type) const;

    std::vector<std::string> StyleNames() const;
    const std::string& FileName() const { return m_FileName; }

private:
    struct Style
    {
        std::string base;
        SourceLocation where;
        std::vector<ComponentDesc> entries;
    };

    std::string m_FileName;
    std::map<std::string, glm::vec4, std::less<>> m_Colours;
    std::map<std::string, Style, std::less<>> m_Styles;
};

} // namespace Engine
