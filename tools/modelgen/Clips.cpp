/*
 * Makes the animation clips of a generated model by sampling small motion formulas into keyframes.
 * Each clip function feeds curves for named nodes to a ClipBuilder, which adds them to the rest
 * pose and skips nodes the rig lacks, so the same functions serve all body plans. Looping motions
 * fit whole cycles into the clip, while single actions are built from pulses that return to zero.
 * MakeClips runs them all and gathers the result.
 */
#include "Clips.h"

#include <cmath>
#include <functional>

namespace ModelGen
{

namespace
{

constexpr float TAU = 6.2831853f;

using Curve = std::function<glm::vec3(float)>; // a time in seconds to a value (degrees for rotations)

/// Samples a curve into keys, fine enough to look round.
class ClipBuilder
{
public:
    // Keeps a reference to the rig, which must outlive the builder.
    ClipBuilder(const Rig& rig, std::string name, float length) : m_Rig(rig), m_Length(length)
    {
        m_Clip.name = std::move(name);
    }

    void Move(const std::string& node, const Curve& offset) { Sample(node, "translation", offset); }
    void Rotate(const std::string& node, const Curve& degrees) { Sample(node, "rotation", degrees); }
    void Stretch(const std::string& node, const Curve& scale) { Sample(node, "scale", scale); }

    // Moves the clip out, so it is the last call on a builder.
    Clip Take() { return std::move(m_Clip); }

private:
    // Each call adds a track and merges with none, so a clip should drive a node's translation,
    // rotation or scale through one curve each. Motions that overlap are summed inside that curve.
    void Sample(const std::string& name, const char* path, const Curve& curve)
    {
        const int node = m_Rig.Find(name);
        if (node < 0)
            return;
        const RigNode& rest = m_Rig.nodes[static_cast<std::size_t>(node)];
        Track track;
        track.node = node;
        track.path = path;
        // About 24 keys a second, with both ends included: 2 s gives 48 steps and 49 keys, 0.5 s
        // gives 12 steps and 13 keys.
        const int steps = std::max(2, static_cast<int>(m_Length * 24.0f));
        for (int i = 0; i <= steps; ++i)
        {
            const float time = m_Length * static_cast<float>(i) / static_cast<float>(steps);
            const glm::vec3 value = curve(time);
            track.times.push_back(time);
            if (track.path == "rotation")
            {
                // The curve's turn is applied in the node's own axes, before its rest rotation, so
                // zero degrees means the rest pose. Keys are stored as x, y, z, w.
                const glm::quat q = rest.rotation * glm::quat(glm::radians(value));
                track.values.insert(track.values.end(), {q.x, q.y, q.z, q.w});
            }
            else if (track.path == "translation")
            {
                const glm::vec3 p = rest.translation + value;
                // Offsets are added to the rest position, but a scale below is written as the
                // curve gives it, so 1 stands for no stretch.
                track.values.insert(track.values.end(), {p.x, p.y, p.z});
            }
            else
                track.values.insert(track.values.end(), {value.x, value.y, value.z});
        }
        m_Clip.tracks.push_back(std::move(track));
    }

    const Rig& m_Rig;
    float m_Length;
    Clip m_Clip;
};

/// 0 to 1 and back over [start, end], smooth at both ends.
float Pulse(float t, float start, float end)
{
    // Also covers an empty span, so the division below is not reached with start equal to end.
    // Pulse(t, 0.2, 0.6) is 0.5 at 0.3 and peaks with 1 at 0.4.
    if (t <= start || t >= end)
        return 0.0f;
    return 0.5f - 0.5f * std::cos((t - start) / (end - start) * TAU);
}

/// 0 to 1 over [start, end], then held.
float Ease(float t, float start, float end)
{
    // Needs end greater than start. The polynomial has no slope at 0 and 1, so the motion starts
    // and stops softly: a quarter of the way gives 0.156.
    const float x = std::clamp((t - start) / (end - start), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Each group swings together. For four legs these are the diagonal pairs, front left with back
// right; a rig has only some of the names.
const char* const LEGS_LEFT[] = {"LegL", "LegFL", "LegBR"};
const char* const LEGS_RIGHT[] = {"LegR", "LegFR", "LegBL"};

// The two leg groups are half a cycle apart, and each arm goes against the leg on its side. With a
// period of 0.6 and 35 degrees, LegL is at 35 and LegR at -35 when t is 0.15.
void Limbs(ClipBuilder& clip, float period, float degrees)
{
    auto swing = [=](float phase)
    { return [=](float t) { return glm::vec3(degrees * std::sin(t / period * TAU + phase), 0, 0); }; };
    for (const char* leg : LEGS_LEFT)
        clip.Rotate(leg, swing(0.0f));
    for (const char* leg : LEGS_RIGHT)
        clip.Rotate(leg, swing(3.14159f));
    clip.Rotate("ArmL", swing(3.14159f));
    clip.Rotate("ArmR", swing(0.0f));
}

// The side's sign mirrors the wings. An offset of 15 with 35 degrees moves WingR between -20 and
// 50, and WingL between 20 and -50.
void Flap(ClipBuilder& clip, float period, float degrees, float offset = 0.0f)
{
    for (float side : {-1.0f, 1.0f})
        clip.Rotate(side < 0 ? "WingL" : "WingR",
                    [=](float t) { return glm::vec3(0, 0, side * (offset + degrees * std::sin(t / period * TAU))); });
}

void Sway(ClipBuilder& clip, const Rig& rig, float period, float amount)
{
    for (int i = 0; i < 8; ++i)
    {
        const std::string name = "Seg" + std::to_string(i);
        if (rig.Find(name) < 0)
            continue;
        // Each segment lags 0.8 radians behind the one before, so a wave runs down the body; over
        // eight segments the lag adds up to 5.6, a little less than a full wave.
        const float phase = static_cast<float>(i) * 0.8f;
        clip.Move(name, [=](float t) { return glm::vec3(amount * std::sin(t / period * TAU - phase), 0, 0); });
    }
    clip.Rotate("Tail", [=](float t) { return glm::vec3(0, 14.0f * std::sin(t / period * TAU), 0); });
}

Clip Idle(const Rig& rig, Plan plan)
{
    ClipBuilder clip(rig, "Idle", 2.0f);
    const bool flyer = plan == Plan::Flyer;
    // 1 - cos starts at 0 and does not go negative, so the body rises from its rest height and
    // returns, by 0.05 at most, or 0.1 for a flyer.
    clip.Move("Body", [=](float t) { return glm::vec3(0, (flyer ? 0.05f : 0.025f) * (1 - std::cos(t / 2 * TAU)), 0); });
    if (plan == Plan::Blob)
        clip.Stretch("Body",
                     [](float t)
                     {
                         // Width shrinks by half of what height gains, which nearly keeps the
                         // volume: s = 0.05 gives 0.975 * 1.05 * 0.975, about 0.998.
                         const float s = 0.05f * std::sin(t / 2 * TAU);
                         return glm::vec3(1 - s * 0.5f, 1 + s, 1 - s * 0.5f);
                     });
    clip.Rotate("Head",
                [](float t) { return glm::vec3(4.0f * std::sin(t / 2 * TAU), 6.0f * std::sin(t / 4 * TAU), 0); });
    clip.Rotate("ArmL", [](float t) { return glm::vec3(0, 0, -4.0f * std::sin(t / 2 * TAU)); });
    clip.Rotate("ArmR", [](float t) { return glm::vec3(0, 0, 4.0f * std::sin(t / 2 * TAU)); });
    Flap(clip, flyer ? 0.5f : 2.0f, flyer ? 30.0f : 8.0f);
    Sway(clip, rig, 2.0f, 0.04f);
    return clip.Take();
}

Clip Run(const Rig& rig, Plan plan)
{
    ClipBuilder clip(rig, "Run", 0.6f);
    const float hop = plan == Plan::Blob ? 0.25f : 0.07f;
    // The absolute sine makes two hops a clip, touching down at 0, 0.3 and 0.6 s; the blob's
    // stretch runs at double speed to keep step with them.
    clip.Move("Body", [=](float t) { return glm::vec3(0, hop * std::abs(std::sin(t / 0.6f * TAU)), 0); });
    clip.Rotate("Body", [](float) { return glm::vec3(8, 0, 0); });
    if (plan == Plan::Blob)
        clip.Stretch("Body",
                     [](float t)
                     {
                         const float s = 0.12f * std::cos(t / 0.6f * 2 * TAU);
                         return glm::vec3(1 - s * 0.5f, 1 + s, 1 - s * 0.5f);
                     });
    Limbs(clip, 0.6f, plan == Plan::Golem ? 22.0f : 35.0f);
    Flap(clip, 0.3f, 40.0f);
    Sway(clip, rig, 0.6f, 0.12f);
    return clip.Take();
}

Clip Attack(const Rig& rig, Plan plan)
{
    ClipBuilder clip(rig, "Attack", 0.9f);
    clip.Move("Body",
              [](float t) {
                  // The body draws back first, 0.12 at 0.15 s, then lunges 0.55 forward at 0.5 s.
                  // The pulses overlap between 0.2 and 0.3 s, which blends the two moves. All
                  // pulses of this clip end by 0.8 s, before the clip does.
                  return glm::vec3(0, 0.1f * Pulse(t, 0.2f, 0.6f),
                                   -0.12f * Pulse(t, 0.0f, 0.3f) + 0.55f * Pulse(t, 0.2f, 0.8f));
              });
    clip.Rotate("Body", [](float t)
                { return glm::vec3(-10.0f * Pulse(t, 0.0f, 0.35f) + 16.0f * Pulse(t, 0.25f, 0.75f), 0, 0); });
    clip.Rotate("ArmR", [](float t)
                { return glm::vec3(-140.0f * Pulse(t, 0.0f, 0.5f) + 60.0f * Pulse(t, 0.35f, 0.8f), 0, 0); });
    clip.Rotate("ArmL", [](float t) { return glm::vec3(30.0f * Pulse(t, 0.1f, 0.7f), 0, 0); });
    clip.Rotate("Head", [=](float t)
                { return glm::vec3((plan == Plan::Serpent ? 30.0f : 15.0f) * Pulse(t, 0.3f, 0.7f), 0, 0); });
    Flap(clip, 0.3f, 45.0f);
    for (const char* leg : LEGS_LEFT)
        clip.Rotate(leg, [](float t) { return glm::vec3(-25.0f * Pulse(t, 0.2f, 0.8f), 0, 0); });
    for (const char* leg : LEGS_RIGHT)
        clip.Rotate(leg, [](float t) { return glm::vec3(25.0f * Pulse(t, 0.2f, 0.8f), 0, 0); });
    // Segments 5 to 7 reach forward by 0.1, 0.2 and 0.3 at the peak. Sway is not used in this
    // clip, as it would add a second translation track to the same segments.
    if (plan == Plan::Serpent)
        for (int i = 5; i < 8; ++i)
            clip.Move("Seg" + std::to_string(i), [=](float t)
                      { return glm::vec3(0, 0, 0.1f * static_cast<float>(i - 4) * Pulse(t, 0.25f, 0.75f)); });
    return clip.Take();
}

Clip Cast(const Rig& rig, Plan)
{
    ClipBuilder clip(rig, "Cast", 1.2f);
    clip.Move("Body", [](float t) { return glm::vec3(0, 0.18f * Pulse(t, 0.1f, 1.1f), 0); });
    clip.Stretch("Body",
                 [](float t)
                 {
                     const float s = 1.0f + 0.08f * Pulse(t, 0.3f, 0.9f);
                     return glm::vec3(s);
                 });
    clip.Rotate("Head", [](float t) { return glm::vec3(-18.0f * Pulse(t, 0.1f, 1.1f), 0, 0); });
    clip.Rotate("ArmL", [](float t)
                { return glm::vec3(-150.0f * Pulse(t, 0.05f, 1.15f), 0, -20.0f * Pulse(t, 0.05f, 1.15f)); });
    clip.Rotate("ArmR",
                [](float t) { return glm::vec3(-150.0f * Pulse(t, 0.05f, 1.15f), 0, 20.0f * Pulse(t, 0.05f, 1.15f)); });
    // Three wing beats and two sway waves fit the 1.2 s, so both end where they began.
    Flap(clip, 0.4f, 35.0f, 15.0f);
    Sway(clip, rig, 0.6f, 0.06f);
    return clip.Take();
}

Clip Hit(const Rig& rig, Plan)
{
    ClipBuilder clip(rig, "Hit", 0.5f);
    clip.Move("Body", [](float t) { return glm::vec3(0, 0, -0.25f * Pulse(t, 0.0f, 0.5f)); });
    clip.Rotate("Body", [](float t) { return glm::vec3(-14.0f * Pulse(t, 0.0f, 0.45f), 0, 0); });
    clip.Stretch("Body",
                 [](float t)
                 {
                     // The squash peaks at 0.15 s, ahead of the recoil at 0.25 s.
                     const float s = 0.1f * Pulse(t, 0.0f, 0.3f);
                     return glm::vec3(1 + s, 1 - s, 1 + s);
                 });
    clip.Rotate("Head", [](float t) { return glm::vec3(-20.0f * Pulse(t, 0.0f, 0.4f), 0, 0); });
    Flap(clip, 0.5f, 20.0f);
    return clip.Take();
}

/// Falls over backwards (a blob or serpent slumps flat), ending in the pose that Dead holds.
Curve DeathTurn(Plan plan)
{
    if (plan == Plan::Blob || plan == Plan::Serpent)
        return [](float t) { return glm::vec3(-10.0f * Ease(t, 0.0f, 0.8f), 0, 0); };
    if (plan == Plan::Quadruped || plan == Plan::Flyer)
        return [](float t) { return glm::vec3(0, 0, 88.0f * Ease(t, 0.15f, 0.9f)); }; // rolls onto its side
    return [](float t) { return glm::vec3(-88.0f * Ease(t, 0.15f, 0.9f), 0, 0); };
}
// Blobs and serpents end 1.2 wide and 0.55 high. The others shrink evenly to 0.9, and only between
// 0.9 and 1.2 s, after the fall; this is the last motion to finish.
Curve DeathSquash(Plan plan)
{
    if (plan == Plan::Blob || plan == Plan::Serpent)
        return [](float t)
        {
            const float s = Ease(t, 0.1f, 0.9f);
            return glm::vec3(1 + 0.2f * s, 1 - 0.45f * s, 1 + 0.2f * s);
        };
    return [](float t) { return glm::vec3(1.0f - 0.1f * Ease(t, 0.9f, 1.2f)); };
}
// The small hop is over by 0.4 s, and the lift that stays starts at 0.5 s. A biped ends 0.3 up and
// 0.2 back.
Curve DeathLift(Plan plan)
{
    const float lift = plan == Plan::Golem ? 0.4f : plan == Plan::Biped ? 0.3f : 0.45f;
    return [=](float t)
    { return glm::vec3(0, 0.15f * Pulse(t, 0.0f, 0.4f) + lift * Ease(t, 0.5f, 0.9f), -0.2f * Ease(t, 0.1f, 0.9f)); };
}

// A hold of 0 plays the fall; a positive hold freezes every body and head curve at that time, for
// a still clip of 1 s. The wings have no swing, just the fixed offset, so they match in both.
Clip Death(const Rig& rig, Plan plan, const char* name, float hold)
{
    ClipBuilder clip(rig, name, hold > 0.0f ? 1.0f : 1.2f);
    auto at = [=](Curve curve) -> Curve { return hold > 0.0f ? Curve([=](float) { return curve(hold); }) : curve; };
    clip.Rotate("Body", at(DeathTurn(plan)));
    clip.Stretch("Body", at(DeathSquash(plan)));
    clip.Move("Body", at(plan == Plan::Blob || plan == Plan::Serpent ? Curve([](float) { return glm::vec3(0); })
                                                                     : DeathLift(plan)));
    clip.Rotate("Head", at([](float t) { return glm::vec3(-25.0f * Ease(t, 0.2f, 1.0f), 0, 0); }));
    Flap(clip, 1.0f, 0.0f, -30.0f);
    return clip.Take();
}

} // namespace

// Dead is frozen at 1.2, the time at which Death ends, so the change from one to the other shows
// no jump. If Death becomes longer or one of its curves ends later, this value has to follow.
std::vector<Clip> MakeClips(const Rig& rig, Plan plan)
{
    return {Idle(rig, plan),
            Run(rig, plan),
            Attack(rig, plan),
            Cast(rig, plan),
            Hit(rig, plan),
            Death(rig, plan, "Death", 0.0f),
            Death(rig, plan, "Dead", 1.2f)};
}

} // namespace ModelGen
