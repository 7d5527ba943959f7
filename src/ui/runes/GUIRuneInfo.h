#pragma once

#include "ui/runes/GUIRuneInfoBasic.h"

class MyMonster;
namespace Engine
{
class Node;
class RectTransform;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIButtonWithPrice;
class TextButton;
class WinRunes;

/// The full rune panel of the rune window: the read-only panel with the rarity, the actions on a stored or worn
/// rune (equip, power up, sell, take off) and the row of a dropped rune (take it, or sell it at once).
class GUIRuneInfo final : public GUIRuneInfoBasic
{
public:
    void Init(WinRunes* parent);
    void ShowRuneInfo(RunePtr rune, Callback callback, bool upgrade) override;
    /// Engrave and sell for a stored rune, take off for a worn one.
    void ShowSell(bool active);
    /// Hides the panel and runs its close callback once.
    void Hide();
    bool IsShown() const { return m_Shown; }
    bool IsEngravedRune() const { return m_EngravedRune; }
    void Localize();

    void ExitClicked(GUIButtonBase* btn);
    void EngraveClicked(GUIButtonBase* btn);
    void EngraveConfirmed();
    void EngraveConfirmed2();
    void PowerUpClicked(GUIButtonBase* btn);
    void SellClicked(GUIButtonBase* btn);
    void SellConfirmed();
    void SellDropClicked(GUIButtonBase* btn);
    void TakeOffClicked(GUIButtonBase* btn);
    void TakeOffConfirmed();

    Engine::RectTransform* Rect() const { return m_RectTransform.Get(); }
    Engine::Node* InfoGroup() const { return m_Info.Get(); }
    Engine::Node* DropGroup() const { return m_Drop.Get(); }
    TextButton* ExitButton() const { return m_ExitBtn.Get(); }
    TextButton* EngraveButton() const { return m_BtnEngrave.Get(); }
    TextButton* PowerUpButton() const { return m_BtnPowerUp.Get(); }
    TextButton* SellButton() const { return m_BtnSell.Get(); }
    TextButton* TakeOffButton() const { return m_TakeOff.Get(); }
    TextButton* DropTakeButton() const { return m_BtnDropTake.Get(); }
    GUIButtonWithPrice* DropSellButton() const { return m_BtnDropSell.Get(); }
    Engine::Text* Quality() const { return m_Quality.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIRuneInfo"; }

protected:
    void Awake() override;

private:
    MyMonster* SelectedMonster() const;
    void PutOn();

    Engine::Handle<TextButton> m_ExitBtn;
    Engine::Handle<Engine::Text> m_Quality;
    Engine::Handle<TextButton> m_BtnEngrave;
    Engine::Handle<TextButton> m_BtnPowerUp;
    Engine::Handle<TextButton> m_BtnSell;
    Engine::Handle<TextButton> m_TakeOff;
    Engine::Handle<Engine::Node> m_Info;
    Engine::Handle<Engine::Node> m_Drop;
    Engine::Handle<TextButton> m_BtnDropTake;
    Engine::Handle<GUIButtonWithPrice> m_BtnDropSell;
    Engine::Handle<Engine::RectTransform> m_RectTransform;
    Engine::Handle<WinRunes> m_Parent;
    bool m_Shown = false;
    Callback m_CloseCallback;
    bool m_EngravedRune = false;
};

} // namespace RUI
