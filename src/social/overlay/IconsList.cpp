/*
 * Turns a picture id into a sprite by looking up its stored name in the sprite registry; a
 * negative id or one past the end gives null.
 */
#include "social/overlay/IconsList.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/SpriteAtlas.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(IconsList);

void IconsList::VisitFields(Engine::FieldVisitor& v)
{
    v.Value("m_AllIcons", m_AllIcons);
}

std::shared_ptr<Engine::Sprite> IconsList::Get(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return Engine::SpriteRegistry::Find(m_AllIcons[static_cast<std::size_t>(index)]);
}

} // namespace VeskNet
