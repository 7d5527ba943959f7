#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f; ///< also the default of ints and bools (non-zero is true)
};

enum class ConditionMode
{
    If,    ///< bool true or trigger set
    IfNot, ///< bool false
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition
{
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState
{
    std::string name;
    std::string clip; ///< by name: the animator's own clips first, then the clip library
    float speed = 1.0f;
};

struct AnimatorTransition
{
    std::string from; ///< a state name, or empty for any state
    std::string to;
    float duration = 0.25f; ///< cross-fade seconds
    bool hasExitTime = false;
    float exitTime = 1.0f; ///< normalised time of the source state
    std::vector<AnimatorCondition> conditions;
};

/// States, transitions and parameters of an animator: data, shared by every animator that uses it.
struct AnimatorController
{
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState; ///< the first state when empty
    std::vector<AnimatorTransition> transitions;

    /// Index of the state, or -1.
    int FindState(std::string_view stateName) const;

    /// Reads the JSON form (docs/animation.md). Throws std::runtime_error naming source on bad input.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view source);
    /// Reads a controller file from the built-in resources, once; later calls share it.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourceName);
};

} // namespace Engine
