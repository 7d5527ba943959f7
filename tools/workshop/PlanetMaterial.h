#pragma once

#include <memory>

namespace Engine
{
class Material;
}

namespace Workshop
{

/// The planet's ground material over the terrain and road atlases that the content build draws; throws, naming
/// the picture, when the content is not built.
std::shared_ptr<Engine::Material> PlanetGroundMaterial();

} // namespace Workshop
