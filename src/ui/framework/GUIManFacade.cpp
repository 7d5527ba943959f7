/*
 * Turns a request such as a message, a drop or a battle result into a window that is filled and,
 * where the code here says so, opened. A request looks its window up by WinType, casts it to the
 * class or interface that can take the data, hands the data over and then calls OpenWindow.
 * Filling comes before opening, so the transition starts on the new content. A failed lookup or
 * cast gives null and skips the filling. Close and answer callbacks travel by move, either into
 * the window or into OpenWindow as its close callback.
 */
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "player/monsters/Monster.h"
#include "player/shop/ShopBundle.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IMainWindow.h"
#include "ui/framework/RectPlacement.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/tutorial/WinStoryMessage.h"

namespace RUI
{

// Null when the table has no window of this type or holds one of another class; ShowInMessageBox
// checks for that on behalf of its callers.
WinMessageAndQuestion* GUIMan::MessageBox() const
{
    return ScreenWindow<WinMessageAndQuestion>(WinType::WinMessageAndQuestion);
}

// Null on a missing or differently typed window, so the story methods test the result before they
// use it.
WinStoryMessage* GUIMan::StoryDialog() const
{
    return ScreenWindow<WinStoryMessage>(WinType::WinStoryMessage);
}

namespace
{

/// Fills the message box with fill, then opens it over the current window with VisAndLocked.
template <class Fill>
void ShowInMessageBox(GUIMan& manager, WinMessageAndQuestion* box, Fill fill)
{
    // Without a box fill never runs, so callbacks held by the caller's lambda are dropped without
    // being called.
    if (!box)
        return;
    fill(*box);
    // The result of OpenWindow is not passed on: the callers return void and cannot tell whether
    // the box opened.
    manager.OpenWindow(WinType::WinMessageAndQuestion, PrepareType::VisAndLocked, false, true, nullptr);
}

} // namespace

void GUIMan::ShowMessage(const std::string& message)
{
    ShowInMessageBox(*this, MessageBox(), [&](WinMessageAndQuestion& box) { box.ShowMessage(message); });
}

void GUIMan::ShowLocalizedMessage(const std::string& message)
{
    ShowInMessageBox(*this, MessageBox(), [&](WinMessageAndQuestion& box) { box.ShowLocalizedMessage(message); });
}

void GUIMan::ShowError(VeskErrors error)
{
    ShowInMessageBox(*this, MessageBox(), [&](WinMessageAndQuestion& box) { box.ShowError(error); });
}

void GUIMan::ShowQuestion(const std::string& message, Callback yesCallback, Callback noCallback)
{
    // The lambda captures by reference and moves the callbacks out of this call's parameters. That
    // works because fill runs at most once and before ShowInMessageBox returns; a fill stored for
    // later would hold dangling references.
    ShowInMessageBox(*this, MessageBox(),
                     [&](WinMessageAndQuestion& box)
                     { box.ShowQuestion(message, std::move(yesCallback), std::move(noCallback)); });
}

void GUIMan::ShowQuestionAlreadyLocalized(const std::string& message, Callback yesCallback, Callback noCallback)
{
    ShowInMessageBox(*this, MessageBox(),
                     [&](WinMessageAndQuestion& box)
                     { box.ShowQuestionAlreadyLocalized(message, std::move(yesCallback), std::move(noCallback)); });
}

void GUIMan::ShowAssetProblemMessage(const std::string& assetName, Callback retryCallback)
{
    ShowInMessageBox(*this, MessageBox(),
                     [&](WinMessageAndQuestion& box)
                     { box.ShowAssetBundleErrorMessage(assetName, std::move(retryCallback)); });
}

void GUIMan::ShowPurchaseConfirmation(ShopBundle& bundle)
{
    // Several products, or an event, need the purchase window; the rest fit the message box. A
    // bundle of 3 products goes to WinPurchase, as does a single product with an event, while a
    // single product without one is asked about in the box.
    if (bundle.m_Products.size() > 1 || bundle.HasEvent())
    {
        if (auto* window = ScreenWindow<IBuyWindow>(WinType::WinPurchase))
        {
            window->ShowPurchaseConfirmation(bundle);
            OpenWindow(WinType::WinPurchase, PrepareType::VisAndLocked, false, true, nullptr);
        }
        // Leaves even when the purchase window was not found: such a bundle does not fall back to
        // the message box.
        return;
    }
    ShowInMessageBox(*this, MessageBox(), [&](WinMessageAndQuestion& box) { box.ShowPurchaseConfirmation(bundle); });
}

void GUIMan::OfferHeroSlotsPurchase()
{
    // Only passes the request to the window; there is no OpenWindow call at this level.
    if (auto* window = ScreenWindow<IPurchaseSelectionWindow>(WinType::PurchaseSelection))
        window->ShowMonstersSlotExpansion();
}

// Returns false when there is no dialog or OpenWindow refuses. Without a dialog the callback is
// discarded uncalled, so a caller that waits for it must look at the result.
bool GUIMan::ShowStoryMessage(const std::string& messageText, Callback callback, int animId,
                              PrefabManager::CharacterName character)
{
    WinStoryMessage* dialog = StoryDialog();
    if (!dialog)
        return false;
    // The callback goes to the dialog itself, which is why OpenWindow gets null as its close
    // callback below.
    dialog->PrepareStoryMessage(character, messageText, animId, std::move(callback));
    return OpenWindow(WinType::WinStoryMessage, PrepareType::VisAndLocked, false, true, nullptr);
}

void GUIMan::AddStoryMessage(const std::string& messageText, int animId, PrefabManager::CharacterName character)
{
    // Adds to the dialog without opening it; ShowStoryMessage is the call that prepares the first
    // line and opens the window.
    if (WinStoryMessage* dialog = StoryDialog())
        dialog->AddAdditionalMessage(messageText, animId, character);
}

void GUIMan::ShowGestureMessage(const std::string& messageText)
{
    WinStoryMessage* dialog = StoryDialog();
    if (!dialog)
        return;
    // Uses the same dialog as ShowStoryMessage, prepared for a gesture and without a callback.
    dialog->PrepareGestureTutorial(messageText);
    OpenWindow(WinType::WinStoryMessage, PrepareType::VisAndLocked, false, true, nullptr);
}

bool GUIMan::ShowDropMessage(ResourceType type, int amount, Callback closeCallback)
{
    auto* window = ScreenWindow<IDropMessageWindow>(WinType::WinDropMessage);
    // The window may turn the resources down. Then nothing opens, the close callback is not called
    // and the caller gets false.
    if (!window || !window->DropResources(type, amount))
        return false;
    OpenWindow(WinType::WinDropMessage, PrepareType::VisAndLocked, false, true, std::move(closeCallback));
    return true;
}

bool GUIMan::ShowDropMessage(MyMonster& monster, Callback closeCallback)
{
    auto* window = ScreenWindow<IDropMessageWindow>(WinType::WinDropMessage);
    if (!window)
        return false;
    window->ShowDropMonster(monster);
    // The callback is tied to the closing of the window here, whereas ShowNewStory and
    // ShowDifficultyComplete hand theirs to the window while filling it.
    return OpenWindow(WinType::WinDropMessage, PrepareType::VisAndLocked, false, true, std::move(closeCallback));
}

bool GUIMan::ShowNewStory(const Dungeon& dungeon, Callback callback)
{
    auto* window = ScreenWindow<IDropMessageWindow>(WinType::WinDropMessage);
    if (!window)
        return false;
    // The window receives the callback with the dungeon, so OpenWindow is given none; passing it
    // to both would risk running it twice.
    window->ShowNewStoryUnlocked(dungeon, std::move(callback));
    return OpenWindow(WinType::WinDropMessage, PrepareType::VisAndLocked, false, true, nullptr);
}

bool GUIMan::ShowDifficultyComplete(const DungeonDifficulty& difficulty, Callback callback)
{
    auto* window = ScreenWindow<IDropMessageWindow>(WinType::WinDropMessage);
    if (!window)
        return false;
    window->ShowNewDifficultyCompleted(difficulty, std::move(callback));
    return OpenWindow(WinType::WinDropMessage, PrepareType::VisAndLocked, false, true, nullptr);
}

void GUIMan::ShowPlanetDropInfo(const Dungeon& dungeon)
{
    if (auto* window = ScreenWindow<IPlanetDropWindow>(WinType::WinPlanetsDrop))
        window->ShowDropInfo(dungeon);
}

void GUIMan::ShowProductsList(const std::vector<std::shared_ptr<ShopProduct>>& products)
{
    if (auto* window = ScreenWindow<IProductsWindow>(WinType::DailyEventLoot))
        window->ShowItems(products);
}

void GUIMan::ShowMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level)
{
    // Clearing the other windows has to come first, so that the result window is not among those
    // being closed.
    CloseAllWindowsButMain();
    if (auto* window = ScreenWindow<IMatchOverWindow>(WinType::MatchOver))
        window->PrepareMatchOver(result, loot, level);
    OpenWindow(WinType::MatchOver, PrepareType::Hidden, false, true, nullptr);
}

void GUIMan::ShowArenaOver(MatchResult result, const LevelDrop* drop)
{
    CloseAllWindowsButMain();
    if (auto* window = ScreenWindow<IMatchOverWindow>(WinType::MatchOver))
        window->PrepareArenaOver(result, drop);
}

void GUIMan::SetStoryMatchOverMessage(StoryCompleteResult result)
{
    if (auto* window = ScreenWindow<IMatchOverWindow>(WinType::MatchOver))
        window->SetStoryCompleteResult(result);
}

void GUIMan::ShowStageName(const DungeonLevel& level, int wave)
{
    if (auto* window = ScreenWindow<IBattleWindow>(WinType::Battle))
        window->ShowNewLevel(level, wave);
}

void GUIMan::ShowBattleTextOnTheScreen(const std::string& text)
{
    if (auto* window = ScreenWindow<IBattleWindow>(WinType::Battle))
        window->ShowText(text);
}

void GUIMan::ShowOneHeroInfo(const Monster& monster)
{
    if (auto* window = ScreenWindow<IOneHeroWindow>(WinType::OneHeroInfo))
        window->ShowOneHeroInfo(monster);
}

void GUIMan::ShowRuneInfo(std::shared_ptr<Game::Main::Rune> rune, Callback callback)
{
    if (auto* window = ScreenWindow<IRuneWindow>(WinType::Rune))
        window->ShowRuneInfo(std::move(rune), std::move(callback));
}

void GUIMan::ShowEngravedRuneInfo(std::shared_ptr<Game::Main::Rune> rune, Callback callback)
{
    if (auto* window = ScreenWindow<IRuneWindow>(WinType::Rune))
        window->ShowEngravedRuneInfo(std::move(rune), std::move(callback));
}

bool GUIMan::ShowRuneDrop(std::shared_ptr<Game::Main::Rune> rune, Callback closeCallback, bool showSell)
{
    // The plain window pointer is kept beside the cast one because two interfaces are needed:
    // IRuneWindow to show the drop and GUIWindow to take the close callback.
    GUIWindow* runeWindow = GetWindowByType(WinType::Rune);
    if (auto* window = dynamic_cast<IRuneWindow*>(runeWindow))
        window->ShowRuneDrop(std::move(rune), showSell);
    // Added after the window opened itself, so that it runs at that window's close.
    if (runeWindow)
        runeWindow->AddCloseCallback(std::move(closeCallback));
    return true;
}

bool GUIMan::ShowEventsWindow(Callback closeCallback)
{
    // The animation flags are the reverse of those used for the message box: the current window
    // animates and the next one does not.
    return OpenWindow(WinType::AllEvents, PrepareType::VisAndLocked, true, false, std::move(closeCallback));
}

bool GUIMan::ShowDailyBonus(Callback closeCallback, PrepareType windowAction)
{
    // The prepare type comes from the caller, so the caller decides what becomes of the window
    // underneath.
    return OpenWindow(WinType::DailyBonus, windowAction, true, false, std::move(closeCallback));
}

void GUIMan::ShowConflictWindow(const BindConflict& data)
{
    auto* window = ScreenWindow<IConflictWindow>(WinType::Conflict);
    if (!window)
        return;
    window->ShowConflictWindow(data);
    OpenWindow(WinType::Conflict, PrepareType::Hidden, false, true, nullptr);
}

void GUIMan::OpenDungeonWindow(DungeonType type)
{
    auto* window = ScreenWindow<IDungeonsWindow>(WinType::Dungeons);
    if (!window)
        return;
    // The kind is set before the opening so that the list already knows it when the window comes
    // up.
    window->SetLType(type);
    OpenWindow(WinType::Dungeons, PrepareType::VisAndLocked, false, true, nullptr);
}

// Finds where the resource is displayed, creates the flying widget, works out its start relative
// to that place and launches it. If any piece is missing the effect is skipped; nothing here
// changes the amount the player owns.
void GUIMan::ShowDefaultResourcesCollection(ResourceType type, int count, Engine::RectTransform* rectTransform)
{
    Engine::RectTransform* destination = nullptr;
    // Event points fly to the icon of the event window. If that window is missing the destination
    // stays null, since the main window is tried only for other types.
    if (type == ResourceType::EventPoint)
    {
        if (auto* window = ScreenWindow<IOneEventWindow>(WinType::OneEvent))
            destination = window->IconForFlyingResources();
    }
    else if (IMainWindow* main = GetMainWindow())
    {
        // The tests run top down to a slot number: Energy fails the first two and yields 2. A type
        // without a slot goes on as -1, and a null transform returned for it ends the method at
        // the next check.
        const int slot = type == ResourceType::Magic         ? 0
                         : type == ResourceType::Gems        ? 1
                         : type == ResourceType::Energy      ? 2
                         : type == ResourceType::ArenaEnergy ? 3
                                                             : -1;
        destination = main->GetSlotTransform(slot);
    }
    // Checked before the prefab is instantiated, so that no widget is created that could not be
    // placed.
    if (!destination || !rectTransform || !m_EmptyWindow)
        return;
    auto info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUI>(PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::FlyingResources, &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
        &destination->GetNode()));
    // A null info, an initializer of another type or a missing rectangle all end here, before
    // anything is dereferenced.
    auto* flight = info ? dynamic_cast<IFlyingResources*>(info->m_Initializer) : nullptr;
    if (!flight || !info->m_RectTransform)
        return;
    // The start is kept as an offset under the destination; the widget itself flies over every window.
    Engine::RectTransform& rect = *info->m_RectTransform;
    // The order matters: the widget is put at the source while still under the destination, and
    // its anchored position is read there as the start offset. Reading it after SetParent would
    // measure it against the empty window instead.
    PlaceAtWorld(rect, rectTransform->GetTransform().Position());
    const glm::vec2 start = rect.AnchoredPosition();
    rect.GetNode().SetParent(&m_EmptyWindow->GetNode());
    // Moving to the new parent changes the frame of reference, so the widget is placed on the
    // destination again before the launch.
    PlaceAtWorld(rect, destination->GetTransform().Position());
    flight->Launch(start, type, count);
}

void GUIMan::ApplyMonsterImage(const Monster& monster, Engine::UiImage* image)
{
    const MonstersIconDataBase* icons = MonstersIconDataBase::Instance();
    // Without an icon table or an image nothing is assigned, and the image keeps the sprite it
    // had.
    if (image && icons)
        image->SetSprite(icons->GetMonsterSprite(monster.GetParams().AssetName));
}

void GUIMan::HideUI()
{
    // Like the three methods after it, does nothing while there is no main window.
    if (IMainWindow* main = GetMainWindow())
        main->Conceal();
}

void GUIMan::ShowUI()
{
    if (IMainWindow* main = GetMainWindow())
        main->Reveal();
}

void GUIMan::HideMainUIElements()
{
    if (IMainWindow* main = GetMainWindow())
        main->ConcealElements();
}

void GUIMan::ShowMainUIElements()
{
    if (IMainWindow* main = GetMainWindow())
        main->RevealElements();
}

} // namespace RUI
