#pragma once

#include "ui/framework/PrefabObjectUI.h"

class OneResource;

namespace Engine
{
class Text;
}

namespace RUI
{

/// The small pooled hint over a price: the resource's name and, for element stones, where they drop.
class GUIPriceHint : public PrefabObjectUI
{
public:
    Engine::Handle<Engine::Text> m_PriceName;
    Engine::Handle<Engine::Text> m_PriceLocation;

    void SetPrice(const OneResource& price);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPriceHint"; }
};

} // namespace RUI
