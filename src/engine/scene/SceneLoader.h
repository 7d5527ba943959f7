#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class Node;
class Scene;
class Theme;
struct Sprite;

/// Loads scene and template files (docs/scene-files.md) from one content folder. Parsed files are cached; every
/// fault is a SceneFileError naming file and line, and a failed load leaves nothing in any scene.
class SceneLoader
{
public:
    /// Turns a sprite name of a file ("icons/gem") into a sprite; null when there is none.
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string&)>;
    /// The hook starts as a look-up in the installed atlases (SpriteRegistry), so a sprite whose atlas is not
    /// installed is an error. Tools and tests may install another; null makes every named sprite an error.
    static void SetSpriteLookup(SpriteLookup lookup);
    static const SpriteLookup& GetSpriteLookup();

    /// The game's one theme, used by every loader that loaded none of its own (bundles get a loader each).
    static void SetDefaultTheme(std::shared_ptr<const Theme> theme);

    explicit SceneLoader(std::filesystem::path contentRoot);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Reads the theme whose colours and styles this loader's files use, in place of the default one.
    void LoadTheme(const std::string& file);
    /// This loader's theme, else the default one; null when there is neither.
    const Theme* GetTheme() const;

    /// Loads a scene file additively into a new scene, named by the file's name attribute or else its stem.
    /// The active scene stays as it was (the new one becomes active when it is the first).
    Scene& LoadScene(const std::string& file);
    /// Builds a template under parent (or as a root of the active scene) and returns its root. Every
    /// component has its fields and references before the first wakes, and all wake before any starts.
    Node* Instantiate(const std::string& file, Node* parent = nullptr);
    /// Checks a scene or template file fully (types, fields, styles, sprites, references) without building it.
    void Check(const std::string& file);

    /// Forgets parsed files, so that edited files are read afresh.
    void ClearCache();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Engine
