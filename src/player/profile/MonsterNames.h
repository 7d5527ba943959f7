#pragma once

#include <string>

/// The "_Fire" form of a monster kind's name, as older profiles are renamed on loading: names that contain
/// "_Fire" or "_Tut" stay, otherwise the part from the last "_" on becomes "_Fire" (a name without "_" gains it).
std::string ReplaceNameWithFire(const std::string& name);
