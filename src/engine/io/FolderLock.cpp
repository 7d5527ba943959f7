#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine
{

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string& error)
{
    std::filesystem::path path = folder / FILE_NAME;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        error = fmt::format("Cannot open the lock file {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    // flock belongs to the open file, so a second lock from this very process is refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK
                    ? fmt::format("Orvandel is already running with the folder {}. Close it first, or give "
                                  "another folder with --data-dir.",
                                  folder.string())
                    : fmt::format("Cannot lock {}: {}", path.string(), std::strerror(e));
        return nullptr;
    }
    // The holder's process id helps whoever finds the file; the lock itself is what counts.
    const std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0)
    {
        // Only a hint: the lock holds without it.
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd, std::move(path)));
}

FolderLock::~FolderLock()
{
    ::close(m_Fd);
}

} // namespace Engine
