/*
 * Writes the translation of a serialised key into the Text component on its own node, and leaves
 * that text as it is when the key is empty.
 */
#include "social/overlay/OverlayLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(OverlayLabel);

void OverlayLabel::VisitFields(Engine::FieldVisitor& v)
{
    v.Value("m_Key", m_Key);
}

void OverlayLabel::Localize()
{
    if (Engine::Text* text = GetNode().GetComponent<Engine::Text>(); text && !m_Key.empty())
        text->SetText(Game::LocalizeHelper::LocalizeString(m_Key));
}

} // namespace VeskNet
