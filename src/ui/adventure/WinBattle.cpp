/*
 * Runs the battle display between the player's clicks and the current IBattleScreenHost. Callbacks
 * are registered once at initialisation, and each show reads the tutorial state, automatic play
 * and speed from the host again. The per-frame update drives the monsters' panel and, during a
 * fight, the clock. The host is looked up at each use and may be null, so clicks that need it then
 * do nothing. Boss bars and the stage banner start hidden; the banner is filled through this
 * window, while the boss bars are handed out to the caller.
 */
#include "ui/adventure/WinBattle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "ui/adventure/GUIMonstersInBattle.h"
#include "ui/adventure/GUIStageName.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/TextToggle.h"

#include <cmath>
#include <cstdio>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinBattle);

void WinBattle::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_BtnSettings", m_BtnSettings);
    v.Ref("m_BtnSpeed", m_BtnSpeed);
    v.Ref("m_TglAutoBattle", m_TglAutoBattle);
    v.Ref("m_TimeLeft", m_TimeLeft);
    v.Ref("m_StageName", m_StageName);
    v.Ref("m_MonstersInfoInBattle", m_MonstersInfoInBattle);
    v.Refs("m_BossHPBar", m_BossHPBar);
}

void WinBattle::InInitWindow()
{
    HideBossBar();
    HideStageName();
    if (m_BtnSettings)
        m_BtnSettings->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { SettingsWasClicked(); });
    if (m_BtnSpeed)
        m_BtnSpeed->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { SpeedWasClicked(); });
    if (m_TglAutoBattle)
        m_TglAutoBattle->m_TglValueChangeClbck.Add(this, [this](TextToggle* t) { AutoPlayWasClicked(t); });
    if (m_MonstersInfoInBattle)
        m_MonstersInfoInBattle->Init(this);
}

// Without a host the window shows as outside a tutorial, with all its controls and speed 1.
void WinBattle::InShow()
{
    IBattleScreenHost* host = IBattleScreenHost::Current();
    ShowBattleButtons(host && host->IsTutorial());
    SetAutoPlay();
    SetSpeed(host ? host->GetCurrentSpeed() : 1.0f);
}

void WinBattle::InHide()
{
    if (m_MonstersInfoInBattle)
        m_MonstersInfoInBattle->Show(false);
}

void WinBattle::Localize()
{
    if (m_BtnSettings)
        m_BtnSettings->SetLocalizedText("Settings");
    // The toggle's caption reads as written here, while its state is the reverse of automatic
    // play, as SetAutoPlay sets it.
    if (m_TglAutoBattle)
        m_TglAutoBattle->SetLocalizedText("Auto");
    // The clock's caption is in the old language until the next second; write it in the new one at once.
    m_LastTimeLeftTime = -1;
}

void WinBattle::InUpdateObject(float deltaTime)
{
    UpdateBattle(deltaTime);
}

void WinBattle::BackClick(GUIButtonBase* /*btn*/)
{
    // Closing the display would leave the fight running without its controls.
}

void WinBattle::HideBossBar()
{
    for (auto& bar : m_BossHPBar)
        if (bar)
            bar->GetNode().SetActive(false);
}

void WinBattle::HideStageName()
{
    if (m_StageName)
        m_StageName->GetNode().SetActive(false);
}

// The tutorial hides the buttons, the toggle and the clock, but the monsters' panel is shown
// either way.
void WinBattle::ShowBattleButtons(bool tutorialActive)
{
    const bool show = !tutorialActive;
    if (m_BtnSettings)
        m_BtnSettings->Show(show);
    if (m_BtnSpeed)
        m_BtnSpeed->Show(show);
    if (m_TglAutoBattle)
        m_TglAutoBattle->GetNode().SetActive(show);
    if (m_TimeLeft)
        m_TimeLeft->GetNode().SetActive(show);
    if (m_MonstersInfoInBattle)
        m_MonstersInfoInBattle->Show(true);
}

void WinBattle::SetAutoPlay()
{
    IBattleScreenHost* host = IBattleScreenHost::Current();
    // The toggle is on while automatic play is off. With no host it is on.
    if (m_TglAutoBattle)
        m_TglAutoBattle->SetOn(!(host && host->IsAutoPlay()));
}

// The %g format drops trailing zeros: 2.0 becomes "x2" and 1.5 becomes "x1.5".
std::string WinBattle::SpeedText(float speed)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%g", static_cast<double>(speed));
    return std::string("x") + digits;
}

// Both parts are padded to two digits, so 125 seconds read 02:05. There is no hour part: 3700
// seconds read 61:40.
std::string WinBattle::ClockText(const std::string& caption, int seconds)
{
    return Game::FormatText("{0}: {1:D2}:{2:D2}", {caption, seconds / 60, seconds % 60});
}

void WinBattle::SetSpeed(float speed)
{
    if (m_BtnSpeed)
        m_BtnSpeed->SetText(SpeedText(speed));
}

void WinBattle::SettingsWasClicked()
{
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(WinType::Settings, PrepareType::VisAndLocked, false, false, nullptr);
}

void WinBattle::SpeedWasClicked()
{
    // The label takes the factor that the host answers, so it shows the speed the host has chosen.
    if (IBattleScreenHost* host = IBattleScreenHost::Current())
        SetSpeed(host->ChangeSpeed());
}

// With automatic play on, the toggle is off. A flip by the player turns it on, both are now true,
// and the host switches automatic play off, which makes them differ again. Without the comparison,
// the refresh in InShow could change the mode by itself.
void WinBattle::AutoPlayWasClicked(TextToggle* toggle)
{
    IBattleScreenHost* host = IBattleScreenHost::Current();
    // The two agree only when the player flipped the toggle; SetAutoPlay's own writes keep them apart.
    if (host && toggle->isOn() == host->IsAutoPlay())
        host->ChangeAutoPlay();
}

void WinBattle::UpdateBattle(float deltaTime)
{
    // Comes before the fight check, so the panel's animation goes on while no fight is running.
    if (m_MonstersInfoInBattle)
        m_MonstersInfoInBattle->UpdateAnimation(deltaTime);
    IBattleScreenHost* host = IBattleScreenHost::Current();
    if (!host || !host->IsFighting())
        return;
    const bool arena = host->IsArenaBattle();
    // The arena counts down and other fights count up. The cast cuts off fractions, so 59.9
    // seconds count as 59.
    const int t = arena ? host->GetMatchTimeLeft() : static_cast<int>(host->GetMatchTimeDuration());
    // The caption is looked up and the text built only when the second changes, not every frame.
    // Localize sets the remembered value to -1 to force a rewrite.
    if (t == m_LastTimeLeftTime)
        return;
    if (m_TimeLeft)
        m_TimeLeft->SetText(ClockText(Game::LocalizeHelper::LocalizeString(arena ? "TimeLeft" : "Time"), t));
    m_LastTimeLeftTime = t;
}

// Gives the bars in the order of the field and leaves out empty entries, so a position in the
// result may differ from that in m_BossHPBar. The pointers still belong to the window's nodes and
// must not outlive them. A bar without a "Buffs" node gets a null rectangle.
std::vector<BossBar> WinBattle::GetBossHPBars()
{
    std::vector<BossBar> bars;
    for (auto& bar : m_BossHPBar)
    {
        if (!bar)
            continue;
        // The manager squeezes the first bar when a second boss comes and stretches this rectangle back, so it
        // is the buff row: its icons keep their size while the bar halves.
        Engine::Node* buffs = bar->GetNode().FindInDescendants("Buffs");
        bars.push_back({bar.Get(), buffs ? buffs->GetComponent<Engine::RectTransform>() : nullptr});
    }
    return bars;
}

// Without a stage banner the call does nothing, and the same holds for ShowText.
void WinBattle::ShowNewLevel(const DungeonLevel& level, int wave)
{
    if (m_StageName)
        m_StageName->ShowNewLevel(level, wave);
}

void WinBattle::ShowText(const std::string& text)
{
    if (m_StageName)
        m_StageName->ShowText(text);
}

} // namespace RUI
