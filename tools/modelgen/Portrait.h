#pragma once

// Offscreen portraits drawn from a rig's rest pose in software, with the game's look: a two-tone toon ramp, a rim
// light, a dark outline and the shadow, on a soft disc of the element's colour. And the contact sheet that lays
// many portraits out in a grid.
#include "Rig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ModelGen
{

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture RenderPortrait(const Rig& rig, glm::vec4 backdrop, int size);
Picture ContactSheet(const std::vector<Picture>& portraits, int columns);

bool SavePng(const Picture& picture, const std::string& path);
bool LoadPng(const std::string& path, Picture& picture);

} // namespace ModelGen
