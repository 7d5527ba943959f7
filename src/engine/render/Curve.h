#pragma once

#include <vector>

namespace Engine
{

/// One key of a curve over 0..1 (a particle's life, a line's length).
template <class T>
struct CurveKey
{
    float time = 0.0f;
    T value{};
};

/// The curve at t, linear between keys and held past both ends; none when it has no keys.
template <class T>
T EvaluateCurve(const std::vector<CurveKey<T>>& keys, float t, T none)
{
    if (keys.empty())
        return none;
    if (t <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    return keys.back().value;
}

} // namespace Engine
