/*
 * Condenses a referral reply into one entry per configured step. The constructor sizes the entries
 * first and then fills them from two lists: "steps" gives the claims per status, and "players"
 * gives each referred player's status per step. If either list is missing, all entries stay zero.
 */
#include "services/referrals/ReferralsInfo.h"

#include "engine/core/Log.h"
#include "player/balance/BasicParams.h"

#include <nlohmann/json.hpp>

namespace Game::Scripts::Models
{

namespace
{
int ConfiguredSteps()
{
    // Without a balance list there are 0 steps, and GetStepInfo then returns null for any number.
    return BasicParams::IsInstalled() ? static_cast<int>(BasicParams::Meta().ReferralsInfo.size()) : 0;
}

int IntAt(const JsonValue& array, std::size_t i)
{
    return i < array.size() && array[i].is_number_integer() ? array[i].get<int>() : 0;
}
} // namespace

int ReferralsInfo::StepInfo::GetProgress(StepStatus status) const
{
    const int index = static_cast<int>(status);
    if (index < 0 || index >= static_cast<int>(m_Statuses.size()))
    {
        Engine::Log::Error("Don't pass Count here, pleeeeease");
        return 0;
    }
    return m_Statuses[static_cast<std::size_t>(index)];
}

// Statuses {0, 2, 0, 1} become {0, 1, 0, 2}. m_Completed stays as it was, since claiming a reward
// does not change how many players were counted.
void ReferralsInfo::StepInfo::OnRedeemed()
{
    m_Statuses[static_cast<std::size_t>(StepStatus::Completed)] -= 1;
    m_Statuses[static_cast<std::size_t>(StepStatus::Redeemed)] += 1;
}

ReferralsInfo::ReferralsInfo(const JsonValue* data) : ReferralsInfo(data, ConfiguredSteps()) {}

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
ReferralsInfo::ReferralsInfo(const JsonValue* data, int stepsCount)
    : m_Steps(static_cast<std::size_t>(std::max(0, stepsCount)))
{
    if (!data || !data->is_object())
        return; // every entry is still empty
    const auto steps = data->find("steps");
    if (steps == data->end() || !steps->is_array())
    {
        Engine::Log::Warning("No steps info, probably 'cause no referrals");
        return; // every entry is still empty
    }
    const auto players = data->find("players");
    if (players == data->end() || !players->is_array())
    {
        Engine::Log::Warning("No players info, probably 'cause no referrals");
        return; // every entry is still empty
    }
    // With 3 steps and two players whose "s" is [1, 1, 0] and [1, 3], this ends as {2, 1, 0}: only
    // status 1 counts, and a short list adds nothing to the later steps.
    std::vector<int> completed(m_Steps.size(), 0);
    for (const JsonValue& player : *players)
    {
        if (!player.is_object() || !player.contains("s") || !player["s"].is_array())
            continue;
        const JsonValue& statuses = player["s"];
        for (std::size_t i = 0; i < statuses.size() && i < completed.size(); ++i)
            completed[i] += IntAt(statuses, i) == static_cast<int>(StepStatus::Completed) ? 1 : 0;
    }
    for (std::size_t k = 0; k < steps->size() && k < m_Steps.size(); ++k)
    {
        const JsonValue& counts = (*steps)[k];
        std::array<int, 4> statuses{};
        if (counts.is_array())
            for (std::size_t s = 0; s < statuses.size(); ++s)
                statuses[s] = IntAt(counts, s);
        m_Steps[k] = StepInfo(statuses, completed[k]);
    }
}

void ReferralsInfo::NullInit()
{
    for (StepInfo& step : m_Steps)
        step = StepInfo();
}

ReferralsInfo::StepInfo* ReferralsInfo::GetStepInfo(int step)
{
    // With 3 steps, 1 to 3 map to entries 0 to 2, while 0 and 4 give null.
    if (step < 1 || step > GetStepsCount())
        return nullptr;
    return &m_Steps[static_cast<std::size_t>(step - 1)];
}

} // namespace Game::Scripts::Models
