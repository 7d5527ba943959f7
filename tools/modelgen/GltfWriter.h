#pragma once

// Writes a rig as one glTF binary: a mesh per node with positions, flat normals and vertex colours, the toon
// material ("Toon" in its name picks the shader) and a blended one for the shadow, and the clips.
#include "Rig.h"

#include <string>

namespace ModelGen
{

/// Returns false when the file cannot be written.
bool WriteGlb(const Rig& rig, const std::string& path);

} // namespace ModelGen
