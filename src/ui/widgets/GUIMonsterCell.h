#pragma once

#include "engine/core/Component.h"

class MonsterOnTheField;
class MyMonster;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIProgressBar;

/// A monster's experience cell after a match or a power-up: the bar and the texts, and where the animation starts.
/// The window that shows it runs the animation and writes the texts and portrait.
class GUIMonsterCell : public Engine::Component
{
public:
    Engine::Handle<GUIProgressBar> m_ProgressBar;
    Engine::Handle<Engine::Text> m_ExpText;
    Engine::Handle<Engine::Text> m_LevelUpText;
    Engine::Handle<Engine::UiImage> m_MonsterImage;

    int m_StartingLevel = 0;
    /// Experience toward the next level; grows while the window animates.
    float m_StartingExp = 0.0f;
    int m_NextLevelExp = 0;
    int m_EarnedExp = 0;
    bool m_ShowText = false;
    bool m_AnimationCompleted = false;
    bool m_WasLevelUp = false;

    /// After a match: from the level and experience the monster had before the fight.
    void PrepareForAnimation(const MonsterOnTheField& monster, int earnedExp, bool showText);
    /// After a power-up: from the monster as it stands, with "experience/need" on the bar.
    void PrepareForAnimation(const MyMonster& monster);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonsterCell"; }

private:
    void Start(int grade, int level, int experience);
};

} // namespace RUI
