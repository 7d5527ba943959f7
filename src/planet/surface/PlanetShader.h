#pragma once

#include <memory>
#include <string_view>

namespace Engine
{
class Material;
class Texture;
} // namespace Engine

namespace Game
{

/// The planet's look: three terrain-atlas sets blended by the weights the connection atlas gives at the fourth,
/// lit per vertex by the scene's light.
namespace PlanetShader
{

inline constexpr std::string_view NAME = "Planet";
/// The terrain atlas (3 x 3 tiles) and the connection atlas (weights in red, green and blue).
inline constexpr std::string_view TERRAIN_TEX = "_MainTex";
inline constexpr std::string_view CONNECTION_TEX = "_ConnectionTex";

/// Registers the shader once; later calls do nothing.
void Register();
/// A planet material over the two atlases; a missing atlas is logged and shows plain white.
std::shared_ptr<Engine::Material> CreateMaterial(std::shared_ptr<Engine::Texture> terrain,
                                                 std::shared_ptr<Engine::Texture> connection);

} // namespace PlanetShader

} // namespace Game
