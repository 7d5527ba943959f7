#pragma once

#include "foundation/assets/TransformBase.h"

/// Turns to face the viewer after every frame's updates: its forward axis points back at the camera, its up axis
/// along the camera's. Without a camera it stays as it is.
class Billboard : public TransformBase
{
public:
    const char* TypeName() const override { return "Billboard"; }

protected:
    void LateUpdate() override;
};

/// A canvas in the world reads from behind: it turns its forward axis along the camera's, so that its text is not
/// mirrored, with its up axis along the camera's.
class BillboardCanvas : public Billboard
{
public:
    const char* TypeName() const override { return "BillboardCanvas"; }

protected:
    void LateUpdate() override;
};

/// A billboard that also places itself `m_Distance` along the camera's forward axis from its parent's origin, so
/// that something drawn on it lies behind whatever stands at that origin.
class BillboardAtmosphere : public Billboard
{
public:
    float m_Distance = 1.0f;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "BillboardAtmosphere"; }

protected:
    void LateUpdate() override;
};

/// Kept apart for the templates that name it; it turns exactly as a plain billboard.
class BillboardParentUp : public Billboard
{
public:
    const char* TypeName() const override { return "BillboardParentUp"; }
};
