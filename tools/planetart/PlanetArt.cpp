// Paints the planet's pictures at build time.
//   orvandel-planetart connection OUT.png        the shared connection atlas: weights of the three ground sets
//   orvandel-planetart terrain SKIN.json OUT.png a skin's terrain atlas of nine tiles
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "ConnectionAtlas.h"
#include "Picture.h"
#include "TerrainAtlas.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stb_image_write.h>
#include <string_view>

namespace PlanetArt
{

// The pixels go out as rows of three bytes without padding, which is why the stride is width * 3.
// Noise and highlights can push a channel outside 0..1, so it is clamped before the cast to a
// byte; 0.5 becomes lround(127.5) = 128. stb returns 0 on failure.
bool Picture::WritePng(const std::string& path) const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 3);
    for (const glm::vec3& p : pixels)
        for (int c = 0; c < 3; ++c)
            bytes.push_back(static_cast<std::uint8_t>(std::lround(glm::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
    return stbi_write_png(path.c_str(), width, height, 3, bytes.data(), width * 3) != 0;
}

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // Each input has a multiplier of its own, so swapping two of them changes the result. The sums
    // and products are unsigned and wrap on overflow, which the mixing relies on.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float HashUnit(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
    // cannot round up to 1.
    return static_cast<float>(Hash(a, b, c) >> 8) / 16777216.0f;
}

float PeriodicNoise::Lattice(int x, int y) const
{
    // In C++ the remainder keeps the sign of v, hence the second step: with a period of 4, -1
    // becomes 3 and 4 becomes 0. Opposite edges of a tile thus read the same lattice values. The
    // period must be above 0.
    const auto wrap = [this](int v) { return static_cast<std::uint32_t>(((v % m_Period) + m_Period) % m_Period); };
    return HashUnit(wrap(x), wrap(y), m_Seed);
}

float PeriodicNoise::At(glm::vec2 p) const
{
    // A plain cast would round toward zero; floor puts -0.25 in cell -1 with a fraction of 0.75,
    // so cells stay the same size below zero.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(x);
    const float fy = p.y - static_cast<float>(y);
    // The eased fractions have no slope at the lattice lines, so neighbouring cells meet without a
    // crease.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = glm::mix(Lattice(x, y), Lattice(x + 1, y), sx);
    const float bottom = glm::mix(Lattice(x, y + 1), Lattice(x + 1, y + 1), sx);
    return glm::mix(top, bottom, sy);
}

float PeriodicNoise::Fbm(glm::vec2 p, int octaves) const
{
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i)
    {
        // Period and coordinates double together, so every octave still wraps over the same
        // stretch of p: with a period of 4, the third octave has 16 cells and is read at 4p. The
        // shifted seed keeps the octaves from repeating one pattern.
        const PeriodicNoise octave(m_Period << i, m_Seed + static_cast<std::uint32_t>(i) * 977u);
        sum += octave.At(p * static_cast<float>(1 << i)) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that brings the sum back to the
    // full range. At least one octave is needed, for otherwise this is 0 / 0.
    return sum / total;
}

Cellular CellularAt(glm::vec2 uv, int cells, std::uint32_t seed)
{
    const glm::vec2 p = uv * static_cast<float>(cells);
    const int cx = static_cast<int>(std::floor(p.x));
    const int cy = static_cast<int>(std::floor(p.y));
    // Points in the 3 x 3 cells searched are less than 3 cells away, so 10 is sure to be replaced.
    Cellular result{10.0f, 10.0f, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int x = cx + dx;
            const int y = cy + dy;
            // The hash takes the wrapped cell but the position below takes the unwrapped one: with
            // 6 cells, x = -1 borrows the jitter of cell 5 yet lies just left of 0, so the pattern
            // runs on across the edge.
            const auto wx = static_cast<std::uint32_t>(((x % cells) + cells) % cells);
            const auto wy = static_cast<std::uint32_t>(((y % cells) + cells) % cells);
            const glm::vec2 point(static_cast<float>(x) + 0.15f + 0.7f * HashUnit(wx, wy, seed),
                                  static_cast<float>(y) + 0.15f + 0.7f * HashUnit(wx, wy, seed + 1u));
            // Distances are returned in uv units, not in cells, so callers' widths are fractions
            // of a tile.
            const float d = glm::length(point - p) / static_cast<float>(cells);
            if (d < result.nearest)
            {
                result.second = result.nearest;
                result.nearest = d;
                result.id = Hash(wx, wy, seed + 2u);
            }
            else if (d < result.second)
                result.second = d;
        }
    return result;
}

// Takes six hex digits with or without the leading #: "#7BC74D" gives 123, 199 and 77, or about
// 0.48, 0.78 and 0.30.
glm::vec3 HexColour(const std::string& hex)
{
    const std::string digits = hex.starts_with("#") ? hex.substr(1) : hex;
    if (digits.size() != 6)
        throw std::invalid_argument("a colour is \"#RRGGBB\", not \"" + hex + "\"");
    const auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(digits.substr(i, 2), nullptr, 16)); };
    return glm::vec3(channel(0), channel(2), channel(4)) / 255.0f;
}

} // namespace PlanetArt

int main(int argc, char** argv)
{
    try
    {
        const std::string_view mode = argc > 1 ? argv[1] : "";
        if (mode == "connection" && argc == 3)
            return PlanetArt::PaintConnectionAtlas().WritePng(argv[2]) ? 0 : 1;
        if (mode == "terrain" && argc == 4)
            return PlanetArt::PaintTerrainAtlas(argv[2]).WritePng(argv[3]) ? 0 : 1;
        // Wrong arguments exit with 2, while a failed write or an exception exits with 1.
        std::fprintf(stderr, "usage: orvandel-planetart connection OUT.png | terrain SKIN.json OUT.png\n");
        return 2;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "orvandel-planetart: %s\n", error.what());
        return 1;
    }
}
