#pragma once

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace PlanetArt
{

/// An RGB picture being painted, row 0 at the top; written as an opaque PNG.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<glm::vec3> pixels;

    Picture(int w, int h, glm::vec3 fill = glm::vec3(0.0f))
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill)
    {
    }
    glm::vec3& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool WritePng(const std::string& path) const;
};

/// Value noise on a lattice of `period` cells that wraps, so that a tile filled with it has no seam and no grain.
class PeriodicNoise
{
public:
    PeriodicNoise(int period, std::uint32_t seed) : m_Period(period), m_Seed(seed) {}
    /// p in lattice cells; about 0..1.
    float At(glm::vec2 p) const;
    /// Several octaves, each twice as fine and half as strong; about 0..1.
    float Fbm(glm::vec2 p, int octaves) const;

private:
    float Lattice(int x, int y) const;
    int m_Period;
    std::uint32_t m_Seed;
};

/// Distances to the nearest and second nearest of `cells` x `cells` jittered points that wrap over the unit square.
struct Cellular
{
    float nearest = 0.0f;
    float second = 0.0f;
    std::uint32_t id = 0;
};
Cellular CellularAt(glm::vec2 uv, int cells, std::uint32_t seed);

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c);
/// A hash as a float in [0, 1).
float HashUnit(std::uint32_t a, std::uint32_t b, std::uint32_t c);
glm::vec3 HexColour(const std::string& hex);

inline float Smooth(float edge0, float edge1, float x)
{
    const float t = glm::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace PlanetArt
