#pragma once

#include "LowPoly.h"

#include <string>

namespace Scenery
{

/// Writes one faceted mesh as a glTF binary: a single node of that name with positions, normals and vertex colours,
/// drawn with the lit shader. False when the file cannot be written.
bool WriteGlb(const std::string& path, const std::string& name, const LowPolyMesh& mesh);

} // namespace Scenery
