/*
 * Chooses between the horizontal and vertical layout from the screen's proportions and refits the
 * windows when size or mode changes. CheckScreenSizeChange notices a new size, refits the windows
 * and then lets UpdateGameOrientation pick a mode, which SetGameType applies to the host and the
 * windows. The mode is static and the reference sizes are read from it. Also here are the handing
 * out of boss health bars and the delayed review question that leads to the store page.
 */
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/system/Links.h"
#include "engine/ui/RectTransform.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/IGuiHost.h"

#include <algorithm>

namespace RUI
{

int GUIMan::GetRefWidthForCurrMode()
{
    switch (s_GUIGameMode)
    {
    case GUIGameMode::Horizontal:
        return c_HorScreenWidth;
    case GUIGameMode::Vertical:
        return c_VertScreenWidth;
    case GUIGameMode::None:
        break;
    }
    // With no mode chosen both reference sizes are 1, so the aspect becomes 1 instead of a
    // division by zero.
    return 1;
}

int GUIMan::GetRefHeightForCurrMode()
{
    switch (s_GUIGameMode)
    {
    case GUIGameMode::Horizontal:
        return c_HorScreenHeight;
    case GUIGameMode::Vertical:
        return c_VertScreenHeight;
    case GUIGameMode::None:
        break;
    }
    return 1;
}

float GUIMan::GetRefAspectForCurrMode()
{
    // Cast before dividing, as integers would truncate: 1500 by 900 gives about 1.67, 500 by 900
    // about 0.56.
    return static_cast<float>(GetRefWidthForCurrMode()) / static_cast<float>(GetRefHeightForCurrMode());
}

float GUIMan::GetScreenAspect()
{
    const int height = Engine::Screen::Height();
    return height > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) : 1.0f;
}

void GUIMan::UpdateGameOrientation()
{
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Horizontal needs a width above 1.3 times the height: at height 900 a width of 1200 is
    // horizontal, 1100 is vertical, and so is a square.
    SetGameType(height * 1.3f < width ? GUIGameMode::Horizontal : GUIGameMode::Vertical);
}

std::vector<GUIWindow*> GUIMan::WindowsToFit() const
{
    std::vector<GUIWindow*> windows = CommonWindows();
    if (m_EmptyWindow)
        windows.push_back(m_EmptyWindow.Get());
    // The locker lies outside the stack; it must follow the layout too, or its hole misses its target.
    if (GUIWindow* locker = Locker(); locker && std::find(windows.begin(), windows.end(), locker) == windows.end())
        windows.push_back(locker);
    return windows;
}

void GUIMan::SetGameType(GUIGameMode mode)
{
    if (mode == s_GUIGameMode)
        return;
    // Stored before the host and the windows are told, because the reference sizes they may ask
    // for depend on it.
    s_GUIGameMode = mode;
    if (m_GameMan)
    {
        if (mode == GUIGameMode::Vertical)
            m_GameMan->PrepareForVerticalMode();
        else if (mode == GUIGameMode::Horizontal)
            m_GameMan->PrepareForHorizontalMode();
    }
    // A zeroed size makes the next check see a change and run FitToScaleChange as well. When the
    // mode changes from within CheckScreenSizeChange, this also wipes the size just stored there,
    // so one more refit follows.
    m_CurrScreenWidth = 0;
    m_CurrScreenHeight = 0;
    for (GUIWindow* window : WindowsToFit())
        window->FitToGameMode(mode);
}

void GUIMan::CheckScreenSizeChange(float deltaTime)
{
    // The check runs in the call after the timer drops below zero. With steps of 0.4 it goes 1.0,
    // 0.6, 0.2, -0.2, and the fourth call checks.
    if (m_ScrSizeCheckTimeLeft >= 0.0f)
    {
        m_ScrSizeCheckTimeLeft -= deltaTime;
        return;
    }
    m_ScrSizeCheckTimeLeft = c_ScrSizeCheckDelay;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const bool sizeChanged = width != m_CurrScreenWidth || height != m_CurrScreenHeight;
    // An unchanged size still passes when a mode change was put off and the hold has since been
    // released.
    if (!sizeChanged && !(m_ModeChangePending && !m_HoldLayoutMode))
        return;
    // Returns before the size is stored, so the change is still noticed once a mode is set.
    if (s_GUIGameMode == GUIGameMode::None)
        return;
    m_CurrScreenWidth = width;
    m_CurrScreenHeight = height;
    if (sizeChanged)
        for (GUIWindow* window : WindowsToFit())
            window->FitToScaleChange(width, height);
    // A guided list keeps its layout: the page its hand points into must stay on screen.
    m_ModeChangePending = m_HoldLayoutMode;
    if (m_HoldLayoutMode)
        return;
    UpdateGameOrientation();
    // SetGameType returns early when the mode stays the same, so a resize within the horizontal
    // layout reaches the host only through this call.
    if (s_GUIGameMode == GUIGameMode::Horizontal && m_GameMan)
        m_GameMan->PrepareForHorizontalMode();
}

BossBar GUIMan::GetBossHPBar()
{
    auto* battle = ScreenWindow<IBattleWindow>(WinType::Battle);
    // There are two places for bosses; a further call without ResetBossIndex logs an error and
    // gets the second bar again.
    if (m_BossIndex > 1)
    {
        m_BossIndex = 1;
        Engine::Log::Error("Too Many Bosses");
    }
    const std::vector<BossBar> bars = battle ? battle->GetBossHPBars() : std::vector<BossBar>{};
    // With fewer than two bars an empty BossBar is returned and the index does not advance.
    if (bars.size() < 2)
        return {};
    const BossBar& first = bars[0];
    // The second boss narrows the first bar to 49 percent to make room. The shake object gets the
    // inverse, 0.49 times 2.0408163 being about 1, which cancels the squeeze if it sits under that
    // rectangle.
    const float squeeze = m_BossIndex == 1 ? 0.49f : 1.0f;
    const float stretch = m_BossIndex == 1 ? 2.0408163f : 1.0f;
    if (first.m_Rect)
        first.m_Rect->GetTransform().SetLocalScale({squeeze, 1.0f, 1.0f});
    if (first.m_ShakeObject)
        first.m_ShakeObject->GetTransform().SetLocalScale({stretch, 1.0f, 1.0f});
    // The index advances after the read: the first call returns bars[0], the second bars[1].
    return bars[static_cast<std::size_t>(m_BossIndex++)];
}

void GUIMan::TryReviewRequest()
{
    if (Game::Utils::PlayerPrefsHelper::HaveReviewRequested())
        return;
    StartRoutine(AskForReview());
    // Stored before the question is asked: the question is put at most once per installation.
    Game::Utils::PlayerPrefsHelper::SetReviewRequested();
}

Engine::Routine GUIMan::AskForReview()
{
    co_await Engine::WaitSeconds(1.0f);
    // Agreeing leads to GoToMarket; declining has no callback.
    ShowQuestion(
        "ReviewRequest", [this] { GoToMarket(); }, nullptr);
}

void GUIMan::GoToMarket()
{
    if (m_MarketAddress.empty())
        return;
    std::string error;
    if (!Engine::Links::Open(m_MarketAddress, &error))
        Engine::Log::Warning("The store page was not opened: {}", error);
}

} // namespace RUI
