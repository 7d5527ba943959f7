/*
 * Fills the drop panel from a dungeon's first difficulty and lets the player travel through the
 * difficulty switches. Init comes first, as it numbers the switches, and Localize, ShowSwitches
 * and Switch all read that number. SetDropInfo then rebuilds the tiles and updates the switches,
 * and Switch acts on the dungeon it remembered. That dungeon is kept as a plain pointer, so it
 * must outlive its display here.
 */
#include "ui/dungeons/GUIDungDropInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/runes/RuneTypes.h"
#include "presentation/icons/IconTables.h"
#include "ui/adventure/GUIResources.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIDungDropInfo);

void GUIDungDropInfo::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_HeaderLabel", m_HeaderLabel);
    v.Ref("m_RuneName", m_RuneName);
    v.Ref("m_MagicDropNumber", m_MagicDropNumber);
    v.Ref("m_ChanceLabel", m_ChanceLabel);
    v.Ref("m_RuneIcon", m_RuneIcon);
    v.Ref("m_ChanceDropTrm", m_ChanceDropTrm);
    v.Ref("m_BtnsTrm", m_BtnsTrm);
    v.Refs("m_SwitchBtn", m_SwitchBtn);
}

void GUIDungDropInfo::Init(GUIWindow* parent)
{
    m_Parent = parent;
    // An empty handle is skipped but still uses up its position, so the switches after it keep the
    // right difficulty.
    for (std::size_t i = 0; i < m_SwitchBtn.size(); ++i)
    {
        TextButton* button = m_SwitchBtn[i].Get();
        if (!button)
            continue;
        // The index is the difficulty's value: Normal 1, Hard 2, Hell 3.
        button->m_Index = static_cast<int>(i) + 1;
        button->m_OnBtnClickClbck.Add(this, &GUIDungDropInfo::Switch);
    }
}

// The captions come from each switch's m_Index, read as a Difficulty, so they are right only after
// Init has set it.
void GUIDungDropInfo::Localize()
{
    PrefabObjectUI::Localize();
    if (m_HeaderLabel)
        m_HeaderLabel->SetText(Game::LocalizeHelper::LocalizeString("DropInfo"));
    if (m_ChanceLabel)
        m_ChanceLabel->SetText(Game::LocalizeHelper::LocalizeString("FindChance"));
    for (const auto& handle : m_SwitchBtn)
        if (TextButton* button = handle.Get())
            button->SetLocalizedText(
                std::string(Game::Utils::ToStringCached(static_cast<Difficulty>(button->m_Index))));
}

// Tiles are pooled: each goes back with this panel as its user, except those already destroyed.
// The list is emptied so that none is returned twice.
void GUIDungDropInfo::ClearTiles()
{
    for (auto& tile : m_DropResources)
        if (tile && !tile->WasDestroyed())
            tile->ReturnPrefab(this);
    m_DropResources.clear();
}

void GUIDungDropInfo::SetDropInfo(const Dungeon& dungeon)
{
    m_Dungeon = &dungeon;
    ClearTiles();
    // A table without a rune or a Magic entry must not keep the previous dungeon's.
    if (m_RuneName)
        m_RuneName->SetText("");
    if (m_RuneIcon)
        m_RuneIcon->SetSprite(nullptr);
    if (m_MagicDropNumber)
        m_MagicDropNumber->SetText("");
    // y runs downwards from the top of the column. Two tiles stand at -50 and -150, leaving y at
    // -250, and the gap then puts the switches at -258.
    float y = FIRST_TILE_Y;
    const DungeonDifficulty* first =
        dungeon.m_DungeonDiffuculty.empty() ? nullptr : dungeon.m_DungeonDiffuculty[0].get();
    // Only the first difficulty's table is shown. Without one an empty list takes its place, so no
    // tiles are made but the switches below are still placed and updated.
    for (const auto& entry : first ? first->m_GeneralDrop.m_AllDrop : std::vector<std::shared_ptr<Drop>>{})
    {
        if (!entry)
            continue;
        // Entries without a positive weight never become tiles. Of these only Magic is shown, as
        // its range: a minimum of 10 and a maximum of 20 reads "10 - 20".
        if (entry->m_Weight <= 0.0f)
        {
            const auto* resource = dynamic_cast<const DropResource*>(entry.get());
            if (resource && resource->m_ResourceType == ResourceType::Magic && m_MagicDropNumber)
                m_MagicDropNumber->SetText(Game::FormatText("{0} - {1}", {resource->m_Min, resource->m_Max}));
            continue;
        }
        if (const auto* rune = dynamic_cast<const DropRune*>(entry.get()))
        {
            // The last rune entry wins.
            if (m_RuneName)
                m_RuneName->SetText(Game::LocalizeHelper::GetRuneNameLocalization(rune->m_RuneType));
            if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance(); icons && m_RuneIcon)
                m_RuneIcon->SetSprite(icons->GetRuneIcon(static_cast<RuneType>(rune->m_RuneType)));
            continue;
        }
        const auto* monster = dynamic_cast<const DropMonster*>(entry.get());
        const auto* resource = dynamic_cast<const DropResource*>(entry.get());
        // Drops that are neither monster nor resource have no tile to show them.
        if (!monster && !resource)
            continue;
        auto info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIResources>>(
            PrefabManagerUI::GetInstantiatedPrefab(
                PrefabManagerUI::GUIPrefabs::QuestReward, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIResources>,
                nullptr, this, m_ChanceDropTrm ? &m_ChanceDropTrm->GetNode() : nullptr));
        if (!info || !info->m_Component)
            continue;
        // Kept so that ClearTiles can give the tile back when the next dungeon is shown.
        m_DropResources.push_back(info);
        if (monster)
            info->m_Component->ApplyMonsterInfo(monster->m_MonsterName, 0);
        else
            info->m_Component->SetResources(resource->m_ResourceType, resource->m_Max, nullptr, false);
        if (Engine::RectTransform* rect = info->m_RectTransform)
        {
            // The tiles come from the pool that the reward rows' layouts also size and anchor: set all of it,
            // so that every tile stands at full size in the one centred column.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({TILE_SIZE, TILE_SIZE});
            rect->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            rect->SetAnchoredPosition({0.0f, y});
        }
        // Moves on only after a tile was added, so skipped entries leave no hole in the column.
        // The step is 4 more than the tile size, which is the space between two tiles.
        y -= TILE_STEP;
    }
    y -= SWITCHES_GAP;
    // Only the height follows the number of tiles; x stays as the layout set it.
    if (m_BtnsTrm)
        m_BtnsTrm->SetAnchoredPosition({m_BtnsTrm->AnchoredPosition().x, y});
    ShowSwitches(dungeon);
}

void GUIDungDropInfo::ShowSwitches(const Dungeon& dungeon)
{
    PlayerInfo* player = m_Parent ? m_Parent->GetPlayerInfo() : nullptr;
    const DungeonDifficulty* reached = player ? player->GetDungeonDifficulty(dungeon) : nullptr;
    // 0 lies below every switch number, so without a player or a reached difficulty all switches
    // are inactive. With Hard reached, d is 2: switches 1 and 2 are active and 3 is not.
    const int d = reached ? static_cast<int>(reached->m_Difficulty) : 0;
    for (std::size_t i = 0; i < m_SwitchBtn.size(); ++i)
    {
        TextButton* button = m_SwitchBtn[i].Get();
        if (!button)
            continue;
        // A switch beyond the dungeon's difficulties would move the player to one that does not exist.
        DungeonDifficulty* difficulty =
            i < dungeon.m_DungeonDiffuculty.size() ? dungeon.m_DungeonDiffuculty[i].get() : nullptr;
        button->Show(difficulty != nullptr);
        if (!difficulty)
            continue;
        // The icon marks a difficulty the player has completed, which is separate from the switch
        // being active.
        if (button->m_Icon)
            button->m_Icon->GetNode().SetActive(player && player->IsDifficultyComplete(*difficulty));
        button->MakeActive(d >= button->m_Index);
    }
}

void GUIDungDropInfo::Switch(GUIButtonBase* button)
{
    GUIMan* manager = m_Parent ? m_Parent->m_MyManager() : nullptr;
    auto* text = dynamic_cast<TextButton*>(button);
    if (!manager || !text || !m_Dungeon)
        return;
    // An inactive switch answers a click with the reason instead of moving the player.
    if (!text->m_Active)
    {
        manager->ShowLocalizedMessage("CompletePrevLevel");
        return;
    }
    // m_Parent needs no test here: the manager was obtained through it, so it is not null.
    PlayerInfo* player = m_Parent->GetPlayerInfo();
    if (!player)
        return;
    // The player is moved first because the host is then told the planet and difficulty read back
    // from the player. The travel starts after the host knows the selection, and the windows close
    // last, even when there is no host.
    player->SetPlayerPlanet(m_Dungeon->m_DungeonOrder, text->m_Index);
    if (IAdventureHost* host = IAdventureHost::Current())
    {
        host->PlanetWasSelected(player->GetPlayerPlanet(), player->GetPlayerPlanetDifficulty(), 1);
        host->TravelToNewPlanet();
    }
    manager->CloseAllWindowsButMain();
}

} // namespace RUI
