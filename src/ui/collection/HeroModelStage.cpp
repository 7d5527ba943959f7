/*
 * Builds a separate node tree with a camera that renders into a texture, and shows that texture
 * through the RawImage on this node. Awake creates everything switched off; SetFilming records the
 * wish to film. LateUpdate then combines that wish with IsDrawn each frame, so the camera stops
 * and resumes without another call from the owner.
 */
#include "ui/collection/HeroModelStage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace RUI
{

ORV_REGISTER_COMPONENT(HeroModelStage);

namespace
{
/// Far below the world and away from the summon stage, so that no other camera frames it by chance.
constexpr glm::vec3 STAGE_PLACE(40.0f, -500.0f, 0.0f);
// A monster stands about one and a half units tall: the camera looks at its chest from a little above.
constexpr glm::vec3 CAMERA_PLACE(0.0f, 1.4f, 4.6f);
// In the stage's local space, like the camera's place: the view drops 0.6 over a distance of 4.6,
// about 7 degrees downwards.
constexpr glm::vec3 LOOK_AT(0.0f, 0.8f, 0.0f);
constexpr float FIELD_OF_VIEW = 36.0f;
} // namespace

void HeroModelStage::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Value("m_TextureSize", m_TextureSize);
}

void HeroModelStage::Awake()
{
    Engine::Node* stage = Engine::Node::Create("HeroStage");
    stage->GetTransform().SetPosition(STAGE_PLACE);
    Engine::Node* mover = Engine::Node::Create("Mover", stage);
    // The anchor hangs under the mover, so turning the mover turns the model while the camera, a
    // child of the stage, stays still.
    Engine::Node* anchor = Engine::Node::Create("Anchor", mover);
    anchor->SetLayer(MODEL_LAYER);
    Engine::Node* eye = Engine::Node::Create("Camera", stage);
    eye->GetTransform().SetLocalPosition(CAMERA_PLACE);
    eye->GetTransform().SetLocalRotation(Engine::LookRotation(LOOK_AT - CAMERA_PLACE));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClear::Color);
    // Clear to nothing: the panel and the portrait's badge show round the model.
    camera->SetBackgroundColor(glm::vec4(0.0f));
    // The mask is a bit set, so layer 9 gives 512; a model left on another layer would not appear.
    camera->SetCullingMask(1u << MODEL_LAYER);
    camera->SetFieldOfView(FIELD_OF_VIEW);
    camera->SetDepth(-5.0f);
    // Sizes below 16, including zero and negative ones, are raised to 16.
    const int size = std::max(16, m_TextureSize);
    m_Target = Engine::RenderTexture::Create(size, size);
    camera->SetTargetTexture(m_Target);
    camera->SetEnabled(false);
    m_Stage = stage;
    m_Mover = mover;
    m_Anchor = anchor;
    m_Camera = camera;
    if (auto* picture = GetComponent<Engine::RawImage>())
    {
        picture->SetTexture(m_Target->ColorTexture());
        picture->SetEnabled(false);
    }
}

bool HeroModelStage::IsDrawn() const
{
    const auto* picture = GetComponent<Engine::RawImage>();
    if (!picture || !picture->IsActiveAndEnabled())
        return false;
    // The walk starts at this node and goes up to the root; one disabled canvas on the way is
    // enough to stop filming.
    for (const Engine::Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* canvas = node->GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled())
            return false;
    return true;
}

void HeroModelStage::LateUpdate()
{
    if (m_Camera)
        m_Camera->SetEnabled(m_Filming && IsDrawn());
}

void HeroModelStage::OnDisable()
{
    // m_Filming stays as it was, so LateUpdate can start the camera again once the component is
    // enabled.
    if (m_Camera)
        m_Camera->SetEnabled(false);
}

void HeroModelStage::OnDestroy()
{
    // The stage was created without a parent, so it does not go away with this node and must be
    // destroyed here.
    if (m_Stage)
        Engine::Node::Destroy(m_Stage.Get());
}

Engine::Transform* HeroModelStage::Mover() const
{
    return m_Mover ? &m_Mover->GetTransform() : nullptr;
}

void HeroModelStage::SetFilming(bool on)
{
    m_Filming = on;
    if (m_Camera)
        m_Camera->SetEnabled(on && IsDrawn());
    if (auto* picture = GetComponent<Engine::RawImage>())
        picture->SetEnabled(on);
}

} // namespace RUI
