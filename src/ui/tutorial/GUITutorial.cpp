/*
 * Runs one list of steps at a time, completing at most one step per PlayTutorial call: a step is
 * activated, updated on each call until it reports complete, then deactivated before its successor
 * is activated. Index -1 marks a list whose first step is not yet activated. Steps and end actions
 * may replace the list in mid-call, so PlayTutorial holds its own reference and compares it with
 * m_GUISteps before going on. Outgoing lists stay in m_Retired until the next PlayTutorial call.
 */
#include "ui/tutorial/GUITutorial.h"

#include "ui/framework/GUIMan.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUIStep.h"

namespace RUI
{

GUITutorial::~GUITutorial()
{
    DropList();
}

void GUITutorial::InitializeTutorial(Callback callback, bool removeWindows)
{
    if (removeWindows)
        m_Parent->CloseAllWindowsButMain();
    // Must precede HoldLayoutMode(true) below: dropping a running list releases the hold, which
    // would otherwise leave the new list without it.
    DropList();
    m_GUISteps = std::make_shared<StepList>();
    m_CurrentTutorialStep = -1;
    m_TutEndedCallback = std::move(callback);
    m_Parent->HoldLayoutMode(true);
}

void GUITutorial::DropList()
{
    if (!m_GUISteps)
        return;
    // A list is often replaced from inside one of its own steps' handlers: it lives on until the next frame.
    std::shared_ptr<StepList> old = std::move(m_GUISteps);
    if (m_CurrentTutorialStep >= 0 && static_cast<std::size_t>(m_CurrentTutorialStep) < old->size())
    {
        (*old)[static_cast<std::size_t>(m_CurrentTutorialStep)]->Deactivate();
        if (GUIInvisibleLocker* locker = GUIStep::Locker())
            locker->TurnOff();
    }
    m_Retired.push_back(std::move(old));
    m_Parent->HoldLayoutMode(false);
}

void GUITutorial::Stop()
{
    DropList();
    if (GUIInvisibleLocker* locker = GUIStep::Locker())
    {
        // DropList touches the locker only when a step was current; this also covers a list not
        // yet begun, or none.
        locker->InitLocker();
        locker->TurnOff();
    }
}

void GUITutorial::AddStep(std::unique_ptr<GUIStep> step)
{
    if (m_GUISteps && step)
        m_GUISteps->push_back(std::move(step));
}

GUIStep* GUITutorial::Current() const
{
    if (!m_GUISteps || m_CurrentTutorialStep < 0 ||
        static_cast<std::size_t>(m_CurrentTutorialStep) >= m_GUISteps->size())
        return nullptr;
    return (*m_GUISteps)[static_cast<std::size_t>(m_CurrentTutorialStep)].get();
}

bool GUITutorial::PlayTutorial(float deltaTime)
{
    m_Retired.clear();
    if (!m_GUISteps)
        return false;
    // Held for the frame: a step or the end action may replace the list.
    const std::shared_ptr<StepList> list = m_GUISteps;
    if (list->empty())
    {
        Finish();
        return true;
    }
    if (m_CurrentTutorialStep < 0)
    {
        m_CurrentTutorialStep = 0;
        list->front()->Activate();
        if (m_GUISteps != list)
            return true;
    }
    GUIStep& step = *(*list)[static_cast<std::size_t>(m_CurrentTutorialStep)];
    if (!step.IsComplete())
    {
        step.Update(deltaTime);
        return true;
    }
    step.Deactivate();
    if (m_GUISteps != list)
        return true;
    // With three steps the index goes 0, 1, 2; at 3, the list's size, Finish runs.
    ++m_CurrentTutorialStep;
    if (static_cast<std::size_t>(m_CurrentTutorialStep) < list->size())
    {
        (*list)[static_cast<std::size_t>(m_CurrentTutorialStep)]->Activate();
        return true;
    }
    Finish();
    return true;
}

void GUITutorial::SkipList()
{
    if (!m_GUISteps)
        return;
    Callback done = std::move(m_TutEndedCallback);
    m_TutEndedCallback = nullptr;
    Stop();
    if (done)
        done();
}

void GUITutorial::Finish()
{
    m_Retired.push_back(std::move(m_GUISteps));
    m_GUISteps = nullptr;
    // Released before the end action, because a list started there takes the hold again.
    m_Parent->HoldLayoutMode(false);
    // Taken out first: the end action may start the next list.
    Callback done = std::move(m_TutEndedCallback);
    m_TutEndedCallback = nullptr;
    if (done)
        done();
}

} // namespace RUI
