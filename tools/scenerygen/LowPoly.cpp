/*
 * Builds the basic low-poly solids as loose, flat-shaded triangles. The shape functions compute
 * corners and hand them to LowPolyMesh::Triangle, which derives the normal from the winding, so
 * corner order decides which side faces out. Append then places a finished shape inside a larger
 * one. Random variation comes from Dice: Cylinder and Cone seed one of their own from their
 * measures, while Blob draws from the caller's and so moves its sequence on.
 */
#include "LowPoly.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

namespace Scenery
{

void LowPolyMesh::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour)
{
    // The direction follows the winding: a = (0,0,0), b = (0,0,1), c = (1,0,0) gives (0,1,0),
    // facing up.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Triangles without area are dropped, for their normal would be a division by zero. Shapes
    // lean on this: a cylinder with a top radius of 0 loses the second triangle of each side here.
    if (length < 1e-8f)
        return;
    for (const glm::vec3& p : {a, b, c})
    {
        // Corners are stored once per triangle and not shared, so that each facet keeps its own
        // flat normal.
        positions.push_back(p);
        normals.push_back(n / length);
        colors.push_back(colour);
    }
}

void LowPolyMesh::Append(const LowPolyMesh& other, const glm::mat4& transform)
{
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // transform must therefore be invertible, with no scale of 0. `other` must be a different
    // mesh, since the loop would otherwise chase its own growing size.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i)
    {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        colors.push_back(other.colors[i]);
    }
}

float Dice::Next()
{
    // A state of 0 would stay 0 through all three shifts; the constant added in the constructor
    // moves seed 0 away from it.
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return static_cast<float>(m_State >> 8) / 16777216.0f;
}

glm::vec4 Vary(glm::vec4 colour, Dice& dice, float amount)
{
    // One draw scales red, green and blue alike: an amount of 0.1 gives a factor from 0.9 to 1.1.
    const float f = 1.0f + (dice.Next() - 0.5f) * 2.0f * amount;
    return glm::vec4(glm::clamp(glm::vec3(colour) * f, 0.0f, 1.0f), colour.a);
}

namespace
{

// The angle starts at +z and turns toward +x, which is counter-clockwise seen from above; the
// shapes below order their corners by that. Passing i = segments comes back round to the start.
glm::vec3 Ring(float radius, float y, int i, int segments)
{
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

} // namespace

LowPolyMesh Cylinder(float bottomRadius, float topRadius, float height, int segments, glm::vec4 colour, bool capTop)
{
    LowPolyMesh mesh;
    // Seeding from the shape leaves the caller's dice untouched, and equal measures shade alike: 6
    // segments and a height of 1.5 give 186 + 150 = 336.
    Dice dice(static_cast<std::uint32_t>(segments * 31 + static_cast<int>(height * 100.0f)));
    for (int i = 0; i < segments; ++i)
    {
        const glm::vec3 b0 = Ring(bottomRadius, 0.0f, i, segments), b1 = Ring(bottomRadius, 0.0f, i + 1, segments);
        const glm::vec3 t0 = Ring(topRadius, height, i, segments), t1 = Ring(topRadius, height, i + 1, segments);
        const glm::vec4 side = Vary(colour, dice, 0.06f);
        // Both halves of a side share one colour, so they read as a single flat panel. The bottom
        // gets no cap.
        mesh.Triangle(b0, b1, t1, side);
        mesh.Triangle(b0, t1, t0, side);
        if (capTop && topRadius > 0.0f)
            mesh.Triangle(glm::vec3(0.0f, height, 0.0f), t0, t1,
                          Vary(colour, dice, 0.04f) * glm::vec4(1.1f, 1.1f, 1.1f, 1));
    }
    return mesh;
}

LowPolyMesh Cone(float radius, float height, int segments, glm::vec4 colour)
{
    LowPolyMesh mesh;
    Dice dice(static_cast<std::uint32_t>(segments * 17 + static_cast<int>(radius * 100.0f)));
    const glm::vec3 apex(0.0f, height, 0.0f);
    for (int i = 0; i < segments; ++i)
    {
        const glm::vec3 b0 = Ring(radius, 0.0f, i, segments), b1 = Ring(radius, 0.0f, i + 1, segments);
        mesh.Triangle(b0, b1, apex, Vary(colour, dice, 0.08f));
        // b1 comes before b0 so that the base faces down; it is darkened to 0.7.
        mesh.Triangle(glm::vec3(0.0f), b1, b0, colour * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    }
    return mesh;
}

LowPolyMesh Blob(glm::vec3 radii, int rings, int segments, glm::vec4 colour, Dice& dice, float lumps)
{
    // Corners on latitude rings, each pushed in or out a little, shared by the facets around them.
    std::vector<std::vector<glm::vec3>> corners(static_cast<std::size_t>(rings + 1));
    for (int r = 0; r <= rings; ++r)
    {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        // Each pole is a single corner: 4 rings and 7 segments make 1 + 3 * 7 + 1 = 23 corners. At
        // least 2 rings are needed, since with one all facets would collapse onto the two poles.
        const int count = (r == 0 || r == rings) ? 1 : segments;
        for (int s = 0; s < count; ++s)
        {
            // Odd rings are turned by half a segment, so that the triangles interlock instead of
            // lining up in columns.
            const float a = 2.0f * std::numbers::pi_v<float> *
                            (static_cast<float>(s) + 0.5f * static_cast<float>(r % 2)) / static_cast<float>(segments);
            const glm::vec3 unit(std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a));
            // Lumps of 0.25 scale a corner by 0.875 to 1.125. The draw happens once per corner,
            // before any facet is made, so neighbouring facets meet without gaps.
            corners[static_cast<std::size_t>(r)].push_back(unit * radii * (1.0f + (dice.Next() - 0.5f) * lumps));
        }
    }
    LowPolyMesh mesh;
    // The ball is star-shaped about its centre: a facet faces away from it.
    const auto facet = [&mesh](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour)
    {
        // a + b + c points from the centre toward the facet. A normal that runs against it faces
        // inward, and swapping two corners turns it round, so the loops below need not care about
        // winding.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f)
            std::swap(b, c);
        mesh.Triangle(a, b, c, colour);
    };
    // Wraps s round its ring: -1 is the last corner and `segments` the first. On a pole every s
    // gives its one corner.
    const auto at = [&](int r, int s)
    {
        const auto& ring = corners[static_cast<std::size_t>(r)];
        return ring[static_cast<std::size_t>(((s % static_cast<int>(ring.size())) + static_cast<int>(ring.size())) %
                                             static_cast<int>(ring.size()))];
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            // Lighter toward the top, as if lit from above even where the light is low.
            const float height = 1.0f - static_cast<float>(r) / static_cast<float>(rings);
            const glm::vec4 c = Vary(colour, dice, 0.07f) * glm::vec4(glm::vec3(0.8f + 0.3f * height), 1.0f);
            if (r == 0)
                facet(at(0, 0), at(1, s), at(1, s + 1), c);
            else if (r == rings - 1)
                facet(at(r, s), at(r + 1, 0), at(r, s + 1), c);
            else
            {
                // Corner s of an even ring lies between corners s - 1 and s of the ring below; on
                // an odd ring, itself turned by half a segment, it lies between s and s + 1.
                const int shift = r % 2;
                facet(at(r, s), at(r + 1, s - 1 + shift), at(r + 1, s + shift), c);
                facet(at(r, s), at(r + 1, s + shift), at(r, s + 1), c);
            }
        }
    return mesh;
}

LowPolyMesh Box(glm::vec3 size, glm::vec4 colour)
{
    LowPolyMesh mesh;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 c[8] = {{-h.x, 0, -h.z},      {h.x, 0, -h.z},      {h.x, 0, h.z},      {-h.x, 0, h.z},
                            {-h.x, size.y, -h.z}, {h.x, size.y, -h.z}, {h.x, size.y, h.z}, {-h.x, size.y, h.z}};
    // Corners 0 to 3 are the bottom and 4 to 7 the top. The loop takes each face's corners in
    // reverse: {4, 5, 6, 7} becomes 4, 6, 5 and 4, 7, 6, both facing up.
    const int faces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}, {3, 2, 1, 0}};
    for (const auto& f : faces)
    {
        // Outward: the quad's corners run counter-clockwise seen from outside.
        mesh.Triangle(c[f[0]], c[f[2]], c[f[1]], colour);
        mesh.Triangle(c[f[0]], c[f[3]], c[f[2]], colour);
    }
    return mesh;
}

} // namespace Scenery
