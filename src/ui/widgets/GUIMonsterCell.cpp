/*
 * Loads an experience cell with the values from which a level animation starts. Both
 * PrepareForAnimation overloads go through Start, which must run before the bar is set because it
 * looks up m_NextLevelExp. The battle overload uses the state from before the fight, the other one
 * the monster's current state.
 */
#include "ui/widgets/GUIMonsterCell.h"

#include "battle/field/MonsterOnTheField.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/framework/GUIProgressBar.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMonsterCell);

void GUIMonsterCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_ProgressBar", m_ProgressBar);
    v.Ref("m_ExpText", m_ExpText);
    v.Ref("m_LevelUpText", m_LevelUpText);
    v.Ref("m_MonsterImage", m_MonsterImage);
}

void GUIMonsterCell::Start(int grade, int level, int experience)
{
    m_StartingLevel = level;
    m_StartingExp = static_cast<float>(experience);
    m_NextLevelExp = MonstersManager::GetExpForTheNextLevel(grade, level);
    // Both flags are cleared so that a cell used before starts over.
    m_AnimationCompleted = false;
    m_WasLevelUp = false;
}

void GUIMonsterCell::PrepareForAnimation(const MonsterOnTheField& monster, int earnedExp, bool showText)
{
    const MyMonster* owned = monster.GetMyMonster();
    // A fighter without an owned monster behind it is looked up as grade 1.
    Start(owned ? owned->GetGrade() : 1, monster.GetPreBattleLevel(), monster.GetPreBattleExperience());
    m_ShowText = showText;
    // The earned amount is only stored; the bar starts at the share from before the battle, so 150
    // of 600 gives 0.25.
    m_EarnedExp = earnedExp;
    // A level without a need (the grade's last) shows a full bar rather than dividing by nothing.
    if (m_ProgressBar)
        m_ProgressBar->SetProgress(m_NextLevelExp > 0 ? m_StartingExp / static_cast<float>(m_NextLevelExp) : 1.0f,
                                   false, false);
}

void GUIMonsterCell::PrepareForAnimation(const MyMonster& monster)
{
    Start(monster.GetGrade(), monster.GetLevel(), monster.GetExperience());
    if (m_ProgressBar)
        m_ProgressBar->SetFullExperience(monster.GetExperience(), m_NextLevelExp);
}

} // namespace RUI
