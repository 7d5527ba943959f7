#pragma once

#include "gamedata/json/JsonValue.h"

#include <array>
#include <vector>

namespace Game::Scripts::Models
{

/// The player's referral progress as the back-end reports it: one entry per configured step, entry k being
/// step k + 1. A reply with fewer steps leaves the last entries empty; extra steps and statuses are ignored.
class ReferralsInfo
{
public:
    enum class StepStatus
    {
        None = 0,
        Completed = 1,
        Counted = 2,
        Redeemed = 3,
        Count = 4,
    };

    class StepInfo
    {
    public:
        StepInfo() = default;
        StepInfo(std::array<int, 4> statuses, int completed) : m_Statuses(statuses), m_Completed(completed) {}
        /// The referred players who completed this step.
        int GetProgress() const { return m_Completed; }
        /// The claims in a status; 0 with a log line for Count.
        int GetProgress(StepStatus status) const;
        /// One claim moves from Completed to Redeemed.
        void OnRedeemed();

    private:
        std::array<int, 4> m_Statuses{};
        int m_Completed = 0;
    };

    /// Reads a "getReferrals" value for stepsCount configured steps.
    ReferralsInfo(const JsonValue* data, int stepsCount);
    /// The same for the steps of the installed balance list.
    explicit ReferralsInfo(const JsonValue* data);

    void NullInit();
    /// The entry of the 1-based step; null outside the configured steps.
    StepInfo* GetStepInfo(int step);
    int GetStepsCount() const { return static_cast<int>(m_Steps.size()); }

private:
    std::vector<StepInfo> m_Steps;
};

} // namespace Game::Scripts::Models
