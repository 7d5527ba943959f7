/*
 * Whole-file reads, atomic writes, deletion and folder creation on POSIX calls, with failures
 * handed back as messages instead of errno. WriteAtomic names its temporary after the process id,
 * and RemoveStaleTemporaries relies on that name to tell leftovers of dead processes from files
 * still being written. The two must therefore agree on the ".tmp" plus digits form.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <system_error>
#include <unistd.h>

namespace Engine::Files
{

namespace fs = std::filesystem;

namespace
{

std::string Describe(const char* what, const fs::path& path, int error)
{
    return fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(error));
}

/// Writes everything, riding over short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // write may take fewer bytes than offered: if 4096 of 10000 go out, the next round offers
        // the remaining 5904.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> Read(const fs::path& path, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (error)
            *error = Describe("open", path, errno);
        return std::nullopt;
    }
    std::string out;
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that arrives before any data is no failure, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            if (error)
                *error = Describe("read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        // Zero bytes mean the end of the file; an empty file thus gives an empty string, not
        // nullopt.
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

int RemoveStaleTemporaries(const fs::path& path)
{
    // For "save.dat" the prefix is "save.dat.tmp", so "save.dat.tmp4711" is taken as written by
    // process 4711, while "save.dat.tmp" and "save.dat.tmpx" are left alone.
    const std::string prefix = path.filename().string() + ".tmp";
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // At most nine digits, so the number fits stol and pid_t without overflow.
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(digits));
        // Signal 0 delivers nothing and only tests for the process. Only ESRCH proves it gone;
        // EPERM means it runs under another user, so its file stays.
        const bool gone = writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
        if (gone && ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

FileStatus WriteAtomic(const fs::path& path, std::string_view bytes, unsigned mode)
{
    // The temporary lies in the same folder, so the rename never crosses file systems.
    fs::path temp = path;
    // The process id keeps two processes from sharing a temporary. Within one process the name is
    // the same each time, so writes to one path must not overlap.
    temp += fmt::format(".tmp{}", ::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return FileStatus::Failure(Describe("create", temp, errno));
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
    {
        // Saved first, since close and unlink may overwrite errno.
        const int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return FileStatus::Failure(Describe("write", temp, e));
    }
    // close can still report a delayed write error, so the target is not replaced until it
    // succeeds.
    if (::close(fd) != 0)
    {
        const int e = errno;
        ::unlink(temp.c_str());
        return FileStatus::Failure(Describe("write", temp, e));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
    {
        const int e = errno;
        ::unlink(temp.c_str());
        return FileStatus::Failure(Describe("replace", path, e));
    }
    // Make the rename itself durable.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Failure here is not reported: the target already holds the new content.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

FileStatus Delete(const fs::path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return FileStatus::Failure(Describe("delete", path, errno));
    return {};
}

bool Exists(const fs::path& path)
{
    // With the error code overload a failed lookup gives false instead of throwing.
    std::error_code ec;
    return fs::exists(path, ec);
}

FileStatus EnsureFolder(const fs::path& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec)
        return FileStatus::Failure(fmt::format("cannot create folder {}: {}", path.string(), ec.message()));
    return {};
}

} // namespace Engine::Files
