/*
 * Keeps the home page in step with the player's profile and turns its button clicks into windows
 * or a battle. InInitPage connects the buttons and the event bus; afterwards bus events rewrite
 * the Energy price, the planet button and the choice of visible buttons. SwitchMainButtons_New is
 * the common refresh and does nothing while the page is not drawn, so InShow runs it again to
 * catch up. Windows open through the parent's manager, while the story battle goes through
 * IHomeHost.
 */
#include "ui/home/GUIPageMain.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "ui/events/GUIEventsNotifications.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/home/IHomeHost.h"
#include "ui/home/WinMain.h"
#include "ui/widgets/GUIDungeonButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageMain);

void GUIPageMain::VisitFields(Engine::FieldVisitor& v)
{
    // The base class visits its own exit button; without this call that reference would be left
    // out.
    GUIPageWindow::VisitFields(v);
    v.Ref("m_BtnMeetZuzu", m_BtnMeetZuzu);
    v.Ref("m_BtnArena", m_BtnArena);
    v.Ref("m_PlanetButton", m_PlanetButton);
    v.Ref("m_BtnSettings", m_BtnSettings);
    v.Ref("m_BtnEvents", m_BtnEvents);
    v.Ref("m_Notifications", m_Notifications);
    v.Ref("m_BtnLeaders", m_BtnLeaders);
    v.Ref("m_BtnFriends", m_BtnFriends);
    v.Ref("m_BtnDungeon", m_BtnDungeon);
}

PlayerInfo* GUIPageMain::Player() const
{
    // Null without a parent, and also while the parent has no profile, so callers test the result
    // before use.
    return Parent() ? Parent()->GetPlayerInfo() : nullptr;
}

void GUIPageMain::InInitPage()
{
    auto wire = [this](GUIButtonBase* button, void (GUIPageMain::*handler)(GUIButtonBase*))
    {
        // A button absent from the layout is skipped, and the rest are still connected.
        if (button)
            button->m_OnBtnClickClbck.Add(this, handler);
    };
    wire(m_BtnMeetZuzu.Get(), &GUIPageMain::MeetZuzuClicked);
    wire(m_BtnArena.Get(), &GUIPageMain::DungArenaClicked);
    wire(m_PlanetButton.Get(), &GUIPageMain::PlanetButtonClicked);
    wire(m_BtnSettings.Get(), &GUIPageMain::SettingsWasClicked);
    wire(m_BtnEvents.Get(), &GUIPageMain::ShowDailyBonus);
    wire(m_BtnDungeon.Get(), &GUIPageMain::DungeonsClicked);
    // The bus comes from the parent, so a non-null bus also proves the parent, which is used
    // unchecked inside the block.
    if (Game::Main::EventManager* bus = Parent() ? Parent()->GetEventManager() : nullptr)
    {
        bus->AddResourcesChangedListener(this, &GUIPageMain::OnResourcesChanged);
        bus->AddPlayerWasLoadedListener(this, &GUIPageMain::PlayerWasLoaded);
        bus->AddGameModeChangeListener(this, &GUIPageMain::GameModeChanged);
        bus->AddPlayerPlanetWasChangedListener(this, &GUIPageMain::PlanetWasChanged);
        bus->AddPlayerPlanetLevelWasChangedListener(this, &GUIPageMain::PlanetLevelWasChanged);
        bus->AddPlayerLevelUpListener(this, &GUIPageMain::PlayerLevelUp);
        // Set up before the profile is replayed below, since that can reach SwitchMainButtons_New,
        // which may switch the strip on.
        if (m_Notifications)
            m_Notifications->Init(Parent()->m_MyManager());
        // A profile loaded before the window was made is not announced again.
        if (PlayerInfo* player = Parent()->GetPlayerInfo())
            PlayerWasLoaded(player);
    }
}

void GUIPageMain::SwitchMainButtons_New()
{
    PlayerInfo* player = Player();
    if (!isVisible() || !player)
        return;
    const BasicParams::TutorialData& tutorial = BasicParams::Tutorial();
    // The limit is inclusive: with a minimum of 3, level 2 hides the strip and level 3 shows it.
    if (m_Notifications)
        m_Notifications->GetNode().SetActive(player->GetPlayerLevel() >= tutorial.m_MinLevelForEvents);
    const bool full = !player->isTutorial();
    // The casts give the list one pointer type, as the handles hold different button classes. A
    // null handle stays null and is skipped in the loop.
    for (GUIButtonBase* button :
         {static_cast<GUIButtonBase*>(m_BtnArena.Get()), static_cast<GUIButtonBase*>(m_PlanetButton.Get()),
          static_cast<GUIButtonBase*>(m_BtnSettings.Get()), m_BtnEvents.Get()})
        if (button)
            button->Show(full);
    if (m_BtnDungeon)
        m_BtnDungeon->Show(full && player->CanShowDungeonButton());
    // Battle does not depend on the tutorial flag, so there is always a way to play on.
    if (m_BtnMeetZuzu)
        m_BtnMeetZuzu->Show(true);
    // The price may be stale here, because OnResourcesChanged ignores Energy events while the page
    // is not drawn.
    SetEnergyPrice();
}

void GUIPageMain::SetEnergyPrice()
{
    PlayerInfo* player = Player();
    if (!m_BtnMeetZuzu || !player)
        return;
    // No level (a saved planet that the lists lack): Battle shows no price; the launch then explains the refusal.
    const DungeonLevel* level = player->GetCurrentLevel();
    // EnoughEnergy is a snapshot taken with the price; it changes only when this method runs
    // again.
    EnoughEnergy =
        m_BtnMeetZuzu->SetPrice_HardCode(level ? level->m_EnergyPrice() : Price::ZeroEnergyPrice(), player, 1);
    m_BtnMeetZuzu->SetLocalizedText("Battle");
}

void GUIPageMain::MeetZuzuClicked(GUIButtonBase* /*button*/)
{
    IHomeHost* host = IHomeHost::Current();
    if (!host)
        return;
    // EnoughEnergy is not consulted: the host decides at the moment of the click, and a refusal
    // comes back as an error code for the manager to show.
    const VeskErrors result = host->TryToLaunchStoryBattle();
    if (!Game::Utils::IsOk(result) && Parent() && Parent()->m_MyManager())
        Parent()->m_MyManager()->ShowError(result);
}

void GUIPageMain::DungArenaClicked(GUIButtonBase* /*button*/)
{
    PlayerInfo* player = Player();
    GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr;
    if (!player || !manager)
        return;
    const int minimum = BasicParams::Tutorial().m_MinLevelForArena;
    // The comparison uses the stored level, not the displayed one. With a minimum of 4, a player
    // at stored level 3 is refused and reads 5 in the message; at stored level 4 the window opens.
    if (player->GetPlayerLevel() < minimum)
    {
        // Players see levels from 1: the minimum as they count it.
        manager->ShowMessage(Game::FormatText(Game::LocalizeHelper::LocalizeString("ArenaLimit"), {minimum + 1}));
        return;
    }
    manager->OpenWindow(WinType::WinPreArena, PrepareType::VisAndLocked, false, true, nullptr);
}

void GUIPageMain::PlanetButtonClicked(GUIButtonBase* /*button*/)
{
    // Unlike the arena and settings windows, which leave this window visible but locked, the
    // planets window switches it off. It stays in the stack.
    if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
        manager->OpenWindow(WinType::WinPlanets, PrepareType::Hidden, true, true, nullptr);
}

void GUIPageMain::SettingsWasClicked(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
        manager->OpenWindow(WinType::Settings, PrepareType::VisAndLocked, false, true, nullptr);
}

void GUIPageMain::ShowDailyBonus(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
        manager->ShowEventsWindow(nullptr);
}

void GUIPageMain::DungeonsClicked(GUIButtonBase* /*button*/)
{
    if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
        manager->OpenDungeonWindow(DungeonType::Dungeon);
}

void GUIPageMain::OnResourcesChanged(ResourceType type, PlayerInfo* /*player*/, int /*delta*/)
{
    // Of all resources only Energy affects this page, through Battle's price. A change missed
    // while hidden is made good by InShow.
    if (type == ResourceType::Energy && isVisible())
        SetEnergyPrice();
}

void GUIPageMain::PlayerWasLoaded(PlayerInfo* player)
{
    // A new profile takes the same path as a new planet, since that refreshes the planet button
    // and then all the others.
    PlanetWasChanged(player);
}

void GUIPageMain::PlanetWasChanged(PlayerInfo* player)
{
    // Has no visibility test, so the planet button is updated even on a hidden page; the call
    // after it waits until the page is drawn.
    PlanetLevelWasChanged(player);
    SwitchMainButtons_New();
}

void GUIPageMain::PlanetLevelWasChanged(PlayerInfo* player)
{
    if (player && m_PlanetButton)
        m_PlanetButton->SetPlanet(*player);
}

void GUIPageMain::GameModeChanged(GameMode /*mode*/)
{
    // The mode itself is not needed: the refresh reads its conditions from the player.
    SwitchMainButtons_New();
}

void GUIPageMain::PlayerLevelUp(PlayerInfo* /*player*/, int /*deltaLevel*/, int /*time*/)
{
    // A new level can reach the minimum for the event strip, so the whole set is evaluated again.
    SwitchMainButtons_New();
}

void GUIPageMain::ShowBackImage(bool show)
{
    // The image belongs to the parent window, not to this page: it is off while this page is shown
    // and comes back in InHide.
    if (Parent() && Parent()->m_VerticalModeBackImage)
        Parent()->m_VerticalModeBackImage->SetEnabled(show);
}

void GUIPageMain::InShow()
{
    if (IHomeHost* host = IHomeHost::Current())
        host->SetMainWindowVisible(true);
    ShowBackImage(false);
    // Works only because Show turns the canvas on before it calls this hook; with the canvas still
    // off, the refresh would return at its visibility test.
    SwitchMainButtons_New();
}

void GUIPageMain::InHide()
{
    if (IHomeHost* host = IHomeHost::Current())
        host->SetMainWindowVisible(false);
    ShowBackImage(true);
}

void GUIPageMain::InUpdateObject(float deltaTime)
{
    // Reached only while the page is drawn, as both the container and UpdateObject test that
    // first. The strip therefore gets no time for hidden periods.
    if (m_Notifications)
        m_Notifications->UpdateNotifications(deltaTime);
}

void GUIPageMain::Localize()
{
    if (m_BtnArena)
        m_BtnArena->SetLocalizedText("Arena");
    if (m_BtnLeaders)
        m_BtnLeaders->SetLocalizedText("Leaders");
    // Battle's caption is written with its price; the planet's name follows the language.
    SetEnergyPrice();
    if (PlayerInfo* player = Player(); player && m_PlanetButton)
        m_PlanetButton->SetPlanet(*player);
    // The strip's countdowns name their units in the language.
    if (m_Notifications)
        m_Notifications->RefreshTimes();
}

} // namespace RUI
