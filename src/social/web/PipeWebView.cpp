/*
 * Runs the web page in a helper process and talks to it over two pipes, one JSON line per order
 * and per event. Calls that need the helper go through EnsureStarted, which spawns it and replays
 * the settings held so far. Orders leave through Send, while Update drains the events and passes
 * them to the bridge's listener. A broken pipe or failed spawn ends in Lost, after which this view
 * does not start again. OnDestroy must run, since it stops the helper and takes the view out of
 * the shared list.
 */
#include "social/web/PipeWebView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "social/web/WebViewAndroidStaticListener.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace VeskNet
{

ORV_REGISTER_COMPONENT(PipeWebView);

namespace
{

using Json = nlohmann::ordered_json;

constexpr auto QUIT_GRACE = std::chrono::milliseconds(300);

std::filesystem::path& Program()
{
    static std::filesystem::path program;
    return program;
}

// Raw pointers of started views; OnDestroy removes each one so that EvaluationsInFlight does not
// reach a destroyed view.
std::vector<PipeWebView*>& Views()
{
    static std::vector<PipeWebView*> views;
    return views;
}

bool HasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

void PipeWebView::SetProgram(std::filesystem::path program)
{
    Program() = std::move(program);
}

int PipeWebView::EvaluationsInFlight()
{
    int count = 0;
    for (const PipeWebView* view : Views())
        if (view->IsRunning())
            count += view->PendingEvaluations();
    return count;
}

bool PipeWebView::IsAvailable() const
{
    std::error_code error;
    return !m_Failed && !Program().empty() && std::filesystem::exists(Program(), error) && HasDisplay();
}

bool PipeWebView::EnsureStarted()
{
    if (m_Pid > 0)
        return true;
    if (!IsAvailable())
        return false;
    // Index 0 of each pair is the read end, 1 the write end. O_CLOEXEC keeps the helper from
    // inheriting the game's ends: if it held the write end of its own input, closing ours in Stop
    // would not end that input.
    int toHelper[2];
    int fromHelper[2];
    if (pipe2(toHelper, O_CLOEXEC) != 0)
        return false;
    if (pipe2(fromHelper, O_CLOEXEC) != 0)
    {
        close(toHelper[0]);
        close(toHelper[1]);
        return false;
    }
    // A helper that is gone must not end the game through a write.
    std::signal(SIGPIPE, SIG_IGN);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, so of the pipes just these two reach
    // the helper, as its input and output.
    posix_spawn_file_actions_adddup2(&actions, toHelper[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHelper[1], STDOUT_FILENO);
    const std::string program = Program().string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The game must drop the helper's ends; while it held the write end of the output, read would
    // never report the helper's exit.
    close(toHelper[0]);
    close(fromHelper[1]);
    if (spawned != 0)
    {
        close(toHelper[1]);
        close(fromHelper[0]);
        Lost("the web view could not be started");
        return false;
    }
    m_Pid = pid;
    m_ToHelper = toHelper[1];
    m_FromHelper = fromHelper[0];
    fcntl(m_FromHelper, F_SETFL, fcntl(m_FromHelper, F_GETFL) | O_NONBLOCK);
    if (std::find(Views().begin(), Views().end(), this) == Views().end())
        Views().push_back(this);
    // Frame and background calls made without a process send nothing, so a new helper is given the
    // current values first. The load comes last, once the window is set up.
    Send(Json{{"op", "name"}, {"name", Name()}}.dump());
    const WebViewFrame& frame = Frame();
    Send(Json{{"op", "frame"}, {"x", frame.x}, {"y", frame.y}, {"w", frame.width}, {"h", frame.height}}.dump());
    Send(Json{{"op", "background"},
              {"r", m_Background[0]},
              {"g", m_Background[1]},
              {"b", m_Background[2]},
              {"a", m_Background[3]}}
             .dump());
    if (m_LoadWanted)
        Send(Json{{"op", "load"}, {"url", StartUrl()}}.dump());
    return true;
}

bool PipeWebView::Send(const std::string& line)
{
    if (m_ToHelper < 0)
        return false;
    // dump() escapes line breaks inside strings, so the one added here is the only one and marks
    // the end of the order.
    std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = write(m_ToHelper, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            Lost("the web view stopped taking orders");
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void PipeWebView::Load()
{
    // Set before EnsureStarted, which sends the load order itself when this is true; so a load
    // wanted before the start is sent once.
    m_LoadWanted = true;
    // Without an address there is only the offline page to show, and nothing to start for until then.
    if (m_Pid > 0)
        Send(Json{{"op", "load"}, {"url", StartUrl()}}.dump());
    else if (!StartUrl().empty())
        EnsureStarted();
}

void PipeWebView::LoadHTMLString(const std::string& html, const std::string& baseUrl)
{
    if (EnsureStarted())
        Send(Json{{"op", "html"}, {"html", html}, {"base", baseUrl}}.dump());
}

void PipeWebView::SetFrame(const WebViewFrame& frame)
{
    WebView::SetFrame(frame);
}

void PipeWebView::UpdateFrame()
{
    const WebViewFrame& frame = Frame();
    if (m_Pid > 0)
        Send(Json{{"op", "frame"}, {"x", frame.x}, {"y", frame.y}, {"w", frame.width}, {"h", frame.height}}.dump());
}

void PipeWebView::SetBackgroundColor(float r, float g, float b, float a)
{
    m_Background[0] = r;
    m_Background[1] = g;
    m_Background[2] = b;
    m_Background[3] = a;
    if (m_Pid > 0)
        Send(Json{{"op", "background"}, {"r", r}, {"g", g}, {"b", b}, {"a", a}}.dump());
}

void PipeWebView::Show(bool fade, int edge, float duration)
{
    if (EnsureStarted())
        Send(Json{{"op", "show"}, {"fade", fade}, {"edge", edge}, {"duration", duration}}.dump());
}

void PipeWebView::Hide(bool fade, int edge, float duration)
{
    if (m_Pid > 0)
        Send(Json{{"op", "hide"}, {"fade", fade}, {"edge", edge}, {"duration", duration}}.dump());
}

void PipeWebView::SendEvaluation(const std::string& identifier, const std::string& code)
{
    // A running helper is enough, since its page may come from LoadHTMLString; with neither helper
    // nor address none is started. On failure Complete gives the result within this call.
    const bool canRun = (m_Pid > 0 || !StartUrl().empty()) && EnsureStarted();
    if (!canRun || !Send(Json{{"op", "eval"}, {"id", identifier}, {"code", code}}.dump()))
        Complete({identifier, "1", "no page is loaded"});
}

void PipeWebView::Update()
{
    ReadEvents();
}

void PipeWebView::ReadEvents()
{
    if (m_FromHelper < 0)
        return;
    char buffer[16384];
    for (;;)
    {
        const ssize_t n = read(m_FromHelper, buffer, sizeof buffer);
        if (n > 0)
        {
            m_Received.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n < 0 && errno == EINTR)
            continue;
        // Reached on end of file (0) or another error. Whole lines already received are still
        // delivered below.
        Lost("the web view ended");
        break;
    }
    // Only whole lines are passed on. If the buffer holds {"a":1}, a line break and {"b", the
    // first part goes out and {"b" stays for the next read to complete.
    std::size_t start = 0;
    for (std::size_t end = m_Received.find('\n'); end != std::string::npos; end = m_Received.find('\n', start))
    {
        const std::string line = m_Received.substr(start, end - start);
        start = end + 1;
        if (!line.empty())
            WebViewAndroidStaticListener::OnMessage(line);
    }
    m_Received.erase(0, start);
}

void PipeWebView::Lost(const std::string& reason)
{
    Engine::Log::Warning("VeskNet: {}; the social web app is unavailable", reason);
    // Flag and stop come before FailPending, so an evaluation asked for while that runs finds
    // neither a helper nor a way to start one.
    m_Failed = true;
    Stop();
    FailPending(reason);
}

void PipeWebView::Stop()
{
    if (m_ToHelper >= 0)
        close(m_ToHelper);
    if (m_FromHelper >= 0)
        close(m_FromHelper);
    m_ToHelper = m_FromHelper = -1;
    if (m_Pid > 0)
    {
        // The helper ends when its input closes; one that lingers is told to go.
        const auto deadline = std::chrono::steady_clock::now() + QUIT_GRACE;
        // waitpid gives 0 while the helper still runs and otherwise collects it, so no zombie is
        // left. The calling thread waits here about 300 ms at most, in steps of 10, before SIGTERM
        // is sent.
        while (waitpid(m_Pid, nullptr, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(m_Pid, SIGTERM);
                waitpid(m_Pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    m_Pid = -1;
}

void PipeWebView::OnDestroy()
{
    Stop();
    Views().erase(std::remove(Views().begin(), Views().end(), this), Views().end());
    WebView::OnDestroy();
}

} // namespace VeskNet
