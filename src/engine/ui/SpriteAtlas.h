#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct Sprite;
class Texture;

/// One page of packed pictures and the named sprites on it, read from a PNG and a small JSON index
/// (docs/sprite-atlas.md).
class SpriteAtlas
{
public:
    /// Builds the atlas, or returns null and says why in error (naming the atlas and the entry). A bad entry
    /// rejects the whole index, so that no half-read atlas is ever installed.
    static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::shared_ptr<Texture> page, std::string_view index,
                                              std::string& error);
    /// The same from the bytes of the page's PNG.
    static std::shared_ptr<SpriteAtlas> Load(std::string name, const std::vector<std::uint8_t>& png,
                                             std::string_view index, std::string& error);
    /// From files: name.png beside name.json in folder.
    static std::shared_ptr<SpriteAtlas> LoadFiles(const std::string& folder, const std::string& name,
                                                  std::string& error);

    const std::string& Name() const { return m_Name; }
    const std::shared_ptr<Texture>& Page() const { return m_Page; }
    /// The sprite of that name, or null.
    std::shared_ptr<Sprite> Find(std::string_view sprite) const;
    /// Names in the index's order.
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::string m_Name;
    std::shared_ptr<Texture> m_Page;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> m_Sprites;
    std::vector<std::string> m_Names;
};

/// Every installed atlas, so that scene files and code can name a sprite as "atlas/name".
class SpriteRegistry
{
public:
    /// Installs an atlas under its name, replacing one of the same name (sprites already handed out stay valid).
    static void Add(std::shared_ptr<SpriteAtlas> atlas);
    static void Remove(std::string_view atlas);
    static void Clear();
    static std::shared_ptr<SpriteAtlas> FindAtlas(std::string_view atlas);
    /// "atlas/name" (the name may itself hold slashes); null when either part is unknown.
    static std::shared_ptr<Sprite> Find(std::string_view path);
};

} // namespace Engine
