// The shaders every game needs: unlit, lit, the monsters' toon look, and the 2D sprite variants.

#include "engine/render/Shader.h"

#include <string>

namespace Engine
{

namespace
{

// Shared by the 3D shaders: texture coordinates with the main texture's offset and scale, world position and
// distance for fog, world normal.
constexpr const char* MESH_VERTEX = R"(
uniform vec4 u_MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Normal;
out vec3 v_World;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_UV = a_UV0 * u_MainTex_ST.xy + u_MainTex_ST.zw;
    v_Color = a_Color;
    v_Normal = u_NormalMatrix * a_Normal;
    gl_Position = u_ViewProj * world;
}
)";

// What the mesh vertex stage hands on, as the fragment stages read it.
constexpr const char* MESH_INPUTS = R"(
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_World;
)";

std::string MeshFragment(const char* body)
{
    return std::string(MESH_INPUTS) + body;
}

constexpr const char* UNLIT_FRAGMENT = R"(
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
void main()
{
    vec4 c = texture(u_MainTex, v_UV) * v_Color * u_Color;
    o_Color = vec4(ApplyFog(c.rgb, distance(v_World, u_CameraPosition)), c.a);
}
)";

// Lit per vertex: on the software renderer a full-screen ground costs half as much, and the large flat surfaces
// this shader is for look the same. Both sides' light is passed on for two-sided materials.
constexpr const char* LIT_VERTEX = R"(
uniform vec4 u_MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Front;
out vec3 v_Back;
out float v_Distance;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 n = normalize(u_NormalMatrix * a_Normal);
    float ndl = dot(n, u_LightDirection);
    v_Front = u_Ambient + u_LightColor * max(ndl, 0.0);
    v_Back = u_Ambient + u_LightColor * max(-ndl, 0.0);
    v_UV = a_UV0 * u_MainTex_ST.xy + u_MainTex_ST.zw;
    v_Color = a_Color;
    v_Distance = distance(world.xyz, u_CameraPosition);
    gl_Position = u_ViewProj * world;
}
)";

constexpr const char* LIT_FRAGMENT = R"(
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Front;
in vec3 v_Back;
in float v_Distance;
void main()
{
    vec4 c = texture(u_MainTex, v_UV) * v_Color * u_Color;
    vec3 light = gl_FrontFacing ? v_Front : v_Back;
    o_Color = vec4(ApplyFog(c.rgb * light, v_Distance), c.a);
}
)";

// A two-tone ramp (lit and shadow colour with a soft step), plus a rim toward the viewer's silhouette on the lit side.
constexpr const char* TOON_FRAGMENT = R"(
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform vec4 u_ShadowColor;
uniform vec4 u_RimColor;
uniform float u_RimPower;
uniform float u_RampThreshold;
uniform float u_RampSmoothness;
void main()
{
    vec3 n = normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toEye = normalize(u_CameraPosition - v_World);
    vec4 albedo = texture(u_MainTex, v_UV) * v_Color * u_Color;
    float ndl = dot(n, u_LightDirection);
    float ramp = smoothstep(u_RampThreshold - u_RampSmoothness, u_RampThreshold + u_RampSmoothness, ndl);
    vec3 shade = u_LightColor * mix(u_ShadowColor.rgb, vec3(1.0), ramp);
    // Two flat tones rather than a gradient; ambient light is a floor, so the shadow side never goes black.
    vec3 c = albedo.rgb * max(shade, u_Ambient);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), max(u_RimPower, 0.01));
    c += u_RimColor.rgb * (u_RimColor.a * rim * (0.35 + 0.65 * ramp));
    o_Color = vec4(ApplyFog(c, distance(v_World, u_CameraPosition)), albedo.a);
}
)";

// The outline: the model pushed out along its normals, only its back faces drawn, in one flat colour.
constexpr const char* OUTLINE_VERTEX = R"(
uniform float u_OutlineWidth;
out vec3 v_World;
void main()
{
    vec3 n = normalize(u_NormalMatrix * a_Normal);
    vec4 world = u_Model * vec4(a_Position, 1.0);
    world.xyz += n * u_OutlineWidth;
    v_World = world.xyz;
    gl_Position = u_ViewProj * world;
}
)";

constexpr const char* OUTLINE_FRAGMENT = R"(
uniform vec4 u_OutlineColor;
in vec3 v_World;
void main()
{
    o_Color = vec4(ApplyFog(u_OutlineColor.rgb, distance(v_World, u_CameraPosition)), u_OutlineColor.a);
}
)";

constexpr const char* SPRITE_VERTEX = R"(
out vec2 v_UV;
out vec4 v_Color;
void main()
{
    v_UV = a_UV0;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
)";

constexpr const char* SPRITE_FRAGMENT = R"(
uniform sampler2D u_MainTex;
in vec2 v_UV;
in vec4 v_Color;
void main()
{
    o_Color = texture(u_MainTex, v_UV) * v_Color;
}
)";

constexpr const char* SPRITE_GREYSCALE_FRAGMENT = R"(
uniform sampler2D u_MainTex;
in vec2 v_UV;
in vec4 v_Color;
void main()
{
    vec4 c = texture(u_MainTex, v_UV) * v_Color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(vec3(grey), c.a);
}
)";

constexpr const char* SPRITE_GLYPH_FRAGMENT = R"(
uniform sampler2D u_MainTex;
in vec2 v_UV;
in vec4 v_Color;
void main()
{
    o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_MainTex, v_UV).r);
}
)";

} // namespace

void RegisterBuiltinShaders()
{
    ShaderLibrary::Register(
        std::string(ShaderLibrary::UNLIT),
        {{{MESH_VERTEX, MeshFragment(UNLIT_FRAGMENT)}}, {{"_Color", glm::vec4(1.0f)}}, {}, {"_MainTex"}});
    ShaderLibrary::Register(std::string(ShaderLibrary::LIT),
                            {{{LIT_VERTEX, LIT_FRAGMENT}}, {{"_Color", glm::vec4(1.0f)}}, {}, {"_MainTex"}});
    ShaderLibrary::Register(
        std::string(ShaderLibrary::TOON),
        {{{MESH_VERTEX, MeshFragment(TOON_FRAGMENT)}, {OUTLINE_VERTEX, OUTLINE_FRAGMENT, PassCull::Front}},
         {{"_Color", glm::vec4(1.0f)},
          {"_ShadowColor", glm::vec4(0.55f, 0.5f, 0.75f, 1.0f)},
          {"_RimColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)},
          {"_OutlineColor", glm::vec4(0.07f, 0.05f, 0.12f, 1.0f)}},
         {{"_RimPower", 3.0f}, {"_RampThreshold", 0.1f}, {"_RampSmoothness", 0.04f}, {"_OutlineWidth", 0.03f}},
         {"_MainTex"}});
    ShaderLibrary::Register("Sprite", {{{SPRITE_VERTEX, SPRITE_FRAGMENT, PassCull::None}}});
    ShaderLibrary::Register("SpriteGreyscale", {{{SPRITE_VERTEX, SPRITE_GREYSCALE_FRAGMENT, PassCull::None}}});
    ShaderLibrary::Register("SpriteGlyph", {{{SPRITE_VERTEX, SPRITE_GLYPH_FRAGMENT, PassCull::None}}});
}

} // namespace Engine
