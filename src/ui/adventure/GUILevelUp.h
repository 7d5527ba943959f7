#pragma once

#include "ui/framework/PrefabObjectUI.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// The badge that the result screen shows when the player reaches a new level: "Congratulations", "New level" and
/// the level number. Pooled as LevelUp.
class GUILevelUp final : public PrefabObjectUI
{
public:
    void Show(int newLevel);
    void Localize() override;

    Engine::Text* LevelNumber() const { return m_LevelNumber.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUILevelUp"; }

private:
    Engine::Handle<Engine::Text> m_Congratulations;
    Engine::Handle<Engine::Text> m_NewLevel;
    Engine::Handle<Engine::Text> m_LevelNumber;
    int m_Level = 0;
};

} // namespace RUI
