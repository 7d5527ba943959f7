/*
 * Turns controller JSON into checked animator data and finds states by name. Load keeps one shared
 * controller per resource name; on a miss it reads the text and passes it to Parse, which builds
 * the structure with FromJson and then runs Check over the result. Errors on that path leave as
 * std::runtime_error with the source in the message, so a returned controller has at least one
 * state, and its transitions and conditions name states and parameters that exist.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/io/Resources.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine
{

namespace
{

using Json = nlohmann::json;

const std::pair<std::string_view, AnimatorParameterType> PARAMETER_TYPES[] = {
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
};

const std::pair<std::string_view, ConditionMode> CONDITION_MODES[] = {
    {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual},
};

// A linear search by exact, case-sensitive match: "float" is found, "Float" throws. N is deduced
// from the array, so a table can grow without other changes; what only words the error.
template <class T, std::size_t N>
T Lookup(const std::pair<std::string_view, T> (&table)[N], const std::string& word, std::string_view what)
{
    for (const auto& [name, value] : table)
        if (name == word)
            return value;
    throw std::runtime_error(fmt::format("unknown {} \"{}\"", what, word));
}

AnimatorController FromJson(const Json& root)
{
    AnimatorController controller;
    // Optional keys are read with value() and a fallback, required ones with at(), which throws
    // when the key is absent. Parse turns that exception into its own error.
    for (const Json& p : root.value("parameters", Json::array()))
        controller.parameters.push_back(
            {p.at("name").get<std::string>(),
             Lookup(PARAMETER_TYPES, p.at("type").get<std::string>(), "parameter type"),
             p.contains("default")
                 ? (p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f) : p["default"].get<float>())
                 : 0.0f});
    // The key itself is required here; an empty array gets through and is refused later by Check.
    for (const Json& s : root.at("states"))
        controller.states.push_back(
            {s.at("name").get<std::string>(), s.value("clip", std::string()), s.value("speed", 1.0f)});
    controller.defaultState = root.value("defaultState", std::string());
    for (const Json& t : root.value("transitions", Json::array()))
    {
        AnimatorTransition transition;
        transition.from = t.value("from", std::string());
        transition.to = t.at("to").get<std::string>();
        transition.duration = t.value("duration", 0.25f);
        // The presence of the key decides, not its value: writing "exitTime": 1.0 sets the flag,
        // while leaving it out stores the same 1.0 with the flag off.
        transition.hasExitTime = t.contains("exitTime");
        transition.exitTime = t.value("exitTime", 1.0f);
        // A condition that gives only a parameter becomes mode If with threshold 0.
        for (const Json& c : t.value("conditions", Json::array()))
            transition.conditions.push_back({c.at("parameter").get<std::string>(),
                                             Lookup(CONDITION_MODES, c.value("mode", std::string("if")), "condition"),
                                             c.value("threshold", 0.0f)});
        controller.transitions.push_back(std::move(transition));
    }
    return controller;
}

// Needs a completely filled controller, since names may refer to entries that come later in the
// JSON. The first problem found ends the check.
void Check(const AnimatorController& controller)
{
    if (controller.states.empty())
        throw std::runtime_error("no states");
    if (!controller.defaultState.empty() && controller.FindState(controller.defaultState) < 0)
        throw std::runtime_error(fmt::format("default state \"{}\" is not a state", controller.defaultState));
    for (const AnimatorTransition& t : controller.transitions)
    {
        // An empty from means any state and is not looked up; to is always looked up, so a
        // transition must name its destination.
        if ((!t.from.empty() && controller.FindState(t.from) < 0) || controller.FindState(t.to) < 0)
            throw std::runtime_error(fmt::format("transition {} -> {} names a missing state", t.from, t.to));
        for (const AnimatorCondition& c : t.conditions)
        {
            bool known = false;
            for (const AnimatorParameter& p : controller.parameters)
                known = known || p.name == c.parameter;
            if (!known)
                throw std::runtime_error(fmt::format("condition on unknown parameter \"{}\"", c.parameter));
        }
    }
}

} // namespace

// With duplicate names the lowest index wins. The index is a position in states, so it holds only
// while that vector keeps its order.
int AnimatorController::FindState(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, std::string_view source)
{
    try
    {
        auto controller = std::make_shared<AnimatorController>(FromJson(Json::parse(json)));
        controller->name = std::string(source);
        Check(*controller);
        return controller;
    }
    catch (const std::exception& e)
    {
        // JSON library exceptions derive from std::exception too, so syntax errors, missing keys
        // and failed checks all come out in one form, such as "animator controller hero: no
        // states".
        throw std::runtime_error(fmt::format("animator controller {}: {}", source, e.what()));
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourceName)
{
    // std::less<> lets find compare a string_view directly, without building a std::string for
    // each lookup. The map holds its own reference, so a loaded controller outlives its users.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    if (const auto it = loaded.find(resourceName); it != loaded.end())
        return it->second;
    std::string error;
    const auto text = Resources::Read(resourceName, &error);
    if (!text)
        throw std::runtime_error(fmt::format("animator controller {}: {}", resourceName, error));
    auto controller = Parse(*text, resourceName);
    // Reached only after a successful parse, so a failed load is not remembered and the next call
    // reads the resource again.
    loaded.emplace(std::string(resourceName), controller);
    return controller;
}

} // namespace Engine
