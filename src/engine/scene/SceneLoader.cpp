/*
 * Loads scene and template files by name, caching the parsed files and remembering which ones
 * passed a check. Get parses a file and, through a callback, the templates it includes; GetChecked
 * adds a trial build with detached components. LoadScene and Instantiate go through GetChecked
 * first, so a fault found there is thrown before the world is touched, then run a live
 * SceneBuilder and activate the result. The sprite lookup and the default theme are static state
 * that loaders share.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneParser.h"
#include "engine/scene/Theme.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <map>
#include <set>

namespace Engine
{

namespace
{

SceneLoader::SpriteLookup& SpriteHook()
{
    static SceneLoader::SpriteLookup lookup = [](const std::string& name) { return SpriteRegistry::Find(name); };
    return lookup;
}

struct DefaultTheme
{
    std::shared_ptr<const Theme> theme;
    unsigned generation = 0; ///< loaders re-check their files when it changes
};

DefaultTheme& GetDefaultTheme()
{
    static DefaultTheme theme;
    return theme;
}

} // namespace

void SceneLoader::SetSpriteLookup(SpriteLookup lookup)
{
    SpriteHook() = std::move(lookup);
}

const SceneLoader::SpriteLookup& SceneLoader::GetSpriteLookup()
{
    return SpriteHook();
}

void SceneLoader::SetDefaultTheme(std::shared_ptr<const Theme> theme)
{
    GetDefaultTheme().theme = std::move(theme);
    ++GetDefaultTheme().generation;
}

struct SceneLoader::Impl
{
    std::filesystem::path root;
    std::shared_ptr<const Theme> theme;
    unsigned checkedWithDefault = 0; ///< the default theme's generation that the checked files saw
    std::map<std::string, std::unique_ptr<FileDesc>, std::less<>> files;
    std::set<std::string, std::less<>> checked;
    std::vector<std::string> parsing; ///< files being read, outermost first: a second visit is a cycle

    /// The file on disk; a name that is absolute or climbs out of the content folder is refused.
    std::filesystem::path Resolve(const std::string& file, const SourceLocation& at) const
    {
        // Normalising first makes the test see through detours: "ui/../a.xml" becomes "a.xml" and
        // passes, while "ui/../../a.xml" becomes "../a.xml" and is refused.
        const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
        const bool climbs = !relative.empty() && *relative.begin() == "..";
        if (file.empty() || relative.is_absolute() || climbs || relative.has_root_name())
            throw SceneFileError(at, "the file name " + file + " must lie inside the content folder");
        return root / relative;
    }

    const FileDesc& Get(const std::string& file, const SourceLocation& at)
    {
        // A file enters the cache only once it is parsed whole, so one still being read is missed
        // here and caught by the cycle test below.
        if (auto it = files.find(file); it != files.end())
            return *it->second;
        if (std::find(parsing.begin(), parsing.end(), file) != parsing.end())
        {
            std::string cycle;
            for (const std::string& name : parsing)
                cycle += name + " -> ";
            throw SceneFileError(at, "include cycle: " + cycle + file);
        }
        const std::filesystem::path path = Resolve(file, at);
        if (!std::filesystem::is_regular_file(path))
            throw SceneFileError(at, "no file " + file);
        parsing.push_back(file);
        std::unique_ptr<FileDesc> desc;
        try
        {
            desc = ParseSceneFile(file, path,
                                  [this](const std::string& included, const SourceLocation& where) -> const FileDesc&
                                  { return Get(included, where); });
        }
        catch (...)
        {
            // The name must leave the stack on failure too, or the next request for this file
            // would be reported as a cycle.
            parsing.pop_back();
            throw;
        }
        parsing.pop_back();
        return *files.emplace(file, std::move(desc)).first->second;
    }

    const Theme* ThemePtr() const { return theme ? theme.get() : GetDefaultTheme().theme.get(); }

    const FileDesc& GetChecked(const std::string& file)
    {
        const FileDesc& desc = Get(file, {file, 0});
        // Only a loader without its own theme depends on the default one. If the generation went
        // from 1 to 2 since the last check, the earlier results no longer count.
        if (!theme && checkedWithDefault != GetDefaultTheme().generation)
        {
            checked.clear();
            checkedWithDefault = GetDefaultTheme().generation;
        }
        if (!checked.count(file))
        {
            // The file is marked only after its trial build succeeds, so a faulty one is checked
            // again on the next request.
            SceneBuilder(desc, ThemePtr(), GetSpriteLookup(), false).Build(nullptr);
            checked.insert(file);
        }
        return desc;
    }
};

SceneLoader::SceneLoader(std::filesystem::path contentRoot) : m_Impl(std::make_unique<Impl>())
{
    m_Impl->root = std::move(contentRoot);
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::LoadTheme(const std::string& file)
{
    const std::filesystem::path path = m_Impl->Resolve(file, {file, 0});
    // If Load throws, the old theme and the finished checks stay in force. On success the checks
    // are dropped, since they depended on the old theme's styles.
    m_Impl->theme = std::make_shared<const Theme>(Theme::Load(file, path));
    m_Impl->checked.clear();
}

const Theme* SceneLoader::GetTheme() const
{
    return m_Impl->ThemePtr();
}

Scene& SceneLoader::LoadScene(const std::string& file)
{
    const FileDesc& desc = m_Impl->GetChecked(file);
    if (desc.isTemplate)
        throw SceneFileError({file, 1}, "a template is instantiated, not loaded as a scene");

    World& world = World::Get();
    // Must be read before CreateScene adds a scene to the list.
    const bool first = world.Scenes().empty();
    Scene* previous = first ? nullptr : &world.ActiveScene();
    // Without a name attribute, "levels/cave.xml" gives the scene name "cave".
    const std::string name = desc.sceneName.empty() ? std::filesystem::path(file).stem().string() : desc.sceneName;
    Scene& scene = world.CreateScene(name);

    // Roots go to the active scene, so the new one is active while it is built.
    world.SetActiveScene(scene);
    SceneBuilder builder(desc, m_Impl->ThemePtr(), GetSpriteLookup(), true);
    try
    {
        builder.Build(nullptr);
    }
    catch (...)
    {
        // Build has already destroyed its nodes; what is left to undo is the active scene and the
        // empty new one.
        if (previous)
            world.SetActiveScene(*previous);
        world.UnloadScene(scene);
        throw;
    }
    if (previous)
        world.SetActiveScene(*previous);
    // With a previous scene, that one is active again by now, so code that runs on waking sees it
    // as the active scene.
    builder.Activate();
    return scene;
}

Node* SceneLoader::Instantiate(const std::string& file, Node* parent)
{
    const FileDesc& desc = m_Impl->GetChecked(file);
    if (!desc.isTemplate)
        throw SceneFileError({file, 1}, "a scene is loaded, not instantiated as a template");
    SceneBuilder builder(desc, m_Impl->ThemePtr(), GetSpriteLookup(), true);
    builder.Build(parent);
    builder.Activate();
    // The parser accepts a template only with exactly one node, so front exists.
    return builder.Roots().front();
}

void SceneLoader::Check(const std::string& file)
{
    // Without this a file that passed before would be skipped. The parsed copy stays cached, so
    // edits on disk show only after ClearCache.
    m_Impl->checked.erase(file);
    m_Impl->GetChecked(file);
}

void SceneLoader::ClearCache()
{
    m_Impl->checked.clear();
    // The files go all together because a parsed file keeps pointers to the FileDescs of the
    // templates it includes.
    m_Impl->files.clear();
}

} // namespace Engine
