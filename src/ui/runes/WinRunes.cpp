/*
 * Drives a window of rune panels: slot 0 shows stored and dropped runes, slot 1 the worn ones.
 * InInitWindow has to run first, since it fills the empty slots and hands the window to the
 * panels. Each Show method opens the window if no panel is up, then fills its panel and sets the
 * parts that suit the case. RuneInfoWasClosed closes the window after the last panel, and the
 * update step closes the worn panel once its rune is off the selected monster.
 */
#include "ui/runes/WinRunes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "player/balance/Price.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/runes/GUIRuneInfo.h"
#include "ui/runes/IRuneHeroBar.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinRunes);

void WinRunes::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Refs("m_RuneInfo", m_RuneInfo);
}

GUIRuneInfo* WinRunes::Panel(int index) const
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. A slot inside the range can still hold an empty handle, so null has two causes.
    if (index < 0 || index >= static_cast<int>(m_RuneInfo.size()))
        return nullptr;
    return m_RuneInfo[static_cast<std::size_t>(index)].Get();
}

void WinRunes::InInitWindow()
{
    // The first panel is both the template and the reference position; without it no panel is
    // initialised.
    GUIRuneInfo* first = Panel(0);
    if (!first)
        return;
    // Empty entries are filled with copies of the first panel, each below the one before.
    Engine::RectTransform* firstRect = first->Rect();
    for (std::size_t i = 1; i < m_RuneInfo.size(); ++i)
    {
        if (m_RuneInfo[i])
            continue;
        Engine::Node* copy = Engine::Node::Instantiate(first->GetNode(), first->GetNode().Parent());
        auto* panel = copy ? copy->GetComponent<GUIRuneInfo>() : nullptr;
        if (!panel)
            continue;
        m_RuneInfo[i] = Engine::Handle<GUIRuneInfo>(panel);
        // The offset is measured from the first panel, not from the previous one, so a skipped
        // slot leaves its gap. With a panel height of 200 and the gap of 10, slot 1 lies 210 below
        // and slot 2 lies 420 below.
        if (firstRect && panel->Rect())
            panel->Rect()->SetAnchoredPosition(
                firstRect->AnchoredPosition() -
                glm::vec2(0.0f, static_cast<float>(i) * (firstRect->SizeDelta().y + PANEL_GAP)));
    }
    // Init starts only after all copies are made, so Instantiate copies the first panel before its
    // own Init has touched it.
    for (std::size_t i = 1; i < m_RuneInfo.size(); ++i)
        if (m_RuneInfo[i])
            m_RuneInfo[i]->Init(this);
    first->Init(this);
}

void WinRunes::Localize()
{
    for (const auto& panel : m_RuneInfo)
        if (panel)
            panel->Localize();
}

void WinRunes::InHide()
{
    for (const auto& panel : m_RuneInfo)
        if (panel && panel->IsShown())
            panel->Hide();
}

bool WinRunes::AnyPanelActive() const
{
    for (const auto& panel : m_RuneInfo)
        if (panel && panel->IsShown())
            return true;
    return false;
}

void WinRunes::TryToOpenWindow(bool interactable)
{
    // A shown panel is taken to mean that the window is open. It then keeps the mode it was opened
    // with, whatever interactable says now.
    if (AnyPanelActive())
        return;
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, interactable ? PrepareType::VisAndInter : PrepareType::VisAndLocked, true, false);
}

void WinRunes::ShowRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback)
{
    GUIRuneInfo* panel = Panel(0);
    if (!panel || !rune)
        return;
    // The window opens before the panel is shown: TryToOpenWindow returns early once a panel is
    // up.
    TryToOpenWindow(true);
    panel->ShowRuneInfo(std::move(rune), std::move(callback), false);
    // ShowRuneDrop uses the same panel, so its changes are undone here: height 260 goes back to
    // 200, the drop group goes off, and the info group and exit button come back.
    if (Engine::RectTransform* rect = panel->Rect())
        rect->SetSizeWithCurrentAnchors(1, STORED_HEIGHT);
    if (panel->DropGroup())
        panel->DropGroup()->SetActive(false);
    panel->ShowSell(true);
    if (panel->InfoGroup())
        panel->InfoGroup()->SetActive(true);
    if (panel->ExitButton())
        panel->ExitButton()->GetNode().SetActive(true);
}

void WinRunes::ShowEngravedRuneInfo(std::shared_ptr<Game::Main::Rune> rune, std::function<void()> callback)
{
    GUIRuneInfo* panel = Panel(1);
    if (!panel || !rune)
        return;
    TryToOpenWindow(true);
    panel->ShowRuneInfo(std::move(rune), std::move(callback), false);
    panel->ShowSell(false);
}

void WinRunes::ShowRuneDrop(std::shared_ptr<Game::Main::Rune> rune, bool showSell)
{
    GUIRuneInfo* panel = Panel(0);
    if (!panel || !rune)
        return;
    TryToOpenWindow(false);
    // The price is read first, because the next call moves the rune away and leaves this pointer
    // null.
    const int sellingPrice = rune->GetSellingPrice();
    panel->ShowRuneInfo(std::move(rune), nullptr, false);
    if (Engine::RectTransform* rect = panel->Rect())
        rect->SetSizeWithCurrentAnchors(1, DROP_HEIGHT);
    if (panel->DropGroup())
        panel->DropGroup()->SetActive(true);
    if (panel->InfoGroup())
        panel->InfoGroup()->SetActive(false);
    if (GUIButtonWithPrice* sell = panel->DropSellButton())
    {
        sell->GetNode().SetActive(showSell);
        // What a sale gives is no price to afford: no player, so it never shows as unpayable.
        if (showSell)
            sell->SetPrice(Price(ResourceType::Magic, sellingPrice), nullptr, 1);
    }
    if (panel->ExitButton())
        panel->ExitButton()->GetNode().SetActive(false);
}

TextButton* WinRunes::GetEngraveButton() const
{
    GUIRuneInfo* panel = Panel(0);
    return panel ? panel->EngraveButton() : nullptr;
}

TextButton* WinRunes::GetPowerUpButtonOnEngradedRunes() const
{
    GUIRuneInfo* panel = Panel(1);
    return panel ? panel->PowerUpButton() : nullptr;
}

void WinRunes::RuneInfoWasClosed(GUIRuneInfo* /*info*/)
{
    // The canvas test keeps a panel that closes while the window is already hidden from asking for
    // a second close.
    if (!AnyPanelActive() && isCanvasVisible())
        CloseWindow();
}

void WinRunes::InUpdateObject(float /*deltaTime*/)
{
    CloseStaleEngravedPanel();
}

void WinRunes::CloseStaleEngravedPanel()
{
    GUIRuneInfo* panel = Panel(1);
    if (!panel || !panel->IsShown() || !panel->ShownRune())
        return;
    // Without a hero bar or a selected monster the pointer is null, and the panel closes as if the
    // rune had been taken off.
    MyMonster* monster = m_HeroBar ? m_HeroBar->GetMyMonsterSelected() : nullptr;
    if (monster && monster->GetRuneSlot(panel->ShownRune().get()) >= 0)
        return;
    panel->ExitClicked(nullptr);
}

} // namespace RUI
