#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// What a track moves on its node.
enum class ClipProperty
{
    Translation,
    Rotation, ///< a quaternion stored as (x, y, z, w), blended spherically
    Scale,
    Color, ///< a colour of the node's renderer material, by property name
};

/// Keys of one property of one node, linearly interpolated and held past both ends.
struct ClipTrack
{
    std::string path; ///< node path below the animated node ("" is the node itself), as Node::Find takes it
    ClipProperty property = ClipProperty::Translation;
    std::string colorName = "_Color";
    std::vector<float> times; ///< ascending seconds
    std::vector<glm::vec4> values;

    glm::vec4 Sample(float time) const;
};

/// A call to the animated node's handlers when the clip passes a time.
struct ClipEvent
{
    float time = 0.0f;
    std::string name;
    float argument = 0.0f;
};

/// Named keyframed motion of a node hierarchy, with events.
struct AnimationClip
{
    std::string name;
    bool loop = true;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    /// The last key or event time (at least a tiny positive length, so that normalised time stays finite).
    float Length() const;
};

/// Clips known by name to every animator (those loaded with models, and code-made ones).
class ClipLibrary
{
public:
    static void Register(std::shared_ptr<const AnimationClip> clip);
    static std::shared_ptr<const AnimationClip> Find(std::string_view name);
    static void Clear();
};

} // namespace Engine
