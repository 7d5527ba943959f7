#include "planet/surface/PlanetShader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <string>

namespace Game::PlanetShader
{

namespace
{

constexpr const char* VERTEX = R"(
out vec2 v_UV0;
out vec2 v_UV1;
out vec2 v_UV2;
out vec2 v_UV3;
out vec3 v_Light;
out float v_Distance;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 n = normalize(u_NormalMatrix * a_Normal);
    v_Light = u_Ambient + u_LightColor * max(dot(n, u_LightDirection), 0.0);
    v_UV0 = a_UV0;
    v_UV1 = a_UV1;
    v_UV2 = a_UV2;
    v_UV3 = a_UV3;
    v_Distance = distance(world.xyz, u_CameraPosition);
    gl_Position = u_ViewProj * world;
}
)";

// The connection atlas holds weights: red for the first set, green for the second, blue for the third. Two places
// hand green's weight to red: a variation tile on a top that is no longer Grass (the tile was chosen while it was),
// and the level corner triangle where the second set lies in the Mountain tile.
constexpr const char* FRAGMENT = R"(
uniform sampler2D u_MainTex;
uniform sampler2D u_ConnectionTex;
uniform vec4 u_Color;
in vec2 v_UV0;
in vec2 v_UV1;
in vec2 v_UV2;
in vec2 v_UV3;
in vec3 v_Light;
in float v_Distance;
const float THIRD = 1.0 / 3.0;
void main()
{
    vec3 w = texture(u_ConnectionTex, v_UV3).rgb;
    bool variation = v_UV3.x >= 0.5 && v_UV3.x < 0.75 && v_UV3.y >= 0.625;
    bool grassTop = v_UV0.x < THIRD && v_UV0.y >= 2.0 * THIRD;
    vec2 sixteenths = v_UV3 * 16.0;
    bool levelCorner = all(greaterThanEqual(sixteenths, vec2(12.25))) && all(lessThanEqual(sixteenths, vec2(13.25)));
    bool mountainSecond = v_UV1.x < THIRD && v_UV1.y < THIRD;
    if ((variation && !grassTop) || (levelCorner && mountainSecond))
        w = vec3(w.r + w.g, 0.0, w.b);
    w /= max(w.r + w.g + w.b, 0.0001);
    vec4 albedo = w.r * texture(u_MainTex, v_UV0) + w.g * texture(u_MainTex, v_UV1) + w.b * texture(u_MainTex, v_UV2);
    vec3 c = albedo.rgb * u_Color.rgb * v_Light;
    o_Color = vec4(ApplyFog(c, v_Distance), 1.0);
}
)";

// Materials name the shader from files, so it is there before any scene loads.
[[maybe_unused]] const bool s_Registered = []
{
    Register();
    return true;
}();

} // namespace

void Register()
{
    if (Engine::ShaderLibrary::Has(NAME))
        return;
    Engine::ShaderDefinition definition;
    definition.passes = {{VERTEX, FRAGMENT}};
    definition.colors = {{"_Color", glm::vec4(1.0f)}};
    definition.textures = {std::string(TERRAIN_TEX), std::string(CONNECTION_TEX)};
    Engine::ShaderLibrary::Register(std::string(NAME), std::move(definition));
}

std::shared_ptr<Engine::Material> CreateMaterial(std::shared_ptr<Engine::Texture> terrain,
                                                 std::shared_ptr<Engine::Texture> connection)
{
    Register();
    auto material = Engine::Material::Create(std::string(NAME), "Planet");
    if (!terrain)
        Engine::Log::Error("planet: the terrain atlas is missing; the ground shows plain white");
    if (!connection)
        Engine::Log::Error("planet: the connection atlas is missing; the ground shows plain white");
    material->SetTexture(TERRAIN_TEX, std::move(terrain));
    material->SetTexture(CONNECTION_TEX, std::move(connection));
    return material;
}

} // namespace Game::PlanetShader
