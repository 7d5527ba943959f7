#pragma once

#include <string_view>

/// The trails' shader: the line's colours, dimmed as the shared "_ScaleColor" swings below its resting 5, so that a
/// waiting trail shimmers.
class GestureTrailShader
{
public:
    static constexpr std::string_view NAME = "GestureTrail";
    /// Registers the shader once.
    static void Register();
};
