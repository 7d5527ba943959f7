// The one translation unit with the glTF reader's implementation.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/TinyGltf.h"
