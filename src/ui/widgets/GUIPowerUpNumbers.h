#pragma once

#include "engine/core/Component.h"

#include <vector>

class MyMonster;

namespace Engine
{
class Text;
}

namespace RUI
{

/// The before-and-after table of a monster's characteristics, level and maximum level, shown by the summon result,
/// the catalogue entry and the drop message. Rows follow the characteristics' order; any text may be left out.
class GUIPowerUpNumbers : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Text>> m_Labels;
    std::vector<Engine::Handle<Engine::Text>> m_InitialNumbers;
    std::vector<Engine::Handle<Engine::Text>> m_UpgradeNumbers;
    Engine::Handle<Engine::Text> m_LevelText;
    Engine::Handle<Engine::Text> m_InitialLevel;
    Engine::Handle<Engine::Text> m_UpgradeLevel;
    Engine::Handle<Engine::Text> m_MaxLevelText;
    Engine::Handle<Engine::Text> m_InitialMaxLevel;
    Engine::Handle<Engine::Text> m_UpgradeMaxLevel;
    /// The "after" column; its user shows and hides it.
    Engine::Handle<Engine::Node> m_BonusBar;

    void SetInitialNumbers(const MyMonster& monster);
    /// The same numbers in the "after" column, each after "▶ ".
    void SetUpgradeNumbers(const MyMonster& monster);
    void Localize();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPowerUpNumbers"; }

private:
    static void Write(const MyMonster& monster, const std::vector<Engine::Handle<Engine::Text>>& numbers,
                      Engine::Text* level, Engine::Text* maxLevel, const char* prefix);
};

} // namespace RUI
