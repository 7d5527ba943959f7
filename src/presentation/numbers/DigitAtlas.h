#pragma once

#include <memory>

namespace Engine
{
class Material;
class Texture;
} // namespace Engine

/// The digit atlas (246 x 246, glyphs at GeneratedNumber::DIGIT_RECTS) and the tinted material that draws it.
/// The picture is made by the content build; without it a plain picture of the same layout is painted.
class DigitAtlas
{
public:
    static constexpr const char* RESOURCE = "atlases/digits.png";
    static std::shared_ptr<Engine::Texture> GetTexture();
    /// A fresh material copy for one number, with its own "_TintColor".
    static std::shared_ptr<Engine::Material> MakeMaterial();
};
