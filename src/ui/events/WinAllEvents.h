#pragma once

#include "ui/framework/GUIWindow.h"

#include <memory>
#include <vector>

class PrefabInfo;
namespace Engine
{
class Text;
}

namespace RUI
{

class GUIEventButton;
class GUIWeekDay;

/// The events list: today's date and a live clock, the week strip with the element whose dungeon opens on each
/// day, and every event that runs now or is still to come, each with its countdown.
class WinAllEvents : public GUIWindow
{
public:
    static constexpr float FIRST_REFRESH = 1.0f;
    static constexpr float REFRESH_INTERVAL = 0.25f;

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_Date;
    Engine::Handle<Engine::Text> m_Time;
    Engine::Handle<Engine::Text> m_Schedule;
    /// Seven cells from Sunday; the layout places the first, the rest are copied from it.
    std::vector<Engine::Handle<GUIWeekDay>> m_WeekDays;
    /// The rectangle the event buttons hang in.
    Engine::Handle<Engine::RectTransform> m_Scroll;

    void UpdateTimers();
    std::vector<GUIEventButton*> EventButtons() const;
    /// The weekday cell that holds the today marker, or -1.
    int TodayCell() const { return m_TodayCell; }

    void InInitWindow() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinAllEvents"; }

private:
    void FillWeek();
    void FitButtons(std::size_t count);

    float m_TimeLeftToUpdate = FIRST_REFRESH;
    std::shared_ptr<PrefabInfo> m_CurrentDay;
    int m_TodayCell = -1;
    std::vector<std::shared_ptr<PrefabInfo>> m_List;
};

} // namespace RUI
