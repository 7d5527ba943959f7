#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

/// World-space vertices built anew each frame (particles, lines), handed to a mesh in one go.
struct DynamicGeometry
{
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    void AddVertex(const glm::vec3& position, const glm::vec4& color, const glm::vec2& uv)
    {
        positions.push_back(position);
        colors.push_back(color);
        uvs.push_back(uv);
    }
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(positions.size()); }

    /// Moves everything into the mesh's first sub-mesh.
    void MoveInto(Mesh& mesh)
    {
        mesh.SetPositions(std::move(positions));
        mesh.SetColors(std::move(colors));
        mesh.SetUVs(0, std::move(uvs));
        mesh.SetIndices(std::move(indices));
    }
};

} // namespace Engine
