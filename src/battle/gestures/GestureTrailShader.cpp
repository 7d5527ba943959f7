#include "battle/gestures/GestureTrailShader.h"

#include "engine/render/Shader.h"

namespace
{

constexpr const char* VERTEX = R"(
out vec4 v_Color;
void main()
{
    v_Color = a_Color;
    gl_Position = u_ViewProj * (u_Model * vec4(a_Position, 1.0));
}
)";

// At rest the scale is 5: the full colour. The shimmer swings it down to 3, about half as bright.
constexpr const char* FRAGMENT = R"(
in vec4 v_Color;
uniform vec4 u_Color;
uniform float u_ScaleColor;
void main()
{
    vec4 c = v_Color * u_Color;
    float glow = mix(0.5, 1.0, clamp((u_ScaleColor - 3.0) / 2.0, 0.0, 1.0));
    o_Color = vec4(c.rgb * glow, c.a);
}
)";

} // namespace

void GestureTrailShader::Register()
{
    if (Engine::ShaderLibrary::Has(NAME))
        return;
    Engine::ShaderLibrary::Register(std::string(NAME),
                                    {{{VERTEX, FRAGMENT}}, {{"_Color", glm::vec4(1.0f)}}, {{"_ScaleColor", 5.0f}}, {}});
}
