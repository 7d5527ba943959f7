#pragma once

#include "engine/core/Object.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "ui/framework/WindowTypes.h"

#include <memory>

class ComplexToggle_New;
class MyMonster;
namespace Engine
{
class RectTransform;
}
namespace Game::Main
{
class EventManager;
}
namespace RUI
{

class GUIInvisibleLocker;
class GUIPageWindow;

/// One step of a guided list: it points the player at one control and waits until it was used, or waits for a time
/// or an event. The step player activates it, updates it every frame until it is complete and deactivates it.
/// A step owns only its pointing hand; it removes every listener it added when it is dropped.
class GUIStep
{
public:
    GUIStep() = default;
    GUIStep(const GUIStep&) = delete;
    GUIStep& operator=(const GUIStep&) = delete;
    virtual ~GUIStep();

    virtual bool IsComplete() { return false; }
    virtual void Activate() {}
    /// Gives the hand back; steps that lock the screen also let it go.
    virtual void Deactivate() { RemoveTapHelper(); }
    /// Every frame while the step is current and not complete, with the hub's frame time.
    virtual void Update(float /*deltaTime*/) {}

    /// Puts the pointing hand into the locker's hole, where it follows the hole.
    void MakeTapHelper();
    void RemoveTapHelper();
    bool HasTapHelper() const { return m_TapHelper != nullptr; }

    /// The one input locker; null in a scene without one.
    static GUIInvisibleLocker* Locker();

private:
    std::shared_ptr<PrefabManagerUI::PrefabInfoUI> m_TapHelper;
};

/// Waits a number of seconds, with the whole screen locked or free.
class GUIStepWait final : public GUIStep
{
public:
    GUIStepWait(float time, bool locked) : m_Time(time), m_Locked(locked) {}
    bool IsComplete() override { return m_Time < 0.0f; }
    void Activate() override;
    void Update(float deltaTime) override { m_Time -= deltaTime; }

private:
    float m_Time;
    bool m_Locked;
};

/// Opens a page of the main window through its tab in the layout on screen; complete once the page is visible.
class GUIStepOpenPage final : public GUIStep
{
public:
    GUIStepOpenPage(GUIPageWindow* page, PageType pageType);
    bool IsComplete() override;
    void Activate() override;
    void Deactivate() override;
    void Update(float deltaTime) override;

private:
    ComplexToggle_New* CurrentToggle() const;

    Engine::Handle<GUIPageWindow> m_Page;
    PageType m_PageType;
    Engine::Handle<ComplexToggle_New> m_Toggle;
};

/// Switches a tab toggle to a wanted value; the locker stays on afterwards for the next step.
class GUIStepSwitchToggle final : public GUIStep
{
public:
    GUIStepSwitchToggle(ComplexToggle_New* btn, bool val);
    bool IsComplete() override;
    void Activate() override;
    void Deactivate() override;
    void Update(float deltaTime) override;

private:
    Engine::Handle<ComplexToggle_New> m_Toggle;
    bool m_Value;
};

/// Waits for any monster to join the team; it listens from the moment it is made, so an activation during an
/// earlier step of its list already completes it.
class GUIStepActivateMonster final : public GUIStep
{
public:
    explicit GUIStepActivateMonster(Game::Main::EventManager* eventManager);
    ~GUIStepActivateMonster() override;
    bool IsComplete() override { return m_Complete; }
    void MyMonsterWasActivated(MyMonster* monster);

private:
    void Unsubscribe();

    Game::Main::EventManager* m_EventManager;
    bool m_Complete = false;
};

/// Places the hole on a rectangle and keeps it there.
void FollowWithHole(Engine::RectTransform* rect);

} // namespace RUI
