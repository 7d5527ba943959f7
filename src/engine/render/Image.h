#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <string>
#include <vector>

namespace Engine
{

/// An RGBA picture in main memory, top row first (as read back from a draw target).
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// x from the left, y from the top.
    glm::u8vec4 At(int x, int y) const;
    /// Writes a PNG file; false (with an error logged) when the file cannot be written.
    bool WritePng(const std::string& path) const;
};

} // namespace Engine
