#pragma once

#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace Engine
{

/// A rectangle of a texture (usually an atlas page) with an optional nine-slice border.
struct Sprite
{
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 uv{0, 0, 1, 1};     ///< u0, v0, u1, v1 (v = 0 is the bottom)
    glm::vec2 size{0, 0};         ///< native size in pixels
    glm::vec4 border{0, 0, 0, 0}; ///< nine-slice insets in pixels: left, bottom, right, top
    glm::vec2 pivot{0.5f, 0.5f};
};

} // namespace Engine
