#pragma once

#include "engine/core/Routine.h"
#include "player/balance/Price.h"
#include "ui/framework/GUIButtonBase.h"

#include <memory>
#include <optional>
#include <vector>

class Item;
class PrefabInfo;

namespace Engine
{
class Node;
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// One day cell of the daily bonus calendar, a button with an index: the day's name, the reward's icon and
/// amount, a yellow face and a mark once claimed (green for the newest day). The story map uses it as a quest
/// node with its own done and ready marks and the link to its parent.
class GUIDayElement final : public GUIButtonBase
{
public:
    static constexpr float MARK_DELAY = 0.5f;
    static constexpr float FLIGHT_DELAY = 1.0f;

    /// A resource reward: exactly one entry.
    void SetPrice(const Price& price);
    /// An item reward: exactly one item.
    void SetPrice(const std::vector<std::shared_ptr<Item>>& items);
    void SetCompleted(bool completed, bool green);
    /// The newest claimed day; animated, it turns green after a moment and then flies its resource.
    void SetGreenMark(bool animated, Engine::Component* parent);

    bool IsCompleted() const { return m_Completed; }
    bool IsGreen() const { return m_Green; }
    bool HasMark() const { return m_SelectedMark != nullptr; }

    Engine::Text* DayName() const { return m_DayName.Get(); }
    Engine::UiImage* Icon() const { return m_Icon.Get(); }
    Engine::Node* CheckMark() const;
    Engine::Node* ReadyMark() const { return m_ReadyMark.Get(); }
    Engine::UiImage* AvailableImage() const { return m_AvailableImage.Get(); }

    void ClearForBuffer() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDayElement"; }

private:
    void ReturnMark();
    void TakeMark(bool green);
    static Engine::Routine playAnimationWithDelay(Engine::Handle<GUIDayElement> cell);

    Engine::Handle<Engine::UiImage> m_Background;
    Engine::Handle<Engine::UiImage> m_Icon;
    Engine::Handle<Engine::Text> m_DayName;
    Engine::Handle<Engine::Text> m_AmountName;
    Engine::Handle<Engine::RectTransform> m_CheckMark;
    Engine::Handle<Engine::Node> m_ReadyMark;
    Engine::Handle<Engine::UiImage> m_AvailableImage;
    bool m_Completed = false;
    bool m_Green = false;
    std::shared_ptr<PrefabInfo> m_SelectedMark;
    std::optional<OneResource> m_Resource;
};

} // namespace RUI
