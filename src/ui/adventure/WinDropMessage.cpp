/*
 * Fills one shared message window with different announcements. A message first picks the monster
 * side or the picture side through ShowPanel, then writes the widgets of that side and sets the
 * caption of the exit button. Most widgets are tested before use, so a layout without one loses
 * that part of the message and not the whole. The unlock and difficulty messages also leave a
 * callback, which InHide runs once the window goes away.
 */
#include "ui/adventure/WinDropMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/dungeons/Dungeon.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIPowerUpNumbers.h"

#include <utility>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinDropMessage);

// The base class visits its own fields first. m_Callback is not visited, because it belongs to one
// message and not to the layout.
void WinDropMessage::VisitFields(Engine::FieldVisitor& v)
{
    WinMessage::VisitFields(v);
    v.Ref("m_Image", m_Image);
    v.Ref("m_DropName", m_DropName);
    v.Ref("m_MonsterDrop", m_MonsterDrop);
    v.Ref("m_MonsterInfo", m_MonsterInfo);
    v.Ref("m_SummonNumbers", m_SummonNumbers);
    v.Ref("m_AbilitiesView", m_AbilitiesView);
}

void WinDropMessage::InInitWindow()
{
    if (m_AbilitiesView)
        m_AbilitiesView->Init();
}

void WinDropMessage::InHide()
{
    // Taken out first: the callback may fill this window again with a new message.
    if (auto callback = std::exchange(m_Callback, nullptr))
        callback();
}

void WinDropMessage::Localize()
{
    if (m_SummonNumbers)
        m_SummonNumbers->Localize();
}

// The exit button is held by its base type. If it is not a TextButton the cast gives null and the
// caption stays unchanged.
void WinDropMessage::SetOkBtnText(const std::string& key)
{
    if (auto* button = dynamic_cast<TextButton*>(ExitButton()))
        button->SetLocalizedText(key);
}

// The two sides are exact opposites, so each message has to call this to undo the choice of the
// one before it.
void WinDropMessage::ShowPanel(bool monster)
{
    if (Engine::Text* description = Description())
        description->GetNode().SetActive(!monster);
    if (m_DropName)
        m_DropName->GetNode().SetActive(!monster);
    if (m_Image)
        m_Image->GetNode().SetActive(!monster);
    if (m_MonsterDrop)
        m_MonsterDrop->SetActive(monster);
}

// Only swaps the sprite; the picture must already have been made visible by ShowPanel(false).
// Without an icon table the earlier sprite stays.
void WinDropMessage::ShowDungeonBadge(const Dungeon& dungeon)
{
    if (!m_Image)
        return;
    if (const MonstersIconDataBase* icons = MonstersIconDataBase::Instance())
        m_Image->SetSprite(icons->GetMonsterSprite(dungeon.m_IconName));
}

// Returns true only when the window has been filled. Both refusals come before ShowPanel, so a
// false result leaves the previous contents untouched.
bool WinDropMessage::DropResources(ResourceType type, int amount)
{
    using Game::LocalizeHelper;
    const std::string& name = Game::Utils::ToStringCached(type);
    std::string title;
    std::string description;
    if (PlayerInfo::IsScroll(type))
    {
        // A scroll is announced only if the balance data has a summon for it; otherwise the error
        // is logged and the caller is told that nothing was shown.
        if (!BasicParams::Meta().m_SummonClass.GetScrollSummon(type))
        {
            Engine::Log::Error("Scroll summon wasn't found {}", name);
            return false;
        }
        title = LocalizeHelper::LocalizeResources(name);
        description = LocalizeHelper::LocalizeResourcesDescription(name);
    }
    else if (PlayerInfo::IsElementResource(type))
    {
        title = LocalizeHelper::GetElementName(name);
        description = LocalizeHelper::GetElementDescription(name);
    }
    else
        return false; // magic, gems, energy, experience and the arena kinds have no message

    ShowPanel(false);
    // The scroll's own picture stands for the summon it pays for.
    if (m_Image)
        if (const ResourceIconDataBase* icons = ResourceIconDataBase::Instance())
            m_Image->SetSprite(icons->GetResourceIcon(type));
    if (m_DropName)
        m_DropName->SetText(title + " x" + std::to_string(amount));
    SetDescription(description);
    SetOkBtnText("Ok");
    return true;
}

// Leaves the title, description and picture alone, since ShowPanel(true) has hidden them.
void WinDropMessage::ShowDropMonster(MyMonster& monster)
{
    ShowPanel(true);
    if (m_MonsterInfo)
        m_MonsterInfo->SetInfo(monster);
    if (m_SummonNumbers)
        m_SummonNumbers->SetInitialNumbers(monster);
    if (m_AbilitiesView)
        m_AbilitiesView->ShowAbilities(monster);
    SetOkBtnText("Ok");
}

void WinDropMessage::ShowNewStoryUnlocked(const Dungeon& dungeon, std::function<void()> callback)
{
    // Assigning replaces a callback that has not run yet, so only the latest one is called on
    // hide.
    m_Callback = std::move(callback);
    ShowPanel(false);
    ShowDungeonBadge(dungeon);
    if (m_DropName)
        m_DropName->SetText(Game::LocalizeHelper::LocalizeString(dungeon.m_DungeonName));
    SetDescription(Game::LocalizeHelper::LocalizeString("NewStoryUnlocked"));
    SetOkBtnText("Go");
}

void WinDropMessage::ShowNewDifficultyCompleted(const DungeonDifficulty& difficulty, std::function<void()> callback)
{
    using Game::LocalizeHelper;
    m_Callback = std::move(callback);
    ShowPanel(false);
    const Dungeon* dungeon = difficulty.m_Dungeon;
    if (dungeon)
        ShowDungeonBadge(*dungeon);
    if (m_DropName)
        m_DropName->SetText(LocalizeHelper::LocalizeString("Congratulations"));
    const PlayerInfo* player = GetPlayerInfo();
    // The arguments are, from {0} to {3}, the dungeon name, the difficulty, the player's name and
    // the dungeon's order. With no dungeon the name is empty and the order is 0, and a missing
    // player gives an empty name, so the number of arguments never changes.
    SetDescription(
        Game::FormatText(LocalizeHelper::LocalizeString("DifficultyComplete"),
                         {dungeon ? LocalizeHelper::LocalizeString(dungeon->m_DungeonName) : std::string(),
                          LocalizeHelper::LocalizeEnum(Game::Utils::ToStringCached(difficulty.m_Difficulty)),
                          player ? player->GetPlayerName() : std::string(), dungeon ? dungeon->m_DungeonOrder : 0}));
    SetOkBtnText("Ok");
}

} // namespace RUI
