#pragma once

#include "social/overlay/WinBase.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{
class RectTransform;
}

namespace VeskNet
{

class ChatWindow;

/// The overlay's window system: one window active at a time over a short history, the loader shown over it, and
/// the overlay's own show and hide (its canvas), which the game reaches through VeskNetExternalEvents::SetVisible.
class WindowsManager final : public WinBase
{
public:
    static constexpr std::size_t MaxWindowsCount = 5;

    void Init(WinType type) override;
    bool IsVisible() const override { return m_Visible; }
    /// Shows or hides the whole overlay; showing refreshes the active window as if it had just opened.
    bool SetVisible(bool visible) override;

    void OpenWindow(WinType winType);
    void OpenPreviousWindow();
    WinBase* GetWinByType(WinType winType) const;
    WinBase* GetActiveWindow() const { return m_ActiveWindow.Get(); }
    const std::vector<WinType>& PreviousWindows() const { return m_PreviousWindows; }
    ChatWindow* GetGlobalChatWindow() const;
    /// Shows or hides the loader over the active window.
    void SetLoaderVisible(bool visible);

    static bool IsManagerVisible();
    static WindowsManager* GetManager();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WindowsManager"; }

protected:
    void OnDestroy() override;
    /// Fits the canvas to the layout (a wide screen is 1500 units wide, a tall one 500) and the overlay's column
    /// to the chat area that the showing screen leaves, or centres it when there is none.
    void Update() override;

private:
    void InviteClicked();
    void FitColumn();

    /// The column's rectangle as laid out: anchors, pivot, size and position.
    struct ColumnRect
    {
        glm::vec2 m_AnchorMin{0.5f, 0.0f};
        glm::vec2 m_AnchorMax{0.5f, 1.0f};
        glm::vec2 m_Pivot{0.5f, 0.5f};
        glm::vec2 m_SizeDelta{500.0f, 0.0f};
        glm::vec2 m_Position{0.0f, 0.0f};
        bool operator==(const ColumnRect&) const = default;
    };
    void SetColumn(const ColumnRect& rect);

    bool m_VisibleAtStart = true;
    Engine::Handle<Engine::Button> m_InviteBtn;
    Engine::Handle<Engine::RectTransform> m_Column;
    ColumnRect m_LaidOutColumn;
    std::vector<Engine::Handle<WinBase>> m_AllWindows;
    Engine::Handle<WinBase> m_ActiveWindow;
    std::vector<WinType> m_PreviousWindows;
};

} // namespace VeskNet
