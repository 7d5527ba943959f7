/*
 * Builds the running game in one constructor and detaches it again in the destructor. The order
 * matters: icons and services, then the scene, the hub, the assets, the planet, the list
 * configuration, the windows, and last the adapters that join hub and windows. The scene's objects
 * are held through handles that can turn null, while the adapters are owned here and lent out as
 * raw pointers through static setters. Those pointers have to be withdrawn before the owned
 * objects die, which is the destructor's work.
 */
#include "app/game/GameStart.h"

#include "app/GameHost.h"
#include "app/Settings.h"
#include "app/game/HubScreens.h"
#include "app/game/OverlayHost.h"
#include "app/game/PlatformServices.h"
#include "engine/core/Node.h"
#include "engine/io/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneLoader.h"
#include "engine/system/Preferences.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gamedata/loader/HttpContentTransport.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSaverStore.h"
#include "planet/world/GamePlanet.h"
#include "presentation/icons/IconTablesFile.h"
#include "ui/account/GUIFriendsWIndow.h"
#include "ui/account/WinConflict.h"
#include "ui/account/WinPlayerProfile.h"
#include "ui/account/WinVeskNet.h"
#include "ui/adventure/WinBattle.h"
#include "ui/adventure/WinDropMessage.h"
#include "ui/adventure/WinMatchOver.h"
#include "ui/collection/GUIAllMonstersWindow.h"
#include "ui/collection/GUIOneHeroWindow.h"
#include "ui/dungeons/WinDungeons.h"
#include "ui/dungeons/WinPlanetDropInfo.h"
#include "ui/dungeons/WinPlanets.h"
#include "ui/dungeons/WinPreArena.h"
#include "ui/events/WinAllEvents.h"
#include "ui/events/WinDailyBonus.h"
#include "ui/events/WinDailyEventLoot.h"
#include "ui/events/WinOneEvent.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUISmallMessage.h"
#include "ui/framework/GUISplash.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/home/WinMain.h"
#include "ui/runes/WinChancesTable.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/runes/WinRunes.h"
#include "ui/settings/WinElements.h"
#include "ui/settings/WinFAQ.h"
#include "ui/settings/WinLanguage.h"
#include "ui/settings/WinSettings.h"
#include "ui/store/WinBuyWindow.h"
#include "ui/summon/GUISummonWindow.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/RunesTutorial.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <stdexcept>
#include <string>

namespace App
{

namespace
{

constexpr const char* GAME_SCENE = "scenes/game.xml";
constexpr const char* FIELD_TEMPLATE = "scenes/Field.xml";
constexpr const char* CHAT_OVERLAY = "ui/windows/ChatOverlay.xml";
constexpr const char* ASSET_CACHE = "assets";
constexpr const char* CACHE_FOLDER = "cache";
constexpr const char* ICON_TABLES = "icons/tables.json";

/// The icons of resources, spells, gestures and monsters; without them the content is incomplete.
std::unique_ptr<IconTablesFile> LoadIconTables()
{
    // One error string serves both steps. A failed read leaves tables null just as a failed parse
    // does, so the single check below covers both and puts the reason into the exception's
    // message.
    std::string error;
    const std::optional<std::string> text = Engine::Resources::Read(ICON_TABLES, &error);
    std::unique_ptr<IconTablesFile> tables;
    if (text)
        tables = IconTablesFile::Parse(
            *text, [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
    if (!tables)
        throw StartupError(std::string("The game's content is damaged: ") + ICON_TABLES + ": " + error);
    return tables;
}

// Instantiates a layout file and returns its component of type T as a plain pointer; the caller
// does not own it. A file without that component throws with its path in the message, so a wrong
// pairing of class and file stops the start instead of leaving a null window behind.
template <class T>
T* Place(Engine::SceneLoader& loader, const std::string& file)
{
    T* part = loader.Instantiate(file)->GetComponent<T>();
    if (!part)
        throw std::runtime_error(file + " lacks its window component");
    return part;
}

/// Every window the first screens need, registered by type; the splash and the toast are parts, not windows.
RUI::GUISplash* PlaceWindows(Engine::SceneLoader& loader, RUI::GUIMan& windows)
{
    // Each row ties a window type to a component class and a layout file, and the three have to
    // agree: Place throws if the class is not on the instantiated node, but a wrong window type
    // would go unnoticed here. A new window needs its own row.
    windows.SetWindow(RUI::WinType::Main, Place<RUI::WinMain>(loader, "ui/home/MainWindow.xml"));
    windows.SetWindow(RUI::WinType::Battle, Place<RUI::WinBattle>(loader, "ui/windows/Battle.xml"));
    windows.SetWindow(RUI::WinType::MatchOver, Place<RUI::WinMatchOver>(loader, "ui/windows/MatchOver.xml"));
    windows.SetWindow(RUI::WinType::WinDropMessage, Place<RUI::WinDropMessage>(loader, "ui/windows/DropMessage.xml"));
    windows.SetWindow(RUI::WinType::WinMessageAndQuestion,
                      Place<RUI::WinMessageAndQuestion>(loader, "ui/windows/MessageBox.xml"));
    windows.SetWindow(RUI::WinType::WinStoryMessage, Place<RUI::WinStoryMessage>(loader, "ui/windows/StoryDialog.xml"));
    windows.SetWindow(RUI::WinType::WinSummon, Place<RUI::GUISummonWindow>(loader, "ui/windows/SummonWindow.xml"));
    windows.SetWindow(RUI::WinType::Rune, Place<RUI::WinRunes>(loader, "ui/windows/Runes.xml"));
    windows.SetWindow(RUI::WinType::RuneUpgrade, Place<RUI::WinRuneUpgrade>(loader, "ui/windows/RuneUpgrade.xml"));
    windows.SetWindow(RUI::WinType::ChancesTable, Place<RUI::WinChancesTable>(loader, "ui/windows/ChancesTable.xml"));
    windows.SetWindow(RUI::WinType::WinLocker, Place<RUI::GUIInvisibleLocker>(loader, "ui/windows/Locker.xml"));
    windows.SetWindow(RUI::WinType::Dungeons, Place<RUI::WinDungeons>(loader, "ui/windows/Dungeons.xml"));
    windows.SetWindow(RUI::WinType::WinPlanets, Place<RUI::WinPlanets>(loader, "ui/windows/Planets.xml"));
    windows.SetWindow(RUI::WinType::WinPlanetsDrop, Place<RUI::WinPlanetDropInfo>(loader, "ui/windows/PlanetDrop.xml"));
    windows.SetWindow(RUI::WinType::AllEvents, Place<RUI::WinAllEvents>(loader, "ui/windows/AllEvents.xml"));
    windows.SetWindow(RUI::WinType::DailyBonus, Place<RUI::WinDailyBonus>(loader, "ui/windows/DailyBonus.xml"));
    windows.SetWindow(RUI::WinType::OneEvent, Place<RUI::WinOneEvent>(loader, "ui/windows/OneEvent.xml"));
    windows.SetWindow(RUI::WinType::DailyEventLoot,
                      Place<RUI::WinDailyEventLoot>(loader, "ui/windows/DailyEventLoot.xml"));
    windows.SetWindow(RUI::WinType::WinPreArena, Place<RUI::WinPreArena>(loader, "ui/windows/PreArena.xml"));
    windows.SetWindow(RUI::WinType::Settings, Place<RUI::WinSettings>(loader, "ui/windows/Settings.xml"));
    windows.SetWindow(RUI::WinType::WinFAQ, Place<RUI::WinFAQ>(loader, "ui/windows/FAQ.xml"));
    windows.SetWindow(RUI::WinType::WinElements, Place<RUI::WinElements>(loader, "ui/windows/Elements.xml"));
    windows.SetWindow(RUI::WinType::Language, Place<RUI::WinLanguage>(loader, "ui/windows/Language.xml"));
    windows.SetWindow(RUI::WinType::WinPurchase, Place<RUI::WinBuyWindow>(loader, "ui/windows/BuyWindow.xml"));
    windows.SetWindow(RUI::WinType::PurchaseSelection,
                      Place<RUI::WinPurchaseSelection>(loader, "ui/windows/SlotOffer.xml"));
    windows.SetWindow(RUI::WinType::AllHeroes, Place<RUI::GUIAllMonstersWindow>(loader, "ui/windows/AllHeroes.xml"));
    windows.SetWindow(RUI::WinType::OneHeroInfo, Place<RUI::GUIOneHeroWindow>(loader, "ui/windows/OneHeroInfo.xml"));
    windows.SetWindow(RUI::WinType::Conflict, Place<RUI::WinConflict>(loader, "ui/windows/Conflict.xml"));
    windows.SetWindow(RUI::WinType::PlayerName, Place<RUI::WinVeskNet>(loader, "ui/windows/PlayerName.xml"));
    windows.SetWindow(RUI::WinType::PlayerProfile,
                      Place<RUI::WinPlayerProfile>(loader, "ui/windows/PlayerProfile.xml"));
    windows.SetWindow(RUI::WinType::Friends, Place<RUI::GUIFriendsWIndow>(loader, "ui/windows/Friends.xml"));
    // The toast and the overlay have setters of their own instead of a window type. The overlay
    // asks for no more than the base GUIWindow component.
    windows.SetSmallMessage(Place<RUI::GUISmallMessage>(loader, "ui/windows/Toast.xml"));
    windows.SetEmptyWindow(Place<RUI::GUIWindow>(loader, "ui/windows/Overlay.xml"));
    // The splash is returned and not registered, because HubScreens shows and hides it directly
    // through this pointer.
    return Place<RUI::GUISplash>(loader, "ui/windows/Splash.xml");
}

/// The asset manager with the groups the content ships: the effects (all of them parked at once), the battle's
/// small objects and the planet's skins. It fills its buffer over the first frames.
void PrepareAssets(const std::filesystem::path& dataFolder)
{
    // The reader is set before anything is requested, so that it is in place for the groups
    // preloaded below.
    PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(dataFolder / ASSET_CACHE));
    PrefabManager::PreparePrefabBuffer(nullptr);
    PrefabManager& assets = *PrefabManager::m_Instance.Get();
    // The instance is dereferenced without a check, so it has to exist by this point; that is why
    // this line follows PreparePrefabBuffer.
    assets.PreloadGroup(AssetPathInfo(std::string(PrefabManager::EffectsFolder), ""), true);
    for (std::string_view group : {PrefabManager::VisualFolder, PrefabManager::WorldCommon})
        assets.PreloadGroup(AssetPathInfo(std::string(group), ""), false);
    assets.InitializePlanetAssets();
}

/// The planet under its own root at the origin, walked by the hub, which goes on with the player once the planet
/// is ready.
Game::GamePlanet* PlacePlanet(Game::GameManager& hub)
{
    // The planet hangs under a separate parent node, so the location can be addressed apart from
    // the planet itself.
    Engine::Node* location = Engine::Node::Create("PlanetLocation");
    auto* planet = Engine::Node::Create("Planet", location)->AddComponent<Game::GamePlanet>();
    // The ready callback holds a handle and not a reference: it may run in a later frame, and if
    // the hub is gone by then the call is skipped.
    planet->Init(hub,
                 [handle = Engine::Handle<Game::GameManager>(&hub)]
                 {
                     if (Game::GameManager* h = handle.Get())
                         h->WorldIsReady_PrepareThePlayer();
                 });
    // The hub keeps this pointer without owning the planet; the destructor takes it back with
    // SetWorld(nullptr).
    hub.SetWorld(planet->World());
    return planet;
}

} // namespace

// The icon tables load in the initializer list, before the scene, so damaged content throws
// StartupError while no node exists yet. The services are made there too, because the hub is given
// a pointer to them early in the body.
GameStart::GameStart(Engine::SceneLoader& loader, const std::filesystem::path& dataFolder,
                     const std::filesystem::path& stateFolder, const Settings& settings)
    : m_Icons(LoadIconTables()), m_Services(std::make_unique<PlatformServices>(stateFolder, settings))
{
    loader.LoadScene(GAME_SCENE);
    // The hub comes first: its start installs the built-in texts that the windows put on their first frame.
    Game::GameManager* hub = Engine::Node::Create("GameManager")->AddComponent<Game::GameManager>();
    // From here on the hub is reached through this handle outside the constructor. The local
    // pointer is good only while the constructor runs.
    m_Hub = hub;
    // The windows below are made before the player loads; the hub waits for them.
    hub->WaitForWindows();
    // The hub borrows the services; ownership stays with m_Services, and the destructor resets the
    // hub's pointer before they are destroyed.
    hub->SetServices(m_Services.get());
    // The event manager is looked up whenever the services ask, not stored once. The answer is
    // null after the hub is gone, so users of the source have to expect that.
    m_Services->SetBusSource([handle = Engine::Handle<Game::GameManager>(hub)]
                             { return handle.Get() ? handle.Get()->GetEventManager() : nullptr; });
    // The field's places wake at the origin, where the hub stands until the planet puts it on its start cell.
    loader.Instantiate(FIELD_TEMPLATE, &hub->GetNode());
    // Assets come before the planet, so the reader and the planet's asset setup are in place when
    // its Init runs.
    PrepareAssets(dataFolder);
    m_Planet = PlacePlanet(*hub);
    Game::Network::LoaderConfig config;
    // The cache sits inside the data folder: a data folder of "/data" gives "/data/cache".
    // Creating it is harmless when it already exists, and throws std::filesystem::filesystem_error
    // when it cannot be made, which ends the start.
    config.m_CacheFolder = (dataFolder / CACHE_FOLDER).string();
    std::filesystem::create_directories(config.m_CacheFolder);
    config.m_BuiltIn = std::make_shared<Game::Network::ResourceBuiltInLists>();
    // Newer lists and the versions list, whose answer also turns the back-end services online. Unset: never asked.
    config.m_ContentServer = settings.contentServer;
    config.m_Transport = std::make_shared<Game::Network::HttpContentTransport>(Engine::HttpClient::Main());
    // Saves belong to the data folder, unlike the records of the platform services, which were
    // given the state folder above.
    hub->Configure(config, std::make_shared<Game::GameSaverStore>(PlatformServices::SaveFolder(dataFolder),
                                                                  &Engine::Preferences::Main()));

    // Clears what window managers share before the new one is created, so that a second start in
    // the same process does not inherit it.
    RUI::GUIMan::ResetShared();
    auto* windows = Engine::Node::Create("GUIMan")->AddComponent<RUI::GUIMan>();
    m_Windows = windows;
    RUI::GUISplash* splash = PlaceWindows(loader, *windows);
    // HubScreens keeps references to the hub and the window manager and a plain pointer to the
    // splash, so all three have to exist before this line.
    m_Screens = std::make_unique<HubScreens>(*hub, *windows, splash,
                                             HubScreens::Links{settings.privacyPolicyHost, settings.forumHost});
    m_RunesTutorial = std::make_unique<RUI::RunesTutorial>(windows);
    // The chat overlay, hidden until the social page shows it; its root listens to the bus from its start.
    m_OverlayHost = std::make_unique<OverlayHost>(*hub, *windows);
    // Installed before the overlay is instantiated, so that a component asking for the current
    // host as it wakes finds one.
    VeskNet::IOverlayHost::SetCurrent(m_OverlayHost.get());
    loader.Instantiate(CHAT_OVERLAY);
    RUI::WinStoryMessage::SetRunesTutorial(m_RunesTutorial.get());
    hub->SetScreens(m_Screens.get());
    // The hub also carries free-standing routines, such as the one HubScreens::ShowTalks starts.
    RoutineHost::Set(hub);
    // One object serves six host interfaces, each with its own static pointer. Every pointer set
    // here needs its counterpart in the destructor, or it would outlive m_Screens.
    RUI::IGuiHost::SetCurrent(m_Screens.get());
    RUI::IHomeHost::SetCurrent(m_Screens.get());
    RUI::IBattleScreenHost::SetCurrent(m_Screens.get());
    RUI::IAdventureHost::SetCurrent(m_Screens.get());
    RUI::ISettingsHost::SetCurrent(m_Screens.get());
    RUI::IMatchOverHost::SetCurrent(m_Screens.get());
}

// The switch is kept by the tutorial inside HubScreens, so it can be used as soon as the
// constructor has finished.
void GameStart::SetTutorialOffered(bool offered)
{
    m_Screens->Tutorial().SetOffered(offered);
}

void GameStart::ReplaceTutorial(std::shared_ptr<IScriptedTutorial> script)
{
    m_Screens->Tutorial().ReplaceWith(std::move(script));
}

// The body runs while all members still exist. They are destroyed afterwards in reverse order of
// declaration: m_OverlayHost first, m_Screens and m_Services later, m_Icons last.
GameStart::~GameStart()
{
    // Cleared only if it is still this object's host, so one installed since by other code stays.
    // The hosts below are cleared without such a check.
    if (VeskNet::IOverlayHost::Current() == m_OverlayHost.get())
        VeskNet::IOverlayHost::SetCurrent(nullptr);
    RUI::ISettingsHost::SetCurrent(nullptr);
    RUI::WinStoryMessage::SetRunesTutorial(nullptr);
    RUI::IMatchOverHost::SetCurrent(nullptr);
    RUI::IBattleScreenHost::SetCurrent(nullptr);
    RUI::IAdventureHost::SetCurrent(nullptr);
    RUI::IHomeHost::SetCurrent(nullptr);
    RUI::IGuiHost::SetCurrent(nullptr);
    // The hub may already have gone with its scene, so it is reached through the handle. If it is
    // still there, it must drop both pointers, since the objects behind them die right after this
    // body.
    if (Game::GameManager* hub = m_Hub.Get())
    {
        hub->SetScreens(nullptr);
        hub->SetServices(nullptr);
    }
    // Another routine host is left alone. If the hub is gone and no host is set, both sides are
    // null and the reset changes nothing.
    if (RoutineHost::Get() == m_Hub.Get())
        RoutineHost::Set(nullptr);
    if (Game::GameManager* hub = m_Hub.Get())
        hub->SetWorld(nullptr);
}

} // namespace App
