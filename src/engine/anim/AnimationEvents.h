#pragma once

#include <string>

namespace Engine
{

/// An event a clip reached, as handed to the animated node's components.
struct AnimationEvent
{
    std::string name;
    float argument = 0.0f;
    int stateHash = 0;
};

/// Implemented by components that want the events of the animator on their node.
class IAnimationEventHandler
{
public:
    virtual ~IAnimationEventHandler() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace Engine
