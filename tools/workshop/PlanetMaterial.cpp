/*
 * Builds the planet's ground material from two picture files: each is read whole and decoded into
 * a texture, and the shader's factory joins the pair. An unreadable picture ends the call with an
 * exception, so the factory never runs with one texture.
 */
#include "workshop/PlanetMaterial.h"

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "planet/surface/PlanetShader.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Workshop
{
namespace
{

std::shared_ptr<Engine::Texture> LoadPicture(const std::filesystem::path& path)
{
    std::string error;
    const auto bytes = Engine::Files::Read(path, &error);
    if (!bytes)
        throw std::runtime_error("The planet's picture " + path.string() + " is missing; build orvandel-content.");
    return Engine::Texture::Decode(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), path.string());
}

} // namespace

std::shared_ptr<Engine::Material> PlanetGroundMaterial()
{
    const std::filesystem::path pictures = ORV_PLANET_PICTURES;
    // Both arguments have the same type, so swapping the terrain and road pictures would still
    // compile.
    return Game::PlanetShader::CreateMaterial(LoadPicture(pictures / "Terrain_Obstacles.png"),
                                              LoadPicture(pictures / "Connection.png"));
}

} // namespace Workshop
