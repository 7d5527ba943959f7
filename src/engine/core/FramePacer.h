#pragma once

namespace Engine
{

/// Keeps the game at a fixed 30 steps a second of real time, whatever the display does. The window loop asks it,
/// with the real clock's reading, how many steps are due; a long stall (a debugger, a slow load) is not caught up
/// but dropped beyond a few steps, so that the game does not race afterwards.
class FramePacer
{
public:
    static constexpr int MAX_CATCH_UP = 4;

    /// Steps to run now. The first call starts the count and asks for one.
    int StepsDue(double realSeconds);
    /// Real seconds until the next step is due (0 when one is due already), for the loop to sleep.
    double SecondsToNextStep(double realSeconds) const;
    /// Forgets the time passed: after a pause the game goes on where it stopped.
    void Restart() { m_Started = false; }

private:
    bool m_Started = false;
    double m_NextStep = 0.0; ///< real time at which the next step is due
};

} // namespace Engine
