#pragma once

#include <string>

namespace App
{

struct Options;

/// Starts a playtest from a prepared profile (--profile). When the data folder holds no save yet, the game first
/// runs once in a child process as for a new player: the prepared profile is applied to the new profile through the
/// profile's own operations, the game's save writer stores it, and the game closes. The run proper then starts from
/// that save as a returning player does, past the tutorial when the profile says it is finished. The child's clock
/// stands still at the start date, so the save's times are those of the run's start.
///
/// False, with the reason in error, when the file is bad or the save could not be written.
bool PrepareSave(const Options& options, std::string& error);

} // namespace App
