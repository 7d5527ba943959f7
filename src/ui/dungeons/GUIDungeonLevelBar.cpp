/*
 * Shows one dungeon level as a row with its stage name, energy price, boss and other enemies, and
 * starts the level from its battle button. SetInfo ties the row to a level and a window, and
 * SetActive separately sets whether it is locked; a click uses both. Rows are reused, so
 * ClearForBuffer drops the level and window, and SetInfo resets the visuals left by the last use.
 */
#include "ui/dungeons/GUIDungeonLevelBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonsterTypes.h"
#include "player/monsters/MonstersManager.h"
#include "presentation/icons/IconTables.h"
#include "ui/dungeons/GUINameAndIcons.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/dungeons/WinDungeons.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIIcons.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IGuiHost.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <cmath>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDungeonLevelBar);

void GUIDungeonLevelBar::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_BtnBoss", m_BtnBoss);
    v.Ref("m_MonstersList", m_MonstersList);
    v.Ref("m_BtnBattle", m_BtnBattle);
    v.Ref("m_LockImage", m_LockImage);
    v.Ref("m_LockText", m_LockText);
    v.Ref("m_WhiteImage", m_WhiteImage);
}

void GUIDungeonLevelBar::Awake()
{
    PrefabObjectUI::Awake();
    if (m_BtnBattle)
        m_BtnBattle->m_OnBtnClickClbck.Add(this, &GUIDungeonLevelBar::ButtonWasClicked);
}

// Level and window are held as plain pointers and must stay alive until ClearForBuffer or the next
// SetInfo. The lock state is not touched here, so the owner calls SetActive as well.
void GUIDungeonLevelBar::SetInfo(DungeonLevel& level, WinDungeons* window, int index)
{
    m_DungeonLevel = &level;
    m_ParentWindow = window;
    m_Index = index;
    if (m_WhiteImage)
        m_WhiteImage->GetNode().SetActive(false);
    if (m_MonstersList)
        m_MonstersList->SetText(Game::LocalizeHelper::GetLocalizedStage(level.m_LevelOrder));
    PlayerInfo* player = window ? window->GetPlayerInfo() : nullptr;
    if (m_BtnBattle)
        m_BtnBattle->SetPrice(level.m_EnergyPrice(), player, 1);
    ShowEnemies(level);
}

// Only the last wave is shown. The first boss goes to the boss button and the others fill the
// icons in order: with 5 icons, a boss and 3 enemies use icons 0 to 2, and icons 3 and 4 are
// hidden.
void GUIDungeonLevelBar::ShowEnemies(const DungeonLevel& level)
{
    std::vector<Engine::Handle<Engine::UiImage>> noIcons;
    // Without an icon block an empty list takes its place, so every bounds check below fails and
    // only the boss is shown.
    const auto& icons = m_MonstersList && m_MonstersList->m_Icons ? m_MonstersList->m_Icons->m_Icons : noIcons;
    const MonstersIconDataBase* sprites = MonstersIconDataBase::Instance();
    std::size_t used = 0;
    bool boss = false;
    if (const DungeonWave* wave = level.GetTheLastWave())
    {
        for (const DungeonMonster& enemy : wave->m_DungeonMonsters)
        {
            const Monster* monster = MonstersManager::GetMonsterByName(enemy.m_Name);
            if (!monster)
            {
                Engine::Log::Error("monster {}/{}/", enemy.m_Name, level.m_LevelName);
                continue;
            }
            // A scale above 1 makes an enemy a boss whatever its type. Once one is found, any
            // further boss is shown as an ordinary icon.
            if (!boss && (monster->GetMobType() == MobType::Boss || enemy.m_BossScale > 1.0f))
            {
                boss = true;
                if (m_BtnBoss)
                    m_BtnBoss->UpdateMonsterValue(*monster, enemy.m_Grade, enemy.m_Level, enemy.m_Quality);
                continue;
            }
            // The loop goes on when the icons run out, because the boss may still come later in
            // the wave.
            if (used >= icons.size())
                continue;
            if (Engine::UiImage* icon = icons[used++].Get())
            {
                icon->GetNode().SetActive(true);
                icon->SetSprite(sprites ? sprites->GetMonsterSprite(monster->GetParams().AssetName) : nullptr);
            }
        }
    }
    if (m_BtnBoss)
        m_BtnBoss->GetNode().SetActive(boss);
    // A reused row may still show icons from its previous level, so the ones not filled this time
    // are switched off.
    for (std::size_t i = used; i < icons.size(); ++i)
        if (Engine::UiImage* icon = icons[i].Get())
            icon->GetNode().SetActive(false);
}

// Switches the locked and open looks against each other: lock image and text on one side, price
// and enemy icons on the other. The stored flag is what ButtonWasClicked tests.
void GUIDungeonLevelBar::SetActive(bool available)
{
    m_Available = available;
    if (m_LockImage)
        m_LockImage->SetActive(!available);
    if (m_LockText)
        m_LockText->GetNode().SetActive(!available);
    if (m_BtnBattle)
    {
        m_BtnBattle->SetActiveHeaderAndPrice(available);
        m_BtnBattle->MakeActive(available);
    }
    if (m_MonstersList && m_MonstersList->m_Icons)
        m_MonstersList->m_Icons->GetNode().SetActive(available);
}

void GUIDungeonLevelBar::ButtonWasClicked(GUIButtonBase* /*button*/)
{
    GUIMan* manager = m_ParentWindow ? m_ParentWindow->m_MyManager() : nullptr;
    if (!manager || !m_DungeonLevel)
        return;
    if (!m_Available)
    {
        manager->ShowLocalizedMessage("CompletePrevLevel");
        return;
    }
    IAdventureHost* host = IAdventureHost::Current();
    if (!host)
        return;
    // The window closes only after a successful launch; on an error the message is shown and the
    // player stays in the list.
    const VeskErrors result = host->TryToLaunchDungeon(*m_DungeonLevel);
    if (!Game::Utils::IsOk(result))
    {
        manager->ShowError(result);
        return;
    }
    m_ParentWindow->CloseWindow();
}

void GUIDungeonLevelBar::Localize()
{
    if (m_BtnBattle)
        m_BtnBattle->SetLocalizedText("Battle");
    if (m_LockText)
        m_LockText->SetText(Game::LocalizeHelper::LocalizeString("Locked"));
}

// With the window cleared, a late click on a row in the pool finds no manager and does nothing.
void GUIDungeonLevelBar::ClearForBuffer()
{
    PrefabObjectUI::ClearForBuffer();
    m_ParentWindow = nullptr;
    m_DungeonLevel = nullptr;
}

// Each call sets the colour for the current moment only, so the pulse needs repeated calls. The
// alpha swings between 0 and 0.2 around 0.1, and without a host it stays at 0.1 because the sine
// of 0 is 0. SetInfo hides the image again.
void GUIDungeonLevelBar::AnimateHint()
{
    if (!m_WhiteImage)
        return;
    m_WhiteImage->GetNode().SetActive(true);
    const IGuiHost* host = IGuiHost::Current();
    const double t = host ? host->LastRealTime() : 0.0;
    m_WhiteImage->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.1f + 0.1f * static_cast<float>(std::sin(4.0 * t))));
}

} // namespace RUI
