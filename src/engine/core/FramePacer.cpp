#include "engine/core/FramePacer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

int FramePacer::StepsDue(double realSeconds)
{
    const double step = Time::STEP;
    if (!m_Started)
    {
        m_Started = true;
        m_NextStep = realSeconds + step;
        return 1;
    }
    if (realSeconds < m_NextStep)
        return 0;
    const double due = std::floor((realSeconds - m_NextStep) / step) + 1.0;
    const int steps = static_cast<int>(std::min(due, static_cast<double>(MAX_CATCH_UP)));
    // Beyond the catch-up limit the schedule moves on with the clock instead of owing the rest.
    m_NextStep = due > MAX_CATCH_UP ? realSeconds + step : m_NextStep + steps * step;
    return steps;
}

double FramePacer::SecondsToNextStep(double realSeconds) const
{
    return m_Started ? std::max(0.0, m_NextStep - realSeconds) : 0.0;
}

} // namespace Engine
