/*
 * Runs a controller's states and writes the blended result to nodes and materials. One World
 * system steps all active animators: Step advances the current clip, fires the events it passed,
 * then either moves a running fade on or looks for a transition, and finally applies the pose.
 * Parameters set from outside are read only when transitions are checked, so they take effect in a
 * step, not at once. Event handlers run in the middle of a step and may change the state, which is
 * why several steps below save or store values before calling them.
 */
#include "engine/anim/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine
{

namespace
{

// Moves the start of a fresh state's first step back a little, because FireEvents leaves out the
// start time itself. Entering at 0 makes it -0.000001, so an event at 0 fires.
constexpr float ENTRY_EPSILON = 1e-6f;

// Shared by all animators: the first to wake adds the system and the last to go removes it, so the
// count must match the living animators that have woken.
struct AnimateHook
{
    int animators = 0;
    int system = 0;
};

AnimateHook& Hook()
{
    static AnimateHook hook;
    return hook;
}

void StepAll()
{
    const float delta = Time::DeltaTime();
    // By index: an event handler may add or remove animators.
    const auto& all = Animator::All();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->IsActiveAndEnabled())
            all[i]->Step(delta);
}

/// One animated value, blended from the playing clips by weight.
struct PoseEntry
{
    Node* node = nullptr;
    ClipProperty property = ClipProperty::Translation;
    const std::string* colorName = nullptr;
    glm::vec4 value{0.0f};
    float weight = 0.0f;
};

glm::vec4 Blend(ClipProperty property, const glm::vec4& a, const glm::vec4& b, float t)
{
    if (property != ClipProperty::Rotation)
        return a + (b - a) * t;
    const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
    return {q.x, q.y, q.z, q.w};
}

// Merges an entry into the one for the same node and property, or appends it. Values form a
// running weighted average: 2 at weight 0.75 and 6 at weight 0.25 give 2 + 4 * 0.25 = 3. A
// property that only one clip moves keeps that clip's full value, however small its weight,
// because ApplyEntry does not look at weights.
void AddToPose(std::vector<PoseEntry>& pose, PoseEntry entry)
{
    for (PoseEntry& e : pose)
        if (e.node == entry.node && e.property == entry.property &&
            (e.property != ClipProperty::Color || *e.colorName == *entry.colorName))
        {
            const float total = e.weight + entry.weight;
            if (total > 0.0f)
                e.value = Blend(e.property, e.value, entry.value, entry.weight / total);
            e.weight = total;
            return;
        }
    pose.push_back(entry);
}

void ApplyEntry(const PoseEntry& e)
{
    Transform& transform = e.node->GetTransform();
    switch (e.property)
    {
    case ClipProperty::Translation:
        transform.SetLocalPosition(glm::vec3(e.value));
        break;
    case ClipProperty::Rotation:
        // Keys and blends need not have unit length, and a rotation must.
        transform.SetLocalRotation(glm::normalize(glm::quat(e.value.w, e.value.x, e.value.y, e.value.z)));
        break;
    case ClipProperty::Scale:
        transform.SetLocalScale(glm::vec3(e.value));
        break;
    case ClipProperty::Color:
        if (auto* renderer = e.node->GetComponent<MeshRenderer>())
            if (Material* material = renderer->GetMaterial())
                material->SetColor(*e.colorName, e.value);
        break;
    }
}

} // namespace

ORV_REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

const std::vector<Animator*>& Animator::All()
{
    return InstanceList<Animator>::All();
}

int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // Goes through unsigned char so that bytes above 127 hash alike whether char is signed or
        // not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Awake()
{
    AnimateHook& hook = Hook();
    m_Counted = true;
    if (hook.animators++ == 0)
        hook.system = World::Get().AddSystem(FramePhase::Animate, &StepAll);
}

void Animator::OnDestroy()
{
    AnimateHook& hook = Hook();
    // m_Counted keeps an animator that was never counted in Awake from lowering the count for the
    // others.
    if (m_Counted && hook.animators > 0 && --hook.animators == 0)
        World::Get().RemoveSystem(hook.system);
    m_Counted = false;
}

void Animator::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("Controller", m_ControllerName);
    visitor.Value("Speed", m_Speed);
}

void Animator::OnFieldsLoaded()
{
    if (m_ControllerName.empty())
        return;
    try
    {
        // SetController clears m_ControllerName, so the name is copied first and put back
        // afterwards, which keeps it available to VisitFields. If Load throws, the previous
        // controller stays in place.
        const std::string name = m_ControllerName;
        SetController(AnimatorController::Load(name));
        m_ControllerName = name;
    }
    catch (const std::exception& e)
    {
        Log::Error("{}", e.what());
    }
}

// Starts afresh on the new controller: parameters return to their defaults and any fade is
// dropped, while the animator's own clips and callbacks stay. A null controller leaves it idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_ControllerName.clear();
    m_Controller = std::move(controller);
    m_Parameters.clear();
    m_Current = {};
    m_NextPlaying = {};
    m_Next = -1;
    if (!m_Controller)
        return;
    for (const AnimatorParameter& p : m_Controller->parameters)
        m_Parameters.push_back({StringToHash(p.name), p.type, p.defaultValue});
    // Without a named default the first state is used. Enter checks the index, so a controller
    // with no states leaves the animator without a state and Step returns early.
    const int first = m_Controller->defaultState.empty() ? 0 : m_Controller->FindState(m_Controller->defaultState);
    Enter(m_Current, first, 0.0f);
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip)
{
    if (!clip)
        return;
    for (auto& mine : m_Clips)
        if (mine->name == clip->name)
        {
            // A state already playing the old clip keeps it until it is entered again.
            mine = std::move(clip);
            return;
        }
    m_Clips.push_back(std::move(clip));
    // A state entered before its clip arrived picks it up now.
    for (Playing* playing : {&m_Current, &m_NextPlaying})
        if (playing->state >= 0 && !playing->clip)
            playing->clip = ResolveClip(m_Controller->states[static_cast<std::size_t>(playing->state)].clip);
}

std::shared_ptr<const AnimationClip> Animator::ResolveClip(const std::string& name) const
{
    for (const auto& clip : m_Clips)
        if (clip->name == name)
            return clip;
    return ClipLibrary::Find(name);
}

Animator::Parameter* Animator::FindParameter(int hash)
{
    for (Parameter& p : m_Parameters)
        if (p.hash == hash)
            return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int hash) const
{
    return const_cast<Animator*>(this)->FindParameter(hash);
}

// The trigger stays set until a transition that names it is taken or ResetTrigger is called. Like
// the other setters, this ignores an unknown hash or a parameter of another type.
void Animator::SetTrigger(int hash)
{
    if (Parameter* p = FindParameter(hash); p && p->type == AnimatorParameterType::Trigger)
        p->value = 1.0f;
}

void Animator::ResetTrigger(int hash)
{
    if (Parameter* p = FindParameter(hash); p && p->type == AnimatorParameterType::Trigger)
        p->value = 0.0f;
}

void Animator::SetBool(int hash, bool value)
{
    if (Parameter* p = FindParameter(hash); p && p->type == AnimatorParameterType::Bool)
        p->value = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(int hash, int value)
{
    if (Parameter* p = FindParameter(hash); p && p->type == AnimatorParameterType::Int)
        p->value = static_cast<float>(value);
}

void Animator::SetFloat(int hash, float value)
{
    if (Parameter* p = FindParameter(hash); p && p->type == AnimatorParameterType::Float)
        p->value = value;
}

// The getters do not check the type, so this also tells whether a trigger is still pending.
bool Animator::GetBool(int hash) const
{
    const Parameter* p = FindParameter(hash);
    return p && p->value != 0.0f;
}

int Animator::GetInteger(int hash) const
{
    const Parameter* p = FindParameter(hash);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}

float Animator::GetFloat(int hash) const
{
    const Parameter* p = FindParameter(hash);
    return p ? p->value : 0.0f;
}

// Resets the slot first, so a bad index leaves it empty. A missing clip counts as one second long
// until AddClip supplies it.
void Animator::Enter(Playing& playing, int state, float normalizedTime)
{
    playing = {};
    if (!m_Controller || state < 0 || state >= static_cast<int>(m_Controller->states.size()))
        return;
    playing.state = state;
    playing.clip = ResolveClip(m_Controller->states[static_cast<std::size_t>(state)].clip);
    const float length = playing.clip ? playing.clip->Length() : 1.0f;
    playing.time = normalizedTime * length;
    playing.fresh = true;
}

void Animator::Play(int stateHash, float normalizedTime)
{
    if (!m_Controller)
        return;
    for (std::size_t i = 0; i < m_Controller->states.size(); ++i)
        if (StringToHash(m_Controller->states[i].name) == stateHash)
        {
            m_Next = -1;
            Enter(m_Current, static_cast<int>(i), normalizedTime);
            // Posed at once, so the nodes show the new state without waiting for the next step.
            ApplyPose();
            return;
        }
}

// Starts fading from m_Current, which goes on playing. Called during another fade, it replaces the
// target and restarts the fade time, with m_Current still the source. An unknown hash changes
// nothing.
void Animator::CrossFade(int stateHash, float duration)
{
    if (!m_Controller)
        return;
    for (std::size_t i = 0; i < m_Controller->states.size(); ++i)
        if (StringToHash(m_Controller->states[i].name) == stateHash)
        {
            if (duration <= 0.0f)
                return Play(stateHash);
            m_Next = static_cast<int>(i);
            Enter(m_NextPlaying, m_Next, 0.0f);
            m_FadeElapsed = 0.0f;
            m_FadeDuration = duration;
            return;
        }
}

float Animator::NormalizedTime(const Playing& playing)
{
    return playing.clip ? playing.time / playing.clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const
{
    AnimatorStateInfo info;
    if (!m_Controller || playing.state < 0)
        return info;
    info.nameHash = StringToHash(m_Controller->states[static_cast<std::size_t>(playing.state)].name);
    info.normalizedTime = NormalizedTime(playing);
    info.length = playing.clip ? playing.clip->Length() : 0.0f;
    info.loop = playing.clip && playing.clip->loop;
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const
{
    return InfoOf(m_Current);
}

AnimatorStateInfo Animator::NextStateInfo() const
{
    return m_Next >= 0 ? InfoOf(m_NextPlaying) : AnimatorStateInfo{};
}

void Animator::AddEventCallback(std::string name, std::function<void(float)> fn)
{
    m_Callbacks.emplace_back(std::move(name), std::move(fn));
}

void Animator::Advance(Playing& playing, float seconds)
{
    if (playing.state < 0 || !playing.clip)
        return;
    const float length = playing.clip->Length();
    const float from = playing.fresh ? playing.time - ENTRY_EPSILON : playing.time;
    playing.fresh = false;
    float to = playing.time + seconds;
    // A looping clip's time is left unwrapped, since normalised time must count whole loops; other
    // clips stop at either end.
    if (!playing.clip->loop)
        to = std::clamp(to, 0.0f, length);
    // Stored before the events fire, so that a state entered by a handler is not overwritten with
    // the old clip's time.
    playing.time = to;
    FireEvents(playing, from, to);
}

// Fires the events after from and up to and including to, so one lying on the border of two steps
// fires once. With length 2, an event at 0.5 and a step from 1.9 to 4.6, loops 0 to 2 are tried,
// and it fires at 2.5 and 4.5. Playing backwards fires nothing.
void Animator::FireEvents(const Playing& playing, float from, float to)
{
    if (to <= from || playing.clip->events.empty())
        return;
    const float length = playing.clip->Length();
    const int stateHash = StringToHash(m_Controller->states[static_cast<std::size_t>(playing.state)].name);
    // Events in time order across the loops passed in this step.
    const auto first = static_cast<long>(std::floor(std::max(from, 0.0f) / length));
    // A clip that does not loop stays in loop 0. At its very end to / length is 1, and a loop 1
    // would fire an event at time 0 a second time.
    const auto last = playing.clip->loop ? static_cast<long>(std::floor(to / length)) : 0L;
    const std::shared_ptr<const AnimationClip> clip = playing.clip; // a handler may change the state
    for (long loop = first; loop <= last; ++loop)
        for (const ClipEvent& e : clip->events)
        {
            const float at = static_cast<float>(loop) * length + e.time;
            if (at <= from || at > to)
                continue;
            const AnimationEvent event{e.name, e.argument, stateHash};
            // Gathered before any call, because a handler may add components to the node being
            // walked.
            std::vector<IAnimationEventHandler*> handlers;
            for (const auto& component : GetNode().Components())
                if (auto* handler = dynamic_cast<IAnimationEventHandler*>(component.get()))
                    handlers.push_back(handler);
            for (IAnimationEventHandler* handler : handlers)
                handler->OnAnimationEvent(event);
            for (const auto& [name, fn] : m_Callbacks)
                if (name == e.name && fn)
                    fn(e.argument);
        }
}

// All conditions must hold, and an empty list holds. An unknown parameter reads as 0, so IfNot
// holds for it and If does not.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    for (const AnimatorCondition& c : transition.conditions)
    {
        const Parameter* p = FindParameter(StringToHash(c.parameter));
        const float v = p ? p->value : 0.0f;
        bool holds = false;
        switch (c.mode)
        {
        case ConditionMode::If:
            holds = v != 0.0f;
            break;
        case ConditionMode::IfNot:
            holds = v == 0.0f;
            break;
        case ConditionMode::Greater:
            holds = v > c.threshold;
            break;
        case ConditionMode::Less:
            holds = v < c.threshold;
            break;
        case ConditionMode::Equals:
            holds = v == c.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = v != c.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition)
{
    for (const AnimatorCondition& c : transition.conditions)
        if (Parameter* p = FindParameter(StringToHash(c.parameter)); p && p->type == AnimatorParameterType::Trigger)
            p->value = 0.0f;
}

// Takes the first transition, in the controller's order, whose source, exit time and conditions
// all fit. previousNormalized is the time before this step's advance, needed to see whether an
// exit time was passed.
void Animator::CheckTransitions(float previousNormalized)
{
    const float now = NormalizedTime(m_Current);
    const bool loop = m_Current.clip && m_Current.clip->loop;
    const std::string& current = m_Controller->states[static_cast<std::size_t>(m_Current.state)].name;
    for (const AnimatorTransition& t : m_Controller->transitions)
    {
        // An empty from means any state except the target itself; otherwise a condition that stays
        // true would restart the state over and over.
        if (t.from.empty() ? t.to == current : t.from != current)
            continue;
        // A transition without conditions leaves at the end of the state.
        const bool exitTimed = t.hasExitTime || t.conditions.empty();
        if (exitTimed)
        {
            // In a looping clip an exit time below 1 comes round once per loop and counts only in
            // the step that passes it. With exit time 0.75, going from 1.7 to 1.8 takes the floor
            // from 0 to 1, so it is reached; going on to 1.9 leaves it at 1. Otherwise it stays
            // reached once passed.
            const bool reached = loop && t.exitTime < 1.0f
                                     ? std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime)
                                     : now >= t.exitTime;
            if (!reached)
                continue;
        }
        if (!ConditionsHold(t))
            continue;
        // Cleared only for the transition taken, so triggers tested by a rejected one remain
        // pending.
        ConsumeTriggers(t);
        CrossFade(StringToHash(t.to), t.duration);
        return;
    }
}

// While a fade runs, transitions are not checked, so a trigger set meanwhile waits until the step
// after the fade ends.
void Animator::Step(float seconds)
{
    if (!m_Controller || m_Current.state < 0)
        return;
    const float scaled = seconds * m_Speed;
    const auto stateSpeed = [this](const Playing& p)
    { return m_Controller->states[static_cast<std::size_t>(p.state)].speed; };
    const float before = NormalizedTime(m_Current);
    Advance(m_Current, scaled * stateSpeed(m_Current));
    if (m_Next >= 0)
    {
        Advance(m_NextPlaying, scaled * stateSpeed(m_NextPlaying));
        // The fade follows the animator's speed but not the states' own: at speed 2 a 0.2 second
        // fade takes 0.1 seconds. The absolute value lets it finish when playing backwards too.
        m_FadeElapsed += std::abs(scaled);
        if (m_FadeElapsed >= m_FadeDuration)
        {
            // The target takes over with its time as it stands, so its clip runs on without a
            // restart.
            m_Current = m_NextPlaying;
            m_NextPlaying = {};
            m_Next = -1;
        }
    }
    else
        CheckTransitions(before);
    ApplyPose();
}

void Animator::ApplyPose()
{
    // One list for every animator, kept between frames so that posing allocates nothing once it has grown.
    static thread_local std::vector<PoseEntry> pose;
    pose.clear();
    const float weight =
        m_Next >= 0 && m_FadeDuration > 0.0f ? std::clamp(m_FadeElapsed / m_FadeDuration, 0.0f, 1.0f) : 0.0f;
    const auto sample = [&](const Playing& playing, float w)
    {
        if (!playing.clip || w <= 0.0f)
            return;
        const float length = playing.clip->Length();
        float time = playing.time;
        // std::fmod keeps the sign, so negative time needs a length added: with length 2, -0.5
        // becomes 1.5.
        if (playing.clip->loop)
            time = std::fmod(time, length) + (time < 0.0f ? length : 0.0f);
        for (const ClipTrack& track : playing.clip->tracks)
        {
            // Looked up anew for each pose, so tracks follow nodes that were added or renamed; a
            // path that finds no node is skipped.
            Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
            if (node)
                AddToPose(pose, {node, track.property, &track.colorName, track.Sample(time), w});
        }
    };
    // The current state goes in first, so that the next one's share becomes the blend factor in
    // AddToPose. Outside a fade its weight is 1.
    sample(m_Current, 1.0f - weight);
    if (m_Next >= 0)
        sample(m_NextPlaying, weight);
    for (const PoseEntry& e : pose)
        ApplyEntry(e);
}

} // namespace Engine
