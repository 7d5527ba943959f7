// The halo's shading: unlit vertex colours tinted by the skin's colour, faded as a whole by "_ScaleColor". No fog:
// the ring stands against the sky.

#include "engine/render/Shader.h"

namespace Game
{

namespace
{

constexpr const char* ATMOSPHERE_VERTEX = R"(
out vec4 v_Color;
void main()
{
    v_Color = a_Color;
    gl_Position = u_ViewProj * (u_Model * vec4(a_Position, 1.0));
}
)";

constexpr const char* ATMOSPHERE_FRAGMENT = R"(
in vec4 v_Color;
uniform vec4 u_Color;
uniform float u_ScaleColor;
void main()
{
    vec4 c = v_Color * u_Color;
    o_Color = vec4(c.rgb, c.a * u_ScaleColor);
}
)";

[[maybe_unused]] const bool s_Registered = []
{
    Engine::ShaderLibrary::Register("Atmosphere", {{{ATMOSPHERE_VERTEX, ATMOSPHERE_FRAGMENT, Engine::PassCull::None}},
                                                   {{"_Color", glm::vec4(1.0f)}},
                                                   {{"_ScaleColor", 1.0f}},
                                                   {}});
    return true;
}();

} // namespace

} // namespace Game
