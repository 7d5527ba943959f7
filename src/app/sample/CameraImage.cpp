/*
 * Gives a camera an off-screen render target and hands that target's colour texture to a UI image,
 * once, in Start; both references and the size come in through VisitFields.
 */
#include "app/sample/CameraImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace App
{

ORV_REGISTER_COMPONENT(CameraImage);

void CameraImage::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_Camera", m_Camera);
    visitor.Ref("m_Image", m_Image);
    visitor.Value("m_Size", m_Size);
}

void CameraImage::Start()
{
    Engine::Camera* camera = m_Camera.Get();
    Engine::RawImage* image = m_Image.Get();
    if (!camera || !image)
        return;
    // The float size is cut to whole pixels: 256.9 gives 256.
    auto target = Engine::RenderTexture::Create(static_cast<int>(m_Size.x), static_cast<int>(m_Size.y));
    camera->SetTargetTexture(target);
    image->SetTexture(target->ColorTexture());
}

} // namespace App
