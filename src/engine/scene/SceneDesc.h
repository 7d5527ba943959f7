#pragma once

#include "engine/scene/SceneFileError.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

struct FileDesc;

/// One field value as written: an attribute, or an element holding <Item value="..."/> entries (arrays).
struct FieldText
{
    std::string name;
    std::string value;
    bool isList = false;
    std::vector<std::optional<std::string>> items; ///< element form; nullopt is an empty slot
    SourceLocation where;
    const FileDesc* file = nullptr; ///< the file it was written in (references resolve there); null in a theme
};

/// A component as written; later fields of the same name override earlier ones.
struct ComponentDesc
{
    std::string type;
    std::string id;
    std::string style;
    std::optional<bool> enabled;
    std::vector<FieldText> fields;
    SourceLocation where;
};

/// A node as written, with the templates it includes already expanded.
struct NodeDesc
{
    std::string name;
    std::string id;
    std::string style;
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f}; ///< Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;
    SourceLocation where;
    /// The file whose ids this node's id and subtree belong to.
    const FileDesc* file = nullptr;
    /// On the root of an included template, outermost include first: each opens a scope of ids for its file,
    /// and idInParent is the id the include gave this root in the scope around it. A template whose root is
    /// itself an include has two.
    struct IncludeFrame
    {
        const FileDesc* file = nullptr;
        std::string idInParent;
    };
    std::vector<IncludeFrame> includeFrames;
};

/// A parsed scene or template file.
struct FileDesc
{
    std::string path;
    bool isTemplate = false;
    std::string sceneName;
    std::vector<NodeDesc> roots;
};

} // namespace Engine
