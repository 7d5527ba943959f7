/*
 * Turns a page picture and its JSON index into named sprites, and keeps the installed atlases in
 * one process-wide map. LoadFiles reads the two files and hands their bytes to Load, which decodes
 * the picture and passes it to Parse, where ReadSprite checks and converts the entries one by one.
 * A failing step returns null with the reason in error. Loading installs nothing: an atlas can be
 * found by path only after SpriteRegistry::Add.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{

using Json = nlohmann::ordered_json;

/// A number from an entry, or a message saying what is wrong with it.
bool ReadNumber(const Json& entry, const char* key, float& out, std::string& error)
{
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number())
    {
        error = fmt::format("\"{}\" is missing or not a number", key);
        return false;
    }
    out = it->get<float>();
    return true;
}

// An optional pair: when the key is absent this succeeds and leaves out as it was, so the caller
// sets the default beforehand. A value that is present but malformed is still an error.
bool ReadPair(const Json& entry, const char* key, glm::vec2& out, std::string& error)
{
    const auto it = entry.find(key);
    if (it == entry.end())
        return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    {
        error = fmt::format("\"{}\" must be two numbers", key);
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool ReadSprite(const Json& entry, const Texture& page, Sprite& sprite, std::string& error)
{
    if (!entry.is_object())
    {
        error = "an entry must be an object";
        return false;
    }
    float x, y, w, h;
    // The chain stops at the first bad number, so error names that key and the four floats are
    // read only once all are set.
    if (!ReadNumber(entry, "x", x, error) || !ReadNumber(entry, "y", y, error) || !ReadNumber(entry, "w", w, error) ||
        !ReadNumber(entry, "h", h, error))
        return false;
    const float pageW = static_cast<float>(page.Width()), pageH = static_cast<float>(page.Height());
    // Touching the page's edge is allowed, an empty rectangle is not: on a page 256 wide, x 192
    // with w 64 passes and x 193 fails.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > pageW || y + h > pageH)
    {
        error = fmt::format("the rectangle {} {} {} {} does not lie on the {} x {} page", x, y, w, h, page.Width(),
                            page.Height());
        return false;
    }
    glm::vec4 border(0.0f);
    if (const auto it = entry.find("border"); it != entry.end())
    {
        if (!it->is_array() || it->size() != 4)
        {
            error = "\"border\" must be four numbers: left, bottom, right, top";
            return false;
        }
        for (int i = 0; i < 4; ++i)
        {
            if (!(*it)[i].is_number() || (*it)[i].get<float>() < 0)
            {
                error = "\"border\" must be four numbers of 0 or more";
                return false;
            }
            border[i] = (*it)[i].get<float>();
        }
        // Opposite borders may meet but not overlap: at w 20, left 12 with right 8 passes and left
        // 12 with right 9 fails.
        if (border.x + border.z > w || border.y + border.w > h)
        {
            error = "the border is wider than the sprite";
            return false;
        }
    }
    glm::vec2 pivot(0.5f);
    if (!ReadPair(entry, "pivot", pivot, error))
        return false;
    // The index counts pixels from the page's top left; texture v runs up from the bottom row.
    sprite.uv = {x / pageW, 1.0f - (y + h) / pageH, (x + w) / pageW, 1.0f - y / pageH};
    // On a 256 x 128 page, x 64, y 32, w 64, h 32 gives uv {0.25, 0.5, 0.5, 0.75}: left, bottom,
    // right, top. The size stays in page pixels.
    sprite.size = {w, h};
    sprite.border = border;
    sprite.pivot = pivot;
    return true;
}

// A function-local static is built on first use, so an atlas may be added even while other statics
// are being set up. The transparent std::less<> allows lookups by string_view without building a
// string.
std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Atlases()
{
    static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
    return atlases;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::shared_ptr<Texture> page, std::string_view index,
                                                std::string& error)
{
    if (!page)
    {
        error = fmt::format("atlas {}: no page picture", name);
        return nullptr;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test turns into an error message.
    const Json json = Json::parse(index, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("sprites") || !json["sprites"].is_object())
    {
        error = fmt::format("atlas {}: the index is not a JSON object with a \"sprites\" object", name);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [spriteName, entry] : json["sprites"].items())
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = spriteName;
        // Each sprite shares ownership of the page, so one that was handed out keeps its texture
        // after the atlas is removed or replaced.
        sprite->texture = page;
        std::string problem;
        if (!ReadSprite(entry, *page, *sprite, problem))
        {
            error = fmt::format("atlas {}, sprite {}: {}", name, spriteName, problem);
            return nullptr;
        }
        atlas->m_Names.push_back(spriteName);
        atlas->m_Sprites[spriteName] = std::move(sprite);
    }
    // Moved only after the loop, because the error messages and the sprites inside it still need
    // name and page.
    atlas->m_Name = std::move(name);
    atlas->m_Page = std::move(page);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string name, const std::vector<std::uint8_t>& png,
                                               std::string_view index, std::string& error)
{
    std::shared_ptr<Texture> page = Texture::Decode(png, name + ".png");
    if (!page)
    {
        error = fmt::format("atlas {}: the page picture does not decode", name);
        return nullptr;
    }
    return Parse(std::move(name), std::move(page), index, error);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFiles(const std::string& folder, const std::string& name,
                                                    std::string& error)
{
    const std::filesystem::path base = std::filesystem::path(folder) / name;
    const auto png = Files::Read(base.string() + ".png", &error);
    if (!png)
        return nullptr;
    const auto index = Files::Read(base.string() + ".json", &error);
    if (!index)
        return nullptr;
    return Load(name, std::vector<std::uint8_t>(png->begin(), png->end()), *index, error);
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view sprite) const
{
    // This map hashes std::string keys, so the view has to be copied into a string for the lookup.
    const auto it = m_Sprites.find(std::string(sprite));
    return it == m_Sprites.end() ? nullptr : it->second;
}

void SpriteRegistry::Add(std::shared_ptr<SpriteAtlas> atlas)
{
    if (atlas)
        Atlases()[atlas->Name()] = std::move(atlas);
}

void SpriteRegistry::Remove(std::string_view atlas)
{
    // Erases through the iterator, since the lookup takes a string_view directly while erasing by
    // key would need a std::string. An unknown name is ignored.
    if (const auto it = Atlases().find(atlas); it != Atlases().end())
        Atlases().erase(it);
}

void SpriteRegistry::Clear()
{
    Atlases().clear();
}

std::shared_ptr<SpriteAtlas> SpriteRegistry::FindAtlas(std::string_view atlas)
{
    const auto it = Atlases().find(atlas);
    return it == Atlases().end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteRegistry::Find(std::string_view path)
{
    // Only the first slash separates: "hud/icons/play" looks for sprite "icons/play" in atlas
    // "hud". A path without a slash names no atlas and gives null.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const auto atlas = FindAtlas(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

} // namespace Engine
