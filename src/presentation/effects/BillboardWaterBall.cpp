/*
 * Drives a bubble's scale and alpha through two phases: alive, with a short pop-in and a steady
 * wobble, and then fading. OnEnable restarts the cycle, and Update switches to the fade once
 * DestroyTime has passed. m_Time serves both phases, counting up in the first and down in the
 * second. The phases run on frame time, the wobble on real time.
 */
#include "presentation/effects/BillboardWaterBall.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

ORV_REGISTER_COMPONENT(BillboardWaterBall);

namespace
{
constexpr const char* TINT = "_TintColor";
}

void BillboardWaterBall::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_MidAlpha", m_MidAlpha);
    visitor.Value("m_Amplitude", m_Amplitude);
    visitor.Value("m_AmplitudeSize", m_AmplitudeSize);
    visitor.Value("AnimationTime", AnimationTime);
    visitor.Value("AppearTime", AppearTime);
    visitor.Value("DestroyTime", DestroyTime);
    visitor.Value("DestroyScale", DestroyScale);
    visitor.Value("DestroyingTime", DestroyingTime);
}

void BillboardWaterBall::WriteAlpha(float alpha)
{
    m_Color.a = alpha;
    if (m_Material)
        m_Material->SetColor(TINT, m_Color);
}

void BillboardWaterBall::Awake()
{
    Billboard::Awake();
    // The prefab's scale must be read before OnEnable sets the scale to zero, since Update builds
    // every size from it.
    m_InitialScale = GetTransform().LocalScale();
    if (auto* renderer = GetComponent<Engine::MeshRenderer>(); renderer && renderer->GetMaterial())
    {
        m_Material = renderer->GetMaterials().front();
        m_Color = m_Material->GetColor(TINT);
    }
    const auto real = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    WriteAlpha(m_MidAlpha + std::sin(real / AnimationTime * 4.0f * glm::pi<float>()) * m_Amplitude);
}

void BillboardWaterBall::OnEnable()
{
    // Starts at zero so that the bubble does not show at its old size before the first Update.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    m_Destroying = false;
    m_Time = 0.0f;
    m_InitialAlpha = 0.0f;
}

void BillboardWaterBall::Update()
{
    Engine::Transform& transform = GetTransform();
    const float dt = Engine::Time::DeltaTime();
    if (m_Destroying)
    {
        m_Time = std::max(0.0f, m_Time - dt);
        // With DestroyingTime 0.15 and 0.075 s left, the alpha is half of its starting value and
        // the scale 1 + 0.3 * 0.5 = 1.15 times. At zero the bubble stays invisible until the next
        // enable.
        WriteAlpha(m_Time * m_InitialAlpha / DestroyingTime);
        transform.SetLocalScale(m_DestroyScale * (1.0f + DestroyScale * (DestroyingTime - m_Time) / DestroyingTime));
        return;
    }
    m_Time += dt;
    const float k = m_Time <= AppearTime ? m_Time / AppearTime : 1.0f;
    const auto real = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    const float w = std::sin(real / AnimationTime * 2.0f * glm::pi<float>()) * m_AmplitudeSize;
    // Width and height swing against each other: at w = 0.1 the bubble is 1.1 wide and 0.9 high.
    // The z scale comes from k alone, not from the prefab.
    transform.SetLocalScale(glm::vec3(m_InitialScale.x * (1.0f + w), m_InitialScale.y * (1.0f - w), 1.0f) * k);
    // The alpha pulses twice as fast as the size, every 0.35 s against 0.7 s with the defaults.
    WriteAlpha(m_MidAlpha + std::sin(real / AnimationTime * 4.0f * glm::pi<float>()) * m_Amplitude);
    if (m_Time > DestroyTime)
    {
        m_Destroying = true;
        // The fade starts from the alpha and scale just written, so there is no jump between the
        // phases.
        m_InitialAlpha = m_Color.a;
        m_DestroyScale = transform.LocalScale();
        m_Time = DestroyingTime;
    }
}
