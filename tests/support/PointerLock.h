#pragma once

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace Orv::Test
{

/// The X display is one for the whole test run, and window tests may run side by side on it: each test that moves
/// the pointer or puts a window on top holds this lock, taken on a file that every test process sees, while it does.
class PointerLock
{
public:
    PointerLock()
        : m_Fd(::open((std::filesystem::temp_directory_path() / "orvandel-tests-pointer.lock").c_str(),
                      O_RDWR | O_CREAT, 0666))
    {
        if (m_Fd >= 0)
            ::flock(m_Fd, LOCK_EX);
    }
    ~PointerLock()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

private:
    int m_Fd;
};

} // namespace Orv::Test
