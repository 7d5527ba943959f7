#pragma once

// Chunky low-poly primitives appended to a mesh: every face keeps its own vertices and normal so that the facets
// show under the toon light. Colours darken a little towards the bottom of each shape.
#include "Rig.h"

namespace ModelGen
{

/// A faceted ball: an icosahedron split `detail` times, placed by `place` (which may squash it).
void AddBall(MeshData& mesh, const glm::mat4& place, glm::vec4 color, int detail = 1);
/// A box of half sizes 1 placed by `place`.
void AddBox(MeshData& mesh, const glm::mat4& place, glm::vec4 color);
/// A tapered prism from `from` to `to`: radius r0 at the start, r1 at the end (0 makes a cone).
void AddTube(MeshData& mesh, glm::vec3 from, glm::vec3 to, float r0, float r1, glm::vec4 color, int sides = 6);
/// A flat leaf shape in the plane spanned by `along` and `across`, thin along their cross product.
void AddBlade(MeshData& mesh, glm::vec3 root, glm::vec3 along, glm::vec3 across, float thickness, glm::vec4 color);
/// A ring about the axis `up` through `centre`.
void AddRing(MeshData& mesh, glm::vec3 centre, glm::vec3 up, float radius, float thickness, glm::vec4 color);
/// A flat disc facing up, for the shadow.
void AddDisc(MeshData& mesh, glm::vec3 centre, float radius, glm::vec4 color, int sides = 20);

/// A colour scaled towards black, its alpha kept.
glm::vec4 Darker(glm::vec4 color, float amount);

/// Placement helpers: translate, then rotate, then scale.
glm::mat4 Place(glm::vec3 at, glm::vec3 size, glm::quat turn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
glm::quat Turn(glm::vec3 degrees);

} // namespace ModelGen
