/*
 * Fills a buff's icon: PrepareBuff sets the picture once and UpdateBuff rewrites the number of
 * turns whenever it changes.
 */
#include "ui/adventure/OneBuff.h"

#include "battle/buffs/BuffBase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace RUI
{

ORV_REGISTER_COMPONENT(OneBuff);

void OneBuff::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_IconImage", m_IconImage);
    v.Ref("m_Duration", m_Duration);
}

void OneBuff::PrepareBuff(const BuffBase& buff)
{
    if (m_IconImage)
        m_IconImage->SetSprite(buff.GetIconImage());
    // Writes the number together with the picture, so a reused icon does not keep the count of an
    // earlier buff.
    UpdateBuff(buff);
}

void OneBuff::UpdateBuff(const BuffBase& buff)
{
    if (m_Duration)
        m_Duration->SetText(std::to_string(buff.GetStepsCount()));
}

} // namespace RUI
