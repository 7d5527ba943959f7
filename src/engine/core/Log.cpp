/*
 * Turns each message into one line on standard error, in an optional rotating file and in an
 * optional callback. One shared state, created on first use, holds these outputs, and its mutex
 * guards both writing and reconfiguring. Opening or closing a file builds a new logger from the
 * current outputs, while the console switch and the callback take effect without a rebuild.
 */
#include "engine/core/Log.h"

#include <memory>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine
{
namespace
{

struct LogState
{
    /// Chat and request callbacks log from worker threads; recursive, because a sink may log again.
    std::recursive_mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    std::shared_ptr<spdlog::logger> logger;
    Log::Sink sink;

    LogState() { Rebuild(); }
    void Rebuild()
    {
        // The console sink object outlives each rebuild, so a level set through SetConsole stays
        // in force.
        spdlog::sinks_init_list list = {console};
        logger = std::make_shared<spdlog::logger>("orvandel", list);
        if (file)
            logger->sinks().push_back(file);
        console->set_pattern("%H:%M:%S.%e %L %v");
        if (file)
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::info); // a crash loses no line
    }
};

LogState& State()
{
    // Never destroyed, so that destructors running at exit can still log.
    static auto* state = new LogState;
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        // Error shares the final return with values outside the enum, which are therefore logged
        // as errors.
        break;
    }
    return spdlog::level::err;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.logger->log(ToSpd(level), message);
    // A copy: the sink may replace itself. Called under the lock, so sinks see one line at a time.
    if (const Sink sink = state.sink)
        sink(level, message);
}

void Log::OpenFile(const std::string& path, std::size_t maxBytes, std::size_t files)
{
    LogState& state = State();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> opened;
    std::string failure;
    // The sink opens the file in its constructor and throws when that fails. The state is
    // untouched until this has succeeded, so a failed call leaves a file opened earlier in use.
    try
    {
        opened = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, std::max<std::size_t>(maxBytes, 1024),
                                                                        std::max<std::size_t>(files, 1));
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    if (!opened)
    {
        Write(LogLevel::Warning, fmt::format("Cannot open the log file {}: {}", path, failure));
        return;
    }
    std::lock_guard lock(state.mutex);
    state.file = std::move(opened);
    state.Rebuild();
}

void Log::CloseFile()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.file)
        return;
    state.file->flush();
    state.file.reset();
    // The old logger still shares the file sink, so the file is released only once Rebuild has
    // replaced that logger.
    state.Rebuild();
}

void Log::SetConsole(bool enabled)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Log::SetSink(Sink sink)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

} // namespace Engine
