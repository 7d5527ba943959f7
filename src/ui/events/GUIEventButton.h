#pragma once

#include "foundation/time/VeskTime.h"
#include "ui/framework/PrefabObjectUI.h"

#include <string>

namespace Engine
{
class Text;
}
namespace Game::Events
{
class GameEventInfo;
}

namespace RUI
{

class GUIButtonBase;
class TextButton;
class WinAllEvents;

/// One event of the events list: its name, the time left or until it starts (or the calendar's days), whether it
/// runs or is coming, and a tap that opens the calendar, the scores event or the event's description.
class GUIEventButton : public PrefabObjectUI
{
public:
    enum class EventState : int
    {
        InProgress = 0,
        Complete = 1,
        EndingSoon = 2,
        Preparing = 3,
    };
    /// What a tap does; Init replaces it, so a reused button never keeps its last event's action.
    enum class Action
    {
        None,
        DailyQuest,
        OneEvent,
        TextDescription,
    };
    static constexpr const char* DailyBonus = "daily_bonus";
    /// The calendar counts its days out of this many.
    static constexpr int CALENDAR_DAYS = 24;

    Engine::Handle<Engine::Text> m_EventName;
    Engine::Handle<Engine::Text> m_TimeLeftHeader;
    Engine::Handle<Engine::Text> m_TimeLeftText;
    Engine::Handle<TextButton> m_Button;

    void Init(const Game::Events::GameEventInfo& ev, WinAllEvents* parent);
    void UpdateTimerText();
    void OnClicked(GUIButtonBase* button);
    void ClearForBuffer() override;

    Action GetAction() const { return m_Action; }
    const Game::Events::GameEventInfo* GetEventInfo() const { return m_EventInfo; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIEventButton"; }

protected:
    void Awake() override;

private:
    void DailyQuest();
    void ShowOneEventWindow();
    void ShowEventTextDesc();

    VeskTime::DateTime m_Timer{};
    bool m_DefaultText = false;
    WinAllEvents* m_Parent = nullptr;
    std::string m_EventTextDescription;
    const Game::Events::GameEventInfo* m_EventInfo = nullptr;
    Action m_Action = Action::None;
};

} // namespace RUI
