#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace RUI
{

/// Colour conversions of the lists, the asset constants and the notifications. Colours are RGBA floats 0..1.
class ColorExtension
{
public:
    /// 0xRRGGBB, opaque.
    static glm::vec4 FromRGB(std::uint32_t value);
    /// 0xRRGGBBAA.
    static glm::vec4 FromRGBA(std::uint32_t value);
    /// "RRGGBB" or "RRGGBBAA", with any "#" and "0x" removed first. Throws std::invalid_argument for text that is
    /// not hexadecimal or is shorter than six digits.
    static glm::vec4 FromHex(std::string_view hex);
    /// Eight upper-case digits RRGGBBAA of the 8-bit channels.
    static std::string ToHex(const glm::vec4& color);
    /// 0xRRGGBB of the 8-bit channels; alpha is dropped.
    static std::uint32_t ToInt(const glm::vec4& color);
};

} // namespace RUI
