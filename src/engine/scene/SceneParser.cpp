/*
 * Parses one scene or template file from XML into a FileDesc with its includes already expanded.
 * ParseSceneFile opens the source and runs Parser::ReadFile, which reads children through
 * ReadChild; ReadNode and ReadInclude call it again for nested elements. ReadInclude gets the
 * parsed template through the loader's callback, copies its root and lays what is written on the
 * include over that copy. Faults go to XmlSource::Fail, which must throw, as the code after such
 * calls relies on it not returning.
 */
#include "engine/scene/SceneParser.h"

#include "engine/scene/FieldParsing.h"
#include "engine/scene/XmlSource.h"

#include <stdexcept>

namespace Engine
{

namespace
{

class Parser
{
public:
    Parser(const XmlSource& source, FileDesc& file, const IncludeLoader& includes)
        : m_Source(source), m_File(file), m_Includes(includes)
    {
    }

    void ReadFile()
    {
        const pugi::xml_node root = m_Source.Root();
        const std::string_view kind = root.name();
        if (kind != "Scene" && kind != "Template")
            m_Source.Fail(root, "a scene file holds <Scene> or <Template>, not <" + std::string(kind) + ">");
        m_File.isTemplate = kind == "Template";
        m_Source.CheckAttributes(root, m_File.isTemplate ? std::initializer_list<std::string_view>{}
                                                         : std::initializer_list<std::string_view>{"name"});
        // pugixml gives an empty value for a missing attribute, so the name is empty for a
        // template or an unnamed scene.
        m_File.sceneName = root.attribute("name").value();
        m_Source.CheckNoText(root);
        for (pugi::xml_node child : Elements(root))
            m_File.roots.push_back(ReadChild(child));
        // ReadInclude and SceneLoader::Instantiate take the front root without testing, so the
        // count is enforced here. An include counts as one node.
        if (m_File.isTemplate && m_File.roots.size() != 1)
            m_Source.Fail(root, "a template holds exactly one node, found " + std::to_string(m_File.roots.size()));
    }

private:
    NodeDesc ReadChild(pugi::xml_node element)
    {
        const std::string_view kind = element.name();
        if (kind == "Node")
            return ReadNode(element);
        if (kind == "Include")
            return ReadInclude(element);
        m_Source.Fail(element, "unknown element <" + std::string(kind) + "> (expected <Node> or <Include>)");
    }

    /// Reads the attributes that nodes and includes share.
    void ReadNodeAttributes(pugi::xml_node element, NodeDesc& node, bool include)
    {
        // Only written attributes change the node, so an include without a position keeps the
        // template's. The id of an include goes into the first frame, which must exist by now, and
        // leaves the template's own id alone; its file attribute was read by the caller.
        for (pugi::xml_attribute attribute : element.attributes())
        {
            const std::string_view name = attribute.name();
            const char* value = attribute.value();
            // The parse functions know no location, so their invalid_argument is caught here to
            // add the element and attribute name. SceneFileError is a runtime_error and passes
            // this handler.
            try
            {
                if (name == "name")
                    node.name = value;
                else if (name == "id")
                    (include ? node.includeFrames.front().idInParent : node.id) = value;
                else if (name == "style")
                    node.style = value;
                else if (name == "layer")
                    node.layer = FieldParsing::ParseInt(value);
                else if (name == "active")
                    node.active = FieldParsing::ParseBool(value);
                else if (name == "position")
                    node.position = FieldParsing::ParseVec3(value);
                else if (name == "rotation")
                    node.rotation = FieldParsing::ParseVec3(value);
                else if (name == "scale")
                    node.scale = FieldParsing::ParseVec3(value);
                else if (name == "file" && include)
                    continue;
                else
                    m_Source.Fail(element, "unknown attribute " + std::string(name) + " of <" + element.name() + ">");
            }
            catch (const std::invalid_argument& e)
            {
                m_Source.Fail(element, std::string(name) + ": " + e.what());
            }
        }
    }

    NodeDesc ReadNode(pugi::xml_node element)
    {
        NodeDesc node;
        node.name = "Node";
        node.where = m_Source.Where(element);
        node.file = &m_File;
        ReadNodeAttributes(element, node, false);
        m_Source.CheckNoText(element);
        for (pugi::xml_node child : Elements(element))
        {
            const std::string_view kind = child.name();
            if (kind == "Node" || kind == "Include")
                node.children.push_back(ReadChild(child));
            else
                node.components.push_back(m_Source.ReadComponent(child, &m_File, true));
        }
        return node;
    }

    NodeDesc ReadInclude(pugi::xml_node element)
    {
        const SourceLocation where = m_Source.Where(element);
        const std::string file = element.attribute("file").value();
        if (file.empty())
            m_Source.Fail(element, "<Include> needs a file");
        // This may parse another file before it returns. The result must outlive the FileDesc
        // being filled, which keeps pointers to it.
        const FileDesc& included = m_Includes(file, where);
        if (!included.isTemplate)
            m_Source.Fail(element, file + " is a scene; only templates can be included");

        // A deep copy, so the changes below touch this include alone and not the template that
        // other includes share.
        NodeDesc node = included.roots.front();
        // This include is the outermost so far, so its frame goes to the front, and before the
        // attributes are read. If A includes B and B's root includes C, the copied root arrives
        // with the frame of C and leaves with those of B and C.
        node.includeFrames.insert(node.includeFrames.begin(), NodeDesc::IncludeFrame{&included, {}});
        node.where = where;
        ReadNodeAttributes(element, node, true);
        m_Source.CheckNoText(element);
        // Children apply in written order, so an Override can reach a node added earlier in the
        // same include.
        for (pugi::xml_node child : Elements(element))
        {
            const std::string_view kind = child.name();
            if (kind == "Node" || kind == "Include")
                node.children.push_back(ReadChild(child));
            else if (kind == "Override")
                ReadOverride(child, node);
            else
                OverrideComponent(child, node);
        }
        return node;
    }

    void ReadOverride(pugi::xml_node element, NodeDesc& root)
    {
        m_Source.CheckAttributes(element, {"path", "name", "active"});
        m_Source.CheckNoText(element);
        NodeDesc* target = &root;
        const std::string path = element.attribute("path").value();
        std::string_view rest = path;
        // Walks down by name, taking the first child that matches; an empty path means the
        // included root. "panel/title" finds "panel", then "title" in it. Unlike in references,
        // "." and ".." are plain names here and empty segments are not skipped.
        while (!rest.empty())
        {
            const std::size_t slash = rest.find('/');
            const std::string_view segment = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            NodeDesc* next = nullptr;
            for (NodeDesc& child : target->children)
                if (child.name == segment)
                {
                    next = &child;
                    break;
                }
            if (!next)
                m_Source.Fail(element, "the included template has no node " + path);
            target = next;
        }
        // The new name counts at once, so a later Override must use it in its path.
        if (pugi::xml_attribute name = element.attribute("name"))
            target->name = name.value();
        if (pugi::xml_attribute active = element.attribute("active"))
        {
            try
            {
                target->active = FieldParsing::ParseBool(active.value());
            }
            catch (const std::invalid_argument& e)
            {
                m_Source.Fail(element, std::string("active: ") + e.what());
            }
        }
        for (pugi::xml_node child : Elements(element))
            OverrideComponent(child, *target);
    }

    /// Fields written on an include override those of the first component of that type on the target node.
    void OverrideComponent(pugi::xml_node element, NodeDesc& target)
    {
        ComponentDesc values = m_Source.ReadComponent(element, &m_File, false);
        for (ComponentDesc& component : target.components)
            if (component.type == values.type)
            {
                if (!values.style.empty())
                    component.style = values.style;
                if (values.enabled)
                    component.enabled = values.enabled;
                // Appending makes these fields win: with size 12 in the template and 20 here, the
                // list holds both and the later 20 counts. The template's own fields stay and
                // still outrank a style replaced above.
                for (FieldText& field : values.fields)
                    component.fields.push_back(std::move(field));
                return;
            }
        m_Source.Fail(element, "the included node " + target.name + " has no " + values.type + " to override");
    }

    const XmlSource& m_Source;
    FileDesc& m_File;
    const IncludeLoader& m_Includes;
};

} // namespace

std::unique_ptr<FileDesc> ParseSceneFile(const std::string& displayName, const std::filesystem::path& path,
                                         const IncludeLoader& includes)
{
    XmlSource source(displayName, path);
    // Allocated before parsing because nodes and fields store the address of the FileDesc, which
    // returning the pointer does not change. If parsing throws, the half-filled file is freed.
    auto file = std::make_unique<FileDesc>();
    file->path = displayName;
    Parser(source, *file, includes).ReadFile();
    return file;
}

} // namespace Engine
