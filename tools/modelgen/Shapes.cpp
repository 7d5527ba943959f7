/*
 * Appends primitives to a mesh as loose triangles, which all pass through one routine that
 * computes the flat normal, corrects the winding and writes three new vertices. A shape therefore
 * supplies only corners, their colours and a point on its inner side, in whatever corner order is
 * handy. Corners are placed before normals are computed, so a squashing or mirroring placement
 * still gives outward faces. Existing mesh content is kept, so several shapes can share one mesh.
 */
#include "Shapes.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace ModelGen
{

namespace
{

constexpr float PI = 3.14159265f;

/// One flat triangle, wound so that its normal points away from `inside` (every shape here is convex about it).
void Triangle(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec4 ca, glm::vec4 cb,
              glm::vec4 cc)
{
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float area = glm::length(normal);
    // The cross product's length is twice the triangle's area. Collapsed triangles are dropped
    // here, before the division below could produce an invalid normal.
    if (area < 1e-9f)
        return;
    normal /= area;
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0.0f)
    {
        // Each colour must move with its corner, or the shading would land on the wrong vertex.
        std::swap(b, c);
        std::swap(cb, cc);
        normal = -normal;
    }
    for (auto [p, color] : {std::pair{a, ca}, std::pair{b, cb}, std::pair{c, cc}})
    {
        // Taken before the position is added, so it is the new vertex's own index. Indices are 16
        // bits wide, which limits one mesh to 65536 vertices.
        mesh.indices.push_back(static_cast<std::uint16_t>(mesh.positions.size()));
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
    }
}

// Scales the colour from 0.76 at height -1 through 0.88 at 0 to full strength at 1. Callers pass
// heights from the unplaced shape, so the shading turns with it.
glm::vec4 Shade(glm::vec4 color, float height)
{
    const float shade = 0.88f + 0.12f * glm::clamp(height, -1.0f, 1.0f);
    return {glm::vec3(color) * shade, color.a};
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p)
{
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// Expects a unit vector. Crossing with a nearly parallel axis would give a vector close to zero,
// so a steep v switches the helper from y to x.
glm::vec3 AnyPerpendicular(glm::vec3 v)
{
    const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

} // namespace

// Takes Euler angles about x, y and z in degrees.
glm::quat Turn(glm::vec3 degrees)
{
    return glm::quat(glm::radians(degrees));
}

// A point is scaled first, then turned, then moved, so size stretches a shape along its own axes,
// not those of the model.
glm::mat4 Place(glm::vec3 at, glm::vec3 size, glm::quat turn)
{
    return glm::scale(glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn), size);
}

void AddBall(MeshData& mesh, const glm::mat4& place, glm::vec4 color, int detail)
{
    // The golden ratio, about 1.618: with it the twelve points below are the corners of a regular
    // icosahedron, which normalize then brings to radius 1.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    const std::array<glm::vec3, 12> v = {glm::vec3{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                         {0, -1, t},          {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                         {t, 0, -1},          {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    static const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    std::vector<std::array<glm::vec3, 3>> triangles;
    for (const auto& f : faces)
        triangles.push_back({glm::normalize(v[f[0]]), glm::normalize(v[f[1]]), glm::normalize(v[f[2]])});
    // Each level cuts a triangle into four and pushes the edge midpoints out to the unit sphere.
    // Detail 1 turns 20 faces into 80, or 240 vertices; every further level costs four times as
    // much.
    for (int level = 0; level < detail; ++level)
    {
        std::vector<std::array<glm::vec3, 3>> finer;
        for (const auto& [a, b, c] : triangles)
        {
            const glm::vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            finer.push_back({a, ab, ca});
            finer.push_back({ab, b, bc});
            finer.push_back({ca, bc, c});
            finer.push_back({ab, bc, ca});
        }
        triangles = std::move(finer);
    }
    const glm::vec3 centre = Apply(place, glm::vec3(0.0f));
    for (const auto& [a, b, c] : triangles)
        Triangle(mesh, Apply(place, a), Apply(place, b), Apply(place, c), centre, Shade(color, a.y), Shade(color, b.y),
                 Shade(color, c.y));
}

void AddBox(MeshData& mesh, const glm::mat4& place, glm::vec4 color)
{
    const glm::vec3 centre = Apply(place, glm::vec3(0.0f));
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
        {
            glm::vec3 corners[4];
            for (int i = 0; i < 4; ++i)
            {
                glm::vec3 p(0.0f);
                p[axis] = side;
                // Corners 0 to 3 run around the face as (-,-), (+,-), (+,+), (-,+), so the
                // diagonal from 0 to 2 splits it into two triangles that do not overlap.
                p[(axis + 1) % 3] = (i == 1 || i == 2) ? 1.0f : -1.0f;
                p[(axis + 2) % 3] = (i >= 2) ? 1.0f : -1.0f;
                corners[i] = p;
            }
            // Shades need the heights of the unit box, so they are taken before the next loop
            // overwrites the corners with placed ones.
            glm::vec4 shaded[4];
            for (int i = 0; i < 4; ++i)
                shaded[i] = Shade(color, corners[i].y);
            for (auto& p : corners)
                p = Apply(place, p);
            Triangle(mesh, corners[0], corners[1], corners[2], centre, shaded[0], shaded[1], shaded[2]);
            Triangle(mesh, corners[0], corners[2], corners[3], centre, shaded[0], shaded[2], shaded[3]);
        }
}

// The two ends must differ, since the axis is their normalized difference. The end at `to` is the
// lighter one (0.94 against 0.82), whichever way the tube points.
void AddTube(MeshData& mesh, glm::vec3 from, glm::vec3 to, float r0, float r1, glm::vec4 color, int sides)
{
    const glm::vec3 axis = glm::normalize(to - from);
    const glm::vec3 u = AnyPerpendicular(axis);
    const glm::vec3 w = glm::cross(axis, u);
    // The inner point sits nearer the wider end, which keeps it well inside a cone.
    const glm::vec3 centre = from + (to - from) * (r1 > r0 ? 0.6f : 0.4f);
    const glm::vec4 low = Shade(color, -0.5f), high = Shade(color, 0.5f);
    auto ring = [&](glm::vec3 at, float r, int i)
    {
        const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
        return at + (u * std::cos(angle) + w * std::sin(angle)) * r;
    };
    for (int i = 0; i < sides; ++i)
    {
        const glm::vec3 a0 = ring(from, r0, i), b0 = ring(from, r0, i + 1);
        const glm::vec3 a1 = ring(to, r1, i), b1 = ring(to, r1, i + 1);
        // At radius 0 the near ring shrinks to a point, leaving no side triangle or cap to draw
        // there.
        if (r0 > 0.0f)
            Triangle(mesh, a0, b0, a1, centre, low, low, high);
        if (r1 > 0.0f)
            Triangle(mesh, b0, b1, a1, centre, low, high, high);
        if (r0 > 0.0f)
            Triangle(mesh, from, a0, b0, centre, low, low, low);
        if (r1 > 0.0f)
            Triangle(mesh, to, a1, b1, centre, high, high, high);
        if (r0 <= 0.0f)
            Triangle(mesh, from, a1, b1, centre, low, high, high);
    }
}

// Needs `along` and `across` not to be parallel, as their cross product gives the thin direction.
// The faces lie `thickness` to either side of the middle plane, so the solid is twice that thick.
void AddBlade(MeshData& mesh, glm::vec3 root, glm::vec3 along, glm::vec3 across, float thickness, glm::vec4 color)
{
    // A diamond: root, two shoulders a third of the way out, and the tip; doubled into a thin solid.
    const glm::vec3 normal = glm::normalize(glm::cross(along, across)) * thickness;
    const glm::vec3 tip = root + along;
    // The shoulders are uneven: with `across` 1 long, the left one reaches out 1 and the right one
    // 0.35.
    const glm::vec3 left = root + along * 0.35f + across, right = root + along * 0.35f - across * 0.35f;
    const glm::vec3 centre = root + along * 0.35f;
    const glm::vec3 points[4] = {root, left, tip, right};
    const glm::vec4 shade = Shade(color, 0.3f);
    for (float side : {-1.0f, 1.0f})
    {
        const glm::vec3 offset = normal * side;
        Triangle(mesh, points[0] + offset, points[1] + offset, points[2] + offset, centre, shade, shade, shade);
        Triangle(mesh, points[0] + offset, points[2] + offset, points[3] + offset, centre, shade, shade, shade);
    }
    for (int i = 0; i < 4; ++i)
    {
        const glm::vec3 a = points[i], b = points[(i + 1) % 4];
        Triangle(mesh, a - normal, b - normal, b + normal, centre, shade, shade, shade);
        Triangle(mesh, a - normal, b + normal, a + normal, centre, shade, shade, shade);
    }
}

// Approximates the circle with 14 straight four-sided tubes laid end to end; `thickness` is the
// radius of each tube, not its full width.
void AddRing(MeshData& mesh, glm::vec3 centre, glm::vec3 up, float radius, float thickness, glm::vec4 color)
{
    const glm::vec3 axis = glm::normalize(up);
    const glm::vec3 u = AnyPerpendicular(axis);
    const glm::vec3 w = glm::cross(axis, u);
    constexpr int SEGMENTS = 14;
    for (int i = 0; i < SEGMENTS; ++i)
    {
        const float a0 = 2.0f * PI * static_cast<float>(i) / SEGMENTS;
        const float a1 = 2.0f * PI * static_cast<float>(i + 1) / SEGMENTS;
        const glm::vec3 p0 = centre + (u * std::cos(a0) + w * std::sin(a0)) * radius;
        const glm::vec3 p1 = centre + (u * std::cos(a1) + w * std::sin(a1)) * radius;
        AddTube(mesh, p0, p1, thickness, thickness, color, 4);
    }
}

void AddDisc(MeshData& mesh, glm::vec3 centre, float radius, glm::vec4 color, int sides)
{
    // Same colour with alpha 0, so the disc fades evenly from the centre to a transparent edge.
    const glm::vec4 rim(glm::vec3(color), 0.0f);
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = centre + glm::vec3(std::cos(a0), 0.0f, std::sin(a0)) * radius;
        const glm::vec3 p1 = centre + glm::vec3(std::cos(a1), 0.0f, std::sin(a1)) * radius;
        // The inner point lies one unit below, which makes the faces look up; the disc's own
        // centre is in their plane and could not decide a side.
        Triangle(mesh, centre, p0, p1, centre - glm::vec3(0, 1, 0), color, rim, rim);
    }
}

// An amount of 0.7 keeps 70% of each channel; nothing is clamped, so values above 1 brighten.
glm::vec4 Darker(glm::vec4 color, float amount)
{
    return {glm::vec3(color) * amount, color.a};
}

} // namespace ModelGen
