#pragma once

#include "foundation/assets/AssetPathInfo.h"
#include "foundation/assets/TransformBase.h"

/// The projectile: on arrival it shows its hit effect where it stands, with its facing.
class BallOnHitEffect : public TransformBase
{
public:
    AssetPathInfo m_Info;

    /// The scale is not used.
    void PlayOnHit(float scale = 1.0f);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "BallOnHitEffect"; }
};
