#include "ui/tutorial/GUIStepMonsterButton.h"

#include "engine/ui/RectTransform.h"
#include "player/monsters/MyMonster.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/collection/GUIScrollInfo.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <algorithm>

namespace RUI
{

GUIStepMonsterButton::~GUIStepMonsterButton()
{
    PrepareButton(nullptr);
}

void GUIStepMonsterButton::Activate()
{
    MakeTapHelper();
    GUIButtonBase* found = FindButton();
    PrepareButton(found);
    if (!found)
        if (GUIInvisibleLocker* locker = Locker())
            locker->InitLocker();
}

void GUIStepMonsterButton::Deactivate()
{
    PrepareButton(nullptr);
    GUIStep::Deactivate();
}

void GUIStepMonsterButton::PrepareButton(GUIButtonBase* btn)
{
    if (GUIButtonBase* old = m_Button.Get())
    {
        old->m_OnBtnClickClbck.Remove(this, &GUIStepMonsterButton::OnButtonClicked);
        old->m_DestroyCallback.Remove(this);
    }
    m_Button = btn;
    if (!btn)
        return;
    btn->m_OnBtnClickClbck.Add(this, &GUIStepMonsterButton::OnButtonClicked);
    // A tile given back to its pool loses its press listeners, and the pool hands the same tile out again first:
    // the step lets go of it here, so that finding it again listens and points anew.
    btn->m_DestroyCallback.Add(this, [this](PrefabInfoInitializer*) { TileWasReturned(); });
    if (GUIInvisibleLocker* locker = Locker())
        locker->InitLocker(btn);
}

void GUIStepMonsterButton::Update(float /*deltaTime*/)
{
    GUIButtonBase* found = FindButton();
    if (found != m_Button.Get())
    {
        PrepareButton(found);
        // Until the entry comes into view the screen stays locked with nothing to press.
        if (!found)
            if (GUIInvisibleLocker* locker = Locker())
                locker->InitLocker();
    }
    if (GUIButtonBase* button = m_Button.Get())
        FollowWithHole(button->m_RectTransform());
}

void GUIStepMonsterButton::TileWasReturned()
{
    // A refused return keeps the listeners: none may outlive the step.
    if (GUIButtonBase* old = m_Button.Get())
        old->m_OnBtnClickClbck.Remove(this, &GUIStepMonsterButton::OnButtonClicked);
    m_Button = nullptr;
    if (m_Complete)
        return;
    // Nothing passes until the entry's tile is found again.
    if (GUIInvisibleLocker* locker = Locker(); locker && locker->IsLocked())
        locker->InitLocker();
}

void GUIStepMonsterButton::OnButtonClicked(GUIButtonBase* /*btn*/)
{
    PrepareButton(nullptr);
    m_Complete = true;
}

GUIButtonBase* GUIStepSummon::FindButton()
{
    GUIPageMonsters* page = m_PageMonsters.Get();
    if (!page)
        return nullptr;
    if (GUIScrollInfo* tile = page->GetSummonScrollButton(m_ScrollType))
        return tile;
    page->ScrollSummonIntoView(m_ScrollType);
    return page->GetSummonScrollButton(m_ScrollType);
}

const MyMonster* GUIStepSelectMonster::WantedMonster() const
{
    const GUIPageMonsters* page = m_PageMonsters.Get();
    if (!page)
        return nullptr;
    const auto listed = page->ListedMonsters();
    if (m_MyMonster)
        return std::ranges::find(listed, m_MyMonster) != listed.end() ? m_MyMonster : nullptr;
    const auto found =
        std::ranges::find_if(listed, [this](const MyMonster* monster) { return monster->GetName() == m_MonsterName; });
    return found != listed.end() ? *found : nullptr;
}

GUIButtonBase* GUIStepSelectMonster::FindButton()
{
    GUIPageMonsters* page = m_PageMonsters.Get();
    if (!page)
        return nullptr;
    const MyMonster* wanted = WantedMonster();
    if (!wanted)
        return page->GetAnyMonsterButton();
    if (GUIMonsterButton* tile = page->GetMonsterButton(wanted))
        return tile;
    page->ScrollMonsterIntoView(*wanted);
    return page->GetMonsterButton(wanted);
}

} // namespace RUI
