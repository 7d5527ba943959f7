/*
 * Paints a skin's terrain atlas: nine tile descriptions are read from JSON, and the painter that a
 * tile names is called for every pixel of that tile. The table in Looks() serves both the check in
 * ReadSkin and the lookup in PaintTerrainAtlas, so a tile that was read is sure to find its
 * painter. A painter depends only on the tile and a uv within 0..1. It layers periodic noise and
 * wrapping cells, with offsets on the tile's seed to tell the layers apart, and mixes the tile's
 * colours by them.
 */
#include "TerrainAtlas.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace PlanetArt
{

namespace
{

struct Tile
{
    std::string look;
    std::vector<glm::vec3> colors; // base, dark, accent
    std::uint32_t seed = 0;
};

using Look = std::function<glm::vec3(const Tile&, glm::vec2)>;

// An index past the end gives the last colour, so Stones, which asks for colour 3, gets the third
// of a three-colour list. The list must not be empty, or size() - 1 would wrap; ReadSkin refuses
// such a tile.
glm::vec3 Colour(const Tile& tile, std::size_t i)
{
    return tile.colors[std::min(i, tile.colors.size() - 1)];
}

/// Broad soft patches of the dark colour in the base, with fine light tufts.
glm::vec3 Grass(const Tile& tile, glm::vec2 uv)
{
    // The period given here and the factor on uv below must agree, 4 with 4 and 32 with 32.
    // Otherwise uv 0 and uv 1 would fall on different lattice values and the tile would show a
    // seam.
    const PeriodicNoise broad(4, tile.seed);
    const PeriodicNoise fine(32, tile.seed + 11u);
    const float patches = Smooth(0.35f, 0.75f, broad.Fbm(uv * 4.0f, 3));
    glm::vec3 c = glm::mix(Colour(tile, 0), Colour(tile, 1), patches * 0.7f);
    const float tufts = Smooth(0.68f, 0.8f, fine.Fbm(uv * 32.0f, 2));
    return glm::mix(c, Colour(tile, 2), tufts * 0.6f);
}

/// Round pebbles with a light top and a dark rim, scattered over grass.
glm::vec3 Stones(const Tile& tile, glm::vec2 uv)
{
    glm::vec3 c = Grass(tile, uv);
    const Cellular cell = CellularAt(uv, 6, tile.seed + 3u);
    // Size, presence and shade all come from the cell's id, so the pixels of one pebble agree on
    // them. The radius runs from 0.025 to 0.055 of the tile.
    const float radius = 0.025f + 0.03f * HashUnit(cell.id, 1, 0);
    // About seven cells in ten hold a pebble. The extra 0.006 is the width of the dark rim outside
    // the radius.
    if (HashUnit(cell.id, 2, 0) < 0.7f && cell.nearest < radius + 0.006f)
    {
        const glm::vec3 stone = Colour(tile, 3) * (0.85f + 0.3f * HashUnit(cell.id, 3, 0));
        // 1 at the centre and 0 at the radius, which takes the brightness from 1.2 down to 0.75.
        // In the rim it turns negative, but there the rim colour is used instead.
        const float lit = 1.0f - cell.nearest / radius;
        const glm::vec3 shaded = stone * (0.75f + 0.45f * lit);
        c = cell.nearest < radius ? shaded : glm::mix(c, stone * 0.45f, 0.8f);
    }
    return c;
}

/// Fine grain of light and dark specks over a gently varying base.
glm::vec3 Sand(const Tile& tile, glm::vec2 uv)
{
    const PeriodicNoise broad(4, tile.seed);
    const PeriodicNoise grain(64, tile.seed + 5u);
    glm::vec3 c = glm::mix(Colour(tile, 0), Colour(tile, 1), Smooth(0.3f, 0.8f, broad.Fbm(uv * 4.0f, 3)) * 0.45f);
    // A single octave keeps the specks crisp. Values from 0.16 to 0.82 leave the base as it is.
    const float g = grain.At(uv * 64.0f);
    if (g > 0.82f)
        c = glm::mix(c, Colour(tile, 2), 0.5f);
    else if (g < 0.16f)
        c = glm::mix(c, Colour(tile, 1), 0.35f);
    return c;
}

/// Earth in clods: each clod a shade of its own, darker in the cracks between them.
glm::vec3 Dirt(const Tile& tile, glm::vec2 uv)
{
    const Cellular cell = CellularAt(uv, 12, tile.seed);
    glm::vec3 c = glm::mix(Colour(tile, 0), Colour(tile, 2), HashUnit(cell.id, 0, 0) * 0.3f);
    // On the border between two cells both distances are equal, so the difference is 0 and the
    // crack is at full strength; it has faded out once they differ by 0.008.
    const float crack = 1.0f - Smooth(0.0f, 0.008f, cell.second - cell.nearest);
    c = glm::mix(c, Colour(tile, 1), crack * 0.35f);
    return glm::mix(c, Sand(tile, uv), 0.4f);
}

/// Snow: soft drifts of the shade colour and a few sparkles.
glm::vec3 Snow(const Tile& tile, glm::vec2 uv)
{
    const PeriodicNoise drifts(4, tile.seed);
    const PeriodicNoise sparkle(64, tile.seed + 9u);
    glm::vec3 c = glm::mix(Colour(tile, 0), Colour(tile, 1), Smooth(0.4f, 0.85f, drifts.Fbm(uv * 4.0f, 4)) * 0.6f);
    // The sparkle replaces the colour instead of blending into it, so it keeps a hard edge.
    if (sparkle.At(uv * 64.0f) > 0.9f)
        c = Colour(tile, 2);
    return c;
}

/// Chunky rock facets, each lit differently, with dark cracks: a toy cliff that reads as stone from any side.
glm::vec3 Rock(const Tile& tile, glm::vec2 uv)
{
    const Cellular big = CellularAt(uv, 5, tile.seed);
    const Cellular small = CellularAt(uv, 13, tile.seed + 7u);
    // The weights add up to 1, so shade stays a valid mix: a large facet at 0.5 and a small one at
    // 0.25 give 0.3 + 0.1 = 0.4.
    const float shade = 0.6f * HashUnit(big.id, 0, 0) + 0.4f * HashUnit(small.id, 1, 0);
    glm::vec3 c = glm::mix(Colour(tile, 1), Colour(tile, 0), shade);
    const PeriodicNoise grain(32, tile.seed + 3u);
    c *= 0.92f + 0.16f * grain.At(uv * 32.0f);
    const float crack = 1.0f - Smooth(0.0f, 0.01f, big.second - big.nearest);
    const float fine = 1.0f - Smooth(0.0f, 0.005f, small.second - small.nearest);
    // The larger of the two, not their sum, keeps the weight within 1 where a fine crack meets a
    // large one.
    c = glm::mix(c, Colour(tile, 2), std::max(crack, fine * 0.5f));
    return c;
}

/// Water with soft depth and bright ripple rings.
glm::vec3 Water(const Tile& tile, glm::vec2 uv)
{
    const PeriodicNoise depth(4, tile.seed);
    glm::vec3 c = glm::mix(Colour(tile, 0), Colour(tile, 1), Smooth(0.3f, 0.8f, depth.Fbm(uv * 4.0f, 3)));
    const Cellular cell = CellularAt(uv, 5, tile.seed + 1u);
    // The borders between cells form the bright lines, full up to a difference of 0.002 and gone
    // at 0.007.
    const float ripple = 1.0f - Smooth(0.002f, 0.007f, cell.second - cell.nearest);
    const PeriodicNoise glints(16, tile.seed + 4u);
    const float glint = Smooth(0.72f, 0.8f, glints.Fbm(uv * 16.0f, 2));
    return glm::mix(c, Colour(tile, 2), std::max(ripple * 0.35f, glint * 0.5f));
}

const std::map<std::string, Look, std::less<>>& Looks()
{
    static const std::map<std::string, Look, std::less<>> looks = {
        {"grass", Grass}, {"stones", Stones}, {"sand", Sand},   {"dirt", Dirt},
        {"snow", Snow},   {"rock", Rock},     {"water", Water},
    };
    return looks;
}

// Checks everything the painting relies on, so that a bad skin fails before a pixel is drawn.
// Missing "tiles", "look" or "colors" make at() throw, while "tileSize" and "seed" fall back to
// 256 and 0.
std::vector<Tile> ReadSkin(const std::string& file, int& tileSize)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    const auto json = nlohmann::json::parse(in);
    tileSize = json.value("tileSize", 256);
    std::vector<Tile> tiles;
    for (const auto& entry : json.at("tiles"))
    {
        Tile tile;
        tile.look = entry.at("look").get<std::string>();
        if (!Looks().contains(tile.look))
            throw std::runtime_error(file + ": no look \"" + tile.look + "\"");
        for (const auto& colour : entry.at("colors"))
            tile.colors.push_back(HexColour(colour.get<std::string>()));
        if (tile.colors.empty())
            throw std::runtime_error(file + ": a tile without colours");
        tile.seed = entry.value("seed", 0u);
        tiles.push_back(std::move(tile));
    }
    // PaintTerrainAtlas indexes tiles 0 to 8 without a check of its own.
    if (tiles.size() != 9)
        throw std::runtime_error(file + ": a terrain atlas has nine tiles, not " + std::to_string(tiles.size()));
    return tiles;
}

} // namespace

Picture PaintTerrainAtlas(const std::string& skinFile)
{
    int size = 0;
    const std::vector<Tile> tiles = ReadSkin(skinFile, size);
    Picture picture(size * 3, size * 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            // The file lists the tiles row by row: index 5 is row 1, column 2.
            const Tile& tile = tiles[static_cast<std::size_t>(row * 3 + column)];
            const Look& look = Looks().find(tile.look)->second;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                {
                    // Sampling at pixel centres keeps the step across a seam equal to the others:
                    // at 256 pixels the last sample is half a pixel before 1 and the first half a
                    // pixel after 0.
                    const glm::vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                       (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
                    picture.At(column * size + x, row * size + y) = look(tile, uv);
                }
        }
    return picture;
}

} // namespace PlanetArt
