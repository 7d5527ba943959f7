/*
 * Plays the game from a text script, one command a line, on a clock that the driver advances
 * itself. Run passes each line to RunLine, which splits it, finds the command in COMMANDS and
 * calls its method. The methods feed Engine::Input and call Step, which moves the clock and the
 * world on frame by frame. An exception that reaches the frame loop is kept in m_Failure; from
 * then on Step runs no more frames, and the failure is reported in place of success. Results are
 * written to m_Out, and the reason for a failed run to the stream given to Run.
 */
#include "app/PlaytestDriver.h"

#include "app/ControlFinder.h"
#include "app/GameHost.h"
#include "app/game/GameStart.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/EnumNames.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/runes/Rune.h"
#include "presentation/camera/CameraTracker.h"
#include "social/web/PipeWebView.h"
#include "ui/collection/GUIArrowHelper.h"
#include "ui/collection/ScreenLocker.h"
#include "ui/framework/GUIMan.h"
#include "ui/home/WinMain.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/RunesTutorial.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

namespace App
{

namespace
{

// Counts the node itself and everything below it, so a node without children gives 1.
int CountNodes(const Engine::Node& node)
{
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountNodes(*node.Child(i));
    return count;
}

/// The process's resident memory, from the kernel's own figures.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    // The offset of 6 skips the label "VmRSS:"; atol then passes over the blanks and stops at the
    // unit. Where the file or the line does not exist, the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

constexpr double UNTIL_DEFAULT_SECONDS = 10.0;
// One more than the highest window type that WindowStack tries, since its loop runs from 1 to 32.
// A window of a higher type would be left out of the stack, so this has to grow with RUI::WinType.
constexpr int WINDOW_TYPES = 33;
// The longest way the pointer moves in one frame of a drag.
constexpr float DRAG_STEP_PIXELS = 12.0f;
constexpr double MAX_SECONDS = 24.0 * 3600.0;
constexpr double FOLLOW_DEFAULT_SECONDS = 900.0;
/// How long the guided player looks before it acts again, as a person would.
constexpr double FOLLOW_GLANCE_SECONDS = 0.5;

struct KeyName
{
    const char* name;
    Engine::Key key;
};

// Names are matched exactly, with case. The monkey draws from this table evenly, so Escape, listed
// under two names, comes up twice as often as another key, and adding an entry changes what a
// given seed plays.
constexpr KeyName KEYS[] = {
    {"Escape", Engine::Key::Escape},
    {"Back", Engine::Key::Escape},
    {"Return", Engine::Key::Return},
    {"Enter", Engine::Key::KeypadEnter},
    {"Backspace", Engine::Key::Backspace},
    {"Delete", Engine::Key::Delete},
    {"Tab", Engine::Key::Tab},
    {"Left", Engine::Key::Left},
    {"Right", Engine::Key::Right},
    {"Up", Engine::Key::Up},
    {"Down", Engine::Key::Down},
    {"Home", Engine::Key::Home},
    {"End", Engine::Key::End},
    {"Space", Engine::Key::Space},
    {"F1", Engine::Key::F1},
    {"F2", Engine::Key::F2},
    {"F3", Engine::Key::F3},
};

/// Words of a line; a double-quoted part is one word (quotes taken off, \" and \\ kept as the character).
bool Split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error)
{
    std::size_t i = 0;
    while (i < line.size())
    {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')
        {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. So tap "Play now" gives two words, while a"b c gives a"b and c.
        if (line[i] == '"')
        {
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                // The character after a backslash is taken as it is, whatever it is, so an escaped
                // quote does not end the word.
                if (line[i] == '\\' && i + 1 < line.size())
                {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"')
                {
                    closed = true;
                    ++i;
                    break;
                }
                word += line[i++];
            }
            if (!closed)
            {
                error = "a quoted text is not closed";
                return false;
            }
            // One flag for each word, at the same index. Commands use it to tell a shown text from
            // a name, and a quoted "not" or "until" from the keyword. An empty pair of quotes
            // still makes a word.
            quoted.push_back(true);
        }
        else
        {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
            quoted.push_back(false);
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool Number(const std::string& text, double& out)
{
    try
    {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // stod stops at the first character it cannot use, so the length test is what refuses
        // "12px". It also reads "inf" and "nan", which isfinite refuses; a text with no number or
        // one out of range throws and ends below. On false, out may have been written already.
        return used == text.size() && std::isfinite(out);
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool Seconds(const std::string& text, double& out, std::string& error)
{
    if (!Number(text, out) || out < 0.0 || out > MAX_SECONDS)
    {
        error = fmt::format("\"{}\" is no number of seconds", text);
        return false;
    }
    return true;
}

bool Count(const std::string& text, int& out, std::string& error)
{
    double value = 0.0;
    // Goes through double, so "1e3" is a good count of 1000, while "2.5" fails the floor test and
    // "-1" the range. The upper limit also keeps the cast to int in range.
    if (!Number(text, value) || value < 0.0 || value > 1e6 || value != std::floor(value))
    {
        error = fmt::format("\"{}\" is no count", text);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

int Frames(double seconds)
{
    // Rounds to the nearest frame, so less than half a step gives 0. Callers that need at least
    // one frame raise the result themselves.
    return static_cast<int>(std::lround(seconds / Engine::Time::STEP));
}

} // namespace

// A command's name, its usage line and the method that runs it. The method gets the whole line,
// with the command's own name as args[0]. It returns false on failure; if it leaves the error
// empty, RunLine prints the usage, so any other failure must set a text.
struct PlaytestDriver::Command
{
    const char* name;
    const char* usage;
    bool (PlaytestDriver::*run)(const Args&, std::string&);
};

const PlaytestDriver::Command PlaytestDriver::COMMANDS[] = {
    {"wait", "wait SECONDS", &PlaytestDriver::Wait},
    {"expect", "expect [not] window TYPE | mode NAME | control NAME | text \"...\"", &PlaytestDriver::Expect},
    {"until", "until [not] window TYPE | mode NAME | control NAME | text \"...\" [within SECONDS]",
     &PlaytestDriver::Until},
    {"tap", "tap NAME | \"text\" | X Y", &PlaytestDriver::Tap},
    {"hold", "hold NAME SECONDS", &PlaytestDriver::Hold},
    {"drag", "drag X Y X Y ...", &PlaytestDriver::Drag},
    {"wheel", "wheel X Y STEPS", &PlaytestDriver::Wheel},
    {"key", "key NAME", &PlaytestDriver::Key},
    {"type", "type \"...\"", &PlaytestDriver::Type},
    {"resize", "resize WxH", &PlaytestDriver::Resize},
    {"pause", "pause SECONDS", &PlaytestDriver::Pause},
    {"monkey", "monkey COUNT", &PlaytestDriver::Monkey},
    {"follow", "follow [within SECONDS] [to PHASE] [monkey COUNT] [until CONDITION]", &PlaytestDriver::Follow},
    {"through", "through [not] window TYPE | mode NAME | control NAME | text \"...\" [within SECONDS]",
     &PlaytestDriver::Through},
    {"controls", "controls", &PlaytestDriver::Controls},
    {"state", "state", &PlaytestDriver::State},
    {"check", "check", &PlaytestDriver::Check},
    {"shot", "shot FILE.png", &PlaytestDriver::Shot},
};

PlaytestDriver::PlaytestDriver(GameHost& host, std::shared_ptr<Engine::ManualClock> clock, std::uint32_t seed,
                               std::ostream& out)
    : m_Host(host), m_Clock(std::move(clock)), m_Monkey(seed), m_Out(out)
{
    m_Uncaught = Engine::World::Get().UncaughtCount();
    // Only the first exception is kept, since later ones are often its consequences. It is not
    // thrown on to the command that runs at the time; Step, RunLine and Run look at m_Failure
    // instead.
    Engine::World::Get().OnUncaught.Add(this,
                                        [this](const std::string& what)
                                        {
                                            if (m_Failure.empty())
                                                m_Failure = "an exception reached the frame loop: " + what;
                                        });
    // The first frame settles the layout, so that the first command sees the screen as drawn.
    Step(1);
}

int PlaytestDriver::Run(std::istream& script, std::ostream& err)
{
    std::string line;
    int number = 0;
    while (std::getline(script, line))
    {
        ++number;
        std::string error;
        if (!RunLine(line, error))
        {
            err << fmt::format("line {}: {}\n  {}\n", number, line, error);
            return 1;
        }
    }
    // Shutting down steps the world too and can fail, but then no script line is to blame, hence
    // the separate message below.
    Close();
    if (!m_Failure.empty())
    {
        err << fmt::format("at the end: {}\n", m_Failure);
        return 1;
    }
    return 0;
}

bool PlaytestDriver::RunLine(const std::string& line, std::string& error)
{
    Args words;
    // m_Quoted belongs to the line being run, and Split only appends, so flags left from the line
    // before would shift every index.
    m_Quoted.clear();
    if (!Split(line, words, m_Quoted, error))
        return false;
    if (words.empty() || words[0].starts_with('#'))
        return true;
    const Command* command = nullptr;
    for (const Command& c : COMMANDS)
        if (words[0] == c.name)
            command = &c;
    if (!command)
    {
        error = fmt::format("unknown command \"{}\"", words[0]);
        return false;
    }
    if (!(this->*command->run)(words, error))
    {
        if (error.empty())
            error = fmt::format("usage: {}", command->usage);
        return false;
    }
    // A command can return true although the world failed during its steps, so success counts only
    // after this test.
    if (!m_Failure.empty())
    {
        error = m_Failure;
        return false;
    }
    // Checked after each command that succeeds, so a script finds missing texts on every screen it
    // passes without asking for them.
    if (auto missing = ControlFinder::MissingTexts(); !missing.empty())
    {
        error = fmt::format("a missing text is on screen: \"{}\"", missing.front());
        return false;
    }
    return true;
}

void PlaytestDriver::Close()
{
    Engine::World& world = Engine::World::Get();
    world.Pause();
    world.Quit();
    while (!world.IsQuitting())
        Step(1);
}

void PlaytestDriver::Step(int frames)
{
    // The failure test comes before each frame, so once an exception is recorded, the rest of a
    // long wait, drag or hold ends without running.
    for (int i = 0; i < frames && m_Failure.empty(); ++i)
    {
        // A real server answers in real time: while a request is out, a virtual second would time it out. So
        // does the web view: on the virtual clock its every answer would come after the command was sent again.
        if (Engine::HttpClient::Main().ActiveCount() > 0 || VeskNet::PipeWebView::EvaluationsInFlight() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::Time::STEP));
        // The clock moves first, so that the world's step sees the new time.
        m_Clock->Advance(Engine::Time::STEP);
        Engine::World::Get().Step();
    }
}

void PlaytestDriver::StepSeconds(double seconds)
{
    // At least one frame, so "wait 0" still lets the world take in what was fed to it.
    Step(std::max(1, Frames(seconds)));
}

glm::vec2 PlaytestDriver::FromTopLeft(float x, float y) const
{
    // Scripts count y downwards from the top edge, the engine upwards from the bottom. At a height
    // of 900, y 100 becomes 800. The height is read at each call, so points given after a resize
    // use the new size.
    return {x, static_cast<float>(Engine::Screen::Height()) - y};
}

bool PlaytestDriver::Wait(const Args& args, std::string& error)
{
    double seconds = 0.0;
    if (args.size() != 2)
        return false;
    if (!Seconds(args[1], seconds, error))
        return false;
    StepSeconds(seconds);
    return true;
}

// Judges the condition that starts at args[from] and must end the line. The return value says
// whether it could be judged, and holds carries the answer only when that is true. False with an
// empty error means bad syntax; asking for a window or mode where no game runs sets an error.
bool PlaytestDriver::Condition(const Args& args, std::size_t from, bool& holds, std::string& error)
{
    bool negate = false;
    if (from < args.size() && args[from] == "not" && !m_Quoted[from])
    {
        negate = true;
        ++from;
    }
    // Exactly two words have to remain, a kind and a value, so a value with spaces needs quotes.
    if (from + 2 != args.size())
        return false;
    const std::string& kind = args[from];
    const std::string& what = args[from + 1];
    if (kind == "control")
    {
        ControlInfo control;
        // A hidden control counts as absent, so "not control NAME" holds both when there is none
        // and when it is not visible.
        holds = ControlFinder::Find(what, control) && control.visible;
    }
    else if (kind == "text")
        holds = ControlFinder::TextVisible(what);
    else if (kind == "window" || kind == "mode")
    {
        const GameStart* game = m_Host.Game();
        if (!game || !game->Windows())
        {
            error = fmt::format("there are no {}s in this scene", kind);
            return false;
        }
        // Only the topmost window, the last of the stack, is compared; one that lies open beneath
        // another does not match. With no window open, "window TYPE" is false and "not window
        // TYPE" true.
        const std::vector<std::string> windows = WindowStack(*game->Windows());
        holds = kind == "mode" ? Game::Utils::ToStringCached(game->Hub().GetGameMode()) == what
                               : !windows.empty() && windows.back() == what;
    }
    else
        return false;
    holds = holds != negate;
    return true;
}

bool PlaytestDriver::Expect(const Args& args, std::string& error)
{
    bool holds = false;
    if (!Condition(args, 1, holds, error))
        return false;
    // Without this text RunLine would take the false result for bad syntax and print the usage.
    if (!holds)
        error = "not so";
    return holds;
}

bool PlaytestDriver::Until(const Args& args, std::string& error)
{
    return StepUntil(args, false, error);
}

// The loop shared by until and through: look, and if the condition does not hold, step and look
// again. With tapThrough it also presses whatever TalkTarget finds before each step, which needs a
// running game.
bool PlaytestDriver::StepUntil(const Args& args, bool tapThrough, std::string& error)
{
    Args condition = args;
    double within = UNTIL_DEFAULT_SECONDS;
    if (args.size() >= 3 && args[args.size() - 2] == "within")
    {
        if (!Seconds(args.back(), within, error))
            return false;
        // Cuts only the last two words, so the remaining ones keep their indices and still match
        // the flags in m_Quoted, which Condition reads.
        condition.resize(args.size() - 2);
    }
    GameStart* game = m_Host.Game();
    RUI::GUIMan* windows = game ? game->Windows() : nullptr;
    if (tapThrough && !windows)
    {
        error = "no game runs";
        return false;
    }
    // Tapping through looks at the screen as often as the guided player does; waiting alone, every frame.
    const int frames = Frames(within);
    const int stride = tapThrough ? Frames(FOLLOW_GLANCE_SECONDS) : 1;
    // The look comes before the step, so a condition that holds already costs no frame, and
    // "within 0" is a single look. Only the stride counts towards the limit, not the frames that
    // Press runs.
    for (int elapsed = 0;; elapsed += stride)
    {
        bool holds = false;
        if (!Condition(condition, 1, holds, error))
            return false;
        if (holds)
            return true;
        if (elapsed >= frames || !m_Failure.empty())
            break;
        glm::vec2 point(0.0f);
        if (tapThrough && TalkTarget(*windows, point))
            Press(point, 0.0);
        Step(stride);
    }
    error = fmt::format("not so within {} seconds", within);
    return false;
}

// Finds a control by its shown text when quoted, or else by name, and gives its centre only if a
// press there would reach it. The tests go from absent to hidden to covered, so that the error
// names the first thing in the way; point is left alone on failure.
bool PlaytestDriver::Reachable(const std::string& target, bool quoted, glm::vec2& point, std::string& error)
{
    ControlInfo control;
    const bool found = quoted ? ControlFinder::FindByText(target, control) : ControlFinder::Find(target, control);
    if (!found)
    {
        error = quoted ? fmt::format("no control shows \"{}\"", target) : fmt::format("no control \"{}\"", target);
        return false;
    }
    if (!control.visible)
    {
        error = fmt::format("control \"{}\" is hidden", control.name);
        return false;
    }
    if (!ControlFinder::Reaches(control))
    {
        // Names what lies at the centre instead, so that a script's author can see which window or
        // overlay took the press.
        Engine::Node* hit = ControlFinder::HitAt(ControlFinder::Centre(control));
        error = fmt::format("control \"{}\" is covered by \"{}\"", control.name, hit ? hit->Name() : "nothing");
        return false;
    }
    point = ControlFinder::Centre(control);
    return true;
}

void PlaytestDriver::Press(glm::vec2 point, double holdSeconds)
{
    // Each change of input gets a frame of its own. The pointer arrives before the button goes
    // down, and the button stays down for at least one frame, so that a press and its release do
    // not fall into the same one. With no hold this makes three frames, a number that Follow
    // relies on.
    Engine::Input::FeedMouseMove(point);
    Step(1);
    Engine::Input::FeedMouseButton(0, true);
    Step(std::max(1, Frames(holdSeconds)));
    Engine::Input::FeedMouseButton(0, false);
    Step(1);
}

bool PlaytestDriver::Tap(const Args& args, std::string& error)
{
    glm::vec2 point(0.0f);
    // The number of words picks the form: two numbers are a point, pressed without asking what
    // lies there; a single word is a control, which has to pass Reachable first.
    if (args.size() == 3)
    {
        double x = 0.0;
        double y = 0.0;
        if (!Number(args[1], x) || !Number(args[2], y))
            return false;
        point = FromTopLeft(static_cast<float>(x), static_cast<float>(y));
    }
    else if (args.size() == 2)
    {
        if (!Reachable(args[1], m_Quoted[1], point, error))
            return false;
    }
    else
        return false;
    Press(point, 0.0);
    return true;
}

bool PlaytestDriver::Hold(const Args& args, std::string& error)
{
    double seconds = 0.0;
    glm::vec2 point(0.0f);
    if (args.size() != 3)
        return false;
    if (!Seconds(args[2], seconds, error) || !Reachable(args[1], m_Quoted[1], point, error))
        return false;
    Press(point, seconds);
    return true;
}

// Needs at least one point, since it reads front() at once. The button goes down at the first
// point, stays down along the whole path and comes up at the last, one frame after the pointer
// gets there.
void PlaytestDriver::DragThrough(const std::vector<glm::vec2>& points)
{
    Engine::Input::FeedMouseMove(points.front());
    Step(1);
    Engine::Input::FeedMouseButton(0, true);
    Step(1);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const glm::vec2 from = points[i - 1];
        const glm::vec2 to = points[i];
        // Splits a leg into equal moves of at most DRAG_STEP_PIXELS: 100 pixels give 9 steps of
        // about 11.1. A leg of no length still takes one step, which also keeps the division below
        // from dividing by 0.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / DRAG_STEP_PIXELS)));
        for (int s = 1; s <= steps; ++s)
        {
            Engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
            Step(1);
        }
    }
    Engine::Input::FeedMouseButton(0, false);
    Step(1);
}

bool PlaytestDriver::Drag(const Args& args, std::string& /*error*/)
{
    // The command and at least two pairs make 5 words, and the rest must come in pairs: 7 words
    // are three points, 6 are refused.
    if (args.size() < 5 || (args.size() - 1) % 2 != 0)
        return false;
    std::vector<glm::vec2> points;
    for (std::size_t i = 1; i + 1 < args.size(); i += 2)
    {
        double x = 0.0;
        double y = 0.0;
        if (!Number(args[i], x) || !Number(args[i + 1], y))
            return false;
        points.push_back(FromTopLeft(static_cast<float>(x), static_cast<float>(y)));
    }
    DragThrough(points);
    return true;
}

bool PlaytestDriver::Wheel(const Args& args, std::string& /*error*/)
{
    double x = 0.0;
    double y = 0.0;
    double steps = 0.0;
    if (args.size() != 4 || !Number(args[1], x) || !Number(args[2], y) || !Number(args[3], steps))
        return false;
    // The pointer moves a frame ahead, so that the wheel turns over the point asked for. The steps
    // may be negative to turn the other way.
    Engine::Input::FeedMouseMove(FromTopLeft(static_cast<float>(x), static_cast<float>(y)));
    Step(1);
    Engine::Input::FeedWheel({0.0f, static_cast<float>(steps)});
    Step(1);
    return true;
}

bool PlaytestDriver::Key(const Args& args, std::string& error)
{
    if (args.size() != 2)
        return false;
    for (const KeyName& k : KEYS)
        if (args[1] == k.name)
        {
            // Down and up are fed in separate frames, as for the mouse button in Press.
            Engine::Input::FeedKey(k.key, true);
            Step(1);
            Engine::Input::FeedKey(k.key, false);
            Step(1);
            return true;
        }
    error = fmt::format("unknown key \"{}\"", args[1]);
    return false;
}

bool PlaytestDriver::Type(const Args& args, std::string& /*error*/)
{
    if (args.size() != 2)
        return false;
    Engine::Input::FeedText(args[1]);
    Step(1);
    return true;
}

bool PlaytestDriver::Resize(const Args& args, std::string& error)
{
    if (args.size() != 2)
        return false;
    const auto size = ParseSize(args[1]);
    if (!size)
    {
        error = fmt::format("\"{}\" is no size WxH", args[1]);
        return false;
    }
    // The window and Engine::Screen each hold a size and have to change together, because script
    // coordinates and the monkey's points are taken from Engine::Screen. The step lets the world
    // run once at the new size before the next command.
    m_Host.GetWindow().Resize(size->x, size->y);
    Engine::Screen::SetSize(size->x, size->y);
    Step(1);
    return true;
}

bool PlaytestDriver::Pause(const Args& args, std::string& error)
{
    double seconds = 0.0;
    if (args.size() != 2)
        return false;
    if (!Seconds(args[1], seconds, error))
        return false;
    Engine::World& world = Engine::World::Get();
    world.Pause();
    m_Clock->Advance(seconds); // the wall clock moves on while the game stands
    world.Resume();
    Step(1);
    return true;
}

bool PlaytestDriver::Monkey(const Args& args, std::string& error)
{
    int count = 0;
    if (args.size() != 2)
        return false;
    if (!Count(args[1], count, error))
        return false;
    // Stops at the first failure, so the actions left over are not drawn.
    for (int i = 0; i < count && m_Failure.empty(); ++i)
        MonkeyAction();
    return true;
}

// Makes one random action from a draw of ten: four parts press a visible control, one presses any
// point, two drag, one hits a key, one resizes and one just waits. Every choice comes from
// m_Monkey, so adding, removing or reordering a draw changes what all later actions of a seed do.
void PlaytestDriver::MonkeyAction()
{
    const glm::vec2 sizes[] = {{1500.0f, 900.0f}, {500.0f, 900.0f}};
    // Read anew for each action, because an earlier one may have resized the screen.
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    std::uniform_real_distribution<float> x(0.0f, w);
    std::uniform_real_distribution<float> y(0.0f, h);
    switch (std::uniform_int_distribution<int>(0, 9)(m_Monkey))
    {
    case 0:
    case 1:
    case 2:
    case 3:
    {
        std::vector<ControlInfo> visible;
        for (ControlInfo& control : ControlFinder::All())
            if (control.visible)
                visible.push_back(control);
        if (!visible.empty())
        {
            // Reachable is not asked here, so the press may land on something that covers the
            // chosen control. Subtracting 1 from the size needs the test for an empty list above.
            const auto& control = visible[std::uniform_int_distribution<std::size_t>(0, visible.size() - 1)(m_Monkey)];
            Press(ControlFinder::Centre(control), 0.0);
        }
        break;
    }
    case 4:
        // Braces fix the order of evaluation, x drawn before y. As plain function arguments the
        // two draws could happen in either order, and a seed would then depend on the compiler.
        Press({x(m_Monkey), y(m_Monkey)}, 0.0);
        break;
    case 5:
    case 6:
        DragThrough({{x(m_Monkey), y(m_Monkey)}, {x(m_Monkey), y(m_Monkey)}});
        break;
    case 7:
    {
        const KeyName& k = KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(m_Monkey)];
        Engine::Input::FeedKey(k.key, true);
        Step(1);
        Engine::Input::FeedKey(k.key, false);
        Step(1);
        break;
    }
    case 8:
    {
        const glm::vec2 size = sizes[std::uniform_int_distribution<int>(0, 1)(m_Monkey)];
        m_Host.GetWindow().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Step(1);
        break;
    }
    default:
        Step(std::uniform_int_distribution<int>(1, 30)(m_Monkey));
        break;
    }
}

bool PlaytestDriver::Follow(const Args& args, std::string& error)
{
    double within = FOLLOW_DEFAULT_SECONDS;
    int toPhase = -1; // the phase at which to stop, or none: to the tutorial's end
    int unruly = 0;   // random actions before each guided tap
    // "until" takes the rest of the line: a condition at which the guided player stops before its next tap.
    std::size_t options = args.size();
    // Looks only where an option's name can stand, at 1, 3, 5 and so on, so a value is not
    // mistaken for the keyword. In "follow within 60 until window Main" it stops at 3, and the
    // condition starts at 4.
    for (std::size_t i = 1; i < args.size(); i += 2)
        if (args[i] == "until" && !m_Quoted[i])
        {
            options = i;
            break;
        }
    const bool stopsAtCondition = options < args.size();
    if (stopsAtCondition)
    {
        // A trial run, for its return value alone: a misspelt condition fails now and not
        // somewhere in the middle of a long tutorial.
        bool ignored = false;
        if (!Condition(args, options + 1, ignored, error))
            return false;
    }
    // The command's name and whole pairs make an odd number, so an even one means that an option
    // lacks its value.
    if (options % 2 == 0)
        return false;
    for (std::size_t i = 1; i + 1 < options; i += 2)
    {
        const std::string& option = args[i];
        const bool read = option == "within"   ? Seconds(args[i + 1], within, error)
                          : option == "to"     ? Count(args[i + 1], toPhase, error)
                          : option == "monkey" ? Count(args[i + 1], unruly, error)
                                               : false;
        if (!read)
        {
            if (error.empty())
                error = fmt::format("\"{}\" is no option of follow", option);
            return false;
        }
    }
    GameStart* game = m_Host.Game();
    RUI::GUIMan* windows = game ? game->Windows() : nullptr;
    if (!windows)
    {
        error = "no game runs";
        return false;
    }
    const int frames = Frames(within);
    for (int elapsed = 0; elapsed <= frames && m_Failure.empty();)
    {
        const PlayerInfo* player = windows->GetPlayerInfo();
        const RUI::GUITutorial* steps = windows->GetGUITutorial();
        // The player's flag alone is not enough: guided steps may still be playing or the runes
        // tutorial running, and all three have to be over.
        if (player && !player->isTutorial() && !(steps && steps->IsPlaying()) && !RUI::RunesTutorial::IsRunning())
            return true;
        if (player && player->isTutorial() && player->GetLastTutorialPhase() == toPhase)
            return true;
        if (bool holds = false; stopsAtCondition && Condition(args, options + 1, holds, error) && holds)
            return true;
        // The random actions come before the target is sought, so that the guided tap aims at the
        // screen as they left it.
        for (int i = 0; i < unruly && m_Failure.empty(); ++i)
            MonkeyAction();
        glm::vec2 point(0.0f);
        if (FollowTarget(*windows, point))
        {
            const std::vector<std::string> stack = WindowStack(*windows);
            m_Out << fmt::format("follow: phase {} over {}, taps {:.0f} {:.0f}\n",
                                 player ? player->GetLastTutorialPhase() : -1, stack.empty() ? "nothing" : stack.back(),
                                 point.x, static_cast<float>(Engine::Screen::Height()) - point.y);
            Press(point, 0.0);
        }
        const int glance = Frames(FOLLOW_GLANCE_SECONDS);
        Step(glance);
        // The 3 stands for the frames of a Press without a hold: move, down, up. Frames spent on
        // random actions do not count towards the limit.
        elapsed += glance + 3;
    }
    // Returns true on purpose: with no error set here, RunLine goes on to its own test and reports
    // the exception in place of a timeout or a usage line.
    if (!m_Failure.empty())
        return true;
    const std::vector<std::string> stack = WindowStack(*windows);
    error = fmt::format("the tutorial still runs after {} seconds, over {}", within,
                        stack.empty() ? "nothing" : fmt::format("{}", fmt::join(stack, ", ")));
    return false;
}

// Picks the point of the next guided tap, the most binding guide first: the locked screen's hole,
// then the team-slot picker, then whatever TalkTarget finds. False means that there is nothing to
// press now; Follow then waits a glance and asks again.
bool PlaytestDriver::FollowTarget(RUI::GUIMan& windows, glm::vec2& point)
{
    // The hand: a locked screen whose hole passes a press.
    if (const RUI::GUIInvisibleLocker* locker = RUI::GUIInvisibleLocker::m_Instance();
        locker && locker->IsLocked() && locker->HasTarget() && locker->GetTransform())
    {
        glm::vec3 corners[4];
        locker->GetTransform()->GetWorldCorners(corners);
        // Corners 0 and 2 are used as the ends of a diagonal, so their mean is the middle of the
        // hole.
        point = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        return true;
    }
    // The team-slot picker, which the tutorial leaves free: the first arrow.
    if (const auto* main = dynamic_cast<const RUI::WinMain*>(windows.GetWindowByType(RUI::WinType::Main));
        main && main->m_ScreenLocker && main->m_ScreenLocker->IsSelecting())
    {
        for (RUI::GUIArrowHelper* arrow : main->m_ScreenLocker->Arrows())
            if (const auto* rect = arrow ? arrow->GetNode().GetComponent<Engine::RectTransform>() : nullptr)
            {
                glm::vec3 corners[4];
                rect->GetWorldCorners(corners);
                point = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
                return true;
            }
        // While a slot is being picked, no other button is tried, even if no arrow can be pressed
        // yet.
        return false;
    }
    return TalkTarget(windows, point);
}

// Finds the button that moves a dialog, a message or a gift along. Follow uses it last, and
// through uses it alone.
bool PlaytestDriver::TalkTarget(RUI::GUIMan& windows, glm::vec2& point)
{
    const RUI::GUIWindow* top = windows.GetCurrentCommonWindow();
    const auto* dialog = dynamic_cast<const RUI::WinStoryMessage*>(top);
    // A story message that can neither be closed nor has a next message has nothing to tap for
    // now, so the caller waits and looks again.
    if (dialog && !dialog->CanCloseWindow() && dialog->NextMessages().empty())
        return false;
    // Take accepts a dropped rune, the runes tutorial's gift among them.
    for (const char* name : {"TapArea", "Skip", "Ok", "Take"})
    {
        std::string ignored;
        // The names are tried in order, and a hidden or covered control just passes the turn to
        // the next, which is why its error is dropped. The main window is left out, so its own
        // buttons are not pressed by chance.
        if (top && top != windows.GetWindowByType(RUI::WinType::Main) && Reachable(name, false, point, ignored))
            return true;
    }
    return false;
}

bool PlaytestDriver::Through(const Args& args, std::string& error)
{
    return StepUntil(args, true, error);
}

bool PlaytestDriver::Controls(const Args& args, std::string& /*error*/)
{
    if (args.size() != 1)
        return false;
    // Prints one line for each visible control, with its name, its text in quotes and the four
    // numbers of its rectangle, rounded to whole ones.
    for (const ControlInfo& control : ControlFinder::All())
        if (control.visible)
            m_Out << fmt::format("{} \"{}\" {} {} {} {}\n", control.name, control.text, std::lround(control.rect.x),
                                 std::lround(control.rect.y), std::lround(control.rect.z), std::lround(control.rect.w));
    return true;
}

// Names the open common windows in the order in which GUIMan lists them. The type is found by
// asking for the window of each type and comparing pointers, so a window that no type returns is
// left out.
std::vector<std::string> PlaytestDriver::WindowStack(const RUI::GUIMan& windows)
{
    std::vector<std::string> names;
    for (const RUI::GUIWindow* window : windows.CommonWindows())
        for (int type = 1; type < WINDOW_TYPES; ++type)
            if (windows.GetWindowByType(static_cast<RUI::WinType>(type)) == window)
            {
                names.emplace_back(RUI::WinTypeName(static_cast<RUI::WinType>(type)));
                break;
            }
    return names;
}

namespace
{
/// A team member as a journey compares it: its level, its worn runes and what they add to its stats.
nlohmann::ordered_json MonsterFigures(const MyMonster& monster)
{
    // Empty slots are skipped, so a rune's place in the list is not its slot; the slot is written
    // with it.
    nlohmann::ordered_json runes = nlohmann::ordered_json::array();
    for (const auto& rune : monster.GetActiveRunes())
        if (rune)
            runes.push_back({{"slot", rune->Slot()},
                             {"set", Game::Utils::ToStringCached(rune->GetRuneType())},
                             {"level", rune->Level()}});
    nlohmann::ordered_json bonus = nlohmann::ordered_json::array();
    // Here the place does matter: each bonus stands at the index of its Characteristic, zeros
    // included.
    for (int c = 0; c < static_cast<int>(Characteristic::Count); ++c)
        bonus.push_back(monster.GetBonusCharacteristics(static_cast<Characteristic>(c)));
    return {{"level", monster.GetLevel()},
            {"experience", monster.GetExperience()},
            {"runes", std::move(runes)},
            {"bonus", std::move(bonus)}};
}
} // namespace

bool PlaytestDriver::State(const Args& args, std::string& /*error*/)
{
    if (args.size() != 1)
        return false;
    // An ordered document keeps the keys as they are inserted, so that two outputs can be compared
    // as text. It becomes a single line, as dump() without an indent writes no line breaks.
    nlohmann::ordered_json state;
    state["scenes"] = nlohmann::ordered_json::array();
    for (Engine::Scene* scene : Engine::World::Get().Scenes())
        state["scenes"].push_back(scene->Name());
    state["frame"] = Engine::Time::FrameCount();
    state["utc"] = Engine::Time::UtcSeconds();
    state["paused"] = Engine::World::Get().IsPaused();
    state["timeScale"] = Engine::Time::TimeScale();
    // The camera watches the game: floating numbers and camera moves show only then.
    state["watching"] = CameraTracker::IsWatchingForTheGame();
    // What a long run watches level off.
    int nodes = 0;
    for (Engine::Scene* scene : Engine::World::Get().Scenes())
        for (Engine::Node* root : scene->Roots())
            nodes += CountNodes(*root);
    state["nodes"] = nodes;
    state["listeners"] = Engine::SignalEntriesHeld();
    state["memoryKiB"] = ResidentKiB();
    // The game's own state; another scene has only the above.
    const GameStart* game = m_Host.Game();
    // Stays null without a game or before its windows exist, and the keys from "mode" on are then
    // absent, not empty. A reader has to test for them.
    Game::GameManager* hub = game && game->Windows() ? &game->Hub() : nullptr;
    if (hub)
    {
        state["mode"] = Game::Utils::ToStringCached(hub->GetGameMode());
        state["windows"] = WindowStack(*game->Windows());
        // The level that the last launch fights, so that a journey can tell which one a button started.
        if (const DungeonLevel* level = hub->GetLaunchingLevel(); level && level->m_DungeonDifficulty)
            state["launched"] = {{"dungeon", level->GetDungeon() ? level->GetDungeon()->m_DungeonName : std::string()},
                                 {"difficulty", Game::Utils::ToStringCached(level->m_DungeonDifficulty->m_Difficulty)},
                                 {"level", level->m_LevelOrder}};
        if (PlayerInfo* player = hub->GetPlayerInfo())
        {
            // The figures a journey compares across a restart, then the whole document as it would be saved.
            nlohmann::ordered_json figures;
            figures["level"] = player->GetPlayerLevelForUI();
            figures["planet"] = player->GetPlayerPlanet();
            figures["planetLevel"] = player->GetPlayerPlanetLevel();
            figures["energy"] = player->GetResources(ResourceType::Energy);
            figures["maxEnergy"] = player->GetMaxEnergy();
            figures["magic"] = player->GetResources(ResourceType::Magic);
            figures["gems"] = player->GetResources(ResourceType::Gems);
            figures["monsters"] = player->GetAllMonsters().size();
            nlohmann::ordered_json team = nlohmann::ordered_json::array();
            for (const MyMonster* monster : player->GetTeam())
                if (monster)
                    team.push_back(MonsterFigures(*monster));
            figures["team"] = std::move(team);
            figures["storedRunes"] = player->GetAllRunes().size();
            state["player"] = std::move(figures);
            // The key is left out when the player gives no save data.
            if (auto save = player->GetSaveData())
            {
                nlohmann::ordered_json document;
                save->ToJson(document);
                state["save"] = std::move(document);
            }
        }
    }
    // Flushed at once: the log goes to the other stream and must not cut into the line.
    m_Out << state.dump() << std::endl;
    return true;
}

bool PlaytestDriver::Check(const Args& args, std::string& error)
{
    if (args.size() != 1)
        return false;
    const GameStart* game = m_Host.Game();
    PlayerInfo* player = game && game->Windows() ? game->Hub().GetPlayerInfo() : nullptr;
    // A scene without a player has nothing to check and passes, so a script can use this command
    // anywhere.
    if (!player)
        return true;
    // No resource may be below zero, nor any monster's level or experience. Zero is allowed, and
    // the first value that breaks the rule ends the check and is named in the error.
    for (int kind = 0; kind < RESOURCE_KINDS; ++kind)
        if (const int amount = player->GetResources(static_cast<ResourceType>(kind)); amount < 0)
        {
            error = fmt::format("the player holds {} {}", amount,
                                Game::Utils::ToStringCached(static_cast<ResourceType>(kind)));
            return false;
        }
    for (const auto& [id, monster] : player->GetAllMonsters())
        if (monster && (monster->GetLevel() < 0 || monster->GetExperience() < 0))
        {
            error = fmt::format("the monster {} stands at level {} with {} experience", id, monster->GetLevel(),
                                monster->GetExperience());
            return false;
        }
    return true;
}

bool PlaytestDriver::Shot(const Args& args, std::string& error)
{
    if (args.size() != 2)
        return false;
    // Draws the present state without a Step, so neither the clock nor the game moves on and a
    // shot added to a script does not change what follows. It has to come before ReadPixels, which
    // would otherwise not show the latest state.
    m_Host.Renderer().RenderFrame();
    if (!m_Host.GetWindow().ReadPixels().WritePng(args[1]))
    {
        error = fmt::format("cannot write {}", args[1]);
        return false;
    }
    return true;
}

} // namespace App
