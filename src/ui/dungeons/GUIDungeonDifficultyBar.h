#pragma once

#include "ui/framework/PrefabObjectUI.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// A pooled difficulty caption (Normal, Hard, Hell) for a dungeon list; its owner writes and places it.
class GUIDungeonDifficultyBar final : public PrefabObjectUI
{
public:
    Engine::Handle<Engine::Text> m_DiffText;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDungeonDifficultyBar"; }
};

} // namespace RUI
