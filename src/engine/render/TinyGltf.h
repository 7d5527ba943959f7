#pragma once

// tinygltf with the engine's switches: every file that includes it must see the same ones. stb lives in
// StbImplementation.cpp: pictures inside a model go to Texture::Decode through a custom image loader, and models
// are never written with pictures, so tinygltf gets neither stb part nor access to picture files beside a model.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop
