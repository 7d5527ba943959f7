#pragma once

#include <glm/vec4.hpp>

namespace Engine
{

/// Scene-wide lighting: ambient light and linear fog by distance from the camera.
struct RenderSettings
{
    glm::vec4 ambient{0.4f, 0.4f, 0.45f, 1.0f};
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.6f, 0.7f, 1.0f};
    float fogStart = 50.0f;
    float fogEnd = 300.0f;

    static RenderSettings& Get();
    /// Back to the defaults (tests, World resets).
    static void Reset();
};

} // namespace Engine
