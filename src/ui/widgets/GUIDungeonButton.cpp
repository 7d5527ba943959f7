/*
 * Draws a dungeon entry or, through the planet methods, the player's story progress on the same
 * widgets. For a dungeon SetInfo comes first, because it hides the time, stars and overlay that
 * SetActive, SetDungeonEvent, SetStars and AnimateHint then turn on as needed. SetDungeonEvent
 * stores the end time from which UpdateButton writes the remaining time. Dungeon and event are
 * kept as plain pointers, so both must stay alive until they are replaced or ClearForBuffer drops
 * them.
 */
#include "ui/widgets/GUIDungeonButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/events/GameEventInfo.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/IGuiHost.h"
#include "ui/widgets/SelectionMarker.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDungeonButton);

void GUIDungeonButton::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_DungeonImage", m_DungeonImage);
    v.Ref("m_DungeonName", m_DungeonName);
    v.Ref("m_DungeonTime", m_DungeonTime);
    v.Ref("m_SelectedImage", m_SelectedImage);
    v.Ref("m_Stars", m_Stars);
    v.Ref("m_RTrsSelection", m_RTrsSelection);
    v.Ref("m_WhiteImage", m_WhiteImage);
}

void GUIDungeonButton::SetInfo(const Dungeon& dungeon, int index)
{
    m_Dungeon = &dungeon;
    m_Index = index;
    if (m_DungeonImage)
    {
        const MonstersIconDataBase* monsters = MonstersIconDataBase::Instance();
        const ResourceIconDataBase* resources = ResourceIconDataBase::Instance();
        // The tables are asked in a fixed order, monsters before resources, so a name known to
        // both shows the monster.
        std::shared_ptr<Engine::Sprite> icon = monsters ? monsters->GetMonsterSprite(dungeon.m_IconName) : nullptr;
        if (!icon && resources)
            icon = resources->GetIcon(dungeon.m_IconName);
        // An icon that no table knows shows the general one rather than a blank square.
        if (GesturesIconDataBase* general = GesturesIconDataBase::Instance(); !icon && general)
            icon = general->GetGestureSprite(dungeon.m_IconName);
        m_DungeonImage->SetSprite(icon);
    }
    // Only entries of type Dungeon are named through the keeper lookup; other types use their name
    // directly as the text key.
    if (m_DungeonName)
        m_DungeonName->SetText(dungeon.m_DungeonType == DungeonType::Dungeon
                                   ? Game::LocalizeHelper::LocalizeKeeperName(dungeon.m_DungeonName)
                                   : Game::LocalizeHelper::LocalizeString(dungeon.m_DungeonName));
    if (m_DungeonTime)
        m_DungeonTime->GetNode().SetActive(false);
    if (m_Stars)
        m_Stars->GetNode().SetActive(false);
    if (m_WhiteImage)
        m_WhiteImage->GetNode().SetActive(false);
}

void GUIDungeonButton::SetActive(bool available)
{
    m_Available = available;
    // Only the locked state writes here. Making the button available does not hide the label
    // again; SetInfo does that, so it has to run before this on a reused button.
    if (!available && m_DungeonTime)
    {
        m_DungeonTime->GetNode().SetActive(true);
        m_DungeonTime->SetText(Game::LocalizeHelper::LocalizeString("Locked"));
    }
}

void GUIDungeonButton::SetDungeonEvent(const Game::Events::GameEventInfo* eventInfo)
{
    m_EventInfo = eventInfo;
    if (!eventInfo || !eventInfo->Timing)
        return;
    // The end time is copied and the label turned on, but its text comes from UpdateButton, which
    // therefore has to be called afterwards.
    m_Timer = eventInfo->Timing->GetEventEndTime();
    if (m_DungeonTime)
        m_DungeonTime->GetNode().SetActive(true);
}

void GUIDungeonButton::UpdateButton()
{
    if (!m_EventInfo || !m_DungeonTime)
        return;
    // Whole hours, days included: 26 hours left read 26:00:00, never 02:00:00.
    const long long left = std::max<long long>(0, (m_Timer - VeskTime::GetTimeNow()).count());
    // With 93784 seconds left the parts are 26, 3 and 4, giving 26:03:04. An end time already past
    // was raised to zero above and reads 00:00:00.
    m_DungeonTime->SetText(Game::FormatText("{0:D2}:{1:D2}:{2:D2}", {left / 3600, left / 60 % 60, left % 60}));
}

void GUIDungeonButton::SetStars(int count)
{
    if (!m_Stars)
        return;
    m_Stars->SetStars(count, false);
    m_Stars->GetNode().SetActive(true);
}

void GUIDungeonButton::Select(GUIPrefabs prefabType)
{
    if (!m_RTrsSelection)
        return;
    // The held marker goes back first, so switching to another marker type never leaves two on the
    // button.
    Deselect();
    m_Selection = TakeSelectionMarker(prefabType, this, *m_RTrsSelection);
}

void GUIDungeonButton::Deselect()
{
    ReturnSelectionMarker(m_Selection, this);
}

void GUIDungeonButton::ClearForBuffer()
{
    GUIButtonBase::ClearForBuffer();
    Deselect();
    m_Dungeon = nullptr;
    // Without an event UpdateButton returns at once, so the old m_Timer can stay in place unread.
    m_EventInfo = nullptr;
}

void GUIDungeonButton::AnimateHint()
{
    if (!m_WhiteImage)
        return;
    m_WhiteImage->GetNode().SetActive(true);
    const IGuiHost* host = IGuiHost::Current();
    const double t = host ? host->LastRealTime() : 0.0;
    // The opacity swings between 0 and 0.2 and repeats whenever t grows by about 1.26. Without a
    // host t stays 0 and the overlay holds a steady 0.1. Within this class only SetInfo hides the
    // overlay again.
    m_WhiteImage->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.1f + 0.1f * static_cast<float>(std::sin(5.0 * t))));
}

void GUIDungeonButton::SetPlanet(const PlayerInfo& player)
{
    UpdatePlanet(player);
    UpdatePlanetLevel(player.GetPlayerPlanetLevel());
}

void GUIDungeonButton::UpdatePlanet(const PlayerInfo& player)
{
    const int number = player.GetPlayerPlanet();
    // A saved planet that the lists lack still shows its number.
    const Dungeon* dungeon = DungeonsManager::GetDungeonByNumber(DungeonType::Story, number);
    if (m_DungeonName)
        m_DungeonName->SetText(
            dungeon
                ? Game::FormatText("{0} {1}", {number, Game::LocalizeHelper::LocalizeString(dungeon->m_DungeonName)})
                : std::to_string(number));
    DungeonDifficulty* difficulty = player.GetCurrentDifficulty();
    // Without a current difficulty the stars keep what they showed before.
    if (!m_Stars || !difficulty)
        return;
    const int value = static_cast<int>(difficulty->m_Difficulty);
    // The current difficulty counts only once it is complete: at value 2 the row shows one star
    // while it is still open and two after it is cleared.
    const int stars = player.IsDifficultyComplete(*difficulty) ? value : value - 1;
    // The stars keep whatever visibility the layout gave the row.
    m_Stars->SetStars(stars, false);
}

void GUIDungeonButton::UpdatePlanetLevel(int level)
{
    // Level 6 shows "6" with the marker off, while level 7 hides the number and turns the marker
    // on. The test is for equality, so a value above 7 would show as a number again.
    const bool last = level == LAST_PLANET_LEVEL;
    if (m_DungeonTime)
    {
        m_DungeonTime->GetNode().SetActive(!last);
        if (!last)
            m_DungeonTime->SetText(std::to_string(level));
    }
    if (m_SelectedImage)
        m_SelectedImage->SetActive(last);
}

} // namespace RUI
