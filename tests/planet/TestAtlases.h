#pragma once

#include "engine/render/Texture.h"
#include "planet/surface/RoadPieces.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <numbers>
#include <vector>

namespace PlanetTest
{

/// Small stand-ins for the planet's two atlases, laid out where the texturing code looks: flat terrain tiles of
/// clearly different colours, and a connection atlas of weights with road bands toward each road tile's exits.
class TestAtlases
{
public:
    static std::shared_ptr<Engine::Texture> Terrain()
    {
        // Rows top first: Grass, DarkGrass, StonesOnGrass; Sand, Dirt, Snow; Mountain, Mountain2, Water.
        static const glm::vec3 TILES[3][3] = {
            {{0.30f, 0.70f, 0.25f}, {0.15f, 0.45f, 0.15f}, {0.45f, 0.60f, 0.40f}},
            {{0.90f, 0.80f, 0.50f}, {0.50f, 0.35f, 0.20f}, {0.95f, 0.95f, 1.00f}},
            {{0.50f, 0.45f, 0.45f}, {0.35f, 0.32f, 0.35f}, {0.20f, 0.40f, 0.85f}},
        };
        constexpr int SIZE = 96;
        return Make(SIZE, Engine::TextureWrap::Repeat,
                    [&](glm::vec2 uv)
                    {
                        const int tx = static_cast<int>(uv.x * 3.0f);
                        const int row = 2 - static_cast<int>(uv.y * 3.0f);
                        return TILES[row][tx];
                    });
    }

    static std::shared_ptr<Engine::Texture> Connection()
    {
        return Make(256, Engine::TextureWrap::Clamp, [](glm::vec2 uv) { return Weights(uv); });
    }

private:
    template <class F>
    static std::shared_ptr<Engine::Texture> Make(int size, Engine::TextureWrap wrap, F&& colour)
    {
        auto texture =
            Engine::Texture::Create(size, size, Engine::TextureFormat::RGBA8, Engine::TextureFilter::Linear, wrap);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // Row 0 is the top of the picture, where v is 1.
                const glm::vec2 uv((x + 0.5f) / size, 1.0f - (y + 0.5f) / size);
                const glm::vec3 c = glm::clamp(colour(uv), 0.0f, 1.0f);
                std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
                p[0] = static_cast<std::uint8_t>(c.r * 255.0f);
                p[1] = static_cast<std::uint8_t>(c.g * 255.0f);
                p[2] = static_cast<std::uint8_t>(c.b * 255.0f);
                p[3] = 255;
            }
        texture->SetPixels(pixels.data());
        return texture;
    }

    static glm::vec3 Weights(glm::vec2 uv)
    {
        const glm::vec2 s = uv * 16.0f;
        const glm::vec3 red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
        // Quad masks: along u from the first cell's edge (red) to the second's (green).
        if (s.x >= 13.5f && s.y >= 13.5f)
        {
            const float u = std::fmod(s.x - 13.5f, 1.25f);
            const float v = std::fmod(s.y - 13.5f, 1.25f);
            if (s.x >= 14.75f && s.y >= 14.75f)
                return glm::mix(red, green, u);
            if (s.x >= 14.75f)
                return std::abs(v - 0.5f) < 0.25f ? blue : glm::mix(red, green, u);
            if (s.y >= 14.75f)
                return u < 0.35f ? red : green;
            return u < 0.3f ? red : u > 0.7f ? green : blue;
        }
        // Corner triangles: barycentric, red at the first corner, green at the apex, blue at the third.
        if (s.x >= 12.25f && s.y >= 12.25f && s.x < 14.5f && s.y < 14.5f)
        {
            const glm::vec2 p = glm::vec2(std::fmod(s.x - 12.25f, 1.25f), std::fmod(s.y - 12.25f, 1.25f));
            const float g = glm::clamp(p.y / 0.866f, 0.0f, 1.0f);
            const float b = glm::clamp(p.x - 0.5f * p.y / 0.866f, 0.0f, 1.0f);
            return glm::vec3(glm::max(1.0f - g - b, 0.0f), g, b);
        }
        const int tx = static_cast<int>(uv.x * 8.0f);
        const int ty = static_cast<int>(uv.y * 8.0f);
        const glm::vec2 local = (uv * 8.0f - glm::vec2(tx + 0.5f, ty + 0.5f)) * 2.0f;
        const auto exits = Game::RoadPieces::Exits(tx, ty);
        if (!exits.empty())
        {
            // A band half an edge wide from the centre through each exit edge.
            for (const std::int32_t degrees : exits)
            {
                const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
                const glm::vec2 dir(std::sin(a), std::cos(a));
                const float along = glm::dot(local, dir);
                const float across = std::abs(local.x * dir.y - local.y * dir.x);
                if (across < 0.25f && along > -0.25f)
                    return blue;
            }
            return std::hypot(local.x, local.y) < 0.25f ? blue : red;
        }
        // Variation tiles: a soft green blob.
        if ((tx == 4 || tx == 5) && ty >= 5)
            return glm::mix(green, red, glm::clamp(std::hypot(local.x, local.y) * 1.4f, 0.0f, 1.0f));
        return red;
    }
};

} // namespace PlanetTest
