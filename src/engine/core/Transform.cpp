/*
 * Turns local position, rotation and scale into world values and back, caching the world matrix
 * and world rotation. Each local setter stores its value and calls MarkDirty, which flags the
 * subtree; the next LocalToWorld settles the ancestors first, then this node. A clean transform
 * therefore has only clean ancestors, and MarkDirty relies on that when it stops at a dirty node.
 * World setters convert through the parent and then go through the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace Engine
{
namespace
{

float SafeInverse(float v)
{
    return v == 0.0f ? 0.0f : 1.0f / v;
}

glm::mat4 Compose(const glm::vec3& p, const glm::quat& r, const glm::vec3& s)
{
    glm::mat4 m = glm::mat4_cast(r);
    // Scaling the rotation's columns makes scale act first, then rotation, then translation:
    // unrotated, with scale 2 and position (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(p, 1.0f);
    return m;
}

const Transform* ParentOf(const Transform& t)
{
    const Node* parent = t.GetNode().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

} // namespace

void Transform::SetLocalPosition(const glm::vec3& p)
{
    m_LocalPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& r)
{
    m_LocalRotation = glm::normalize(r);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s)
{
    m_LocalScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r)
{
    m_LocalPosition = p;
    m_LocalRotation = glm::normalize(r);
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const
{
    return Engine::EulerAngles(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    SetLocalRotation(Euler(degrees));
}

glm::vec3 Transform::Position() const
{
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const
{
    // Called for its side effect: m_Rotation is current only once the matrix has been settled.
    LocalToWorld();
    return m_Rotation;
}

glm::vec3 Transform::LossyScale() const
{
    // The world matrix with the world rotation taken out; what shear remains is dropped.
    const glm::mat3 m = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {m[0][0], m[1][1], m[2][2]};
}

glm::vec3 Transform::EulerAngles() const
{
    return Engine::EulerAngles(Rotation());
}

void Transform::SetPosition(const glm::vec3& p)
{
    const Transform* parent = ParentOf(*this);
    // With an unrotated root parent at (10, 0, 0) scaled by 2, world (14, 0, 0) becomes local (2,
    // 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& r)
{
    const Transform* parent = ParentOf(*this);
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r)
{
    const Transform* parent = ParentOf(*this);
    if (parent)
        SetLocalPositionAndRotation(parent->InverseTransformPoint(p), glm::inverse(parent->Rotation()) * r);
    else
        SetLocalPositionAndRotation(p, r);
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(Euler(degrees));
}

glm::vec3 Transform::Forward() const
{
    return Rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::Up() const
{
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::Right() const
{
    return Rotation() * glm::vec3(1, 0, 0);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp)
{
    const glm::vec3 direction = target - Position();
    if (Normalized(direction) == glm::vec3(0.0f))
        return; // already there: no direction to turn to
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace)
{
    const glm::quat turn = Euler(eulerDegrees);
    // A world turn multiplies the world rotation from the left; a local one multiplies the local
    // rotation from the right and needs no parent.
    if (worldSpace)
        SetRotation(turn * Rotation());
    else
        SetLocalRotation(m_LocalRotation * turn);
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace)
{
    // A local delta is rotated but not scaled: on a node scaled by 3, (0, 0, 1) still asks for a
    // move of one world unit.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

const glm::mat4& Transform::LocalToWorld() const
{
    if (m_Dirty)
    {
        const glm::mat4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        const Transform* parent = ParentOf(*this);
        m_LocalToWorld = parent ? parent->LocalToWorld() * local : local;
        // The parent's m_Rotation can be read directly because the line above has just settled it.
        // Normalising keeps rounding errors from building up down a deep chain.
        m_Rotation = parent ? glm::normalize(parent->m_Rotation * m_LocalRotation) : m_LocalRotation;
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

glm::mat4 Transform::WorldToLocal() const
{
    // Built from the parts rather than by inverting the matrix, so that a zero scale gives zero, not NaN.
    const glm::vec3 inverseScale{SafeInverse(m_LocalScale.x), SafeInverse(m_LocalScale.y), SafeInverse(m_LocalScale.z)};
    glm::mat4 inverse = glm::mat4_cast(glm::inverse(m_LocalRotation));
    // Undoes Compose in reverse order: translation first, then rotation, then scale.
    inverse = glm::scale(glm::mat4(1.0f), inverseScale) * inverse * glm::translate(glm::mat4(1.0f), -m_LocalPosition);
    const Transform* parent = ParentOf(*this);
    // The parent's inverse applies first. Nothing is cached here, so each call walks up to the
    // root.
    return parent ? inverse * parent->WorldToLocal() : inverse;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const
{
    return Rotation() * d;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const
{
    return glm::inverse(Rotation()) * d;
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const
{
    return glm::mat3(LocalToWorld()) * v;
}

unsigned Transform::Version() const
{
    // Reading the version settles the matrix, so that the next change is sure to bump it again (a dirty
    // transform does not pass changes on: its subtree is already dirty).
    LocalToWorld();
    return m_Version;
}

// Starting clean, the first change to a root bumps the versions of the root, its child and its
// grandchild. A second change before anything is read bumps only the root's, since the descendants
// are already marked.
void Transform::MarkDirty()
{
    if (m_Dirty)
    {
        ++m_Version;
        return;
    }
    m_Dirty = true;
    ++m_Version;
    const int children = m_Node.ChildCount();
    for (int i = 0; i < children; ++i)
        m_Node.Child(i)->GetTransform().MarkDirty();
}

} // namespace Engine
