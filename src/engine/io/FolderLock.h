#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine
{

/// Keeps a second game off the same folders: an exclusive lock on a lock file, released when the object goes (or
/// the process ends, whatever way it ends).
class FolderLock
{
public:
    static constexpr const char* FILE_NAME = "orvandel.lock";

    /// The lock on folder/orvandel.lock, or null with a message for the player when another game holds it.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    FolderLock(int fd, std::filesystem::path path) : m_Fd(fd), m_Path(std::move(path)) {}
    int m_Fd;
    std::filesystem::path m_Path;
};

} // namespace Engine
