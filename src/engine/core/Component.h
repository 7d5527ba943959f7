#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Engine
{

class Node;
class Transform;
class FieldVisitor;

/// Behaviour attached to a node. Hooks, in the order the frame loop calls them:
/// - Awake: synchronously on instantiate, add or first activation (every wake of a template before any Start);
/// - OnEnable / OnDisable: whenever the component's effective activity changes, also through reparenting;
/// - Start: deferred to the frame's start phase, once, before the first Update;
/// - Update, LateUpdate: every frame while active and enabled;
/// - OnDestroy: when destroyed (after OnDisable).
class Component : public Object
{
public:
    ~Component() override;

    Node& GetNode() const { return *m_Node; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Hosts a routine on this component. It runs while the node is active and dies when it is deactivated
    /// or the component destroyed. Returns a handle that tests false once it ended.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Lower values update first within the update and late-update phases (the hub uses a negative value).
    virtual int UpdateOrder() const { return 0; }

    /// Declares the wired fields once: loading from XML, checking and cloning all read this declaration.
    virtual void VisitFields(FieldVisitor& /*visitor*/) {}
    /// Called once a file or a copy has written the declared fields (before the component wakes, and only on a
    /// node), so that derived state can follow them. VisitFields itself only declares: it also runs on components
    /// on no node, when a file is checked.
    virtual void OnFieldsLoaded() {}
    /// Called on a copy made by Node::Instantiate after its fields were copied, for state that is no wired field
    /// (shared meshes and materials). Inner references are already remapped by then.
    virtual void CopyStateFrom(const Component& /*original*/) {}
    /// The registered type name, as written in scene and template files.
    virtual const char* TypeName() const { return "Component"; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class World;
    friend class Lifecycle;

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; ///< OnEnable was the last of OnEnable/OnDisable to run
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

} // namespace Engine

// Node.h defines the template members above once Node is complete.
#include "engine/core/Node.h"
