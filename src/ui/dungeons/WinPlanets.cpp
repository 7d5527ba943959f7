/*
 * Lays out the story planets as buttons, keeps their state current and plays the opening sequence.
 * The first two buttons are copied at start to fill the remaining slots; Fill then writes names,
 * locks, stars and the ship's place from the player's data whenever the window is shown, or
 * localized while open. Opening runs a routine that waits for the camera, fades to black, swaps
 * the world for the window's content and fades back. Hiding cancels that routine and asks the
 * adventure host to bring the world back.
 */
#include "ui/dungeons/WinPlanets.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/DungeonsManager.h"
#include "ui/dungeons/DungeonStars.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/IGuiHost.h"
#include "ui/widgets/GUIMonsterButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinPlanets);

namespace
{

const glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 GREY{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void WinPlanets::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Refs("m_PlanetButtons", m_PlanetButtons);
    v.Refs("m_PlanetSprites", m_PlanetSprites);
    v.Ref("m_ShipTrm", m_ShipTrm);
    v.Ref("m_BlackImage", m_BlackImage);
    v.Ref("m_WindowStuff", m_WindowStuff);
    v.Ref("m_Title", m_Title);
}

void WinPlanets::InInitWindow()
{
    // The length of the vector decides how many buttons there will be; slots from 2 on are
    // overwritten with copies. Without both originals nothing is set up, click handlers included.
    const std::size_t n = m_PlanetButtons.size();
    if (n < 2 || !m_PlanetButtons[0] || !m_PlanetButtons[1])
        return;
    Engine::RectTransform* first = m_PlanetButtons[0]->m_RectTransform();
    Engine::RectTransform* second = m_PlanetButtons[1]->m_RectTransform();
    const glm::vec2 p0 = first->AnchoredPosition();
    const glm::vec2 p1 = second->AnchoredPosition();
    const float dy = p1.y - p0.y;
    // Each k adds a row of two, shifted by twice the step between the originals. With n = 5, k = 1
    // fills slots 2 and 3, and k = 2 fills slot 4 and stops. If the originals are at y 0 and -100,
    // slots 2, 3 and 4 land at -200, -300 and -400.
    for (std::size_t k = 1; 2 * k < n; ++k)
    {
        for (std::size_t column = 0; column < 2 && 2 * k + column < n; ++column)
        {
            Engine::Node& original = m_PlanetButtons[column]->GetNode();
            Engine::Node* copy = Engine::Node::Instantiate(original, original.Parent());
            copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
            copy->SetName("P" + std::to_string(2 * k + column));
            const glm::vec2 p = column == 0 ? p0 : p1;
            copy->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
                {p.x, p.y + 2.0f * static_cast<float>(k) * dy});
            m_PlanetButtons[2 * k + column] = copy->GetComponent<GUIMonsterButton>();
        }
    }
    // Runs after the copying, so originals and copies alike get their index and click handler
    // here. The index is what the click handler uses to find the planet.
    for (std::size_t i = 0; i < n; ++i)
    {
        GUIMonsterButton* button = m_PlanetButtons[i].Get();
        if (!button)
            continue;
        button->m_Index = static_cast<int>(i);
        button->m_OnBtnClickClbck.Add(this, &WinPlanets::Handle_M_OnBtnClickClbck);
        // Pictures repeat in turn: with three of them, button 4 takes picture 1. The empty check
        // also keeps the modulo from dividing by zero.
        const Engine::UiImage* picture =
            m_PlanetSprites.empty() ? nullptr : m_PlanetSprites[i % m_PlanetSprites.size()].Get();
        if (picture && button->m_Image)
            button->m_Image->SetSprite(picture->GetSprite());
    }
    if (GUIMonsterButton* last = m_PlanetButtons.back().Get(); last && last->m_BackgroundImage)
        last->m_BackgroundImage->SetEnabled(false);
}

void WinPlanets::Localize()
{
    if (m_Title)
        m_Title->SetText(Game::LocalizeHelper::LocalizeString("Planets"));
    // The button captions contain translated names, so an open window must be refilled; a hidden
    // one is filled by InShow.
    if (Shown())
        Fill();
}

void WinPlanets::InShow()
{
    // The content stays hidden until the routine has covered the screen in black, so the fade
    // starts from the bare world view.
    SetBlackAlpha(0.0f);
    if (m_BlackImage)
        m_BlackImage->GetNode().SetActive(false);
    if (m_WindowStuff)
        m_WindowStuff->SetActive(false);
    IAdventureHost* host = IAdventureHost::Current();
    if (host)
        host->WaitForPlayer();
    Fill();
    // A run left over from an earlier showing would fight the new one over the black image.
    m_Appearance.Cancel();
    m_Appearance = StartRoutine(AnimateAppearance());
}

void WinPlanets::Fill()
{
    PlayerInfo* player = GetPlayerInfo();
    const auto& story = DungeonsManager::GetAllDungeonsByType(DungeonType::Story);
    for (std::size_t i = 0; i < m_PlanetButtons.size(); ++i)
    {
        GUIMonsterButton* button = m_PlanetButtons[i].Get();
        if (!button)
            continue;
        // A layout with more buttons than the story has planets hides the spare ones.
        const Dungeon* dungeon = i < story.size() ? story[i].get() : nullptr;
        button->Show(dungeon != nullptr);
        if (!dungeon)
            continue;
        // The number counts from 1, so index 2 reads "3." followed by the translated name.
        if (button->m_Level)
            button->m_Level->SetText(Game::FormatText(
                "{0}. {1}", {static_cast<int>(i) + 1, Game::LocalizeHelper::LocalizeString(dungeon->m_DungeonName)}));
        const bool open = player && player->IsDungeonAvailable(*dungeon);
        // This image acts as the lock: it shows while the planet is closed, which includes having
        // no player.
        if (button->m_ElementImage)
            button->m_ElementImage->GetNode().SetActive(!open);
        if (button->m_Image)
            button->m_Image->SetColor(open ? WHITE : GREY);
        if (button->m_Stars)
            button->m_Stars->SetStars(player ? CompletedDifficultiesInARow(*player, *dungeon).value_or(0) : 0, false);
    }
    // The planet number counts from 1, so planet 2 puts the ship on button 1. Without a player the
    // value is -1 and the ship stays where it is.
    const int ship = player ? player->GetPlayerPlanet() - 1 : -1;
    if (m_ShipTrm && ship >= 0 && ship < static_cast<int>(m_PlanetButtons.size()) &&
        m_PlanetButtons[static_cast<std::size_t>(ship)])
    {
        // Position and scale are reset after the change of parent because both are relative to the
        // button the ship now hangs on.
        m_ShipTrm->GetNode().SetParent(&m_PlanetButtons[static_cast<std::size_t>(ship)]->GetNode(), false);
        m_ShipTrm->SetAnchoredPosition({0.0f, 0.0f});
        m_ShipTrm->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

void WinPlanets::SetBlackAlpha(float alpha)
{
    if (!m_BlackImage)
        return;
    glm::vec4 colour = m_ColorBlack;
    colour.a = alpha;
    m_BlackImage->SetColor(colour);
}

// Takes about 1.6 seconds: 1.0 of waiting for the camera, then 0.3 for each fade. The host is
// fetched anew after the waits, since it may have changed meanwhile.
Engine::Routine WinPlanets::AnimateAppearance()
{
    if (IAdventureHost* host = IAdventureHost::Current())
        host->SetLaunchCamera(true);
    co_await Engine::WaitSeconds(LaunchCameraWait);
    if (m_BlackImage)
    {
        m_BlackImage->GetNode().SetActive(true);
        m_BlackImage->SetColor(m_ColorBlack);
    }
    float t = 0.0f;
    while (t < BlackAppearDuration)
    {
        co_await Engine::EndOfFrame();
        const IGuiHost* gui = IGuiHost::Current();
        // Without a GUI host there is no frame time, so the whole duration is added at once and
        // the loop ends after one frame instead of running forever.
        t += gui ? gui->LastDeltaTime() : BlackAppearDuration;
        SetBlackAlpha(t / BlackAppearDuration);
    }
    // Content and world are swapped between the two fades, while black hides the change.
    if (m_WindowStuff)
        m_WindowStuff->SetActive(true);
    if (IAdventureHost* host = IAdventureHost::Current())
        host->SetGameVisible(false);
    t = 0.0f;
    while (t < BlackDisappearDuration)
    {
        co_await Engine::EndOfFrame();
        const IGuiHost* gui = IGuiHost::Current();
        t += gui ? gui->LastDeltaTime() : BlackDisappearDuration;
        // The same ramp reversed: halfway, at t = 0.15, alpha is 0.5.
        SetBlackAlpha(1.0f - t / BlackDisappearDuration);
    }
    if (m_BlackImage)
        m_BlackImage->GetNode().SetActive(false);
}

void WinPlanets::InHide()
{
    // A sequence left running would hide the world again after the window closed.
    m_Appearance.Cancel();
    // Cancelling in mid-fade would otherwise leave the black image active.
    if (m_BlackImage)
        m_BlackImage->GetNode().SetActive(false);
    if (IAdventureHost* host = IAdventureHost::Current())
    {
        host->SetGameVisible(true);
        host->ShowIdlingHeroes();
    }
}

void WinPlanets::ExitClick(GUIButtonBase* button)
{
    GUIWindow::ExitClick(button);
    SendWindowCloseEvent();
}

void WinPlanets::BackClick(GUIButtonBase* button)
{
    GUIWindow::BackClick(button);
    SendWindowCloseEvent();
}

// Reports the player's current planet and difficulty with a close value of 0, meaning the map was
// left without a choice. Nothing is sent unless both player and host exist.
void WinPlanets::SendWindowCloseEvent()
{
    PlayerInfo* player = GetPlayerInfo();
    IAdventureHost* host = IAdventureHost::Current();
    if (player && host)
        host->PlanetWasSelected(player->GetPlayerPlanet(), player->GetPlayerPlanetDifficulty(), 0);
}

void WinPlanets::Handle_M_OnBtnClickClbck(GUIButtonBase* button)
{
    GUIMan* manager = m_MyManager();
    const auto& story = DungeonsManager::GetAllDungeonsByType(DungeonType::Story);
    // There can be more buttons than story planets, so the index is checked against the story list
    // before it is used.
    if (!manager || !button || button->m_Index < 0 || button->m_Index >= static_cast<int>(story.size()))
        return;
    const Dungeon& dungeon = *story[static_cast<std::size_t>(button->m_Index)];
    PlayerInfo* player = GetPlayerInfo();
    // A missing player counts as a closed planet and gets the message.
    if (player && player->IsDungeonAvailable(dungeon))
        manager->ShowPlanetDropInfo(dungeon);
    else
        manager->ShowLocalizedMessage("CompletePrevStory");
}

} // namespace RUI
