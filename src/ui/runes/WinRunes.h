#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <memory>
#include <vector>

namespace RUI
{

class GUIRuneInfo;
class IRuneHeroBar;
class TextButton;

/// The rune window: the upper panel shows a stored rune of the runes view or a rune just dropped after a fight,
/// the lower one a rune the selected monster wears. It lets taps through to the runes view beneath, and closes
/// when its last panel closes.
class WinRunes final : public GUIWindow, public IRuneWindow
{
public:
    static constexpr float STORED_HEIGHT = 200.0f;
    static constexpr float DROP_HEIGHT = 260.0f;
    static constexpr float PANEL_GAP = 10.0f;

    void SetHeroBar(IRuneHeroBar* heroBar) { m_HeroBar = heroBar; }
    IRuneHeroBar* HeroBar() const { return m_HeroBar; }

    void ShowRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback) override;
    void ShowEngravedRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback) override;
    void ShowRuneDrop(std::shared_ptr<Game::Main::Rune> rune, bool showSell) override;

    TextButton* GetEngraveButton() const;
    TextButton* GetPowerUpButtonOnEngradedRunes() const;
    /// Panel 0 (stored and dropped runes) or 1 (worn runes).
    GUIRuneInfo* Panel(int index) const;
    void RuneInfoWasClosed(GUIRuneInfo* info);
    void TryToOpenWindow(bool interactable);

    void InInitWindow() override;
    void Localize() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinRunes"; }

private:
    bool AnyPanelActive() const;
    /// The worn-rune panel closes once the selected monster no longer wears its rune (replaced, taken off, or
    /// another monster chosen), so that nothing acts on the wrong rune or monster.
    void CloseStaleEngravedPanel();

    std::vector<Engine::Handle<GUIRuneInfo>> m_RuneInfo;
    IRuneHeroBar* m_HeroBar = nullptr;
};

} // namespace RUI
