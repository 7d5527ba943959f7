#pragma once

#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace SoundGen
{

/// A sound of the game by file stem, and how it is played into its track.
struct Score
{
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::function<void(Track&)> play;
};

const std::vector<Score>& Scores();

} // namespace SoundGen
