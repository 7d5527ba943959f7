#include "SampleCreature.h"

#include "Shapes.h"

#include <cmath>

namespace ModelGen
{

namespace
{

/// A bob of `height` with a period of two seconds, over `cycles` periods.
Track Bob(int node, int cycles)
{
    Track track;
    track.node = node;
    track.path = "translation";
    const int steps = 16 * cycles;
    for (int i = 0; i <= steps; ++i)
    {
        const float time = 2.0f * static_cast<float>(cycles) * static_cast<float>(i) / static_cast<float>(steps);
        track.times.push_back(time);
        track.values.insert(track.values.end(), {0.0f, 0.15f * std::sin(time / 2.0f * 6.2831853f), 0.0f});
    }
    return track;
}

} // namespace

Rig SampleCreature()
{
    Rig rig;
    rig.name = "Creature";
    const int body = rig.Add("Body", -1, {0, 0, 0});
    AddBall(rig.nodes[0].mesh, Place({0, 0, 0}, {1.0f, 0.9f, 1.0f}), {0.94f, 0.35f, 0.18f, 1.0f});
    for (float side : {-1.0f, 1.0f})
    {
        const int eye = rig.Add(side < 0 ? "EyeLeft" : "EyeRight", body, {0.36f * side, 0.3f, -0.78f});
        AddBall(rig.nodes[static_cast<std::size_t>(eye)].mesh, Place({0, 0, 0}, glm::vec3(0.28f)), {1, 1, 1, 1});
        const int pupil = rig.Add("Pupil", eye, {0.0f, 0.0f, -0.2f});
        AddBall(rig.nodes[static_cast<std::size_t>(pupil)].mesh, Place({0, 0, 0}, glm::vec3(0.14f)),
                {0.08f, 0.06f, 0.2f, 1.0f});
    }
    rig.clips.push_back({"Idle", {Bob(body, 1)}});

    // A full turn about the up axis in eight seconds while bobbing four times.
    Track turn;
    turn.node = body;
    turn.path = "rotation";
    for (int i = 0; i <= 8; ++i)
    {
        const float half = 3.14159265f * static_cast<float>(i) / 8.0f; // half of the angle, up to a full turn
        turn.times.push_back(static_cast<float>(i));
        turn.values.insert(turn.values.end(), {0.0f, std::sin(half), 0.0f, std::cos(half)});
    }
    rig.clips.push_back({"Turn", {Bob(body, 4), turn}});
    return rig;
}

} // namespace ModelGen
