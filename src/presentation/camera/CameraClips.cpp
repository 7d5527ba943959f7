/*
 * Builds the controller and the clips that carry the camera mover through its moves. Build turns
 * each row of MOVES into a translation and a rotation track, registers the clip, and then parses a
 * controller text that refers to the clips by name. The integer parameter "Animation" picks the
 * state, and CameraTracker sets it to a CameraAnimation value. The clips' events are handled by
 * name in CameraAnimator.
 */
#include "presentation/camera/CameraClips.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

/// One key of a move: where the camera sits relative to its target, and the point it looks at.
struct MoveKey
{
    float time;
    glm::vec3 position;
    glm::vec3 lookAt;
};

// A call into CameraAnimator at a point of the clip. The name must be one that OnAnimationEvent
// compares with; the argument is the duration of a turn, and UnfreezeCamera does not use it.
struct MoveEvent
{
    float time;
    const char* name;
    float argument;
};

struct MoveClip
{
    // Must equal the CameraAnimation value of the move, since CameraTracker passes that number to
    // the animator: 4 is MoveBehindMatrix.
    int value;
    const char* name;
    std::vector<MoveKey> keys;
    std::vector<MoveEvent> events;
};

// The target's forward axis points at the other team; "behind" is its negative z.
const std::array<MoveClip, 6> MOVES = {{
    {1, "Camera_MoveBehind", {{0.0f, {1.5f, 3.0f, -7.0f}, {0, 1, 6}}, {1.6f, {0.8f, 2.2f, -4.5f}, {0, 1, 8}}}, {}},
    {2, "Camera_FollowBall", {{0.0f, {0.6f, 1.2f, -3.5f}, {0, 0, 4}}, {2.0f, {0.3f, 0.8f, -2.5f}, {0, 0, 4}}}, {}},
    {3,
     "Camera_FollowEffect",
     {{0.0f, {3.0f, 3.0f, -5.0f}, {0, 0.5f, 0}}, {2.5f, {-3.0f, 2.5f, -5.0f}, {0, 0.5f, 0}}},
     {}},
    {4,
     "Camera_MoveBehindMatrix",
     {{0.0f, {0.0f, 4.0f, -7.0f}, {0, 1, 6}}, {1.2f, {0.0f, 2.0f, -3.5f}, {0, 1, 8}}},
     {{0.25f, "RotateLikeMatrix", 1.2f}, {1.3f, "UnfreezeCamera", 0.0f}}},
    {5,
     "Camera_HeroShowoff",
     // High enough to pass over the heads of the monsters that stand in front of the caster.
     {{0.0f, {2.5f, 3.0f, 5.0f}, {0, 1.2f, 0}}, {1.5f, {-2.5f, 3.2f, 4.5f}, {0, 1.2f, 0}}},
     {{0.2f, "RotateCamera", 1.0f}}},
    {6,
     "Camera_HeroShowoff50",
     {{0.0f, {0.0f, 2.6f, 3.8f}, {0, 1.0f, 0}}, {1.4f, {0.0f, 3.0f, 5.5f}, {0, 1.0f, 0}}},
     {{0.15f, "RotateLikeMatrix50", 0.9f}, {1.0f, "UnfreezeCamera", 0.0f}}},
}};

// The two points must differ and must not lie straight above one another, or the direction, or its
// cross product with the up axis, has no length to normalise.
glm::quat LookRotation(const glm::vec3& from, const glm::vec3& to)
{
    return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f));
}

std::shared_ptr<Engine::AnimationClip> MakeClip(const MoveClip& move)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = move.name;
    clip->loop = false;
    Engine::ClipTrack translation;
    translation.property = Engine::ClipProperty::Translation;
    Engine::ClipTrack rotation;
    rotation.property = Engine::ClipProperty::Rotation;
    for (const MoveKey& key : move.keys)
    {
        translation.times.push_back(key.time);
        translation.values.emplace_back(key.position, 0.0f);
        const glm::quat q = LookRotation(key.position, key.lookAt);
        rotation.times.push_back(key.time);
        // The track holds a vec4 in x, y, z, w order, while the glm::quat constructor takes w
        // first.
        rotation.values.emplace_back(q.x, q.y, q.z, q.w);
    }
    clip->tracks = {translation, rotation};
    for (const MoveEvent& event : move.events)
        clip->events.push_back({event.time, event.name, event.argument});
    return clip;
}

std::string ControllerText()
{
    std::string states = R"({"name": "Rest", "clip": "Camera_Rest"})";
    std::string transitions =
        R"({"to": "Rest", "duration": 0, "conditions": [{"parameter": "Animation", "mode": "equals", "threshold": 0}]})";
    // Each row adds one state and one transition of duration 0: value 4 gives the state "Move4",
    // entered when "Animation" equals 4.
    for (const MoveClip& move : MOVES)
    {
        const std::string value = std::to_string(move.value);
        states += R"(, {"name": "Move)" + value + R"(", "clip": ")" + move.name + R"("})";
        transitions +=
            R"(, {"to": "Move)" + value +
            R"(", "duration": 0, "conditions": [{"parameter": "Animation", "mode": "equals", "threshold": )" + value +
            "}]}";
    }
    return R"({"parameters": [{"name": "Animation", "type": "int", "default": 0}], "states": [)" + states +
           R"(], "defaultState": "Rest", "transitions": [)" + transitions + "]}";
}

std::shared_ptr<const Engine::AnimatorController> Build()
{
    auto rest = std::make_shared<Engine::AnimationClip>();
    rest->name = "Camera_Rest";
    rest->loop = true;
    Engine::ClipTrack still;
    still.times = {0.0f};
    still.values = {glm::vec4(0.0f)};
    rest->tracks = {still};
    Engine::ClipLibrary::Register(rest);
    for (const MoveClip& move : MOVES)
        Engine::ClipLibrary::Register(MakeClip(move));
    return Engine::AnimatorController::Parse(ControllerText(), "CameraController");
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> CameraClips::GetCameraController()
{
    // The clip library may be cleared between tests: register again whenever our clips are gone.
    static std::shared_ptr<const Engine::AnimatorController> controller;
    // Camera_Rest stands for all the clips in this check, as Build registers them together.
    if (!controller || !Engine::ClipLibrary::Find("Camera_Rest"))
        controller = Build();
    return controller;
}
