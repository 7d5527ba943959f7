/*
 * Shows a single species in a window by making a MyMonster for it and handing that to the
 * abilities, numbers and info views. The window keeps this monster until another entry replaces
 * it, the window hides or it is destroyed; each of these goes through ReturnMonster.
 */
#include "ui/collection/GUIOneHeroWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/framework/GUIMan.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIPowerUpNumbers.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIOneHeroWindow);

GUIOneHeroWindow::~GUIOneHeroWindow()
{
    ReturnMonster();
}

void GUIOneHeroWindow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_AbilitiesView", m_AbilitiesView);
    v.Ref("m_MonsterInfo", m_MonsterInfo);
    v.Ref("m_PowerUpNumbers", m_PowerUpNumbers);
}

void GUIOneHeroWindow::InInitWindow()
{
    if (m_AbilitiesView)
    {
        m_AbilitiesView->Init();
        m_AbilitiesView->SetBlockActive(true);
    }
}

void GUIOneHeroWindow::ReturnMonster()
{
    if (!myMonster)
        return;
    // The member is cleared before ReturnClass, so ShownMonster no longer gives out a returned
    // monster and a second call does nothing.
    MyMonster* monster = myMonster;
    myMonster = nullptr;
    monster->ReturnClass();
}

// The previous entry's monster goes back first, as its pointer is about to be overwritten. The new
// one is created with a null player.
void GUIOneHeroWindow::ShowOneHeroInfo(const Monster& monster)
{
    ReturnMonster();
    const int grade = monster.GetNaturalGrade();
    myMonster = MyMonster::CreateMonster(monster.GetName(), grade, MonstersManager::GetMaxLevelForGrade(grade),
                                         GeneralQuality::Common, 0, nullptr);
    // If no monster could be made, the window is not opened and ShownMonster stays null.
    if (!myMonster)
        return;
    if (m_AbilitiesView)
        m_AbilitiesView->ShowAbilities(*myMonster);
    if (m_PowerUpNumbers)
        m_PowerUpNumbers->SetInitialNumbers(*myMonster);
    if (m_MonsterInfo)
        m_MonsterInfo->SetInfo(*myMonster);
    // Opening comes last, once the views hold the new monster.
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::VisAndLocked, false, true);
}

void GUIOneHeroWindow::InHide()
{
    ReturnMonster();
}

void GUIOneHeroWindow::Localize()
{
    GUIWindow::Localize();
    if (m_PowerUpNumbers)
        m_PowerUpNumbers->Localize();
    if (m_AbilitiesView)
        m_AbilitiesView->Localize();
}

} // namespace RUI
