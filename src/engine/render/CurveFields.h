/*
 * Passes curves and point lists through a visitor as one flat float array, then rebuilds them from
 * whatever the array holds afterwards, so the same code serves visitors that read and those that
 * write. The vector's elements are replaced even when nothing changed, so pointers to keys or
 * points do not outlive a visit.
 */
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/render/Curve.h"

#include <vector>

namespace Engine
{

/// A curve as a flat list of keys: its time, then the value's components.
template <class T, int N>
void VisitCurve(FieldVisitor& visitor, const char* name, std::vector<CurveKey<T>>& keys)
{
    std::vector<float> flat;
    for (const CurveKey<T>& key : keys)
    {
        flat.push_back(key.time);
        if constexpr (N == 1)
            flat.push_back(key.value);
        else
            for (int c = 0; c < N; ++c)
                flat.push_back(key.value[c]);
    }
    visitor.Value(name, flat);
    keys.clear();
    // Takes whole keys only. With N = 4 a key is 5 floats, so 12 floats give two keys and the last
    // two are dropped.
    for (std::size_t i = 0; i + N + 1 <= flat.size(); i += N + 1)
    {
        CurveKey<T> key;
        key.time = flat[i];
        if constexpr (N == 1)
            key.value = flat[i + 1];
        else
            for (int c = 0; c < N; ++c)
                key.value[c] = flat[i + 1 + static_cast<std::size_t>(c)];
        keys.push_back(key);
    }
}

/// Points as a flat list of x, y, z.
inline void VisitPoints(FieldVisitor& visitor, const char* name, std::vector<glm::vec3>& points)
{
    std::vector<float> flat;
    for (const glm::vec3& p : points)
        flat.insert(flat.end(), {p.x, p.y, p.z});
    visitor.Value(name, flat);
    points.clear();
    for (std::size_t i = 0; i + 3 <= flat.size(); i += 3)
        points.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
}

} // namespace Engine
