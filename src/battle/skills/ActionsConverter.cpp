/*
 * Turns a JSON list of skill actions into a timeline sorted by start delay. ReadJson hands each
 * element to ParseAction, which looks the class name up in a constant table, creates the object
 * and lets it read its own keys. Init follows for each action that was made, then repeats become
 * clones, and a stable sort comes last because the clones are appended at the end with later
 * delays. Damage actions call ReadJson again for their nested lists, so the code is recursive; it
 * keeps no state between calls.
 */
#include "battle/skills/ActionsConverter.h"

#include "battle/skills/ActionApplyableEffect.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionMarkers.h"
#include "battle/skills/ActionPresentation.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace
{

using Make = AttackLogic::ActionPtr (*)();

// Each instantiation is an ordinary function with the same signature, so the table can hold its
// address as a constant. A new kind needs a class derived from ActionBase and a row in KINDS.
template <class T>
AttackLogic::ActionPtr MakeAction()
{
    return std::make_shared<T>();
}

// The name is a view, which is fine for the string literals in KINDS; text built at run time would
// have to outlive the entry.
struct Kind
{
    std::string_view name;
    Make make;
};

// The sixteen kinds a list may name; ActionClone is made only by the repeat expansion below.
constexpr Kind KINDS[] = {
    {"ActionAnimatorTrigger", &MakeAction<AttackLogic::ActionAnimatorTrigger>},
    {"ActionLaunchBall", &MakeAction<AttackLogic::ActionLaunchBall>},
    {"ActionAnimatorBool", &MakeAction<AttackLogic::ActionAnimatorBool>},
    {"ActionEffect", &MakeAction<AttackLogic::ActionEffect>},
    {"ActionDamage", &MakeAction<AttackLogic::ActionDamage>},
    {"ActionHeal", &MakeAction<AttackLogic::ActionHeal>},
    {"ActionApplyBuff", &MakeAction<AttackLogic::ActionApplyBuff>},
    {"ActionJumpToTarget", &MakeAction<AttackLogic::ActionJumpToTarget>},
    {"ActionChangeEnergyBar", &MakeAction<AttackLogic::ActionChangeEnergyBar>},
    {"ActionChangeAttackBar", &MakeAction<AttackLogic::ActionChangeAttackBar>},
    {"ActionChangeAttackAndEnergyBar", &MakeAction<AttackLogic::ActionChangeAttackAndEnergyBar>},
    {"ActionRevive", &MakeAction<AttackLogic::ActionRevive>},
    {"ActionDispell", &MakeAction<AttackLogic::ActionDispell>},
    {"ActionMaterialPowerUp", &MakeAction<AttackLogic::ActionMaterialPowerUp>},
    {"ActionMaterialEvolve", &MakeAction<AttackLogic::ActionMaterialEvolve>},
    {"ActionShakeCamera", &MakeAction<AttackLogic::ActionShakeCamera>},
};

} // namespace

// Creates and fills one action but does not call Init; that is left to ReadJson.
AttackLogic::ActionPtr ActionsConverter::ParseAction(const Game::JsonValue& json)
{
    if (!json.is_object())
        throw std::runtime_error("an action is no object");
    const auto it = json.find("actionClass");
    if (it == json.end() || !it->is_string())
        throw std::runtime_error("an action has no \"actionClass\"");
    const auto name = it->get<std::string>();
    // Exact, case-sensitive match.
    const auto kind = std::find_if(std::begin(KINDS), std::end(KINDS), [&](const Kind& k) { return k.name == name; });
    if (kind == std::end(KINDS))
        return nullptr;
    AttackLogic::ActionPtr action = kind->make();
    action->Read(json);
    // Kept for messages: the play code names a failing action by it.
    action->m_ActionClass = name;
    return action;
}

AttackLogic::ActionList ActionsConverter::ReadJson(const Game::JsonValue& json)
{
    AttackLogic::ActionList actions;
    // Must come before the array check, which would reject null.
    if (json.is_null())
        return actions;
    if (!json.is_array())
        throw std::runtime_error("\"actions\" is no array");
    for (const auto& element : json)
    {
        AttackLogic::ActionPtr action;
        try
        {
            action = ParseAction(element);
        }
        catch (const std::exception&)
        {
            // One bad element gives up the whole list. In a nested list the error is logged once
            // per level, the innermost element first.
            Engine::Log::Error("Cannot read the action {}", element.dump());
            throw;
        }
        // An unknown kind is dropped without a message, and the rest of the list still loads.
        if (!action)
            continue;
        action->Init();
        actions.push_back(std::move(action));
    }
    // Repeats, from the last action to the first; clones are neither prepared nor repeated themselves.
    for (std::size_t i = actions.size(); i-- > 0;)
    {
        // A copy of the pointer, not a reference: the push_back below may reallocate the vector
        // and leave a reference dangling. The index starts at the size before any clone was added,
        // so clones are not visited.
        const AttackLogic::ActionPtr original = actions[i];
        if (original->m_Repeat <= 0)
            continue;
        float delay = original->m_Delay;
        float cancelDelay = original->m_CancelDelay;
        for (int k = 1; k <= original->m_Repeat; ++k)
        {
            // Each clone starts one period after the previous: delay 1, cancel delay 3 and period
            // 0.5 give clones at 1.5 and 3.5, then 2 and 4.
            delay += original->m_RepeatPeriod;
            cancelDelay += original->m_RepeatPeriod;
            auto clone = std::make_shared<AttackLogic::ActionClone>(original);
            clone->m_Delay = delay;
            clone->m_CancelDelay = cancelDelay;
            actions.push_back(std::move(clone));
        }
    }
    // PlayTimeline works out its pauses from the difference between neighbouring delays, so it
    // needs ascending order. With equal delays originals precede clones: A and B, each repeated
    // once with period 0, play as A, B, clone of B, clone of A.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const AttackLogic::ActionPtr& a, const AttackLogic::ActionPtr& b)
                     { return a->m_Delay < b->m_Delay; });
    return actions;
}
