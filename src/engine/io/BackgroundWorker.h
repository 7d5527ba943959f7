#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine
{

/// One thread that runs jobs in the order they came, for slow reads off the main thread. Jobs must hold what they
/// touch themselves (shared state), since whoever asked may be gone when they run.
class BackgroundWorker
{
public:
    BackgroundWorker();
    ~BackgroundWorker(); ///< finishes the queued jobs, then joins
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    /// The worker that file loads share.
    static BackgroundWorker& Shared();
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Stopping = false;
    std::thread m_Thread;
};

} // namespace Engine
