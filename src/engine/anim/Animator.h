#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

struct AnimatorStateInfo
{
    int nameHash = 0;
    float normalizedTime = 0.0f; ///< whole loops plus the fraction of the current one
    float length = 0.0f;         ///< of the clip, in seconds
    bool loop = false;
};

/// Plays the states of a controller on its node and the nodes below: cross-fades on transitions, moves transforms
/// and material colours, and calls the node's IAnimationEventHandler components and callbacks at clip events.
/// Stepped in the World's Animate phase.
class Animator final : public Component
{
public:
    Animator();
    ~Animator() override;

    /// FNV-1a of the name: what parameters and states are addressed by.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_Controller.get(); }
    /// Clips of this animator (a model's own), found before the clip library.
    void AddClip(std::shared_ptr<const AnimationClip> clip);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    void SetBool(int hash, bool value);
    void SetInteger(int hash, int value);
    void SetFloat(int hash, float value);
    bool GetBool(int hash) const;
    int GetInteger(int hash) const;
    float GetFloat(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }

    /// Jumps to a state (by name hash) at a normalised time, ending any cross-fade.
    void Play(int stateHash, float normalizedTime = 0.0f);
    /// Fades to a state over seconds.
    void CrossFade(int stateHash, float duration);
    AnimatorStateInfo CurrentStateInfo() const;
    /// The state being faded to, while in a transition.
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return m_Next >= 0; }

    /// Calls fn with the argument whenever an event of that name fires (after the handler components).
    void AddEventCallback(std::string name, std::function<void(float)> fn);

    /// Advances by seconds of game time (times the speed) and applies the pose. The Animate phase calls it with
    /// the frame's delta time.
    void Step(float seconds);

    static const std::vector<Animator*>& All();
    /// Files and copies carry the controller's resource name and the speed; clips added in code stay with this one.
    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsLoaded() override;
    const char* TypeName() const override { return "Animator"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Parameter
    {
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float value = 0.0f;
    };
    struct Playing
    {
        int state = -1;
        float time = 0.0f;  ///< seconds into the clip, unwrapped
        bool fresh = false; ///< just entered: events at the entry time still fire
        std::shared_ptr<const AnimationClip> clip;
    };

    Parameter* FindParameter(int hash);
    const Parameter* FindParameter(int hash) const;
    std::shared_ptr<const AnimationClip> ResolveClip(const std::string& name) const;
    void Enter(Playing& playing, int state, float normalizedTime);
    void Advance(Playing& playing, float seconds);
    void FireEvents(const Playing& playing, float from, float to);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void CheckTransitions(float previousNormalized);
    void ApplyPose();
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    static float NormalizedTime(const Playing& playing);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::string m_ControllerName; ///< resource name, when loaded from a file
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    std::vector<Parameter> m_Parameters;
    std::vector<std::pair<std::string, std::function<void(float)>>> m_Callbacks;
    Playing m_Current;
    Playing m_NextPlaying;
    int m_Next = -1; ///< state faded to, or -1
    float m_FadeElapsed = 0.0f;
    float m_FadeDuration = 0.0f;
    float m_Speed = 1.0f;
    bool m_Counted = false;
    InstanceList<Animator> m_Instance{this};
};

} // namespace Engine
