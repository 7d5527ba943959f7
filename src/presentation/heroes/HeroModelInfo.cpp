/*
 * Hands a model's described fields to the field visitor and finds its anchors by name.
 */
#include "presentation/heroes/HeroModelInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

ORV_REGISTER_COMPONENT(HeroModelInfo);

void HeroModelInfo::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_Forehead", m_Forehead);
    visitor.Value("m_ShadowScale", m_ShadowScale);
    visitor.Refs("m_ChildTransforms", m_ChildTransforms);
}

Engine::Node* HeroModelInfo::GetChildByName(std::string_view name) const
{
    // Empty handles are skipped, and with duplicate names the earlier entry in the list wins.
    for (const auto& child : m_ChildTransforms)
        if (child && child->Name() == name)
            return child.Get();
    return nullptr;
}
