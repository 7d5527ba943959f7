/*
 * Places the hand on its parent rectangle, hanging below or turned over by whether it would cross
 * the screen's bottom edge.
 */
#include "ui/tutorial/TapHand.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(TapHand);

void TapHand::Place()
{
    auto* hand = GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* target = hand ? hand->ParentRect() : nullptr;
    if (!target)
        return;
    // World units are screen pixels, y up from the bottom edge.
    glm::vec3 corners[4];
    target->GetWorldCorners(corners);
    const float targetHeight = corners[2].y - corners[0].y;
    // A target without height would divide by zero, so the scale falls back to 1.
    const float unitsPerPixel = target->Size().y > 0.0f ? targetHeight / target->Size().y : 1.0f;
    // How far the hand extends below its fingertip: 150 high, pivot 0.8 and scale 2 give 240 world
    // units.
    const float reach = hand->Size().y * hand->Pivot().y * unitsPerPixel;
    m_Overturned = corners[0].y + targetHeight * TIP_BELOW - reach < 0.0f;
    const float tip = m_Overturned ? TIP_ABOVE : TIP_BELOW;
    hand->SetAnchors({0.5f, tip}, {0.5f, tip});
    hand->SetAnchoredPosition({0.0f, 0.0f});
    hand->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, m_Overturned ? 180.0f : 0.0f});
}

} // namespace RUI
