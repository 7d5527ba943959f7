#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine
{
class ManualClock;
}
namespace RUI
{
class GUIMan;
}

namespace App
{

class GameHost;

/// Runs playtest scripts against the game: one command a line, on a virtual clock, as fast as it steps, drawing only
/// for a shot. A command that fails, an exception that reached the frame loop, or a missing text on screen ends the
/// run with the reason.
class PlaytestDriver
{
public:
    PlaytestDriver(GameHost& host, std::shared_ptr<Engine::ManualClock> clock, std::uint32_t seed, std::ostream& out);

    /// Runs every line; returns 0, or 1 after printing the failing line and its reason to err.
    int Run(std::istream& script, std::ostream& err);
    /// One command; false with the reason in error.
    bool RunLine(const std::string& line, std::string& error);
    /// Closes the game as the window's close button does.
    void Close();

private:
    using Args = std::vector<std::string>;
    struct Command;
    static const Command COMMANDS[];

    void Step(int frames);
    void StepSeconds(double seconds);
    bool Condition(const Args& args, std::size_t from, bool& holds, std::string& error);

    bool Wait(const Args& args, std::string& error);
    bool Expect(const Args& args, std::string& error);
    bool Until(const Args& args, std::string& error);
    /// Steps until the condition of `until` holds, within its seconds; with tapThrough, as `through` does.
    bool StepUntil(const Args& args, bool tapThrough, std::string& error);
    bool Tap(const Args& args, std::string& error);
    bool Hold(const Args& args, std::string& error);
    bool Drag(const Args& args, std::string& error);
    bool Wheel(const Args& args, std::string& error);
    bool Key(const Args& args, std::string& error);
    bool Type(const Args& args, std::string& error);
    bool Resize(const Args& args, std::string& error);
    bool Pause(const Args& args, std::string& error);
    bool Monkey(const Args& args, std::string& error);
    /// One random tap, drag, key, resize or wait from the seed.
    void MonkeyAction();
    /// Plays as a guided player: taps where the hand points, chooses the first offered slot, taps through talk,
    /// results and messages, until no tutorial runs.
    bool Follow(const Args& args, std::string& error);
    /// Where the guided player taps next; false when it only waits.
    bool FollowTarget(RUI::GUIMan& windows, glm::vec2& point);
    /// Steps until the condition holds, tapping through talk, results and messages on the way, as a player
    /// who only wants the story to go on.
    bool Through(const Args& args, std::string& error);
    /// The tap that moves talk, a result or a message on; false when none is shown or the talk still types.
    bool TalkTarget(RUI::GUIMan& windows, glm::vec2& point);
    bool Controls(const Args& args, std::string& error);
    bool State(const Args& args, std::string& error);
    /// Fails the run when the profile holds a negative amount, level or experience.
    bool Check(const Args& args, std::string& error);
    bool Shot(const Args& args, std::string& error);

    /// Finds the control of a tap (a name or a quoted text) and checks a player could press it.
    bool Reachable(const std::string& target, bool quoted, glm::vec2& point, std::string& error);
    void Press(glm::vec2 point, double holdSeconds);
    void DragThrough(const std::vector<glm::vec2>& points);
    glm::vec2 FromTopLeft(float x, float y) const;
    /// The names of the stacked windows' types, bottom first.
    static std::vector<std::string> WindowStack(const RUI::GUIMan& windows);

    GameHost& m_Host;
    std::shared_ptr<Engine::ManualClock> m_Clock;
    std::mt19937 m_Monkey;
    std::ostream& m_Out;
    int m_Uncaught = 0;
    std::string m_Failure;      ///< set when an exception reached the frame loop
    std::vector<bool> m_Quoted; ///< per argument of the current line: written in quotes
};

} // namespace App
