/*
 * Supplies the texture and materials that floating numbers are drawn with. MakeMaterial registers
 * the shader on demand and gives each caller a new material, while the texture behind them is
 * loaded or painted once and shared by all.
 */
#include "presentation/numbers/DigitAtlas.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "presentation/numbers/GeneratedNumber.h"

#include <vector>

namespace
{

constexpr const char* SHADER = "FloatingNumber";

// Particle-style tint: the colour and alpha are doubled, so a tint alpha of 0.5 draws the glyphs fully.
constexpr const char* VERTEX = R"(
uniform vec4 u_MainTex_ST;
out vec2 v_UV;
void main()
{
    v_UV = a_UV0 * u_MainTex_ST.xy + u_MainTex_ST.zw;
    gl_Position = u_ViewProj * (u_Model * vec4(a_Position, 1.0));
}
)";
constexpr const char* FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_MainTex;
uniform vec4 u_TintColor;
void main()
{
    vec4 c = texture(u_MainTex, v_UV);
    o_Color = vec4(min(c.rgb * u_TintColor.rgb * 2.0, vec3(1.0)), c.a * min(u_TintColor.a * 2.0, 1.0));
}
)";

void RegisterShader()
{
    // Each new material passes through here, so the check keeps the shader from being registered
    // again. The default tint of 0.5 doubles to 1 in the fragment code and leaves the picture's
    // colours unchanged.
    if (Engine::ShaderLibrary::Has(SHADER))
        return;
    Engine::ShaderLibrary::Register(
        SHADER, {{{VERTEX, FRAGMENT, Engine::PassCull::None}}, {{"_TintColor", glm::vec4(0.5f)}}, {}, {"_MainTex"}});
}

/// Without the built picture: white glyph boxes at the atlas's rectangles, so numbers still show their layout.
std::shared_ptr<Engine::Texture> PaintPlaceholder()
{
    const int size = GeneratedNumber::ImageSize;
    // Four bytes per pixel, all zero, so whatever lies outside the boxes stays transparent. The 8
    // pixel inset keeps neighbouring boxes apart: the rectangle from 0 to 50 across and 0 to 81
    // down is filled from 8 to 41 and from 8 to 72.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4), 0);
    for (const glm::ivec4& rect : GeneratedNumber::DIGIT_RECTS)
        for (int y = rect.y + 8; y < rect.w - 8; ++y)
            for (int x = rect.x + 8; x < rect.z - 8; ++x)
            {
                std::uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    auto texture = Engine::Texture::Create(size, size);
    texture->SetPixels(pixels.data());
    return texture;
}

} // namespace

std::shared_ptr<Engine::Texture> DigitAtlas::GetTexture()
{
    static std::shared_ptr<Engine::Texture> texture;
    if (texture)
        return texture;
    if (auto bytes = Engine::Resources::Read(RESOURCE))
        texture = Engine::Texture::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), RESOURCE,
                                          Engine::TextureFilter::Linear);
    // Reached both when the file is absent and when decoding gives nothing. The painted picture
    // lands in the same static, so the warning appears once and the file is not tried again during
    // this run.
    if (!texture)
    {
        Engine::Log::Warning("The digit atlas {} is missing: numbers show as boxes", RESOURCE);
        texture = PaintPlaceholder();
    }
    return texture;
}

std::shared_ptr<Engine::Material> DigitAtlas::MakeMaterial()
{
    // The shader has to be known by name before a material is created with that name.
    RegisterShader();
    auto material = std::make_shared<Engine::Material>(SHADER, "GeneratedNumber");
    material->SetTexture("_MainTex", GetTexture());
    material->SetBlend(Engine::BlendMode::Alpha);
    material->SetTwoSided(true);
    material->SetDepthWrite(false);
    material->SetRenderQueue(3000);
    return material;
}
