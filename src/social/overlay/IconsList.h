#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
struct Sprite;
}

namespace VeskNet
{

/// The avatar pictures in id order, named as sprites ("monsters/Goblin").
class IconsList final : public Engine::Component
{
public:
    int Count() const { return static_cast<int>(m_AllIcons.size()); }
    std::shared_ptr<Engine::Sprite> Get(int index) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "IconsList"; }

private:
    std::vector<std::string> m_AllIcons;
};

} // namespace VeskNet
