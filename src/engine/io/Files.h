#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// The outcome of a file operation: empty when it worked, else a message that names the path.
struct FileStatus
{
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static FileStatus Failure(std::string message) { return FileStatus{std::move(message)}; }
};

/// Whole-file operations. Writes are atomic: the bytes go to a temporary file beside the target, which is flushed,
/// synced and then renamed over it, so a crash or a failed write leaves the old file whole.
namespace Files
{

/// The whole file, or nothing when it is missing or unreadable (the reason goes to error when given).
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
/// The file gets mode (less the umask) when created; an existing file takes it too.
FileStatus WriteAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);
/// Deletes the temporaries that writers of path killed part way through left beside it (those of live processes
/// stay); gives how many went.
int RemoveStaleTemporaries(const std::filesystem::path& path);
/// Deleting a missing file succeeds.
FileStatus Delete(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
/// Creates the folder and its parents when missing.
FileStatus EnsureFolder(const std::filesystem::path& path);

} // namespace Files

} // namespace Engine
