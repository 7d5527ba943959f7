/*
 * Samples keyframe tracks, measures clips and keeps the shared table of clips by name. Animator
 * asks ClipLibrary for clips it does not hold itself, then reads Length for timing and Sample for
 * each pose.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>

namespace Engine
{

namespace
{

constexpr float MIN_LENGTH = 1e-4f;

// Built on first use, so it is ready even for clips registered during static initialisation.
// std::less<> lets Find search by string_view without making a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Library()
{
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    return clips;
}

} // namespace

glm::vec4 ClipTrack::Sample(float time) const
{
    // Surplus times or values are ignored. A track with no keys gives a neutral value: no
    // rotation, zero translation, or one for scale and colour.
    const std::size_t count = std::min(times.size(), values.size());
    if (count == 0)
        return property == ClipProperty::Rotation ? glm::vec4(0, 0, 0, 1)
                                                  : glm::vec4(property == ClipProperty::Translation ? 0.0f : 1.0f);
    if (time <= times.front() || count == 1)
        return values.front();
    if (time >= times[count - 1])
        return values[count - 1];
    // Finds the first key after time; the checks above keep i between 1 and count - 1. With keys
    // at 0, 1 and 3 and time 2, i is 2, span is 2 and t is 0.5.
    const auto next = std::upper_bound(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(count), time);
    const std::size_t i = static_cast<std::size_t>(next - times.begin());
    const float span = times[i] - times[i - 1];
    const float t = span > 0.0f ? (time - times[i - 1]) / span : 1.0f;
    if (property == ClipProperty::Rotation)
    {
        const glm::vec4& a = values[i - 1];
        const glm::vec4& b = values[i];
        const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
        return {q.x, q.y, q.z, q.w};
    }
    return values[i - 1] + (values[i] - values[i - 1]) * t;
}

float AnimationClip::Length() const
{
    float length = MIN_LENGTH;
    for (const ClipTrack& track : tracks)
        if (!track.times.empty())
            length = std::max(length, track.times.back());
    for (const ClipEvent& event : events)
        length = std::max(length, event.time);
    return length;
}

void ClipLibrary::Register(std::shared_ptr<const AnimationClip> clip)
{
    // A later clip of the same name replaces the earlier one here, while animators already holding
    // the old clip keep it.
    if (clip)
        Library()[clip->name] = std::move(clip);
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name)
{
    const auto it = Library().find(name);
    return it == Library().end() ? nullptr : it->second;
}

void ClipLibrary::Clear()
{
    Library().clear();
}

} // namespace Engine
