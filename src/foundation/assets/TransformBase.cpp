/*
 * Looks up the node's RectTransform once on waking and keeps it.
 */
#include "foundation/assets/TransformBase.h"

#include "engine/ui/RectTransform.h"

void RectTransformBase::Awake()
{
    m_RectTransform = GetComponent<Engine::RectTransform>();
}
