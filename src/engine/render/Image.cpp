/*
 * Reads single pixels from a tightly packed four-byte-per-pixel buffer and saves it as PNG.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

namespace Engine
{

glm::u8vec4 Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return glm::u8vec4(0);
    // Widened before multiplying, so large pictures do not overflow int. At width 10, pixel (3, 2)
    // starts at byte 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool Image::WritePng(const std::string& path) const
{
    // stb reads exactly width * height * 4 bytes, so any other buffer size is refused.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
    {
        Log::Error("An empty picture cannot be written to {}", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
    {
        Log::Error("The picture could not be written to {}", path);
        return false;
    }
    return true;
}

} // namespace Engine
