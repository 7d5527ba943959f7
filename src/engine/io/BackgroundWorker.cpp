/*
 * Runs posted jobs one at a time on a single thread, which sleeps on m_Wake while the queue is
 * empty.
 */
#include "engine/io/BackgroundWorker.h"

namespace Engine
{

// The thread starts at once, so m_Thread must stay the last member, after all that Run uses.
BackgroundWorker::BackgroundWorker() : m_Thread([this] { Run(); }) {}

BackgroundWorker::~BackgroundWorker()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

BackgroundWorker& BackgroundWorker::Shared()
{
    static BackgroundWorker worker;
    return worker;
}

void BackgroundWorker::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void BackgroundWorker::Run()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            // Tested instead of m_Stopping so that jobs still queued at shutdown run first.
            if (m_Jobs.empty())
                return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        // Runs unlocked, so a job may itself call Post. An exception leaving it would end the
        // program.
        job();
    }
}

} // namespace Engine
