/*
 * Connects the settings layout to the preferences, the sound manager, the camera rig, the window
 * manager and the settings host. InInitWindow adds the listeners; InShow loads the current values
 * into the controls and subscribes to game mode changes, and InHide ends that subscription. Giving
 * up, resetting and quitting pass through a question and act in its callback. The host is fetched
 * through Current() at each use, since it may be null or may have changed by the time a callback
 * runs. Controls may be absent from the layout, so they are tested before use.
 */
#include "ui/settings/WinSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/types/CurrentBundleVersion.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/sound/SoundManager.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/ScreenWindows.h"
#include "ui/framework/TextButton.h"
#include "ui/settings/ISettingsHost.h"

#include <cmath>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinSettings);

using Game::LocalizeHelper;
using Game::Utils::PlayerPrefsHelper;

namespace
{

/// The camera rig owns the two switches; a scene without one (the menus alone) keeps them in the preferences.
bool CameraAnimation()
{
    // OnCameraAnimChanged picks the store by the same test. The two have to agree, or the toggle
    // would show a value other than the one it last wrote.
    return CameraTracker::m_Instance ? CameraTracker::CanAnimateCamera() : PlayerPrefsHelper::GetAnimations();
}

bool HighQuality()
{
    // The pair to OnHQChanged, with the same choice between rig and preferences.
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    return rig ? rig->IsHighQuality() : PlayerPrefsHelper::GetHighQuality();
}

void SetCaption(TextButton* button, const std::string& key)
{
    if (button)
        button->SetLocalizedText(key);
}

void SetLocalized(Engine::Text* text, const char* key)
{
    if (text)
        text->SetText(LocalizeHelper::LocalizeString(key));
}

} // namespace

void WinSettings::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_VersionText", m_VersionText);
    v.Ref("m_MusicText", m_MusicText);
    v.Ref("m_SoundsText", m_SoundsText);
    v.Ref("m_CameraToggleText", m_CameraToggleText);
    v.Ref("m_HQToggleText", m_HQToggleText);
    v.Ref("m_LanguageBtn", m_LanguageBtn);
    v.Ref("m_ResetBtn", m_ResetBtn);
    v.Ref("m_BtnPromocode", m_BtnPromocode);
    v.Ref("m_FAQBtn", m_FAQBtn);
    v.Ref("m_QuitBtn", m_QuitBtn);
    v.Ref("m_SendLogsBtn", m_SendLogsBtn);
    v.Ref("m_GiveUpBtn", m_GiveUpBtn);
    v.Ref("m_ShowElements", m_ShowElements);
    v.Ref("m_PrivacyPolicy", m_PrivacyPolicy);
    v.Ref("m_SaveBtn", m_SaveBtn);
    v.Ref("m_TutorialBtn", m_TutorialBtn);
    v.Refs("m_SocialBtns", m_SocialBtns);
    v.Ref("m_MusicVolume", m_MusicVolume);
    v.Ref("m_SoundsVolume", m_SoundsVolume);
    v.Ref("m_CameraToggle", m_CameraToggle);
    v.Ref("m_HQToggle", m_HQToggle);
}

// Finds a button by the name of its field; the social buttons are not in the table. Null means
// either an unknown name or a known button that the layout lacks. The name is compared by its
// characters and must not be null.
TextButton* WinSettings::Button(const char* field) const
{
    const std::pair<const char*, const Engine::Handle<TextButton>*> buttons[] = {
        {"m_LanguageBtn", &m_LanguageBtn}, {"m_ResetBtn", &m_ResetBtn},         {"m_BtnPromocode", &m_BtnPromocode},
        {"m_FAQBtn", &m_FAQBtn},           {"m_QuitBtn", &m_QuitBtn},           {"m_SendLogsBtn", &m_SendLogsBtn},
        {"m_GiveUpBtn", &m_GiveUpBtn},     {"m_ShowElements", &m_ShowElements}, {"m_PrivacyPolicy", &m_PrivacyPolicy},
        {"m_SaveBtn", &m_SaveBtn},         {"m_TutorialBtn", &m_TutorialBtn},
    };
    for (const auto& [name, handle] : buttons)
        if (std::string_view(name) == field)
            return handle->Get();
    return nullptr;
}

void WinSettings::InInitWindow()
{
    using Handler = void (WinSettings::*)(GUIButtonBase*);
    // Pairs each button with its handler. Get() is called while the table is built, so the handles
    // have to be filled before this method runs.
    const std::pair<TextButton*, Handler> wiring[] = {
        {m_LanguageBtn.Get(), &WinSettings::ChangeLanguage},
        {m_FAQBtn.Get(), &WinSettings::OpenFAQ},
        {m_ShowElements.Get(), &WinSettings::ElementsWasClicked},
        {m_GiveUpBtn.Get(), &WinSettings::GiveUpWasClicked},
        {m_SendLogsBtn.Get(), &WinSettings::SendLogsClicked},
        {m_PrivacyPolicy.Get(), &WinSettings::PrivacyClicked},
        {m_TutorialBtn.Get(), &WinSettings::TutorialCompleted},
        {m_BtnPromocode.Get(), &WinSettings::OpenPromocode},
        {m_SaveBtn.Get(), &WinSettings::SaveClicked},
        {m_ResetBtn.Get(), &WinSettings::ResetWasClicked},
        {m_QuitBtn.Get(), &WinSettings::QuitWasClicked},
    };
    for (const auto& [button, handler] : wiring)
        if (button)
            button->m_OnBtnClickClbck.Add(this, handler);
    // The enum value is the position in m_SocialBtns, so the layout has to list these buttons in
    // the order of SocialLinks. A shorter list gives null instead of reading past its end.
    auto social = [this](SocialLinks link) -> TextButton*
    {
        const auto index = static_cast<std::size_t>(link);
        return index < m_SocialBtns.size() ? m_SocialBtns[index].Get() : nullptr;
    };
    if (TextButton* forum = social(SocialLinks::Forum))
        forum->m_OnBtnClickClbck.Add(this, &WinSettings::ForumClicked);

    if (m_SoundsVolume && m_SoundsVolume->m_Slider)
        m_SoundsVolume->m_Slider->OnValueChanged.Add(this, &WinSettings::OnSoundsVolumeChanged);
    if (m_MusicVolume && m_MusicVolume->m_Slider)
        m_MusicVolume->m_Slider->OnValueChanged.Add(this, &WinSettings::OnMusicVolumeChanged);
    if (m_CameraToggle)
        m_CameraToggle->OnValueChanged.Add(this, &WinSettings::OnCameraAnimChanged);
    if (m_HQToggle)
        m_HQToggle->OnValueChanged.Add(this, &WinSettings::OnHQChanged);

    // Hiding comes after the wiring: the promo code, save and forum buttons keep their handlers
    // and need no more than Show(true) to work.
    for (TextButton* hidden : {m_BtnPromocode.Get(), m_SaveBtn.Get(), social(SocialLinks::Forum),
                               social(SocialLinks::GooglePlay), social(SocialLinks::GooglePlayLeaders)})
        if (hidden)
            hidden->Show(false);
    // Reset and quit are blocked rather than hidden, so they keep their place in the layout.
    for (TextButton* greyed : {m_ResetBtn.Get(), m_QuitBtn.Get()})
        if (greyed)
            greyed->BlockElement(true);
}

void WinSettings::InShow()
{
    // Called directly as well as on mode changes, because the mode may have changed while the
    // window was hidden and not listening.
    UpdateGiveUp();
    // The flag keeps a second show without a hide between from adding the listener twice.
    if (Game::Main::EventManager* bus = GetEventManager(); bus && !m_Subscribed)
    {
        bus->AddGameModeChangeListener(this, &WinSettings::GameModeChanged);
        m_Subscribed = true;
    }
    // Without a stored login an empty string takes its place, so the format still gets both of its
    // arguments.
    if (m_VersionText)
        m_VersionText->SetText(Game::FormatText(
            VERSION_FORMAT, {CurrentBundleVersion::version, PlayerPrefsHelper::GetLogin().value_or(std::string())}));
    // Setting a slider raises its change, which stores the same value again: harmless, and the label follows.
    if (m_SoundsVolume)
    {
        // The slider is moved without raising OnValueChanged; SetProgress then brings the bar
        // around it to the same value.
        if (m_SoundsVolume->m_Slider)
            m_SoundsVolume->m_Slider->SetValueWithoutNotify(SoundManager::GetSoundsSliderValue());
        m_SoundsVolume->SetProgress(SoundManager::GetSoundsSliderValue(), true, false);
    }
    if (m_MusicVolume)
    {
        if (m_MusicVolume->m_Slider)
            m_MusicVolume->m_Slider->SetValueWithoutNotify(SoundManager::GetMusicSliderValue());
        m_MusicVolume->SetProgress(SoundManager::GetMusicSliderValue(), true, false);
    }
    // Both toggles read through the helpers above, so they show the rig's state where there is a
    // rig and the stored preference otherwise.
    if (m_CameraToggle)
        m_CameraToggle->SetIsOn(CameraAnimation());
    if (m_HQToggle)
        m_HQToggle->SetIsOn(HighQuality());
    WriteSendLogsCaption();
}

void WinSettings::InHide()
{
    if (Game::Main::EventManager* bus = GetEventManager(); bus && m_Subscribed)
        bus->RemoveGameModeChangeListener(this, &WinSettings::GameModeChanged);
    // Cleared even when there is no bus, so the next show subscribes again.
    m_Subscribed = false;
}

void WinSettings::GameModeChanged(GameMode /*mode*/)
{
    // The new mode itself is ignored. The host decides whether there is a fight to give up, which
    // keeps that rule in one place.
    UpdateGiveUp();
}

void WinSettings::UpdateGiveUp()
{
    ISettingsHost* host = ISettingsHost::Current();
    if (m_GiveUpBtn)
        m_GiveUpBtn->Show(host && host->CanGiveUp());
}

void WinSettings::InUpdateObject(float deltaTime)
{
    // The manager steps a closed window too: the cooldown runs only while the window is on screen.
    if (m_SendLogsCooldown <= 0.0f || !isCanvasVisible())
        return;
    // The last step may go below zero: 0.01 left minus a frame of 0.016 gives -0.006. The caption
    // then returns to its idle text, and the next update stops at the check above.
    m_SendLogsCooldown -= deltaTime;
    WriteSendLogsCaption();
}

// The one place that writes this caption, called on show, on click, on each cooldown step and on a
// language change.
void WinSettings::WriteSendLogsCaption()
{
    if (!m_SendLogsBtn)
        return;
    if (m_SendLogsCooldown <= 0.0f)
        m_SendLogsBtn->SetText("Send Logs");
    else
        m_SendLogsBtn->SetText(
            Game::FormatText("Wait: {0:D2}", {static_cast<int>(std::floor(m_SendLogsCooldown + 0.8f))}));
}

void WinSettings::Localize()
{
    // The log button is left out, because its caption depends on the cooldown;
    // WriteSendLogsCaption handles it at the end.
    const std::pair<TextButton*, const char*> captions[] = {
        {m_LanguageBtn.Get(), "Language"},
        {m_BtnPromocode.Get(), "promocode"},
        {m_ResetBtn.Get(), "Reset"},
        {m_QuitBtn.Get(), "Quit"},
        {m_GiveUpBtn.Get(), "GiveUp"},
        {m_ShowElements.Get(), "Elements"},
        {m_SaveBtn.Get(), "Save"},
        {m_TutorialBtn.Get(), "Tutorial"},
        // The layout leaves these three to its own captions; they have text keys, so they change language too.
        {m_FAQBtn.Get(), "FAQ"},
        {m_PrivacyPolicy.Get(), "PrivacyPolicy"},
    };
    for (const auto& [button, key] : captions)
        SetCaption(button, key);
    const auto social = [this](SocialLinks link)
    {
        const auto index = static_cast<std::size_t>(link);
        return index < m_SocialBtns.size() ? m_SocialBtns[index].Get() : nullptr;
    };
    SetCaption(social(SocialLinks::Forum), "JoinForum");
    SetCaption(social(SocialLinks::GooglePlayLeaders), "Leaderboards");
    // Set as plain text and not by key, so it reads the same in each language.
    if (TextButton* services = social(SocialLinks::GooglePlay))
        services->SetText("Google Play");
    SetLocalized(m_MusicText.Get(), "Music");
    SetLocalized(m_SoundsText.Get(), "Sounds");
    SetLocalized(m_Header.Get(), "Settings");
    SetLocalized(m_HQToggleText.Get(), "Settings_HQ");
    SetLocalized(m_CameraToggleText.Get(), "Settings_Camera");
    WriteSendLogsCaption();
}

void WinSettings::ChangeLanguage(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(WinType::Language, PrepareType::Hidden, true, false, nullptr);
}

void WinSettings::OpenFAQ(GUIButtonBase* /*button*/)
{
    // The event goes out before the window opens, and also when there is no manager to open it.
    if (Game::Main::EventManager* bus = GetEventManager())
        bus->OnOpenFAQ(GetPlayerInfo());
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(WinType::WinFAQ, PrepareType::Hidden, true, false, nullptr);
}

void WinSettings::ElementsWasClicked(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(WinType::WinElements, PrepareType::Closed, false, true, nullptr);
}

void WinSettings::GiveUpWasClicked(GUIButtonBase* /*button*/)
{
    // The callback holds this, so the window has to exist until the question is answered.
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "ConfirmGiveUp", [this] { GiveUpConfirmed(); }, nullptr);
}

void WinSettings::GiveUpConfirmed()
{
    // The window closes in either case, also when the fight is already over and nothing is left to
    // give up.
    CloseWindow();
    // Asked again: the fight may have ended while the question was open.
    if (ISettingsHost* host = ISettingsHost::Current(); host && host->CanGiveUp())
        host->GiveUp();
}

void WinSettings::SendLogsClicked(GUIButtonBase* /*button*/)
{
    // The button stays clickable during the cooldown; its clicks simply end here.
    if (m_SendLogsCooldown > 0.0f)
        return;
    // The cooldown starts before the host is looked up, so it runs even without one.
    m_SendLogsCooldown = SEND_LOGS_COOLDOWN;
    // Written before SendLogs, so that the line can be part of the log handed over.
    Engine::Log::Error("SEND Logs");
    if (ISettingsHost* host = ISettingsHost::Current())
        host->SendLogs();
    WriteSendLogsCaption();
}

void WinSettings::PrivacyClicked(GUIButtonBase* /*button*/)
{
    ISettingsHost* host = ISettingsHost::Current();
    // A null host gives an empty address, so the test below also guards the call through host.
    const std::string address = host ? host->PrivacyPolicyAddress() : std::string();
    if (!address.empty())
        host->OpenAddress(address + "/");
}

// Asks first; agreeing leads to TutorialRequired.
void WinSettings::TutorialCompleted(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "Tutorial_d", [this] { TutorialRequired(); }, nullptr);
}

void WinSettings::TutorialRequired()
{
    // The analytics event needs a host, while the message appears without one too.
    if (ISettingsHost* host = ISettingsHost::Current())
        host->SendAnalyticsEvent("TutorialRequested");
    if (GUIMan* manager = m_MyManager())
        manager->ShowLocalizedMessage("Tutorial_no");
}

void WinSettings::OpenPromocode(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(WinType::PlayerName, PrepareType::VisAndLocked, true, true, nullptr);
}

void WinSettings::SaveClicked(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = m_MyManager())
        manager->ShowLocalizedMessage("save_complete");
}

void WinSettings::ResetWasClicked(GUIButtonBase* /*button*/)
{
    // The callback captures nothing and looks up the host when it runs, so it depends neither on
    // this window nor on the host present at the click.
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "ConfirmReset",
            []
            {
                if (ISettingsHost* host = ISettingsHost::Current())
                    host->ResetProfile();
            },
            nullptr);
}

void WinSettings::QuitWasClicked(GUIButtonBase* /*button*/)
{
    // Built like the reset question: no capture, and the host is fetched at the answer.
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "ConfirmQuit",
            []
            {
                if (ISettingsHost* host = ISettingsHost::Current())
                    host->Quit();
            },
            nullptr);
}

void WinSettings::ForumClicked(GUIButtonBase* /*button*/)
{
    ISettingsHost* host = ISettingsHost::Current();
    // As with the privacy policy, an empty address stands for both a missing host and an unset
    // one.
    const std::string address = host ? host->ForumAddress() : std::string();
    if (!address.empty())
        host->OpenAddress(address + "/" + FORUM_PATH);
}

void WinSettings::DiscrodClicked(GUIButtonBase* /*button*/)
{
    ISettingsHost* host = ISettingsHost::Current();
    // The community link is opened as it comes, without the slash that the other two addresses
    // get.
    const std::string address = host ? host->CommunityAddress() : std::string();
    if (!address.empty())
        host->OpenAddress(address);
}

// One button serves both directions. Signed out, it signs in and then binds the account to the
// profile; signed in, it asks, logs out and then removes the binding. Both end in callbacks that
// hold this, so the window has to outlive them.
void WinSettings::GPClicked(GUIButtonBase* /*button*/)
{
    ISettingsHost* host = ISettingsHost::Current();
    IGameServices* services = host ? host->GameServices() : nullptr;
    if (!services)
        return;
    if (!services->IsLoggedIn())
    {
        // Init comes before SignIn on each attempt, so a retry after a failed sign-in initialises
        // the services again.
        services->Init();
        services->SignIn(
            [this](bool success)
            {
                SetGooglePlayAuthorized(success);
                // Also after a failed sign-in: the binding then reports CantLogin.
                if (ISettingsHost* current = ISettingsHost::Current())
                    current->BindGameServices([this](VeskErrors error, const BindConflict& conflict)
                                              { OnBinded(error, conflict); });
            });
        return;
    }
    if (GUIMan* manager = m_MyManager())
        manager->ShowQuestion(
            "gc_logout",
            [this]
            {
                // Host and services are fetched anew, since either may be gone by the time the
                // question is answered.
                ISettingsHost* current = ISettingsHost::Current();
                IGameServices* signedIn = current ? current->GameServices() : nullptr;
                if (!signedIn)
                    return;
                // The id is read before Logout, because a signed-out service may no longer know it
                // and UnbindGameServices needs it.
                const std::string id = signedIn->GetUserId();
                signedIn->Logout();
                current->UnbindGameServices(id,
                                            [this](bool unbound)
                                            {
                                                // The leaderboard button goes away only after the
                                                // unbinding is confirmed; a refusal leaves the
                                                // buttons as they are.
                                                if (unbound)
                                                    SetGooglePlayAuthorized(false);
                                            });
            },
            nullptr);
}

void WinSettings::GPLeadersClicked(GUIButtonBase* /*button*/)
{
    ISettingsHost* host = ISettingsHost::Current();
    if (IGameServices* services = host ? host->GameServices() : nullptr)
        services->ShowLeaderboards();
}

// Shows the services button whatever the outcome, so that signing in can be tried again, and the
// leaderboard button only for a signed-in account. This also lifts the hiding done in
// InInitWindow.
void WinSettings::SetGooglePlayAuthorized(bool authorized)
{
    const auto button = [this](SocialLinks link)
    {
        const auto index = static_cast<std::size_t>(link);
        return index < m_SocialBtns.size() ? m_SocialBtns[index].Get() : nullptr;
    };
    if (TextButton* services = button(SocialLinks::GooglePlay))
        services->Show(true);
    if (TextButton* leaders = button(SocialLinks::GooglePlayLeaders))
        leaders->Show(authorized);
}

void WinSettings::OnBinded(VeskErrors error, const BindConflict& conflict)
{
    // Only a conflict reaches the player, and only that case reads the conflict data. Success and
    // the two named failures leave a line in the log, and other errors pass silently.
    switch (error)
    {
    case VeskErrors::NoError:
        Engine::Log::Warning("OnBinded");
        break;
    case VeskErrors::BoundToAnotherAcc:
        if (GUIMan* manager = m_MyManager())
            manager->ShowConflictWindow(conflict);
        break;
    case VeskErrors::CantGetToken:
        Engine::Log::Warning("CantGetToken");
        break;
    case VeskErrors::CantLogin:
        Engine::Log::Warning("CantLogin");
        break;
    default:
        break;
    }
}

// Runs when the slider raises its change: the bar's text follows the value, and the sound manager
// gets it even if the bar is missing.
void WinSettings::OnSoundsVolumeChanged(float value)
{
    if (m_SoundsVolume)
        m_SoundsVolume->UpdateRightProgress(value, false);
    SoundManager::ChangeSoundsVolume(value);
}

void WinSettings::OnMusicVolumeChanged(float value)
{
    if (m_MusicVolume)
        m_MusicVolume->UpdateRightProgress(value, false);
    SoundManager::ChangeMusicVolume(value);
}

void WinSettings::OnCameraAnimChanged(bool value)
{
    // Writes to one place, the rig or the preferences, by the same test that CameraAnimation reads
    // with.
    if (CameraTracker::m_Instance)
        CameraTracker::ChangeCameraAnimation(value);
    else
        PlayerPrefsHelper::SetAnimations(value);
}

void WinSettings::OnHQChanged(bool value)
{
    // The rig is fetched once and kept in a local, so the test and the call use the same pointer.
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->ChangeHighQuality(value);
    else
        PlayerPrefsHelper::SetHighQuality(value);
}

} // namespace RUI
