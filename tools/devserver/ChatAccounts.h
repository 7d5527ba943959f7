#pragma once

#include <filesystem>
#include <string>

namespace DevServer
{

/// Writes a chat account in the form a Prosody with internal storage reads (`<data>/<domain>/accounts`), so that
/// the game can log in to the chat with the social login and chat password that the back end handed out. The
/// login is one of the back end's own ids (letters and digits); anything else is refused with
/// std::invalid_argument. Throws std::runtime_error when the file cannot be written.
void WriteProsodyAccount(const std::filesystem::path& accountsFolder, const std::string& login,
                         const std::string& password);

} // namespace DevServer
