/*
 * Prepares, shows and closes the result screen of a fight. The PrepareMatchOver and
 * PrepareArenaOver calls store the result, loot, level and team and fill the cells, prices and
 * tutorial callbacks. InShow then puts the panels in their starting state, fills the rewards and
 * starts the animated sequence, so preparation has to come first. The buttons all go through
 * PressButton, which closes the window only when the match host accepts the action. InHide gives
 * back what InShow and the sequence took.
 */
#include "ui/adventure/WinMatchOver.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/adventure/GUILevelUp.h"
#include "ui/adventure/GUIResources.h"
#include "ui/adventure/IBattleScreenHost.h"
#include "ui/adventure/IMatchOverHost.h"
#include "ui/adventure/MatchOverNumbers.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/IGuiHost.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/RunesTutorial.h"
#include "ui/widgets/GUIMonsterCell.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinMatchOver);

namespace
{
// Compared with m_DungeonName in InHide. The same name serves as a localization key, so renaming
// the dungeon in the data means changing it here too.
constexpr const char* REVIEW_DUNGEON = "Location 03";
} // namespace

// Covers the layout's references and its tunable timings and colours. State of a single match,
// such as m_Loot, m_MonstersList and m_Sequence, stays out.
void WinMatchOver::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Refs("m_Resource", m_Resource);
    v.Ref("m_NormalRewards", m_NormalRewards);
    v.Ref("m_ArenaRewards", m_ArenaRewards);
    v.Refs("m_MonsterCells", m_MonsterCells);
    v.Ref("m_RatingText", m_RatingText);
    v.Ref("m_FullPanel", m_FullPanel);
    v.Ref("m_InfoPanel", m_InfoPanel);
    v.Ref("m_ButtonsPanel", m_ButtonsPanel);
    v.Ref("m_RewardLabel", m_RewardLabel);
    v.Ref("m_LevelName", m_LevelName);
    v.Ref("m_TapToContinue", m_TapToContinue);
    v.Ref("m_BackgroundImage", m_BackgroundImage);
    v.Ref("m_VictoryLabelTransform", m_VictoryLabelTransform);
    v.Ref("m_VictoryLabel", m_VictoryLabel);
    v.Ref("m_DefeatLabel", m_DefeatLabel);
    v.Ref("m_ChestRenderer", m_ChestRenderer);
    v.Ref("m_BtnSkip", m_BtnSkip);
    v.Ref("m_Btn_Replay", m_Btn_Replay);
    v.Ref("m_Btn_Next", m_Btn_Next);
    v.Ref("m_Btn_Back", m_Btn_Back);
    v.Ref("m_CurrentEnergy", m_CurrentEnergy);
    v.Value("WhiteSparkDuration", WhiteSparkDuration);
    v.Value("WhiteFadeDuration", WhiteFadeDuration);
    v.Value("BlackAppearDuration", BlackAppearDuration);
    v.Value("DelayBeforeMovingLabel", DelayBeforeMovingLabel);
    v.Value("LabelMoveTime", LabelMoveTime);
    v.Value("LabelPosition", LabelPosition);
    v.Value("PanelAppearTime", PanelAppearTime);
    v.Value("SwitchPanelsTime", SwitchPanelsTime);
    v.Value("m_InitColor", m_InitColor);
    v.Value("m_FinalColor", m_FinalColor);
}

// Gives null for an index outside the list, so callers test one pointer for both a missing tile
// and an empty handle. The sign is checked before the cast, as -1 would turn into a huge unsigned
// index.
GUIResources* WinMatchOver::ResourceTile(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Resource.size()) ? m_Resource[static_cast<std::size_t>(index)].Get()
                                                                     : nullptr;
}

GUIMonsterCell* WinMatchOver::MonsterCell(int index) const
{
    return index >= 0 && index < static_cast<int>(m_MonsterCells.size())
               ? m_MonsterCells[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

// Completes the cell list and connects the buttons. The length of m_MonsterCells decides how many
// cells there are; the layout needs to fill only the first.
void WinMatchOver::InInitWindow()
{
    if (m_MonsterCells.empty() || !m_MonsterCells[0])
        Engine::Log::Error("0 Monster Cell have to exist");
    else
    {
        Engine::Node& first = m_MonsterCells[0]->GetNode();
        // Each empty slot gets a copy of cell 0 under the same parent, and filled slots are kept.
        // A list of five with only the first set ends up with four copies.
        for (auto& cell : m_MonsterCells)
        {
            if (cell)
                continue;
            Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
            copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
            cell = copy->GetComponent<GUIMonsterCell>();
        }
    }
    if (m_BtnSkip)
        m_BtnSkip->m_OnBtnClickClbck.Add(this, [this](ComplexButton_New*) { SkipButtonPressed(); });
    if (m_Btn_Replay)
        m_Btn_Replay->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { ReplayClicked(); });
    if (m_Btn_Next)
        m_Btn_Next->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { NextClicked(); });
    if (m_Btn_Back)
    {
        m_Btn_Back->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { BackClicked(); });
        // Back shares the priced button type with Replay and Next but costs nothing.
        m_Btn_Back->TurnOffPrice();
    }
    // The node stays active from here on; InShow hides the panel through its alpha and input flags
    // instead.
    if (m_ButtonsPanel)
        m_ButtonsPanel->GetNode().SetActive(true);
    if (m_ChestRenderer)
        m_ChestRenderer->SetActive(false);
}

void WinMatchOver::Localize()
{
    using Game::LocalizeHelper;
    if (m_RewardLabel)
        m_RewardLabel->SetText(LocalizeHelper::LocalizeString("Reward"));
    if (m_TapToContinue)
        m_TapToContinue->SetText(LocalizeHelper::LocalizeString("tap_continue"));
    if (m_Btn_Replay)
        m_Btn_Replay->SetLocalizedText("Replay");
    if (m_Btn_Next)
        m_Btn_Next->SetLocalizedText("Next");
    if (m_Btn_Back)
        m_Btn_Back->SetLocalizedText("Back");
    // The labels are plain nodes, so the text to translate is looked up among their children. A
    // missing label or a label without text is passed over.
    const std::pair<Engine::Node*, const char*> labels[] = {{m_VictoryLabel.Get(), "Victory"},
                                                            {m_DefeatLabel.Get(), "Defeat"}};
    for (const auto& [label, key] : labels)
        if (Engine::Text* text = label ? label->GetComponentInChildren<Engine::Text>(true) : nullptr)
            text->SetText(LocalizeHelper::LocalizeString(key));
}

void WinMatchOver::BackClick(GUIButtonBase* /*btn*/) {}

// Preparation

void WinMatchOver::PrepareMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level)
{
    // Takes the team from the running battle. With no battle screen or no manager the team is
    // empty and every monster cell is hidden.
    const IBattleScreenHost* host = IBattleScreenHost::Current();
    const BattleManager* battle = host ? host->GetBattleManager() : nullptr;
    PrepareMatchOver(result, loot, level, battle ? battle->GetMyTeamMonsters() : Team{});
}

void WinMatchOver::PrepareMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level,
                                    const Team& team)
{
    // The fields are stored before the helpers below run because those read them: SetNext looks at
    // m_Results, and ShowMonstersEXP at m_MonstersList.
    m_Results = result;
    m_Loot = loot ? std::make_unique<LevelDrop>(*loot) : nullptr;
    m_DungeonLevel = level;
    // Copies the pointers only. The monsters still belong to others and must stay alive while this
    // window uses them.
    m_MonstersList = team;
    m_AnimationMode = AnimationMode::Normal;
    // Reset before TryToShowTutorial, which may turn it on again through MakeShortWindow.
    m_ShortCallback = false;
    SetLevelName(level);
    ShowMonstersEXP(team);
    SetReplay(level);
    SetNext(level);
    SetEnergy();
    TryToShowTutorial(level);
}

void WinMatchOver::PrepareArenaOver(MatchResult result, const LevelDrop* drop)
{
    // A null level hides the level name, Replay and Next. The call also resets the mode and the
    // short flag, so the arena values have to be set after it, and before the window is opened.
    PrepareMatchOver(result, drop, nullptr);
    m_ShortCallback = true;
    m_AnimationMode = AnimationMode::Arena;
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::Hidden, false, true);
}

void WinMatchOver::SetStoryCompleteResult(StoryCompleteResult result)
{
    m_StoryCompleteResult = result;
}

void WinMatchOver::SetLevelName(const DungeonLevel* level)
{
    if (!m_LevelName)
        return;
    // Arena fights have no level, and a level may have no dungeon; in both cases the label is
    // hidden instead of keeping the name of an earlier fight.
    const Dungeon* dungeon = level ? level->GetDungeon() : nullptr;
    m_LevelName->GetNode().SetActive(dungeon != nullptr);
    if (!dungeon)
        return;
    using Game::LocalizeHelper;
    // A level without a difficulty record is shown as Normal.
    const Difficulty difficulty =
        level->m_DungeonDifficulty ? level->m_DungeonDifficulty->m_Difficulty : Difficulty::Normal;
    // For the fourth level of a dungeon on Normal in English this gives the dungeon's name, then
    // ". Stage 4 (Normal)".
    m_LevelName->SetText(Game::FormatText("{0}. {1} {2} ({3})",
                                          {LocalizeHelper::LocalizeString(dungeon->m_DungeonName),
                                           LocalizeHelper::LocalizeString("Stage"), level->m_LevelOrder,
                                           LocalizeHelper::LocalizeEnum(Game::Utils::ToStringCached(difficulty))}));
}

// Skips empty slots, monsters that were not activated and those without an owned monster behind
// them. Callers may therefore dereference each entry and its GetMyMonster() without a further
// test.
std::vector<MonsterOnTheField*> WinMatchOver::ActiveTeam() const
{
    std::vector<MonsterOnTheField*> active;
    for (MonsterOnTheField* monster : m_MonstersList)
        if (monster && monster->IsActivated() && monster->GetMyMonster())
            active.push_back(monster);
    return active;
}

// Works on m_MonstersList through ActiveTeam, not on the parameter, so the member must be set
// first.
void WinMatchOver::ShowMonstersEXP(const Team& /*team*/)
{
    const std::vector<MonsterOnTheField*> active = ActiveTeam();
    std::size_t index = 0;
    for (MonsterOnTheField* monster : active)
    {
        if (index >= m_MonsterCells.size())
            break; // more monsters than cells: the rest go unshown
        // The index moves on even if the cell turns out to be empty. That keeps active monster i
        // paired with cell i, at the price of not showing that monster.
        GUIMonsterCell* cell = m_MonsterCells[index++].Get();
        if (!cell)
            continue;
        const MyMonster& owned = *monster->GetMyMonster();
        if (cell->m_MonsterImage && owned.GetMonster())
            GUIMan::ApplyMonsterImage(*owned.GetMonster(), cell->m_MonsterImage.Get());
        cell->GetNode().SetActive(true);
        std::string levelKey;
        // The maximum level wins over a new level. A monster that went from 9 to 10 gets
        // "NewLevel", but "MaxLevel" if 10 is its last level; one already at its maximum gets
        // "MaxLevel" after every fight.
        if (owned.IsMaxLevel())
            levelKey = "MaxLevel";
        else if (owned.GetLevel() != monster->GetPreBattleLevel())
            levelKey = "NewLevel";
        if (cell->m_LevelUpText)
        {
            cell->m_LevelUpText->SetText(levelKey.empty() ? std::string()
                                                          : Game::LocalizeHelper::LocalizeString(levelKey));
            // The text is filled in but kept hidden for now; PrepareForAnimation is told whether
            // there is one to show.
            cell->m_LevelUpText->GetNode().SetActive(false);
        }
        // The owned monster already has its level from after the fight, so the gain is worked out
        // against the level and experience recorded before it.
        const int earned =
            MatchOverNumbers::EarnedExperience(owned, monster->GetPreBattleLevel(), monster->GetPreBattleExperience());
        cell->PrepareForAnimation(*monster, earned, !levelKey.empty());
        if (cell->m_ExpText)
        {
            // A gain of 0 hides the line, so "+0 XP" is never visible.
            cell->m_ExpText->GetNode().SetActive(earned >= 1);
            cell->m_ExpText->SetText(Game::FormatText("+{0} XP", {earned}));
        }
    }
    // Hides the cells that are left over. With three active monsters and five cells these are
    // cells 3 and 4, which may still be on from a larger team.
    for (; index < m_MonsterCells.size(); ++index)
        if (GUIMonsterCell* cell = m_MonsterCells[index].Get())
            cell->GetNode().SetActive(false);
}

void WinMatchOver::SetReplay(const DungeonLevel* level)
{
    if (!m_Btn_Replay)
        return;
    // Replay depends only on there being a level, so it is offered after a defeat as well as after
    // a victory.
    m_Btn_Replay->Show(level != nullptr);
    if (level)
        m_Btn_Replay->SetPrice(level->m_EnergyPrice(), GetPlayerInfo(), 1);
}

void WinMatchOver::SetNext(const DungeonLevel* level)
{
    if (!m_Btn_Next)
        return;
    // A null price stands for every reason not to go on: no level, no victory, no next level, or a
    // next level without a price. The one test below then hides the button for all of them.
    const Price* price =
        level && m_Results == MatchResult::Victory && level->GetNextLevel() ? level->GetNextLevelPrice() : nullptr;
    m_Btn_Next->Show(price != nullptr);
    if (price)
        m_Btn_Next->SetPrice(*price, GetPlayerInfo(), 1);
}

void WinMatchOver::SetEnergy()
{
    // Writes current and maximum energy, such as "12/30". The text is set during preparation and
    // does not follow later changes by itself.
    const PlayerInfo* player = GetPlayerInfo();
    if (!m_CurrentEnergy || !player || !m_CurrentEnergy->Amount())
        return;
    m_CurrentEnergy->Amount()->SetText(
        Game::FormatText("{0}/{1}", {player->GetResources(ResourceType::Energy), player->GetMaxEnergy()}));
}

void WinMatchOver::TryToShowTutorial(const DungeonLevel* level)
{
    // The initial tutorial takes precedence: while it runs, the rune tutorial is not even
    // considered. Either way the window becomes a short one and the tutorial goes on from its
    // close callback.
    const PlayerInfo* player = GetPlayerInfo();
    if (player && player->isTutorial())
    {
        // Copied so that the callback does not need the window, which is closing when it runs and
        // whose m_Results a later match overwrites.
        const MatchResult result = m_Results;
        MakeShortWindow(
            [result]
            {
                // Nothing may be pressed between this window and the tutorial's next line: Battle would start a
                // fight that the next phase then runs into.
                if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance())
                    locker->InitLocker();
                // Started on RoutineHost and not on this window, so the wait inside does not
                // depend on a window that has just closed.
                RoutineHost::Start(StartInitialTutorial(result));
            });
        return;
    }
    TryShowRuneTutorial(level);
}

void WinMatchOver::TryShowRuneTutorial(const DungeonLevel* level)
{
    const PlayerInfo* player = GetPlayerInfo();
    if (player && RunesTutorial::ShouldStart(*player, level, m_Results))
        MakeShortWindow(RunesTutorial::StartAfterClose(m_MyManager()));
}

// Has to be called after PrepareMatchOver has cleared m_ShortCallback, or the flag would be lost.
void WinMatchOver::MakeShortWindow(Callback afterClose)
{
    m_ShortCallback = true;
    AddCloseCallback(std::move(afterClose));
}

Engine::Routine WinMatchOver::StartInitialTutorial(MatchResult result)
{
    co_await Engine::WaitSeconds(TUTORIAL_DELAY);
    // The host is looked up after the wait, because the one present before it may be gone by then.
    if (IMatchOverHost* host = IMatchOverHost::Current())
        host->ContinueTutorialAfterMatchOver(result);
}

// Rewards and labels

void WinMatchOver::SetResources()
{
    if (!m_Loot)
        return;
    const auto& amounts = m_Loot->m_Resources;
    // Amounts are indexed by the numeric value of ResourceType, so the order of that enum and of
    // the array must agree.
    auto amount = [&](ResourceType type) { return amounts[static_cast<std::size_t>(type)]; };
    GUIResources* arenaTile = ResourceTile(c_ArenaResource_Index);
    // Any arena points switch the whole display to the arena panel. Magic, gems or energy in the
    // same loot are then not shown.
    if (amount(ResourceType::ArenaPoints) > 0)
    {
        if (m_NormalRewards)
            m_NormalRewards->SetActive(false);
        if (m_ArenaRewards)
            m_ArenaRewards->SetActive(true);
        if (arenaTile)
        {
            arenaTile->GetNode().SetActive(true);
            arenaTile->SetResources(ResourceType::ArenaPoints, amount(ResourceType::ArenaPoints), nullptr, false);
        }
    }
    else
    {
        if (m_ArenaRewards)
            m_ArenaRewards->SetActive(false);
        if (arenaTile)
            arenaTile->GetNode().SetActive(false);
        bool any = false;
        for (const ResourceType type : {ResourceType::Magic, ResourceType::Gems, ResourceType::Energy})
        {
            // The enum value doubles as the tile index, which is why the layout must list its
            // tiles in that order.
            GUIResources* tile = ResourceTile(static_cast<int>(type));
            if (!tile)
                continue;
            const bool shown = amount(type) >= 1;
            tile->GetNode().SetActive(shown);
            if (shown)
                tile->SetResources(type, amount(type), nullptr, false);
            any = any || shown;
        }
        // The panel is shown if at least one tile is. Magic 120, Gems 0 and Energy 5 show tiles 0
        // and 2; with all three at 0 the panel goes away instead of standing empty.
        if (m_NormalRewards)
            m_NormalRewards->SetActive(any);
    }
    SetRating();
}

void WinMatchOver::FlyRewards()
{
    GUIMan* manager = m_MyManager();
    // Needs the normal rewards to be visible, since each icon is the starting point of its flight.
    // Loot with arena points has that panel hidden, so nothing flies.
    if (!m_Loot || !manager || !m_NormalRewards || !m_NormalRewards->ActiveInHierarchy())
        return;
    // Tiles 0 to 2 show Magic, Gems and Energy, the resource types of the same numbers.
    for (int index = 0; index < c_ArenaResource_Index; ++index)
    {
        GUIResources* tile = ResourceTile(index);
        const int amount = m_Loot->m_Resources[static_cast<std::size_t>(index)];
        Engine::UiImage* icon = tile ? tile->Image() : nullptr;
        if (amount >= 1 && icon && tile->GetNode().ActiveInHierarchy())
            manager->ShowDefaultResourcesCollection(static_cast<ResourceType>(index), amount,
                                                    icon->GetNode().GetComponent<Engine::RectTransform>());
    }
}

// Shows the rating the player has at this moment; the victory flag only affects how
// MatchOverNumbers words it.
void WinMatchOver::SetRating()
{
    const PlayerInfo* player = GetPlayerInfo();
    if (m_RatingText && player)
        m_RatingText->SetText(MatchOverNumbers::RatingText(player->GetResources(ResourceType::ArenaRating),
                                                           m_Results == MatchResult::Victory));
}

// Each label is tested against its own result, so a result that is neither victory nor defeat
// hides both.
void WinMatchOver::SetMatchResultLabel()
{
    if (m_VictoryLabel)
        m_VictoryLabel->SetActive(m_Results == MatchResult::Victory);
    if (m_DefeatLabel)
        m_DefeatLabel->SetActive(m_Results == MatchResult::Defeat);
}

void WinMatchOver::ShowLabelArea(bool show)
{
    if (m_VictoryLabelTransform)
        m_VictoryLabelTransform->GetNode().SetActive(show);
}

// Height is the only part that moves; the label stays centred on x = 0 relative to its anchor.
// With the default LabelPosition it starts at 180 and ends at 400.
void WinMatchOver::SetLabelHeight(float height)
{
    if (m_VictoryLabelTransform)
        m_VictoryLabelTransform->SetAnchoredPosition({0.0f, height});
}

void WinMatchOver::CreateLevelUpLabel()
{
    // At most one banner is held at a time, so a repeated call changes nothing until ReturnPooled
    // has cleared the handle.
    if (m_LevelUpLabel)
        return;
    auto info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUI>(PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::LevelUp, &PrefabManagerUI::GetPrefabInfoUI, nullptr, this, &GetNode()));
    auto* banner = info ? dynamic_cast<GUILevelUp*>(info->m_Initializer) : nullptr;
    if (!banner)
        return;
    // Stored before the player is looked up, so that ReturnPooled can hand the banner back even if
    // it was never filled.
    m_LevelUpLabel = Engine::Handle<GUILevelUp>(banner);
    if (const PlayerInfo* player = GetPlayerInfo())
        banner->Show(player->GetPlayerLevelForUI());
}

void WinMatchOver::ReturnPooled()
{
    if (GUILevelUp* banner = m_LevelUpLabel.Get())
        banner->ReturnPrefab();
    // Cleared after the return so that this window no longer reaches a banner that may be in use
    // elsewhere, and the next match can ask for a new one.
    m_LevelUpLabel = {};
    if (m_VictoryLabel)
        m_VictoryLabel->SetActive(false);
    if (m_DefeatLabel)
        m_DefeatLabel->SetActive(false);
}

// Goes through the resource kinds in enum order and stops at the first one the manager shows a
// message for; kinds after it are not announced. False means that no message opened, so the caller
// must not wait for one to close.
bool WinMatchOver::ShowDropResourcesWindow()
{
    GUIMan* manager = m_MyManager();
    if (!m_Loot || !manager)
        return false;
    for (int type = 0; type < RESOURCE_KINDS; ++type)
    {
        const int amount = m_Loot->m_Resources[static_cast<std::size_t>(type)];
        // Closing the message sets m_SkipAnimation, the same flag a tap sets. The callback holds a
        // plain pointer to this window, which must outlive the message.
        if (amount > 0 &&
            manager->ShowDropMessage(static_cast<ResourceType>(type), amount, [this] { DropWindowWasClosed(); }))
            return true;
    }
    return false;
}

// Showing and hiding

void WinMatchOver::InShow()
{
    // Paired with the call in InHide that turns the same page camera off.
    if (IGuiHost* host = GetGameManager())
        host->SetPageCamera(PageType::Game, true);
    SetMatchResultLabel();
    ShowLabelArea(true);
    if (m_ChestRenderer)
        m_ChestRenderer->SetActive(false);
    if (m_FullPanel)
        m_FullPanel->SetAlpha(0.0f);
    if (m_InfoPanel)
        m_InfoPanel->SetAlpha(1.0f);
    if (m_ButtonsPanel)
    {
        // Transparency only hides the buttons. The two flags after it keep them from reacting to
        // taps while they cannot be seen.
        m_ButtonsPanel->SetAlpha(0.0f);
        m_ButtonsPanel->SetInteractable(false);
        m_ButtonsPanel->SetBlocksRaycasts(false);
    }
    SetLabelHeight(LabelPosition.x);
    // Both flags are cleared before the sequence starts; a skip left over from the last showing
    // would otherwise cut the first stage short.
    m_SkipAnimation = false;
    m_WaitingForTap = false;
    SetResources();
    // An earlier sequence is stopped first, so that two of them never animate the same panels. The
    // new one starts last, when the labels, panels and rewards are ready.
    StopRoutine(m_Sequence);
    m_Sequence = StartRoutine(AnimateBackground());
}

void WinMatchOver::InHide()
{
    if (IGuiHost* host = GetGameManager())
        host->SetPageCamera(PageType::Game, false);
    ReturnPooled();
    // Null after an arena fight. The request depends only on the dungeon and not on the result, so
    // a defeat there leads to it too.
    const Dungeon* dungeon = m_DungeonLevel ? m_DungeonLevel->GetDungeon() : nullptr;
    if (dungeon && dungeon->m_DungeonName == REVIEW_DUNGEON)
        if (GUIMan* manager = m_MyManager())
            manager->TryReviewRequest();
}

// Buttons

void WinMatchOver::PressButton(VeskErrors (IMatchOverHost::*action)())
{
    IMatchOverHost* host = IMatchOverHost::Current();
    // Without a host the press counts as a refused launch. On any error the window stays open and
    // its sequence keeps running, so the player can choose another button.
    const VeskErrors error = host ? (host->*action)() : VeskErrors::CantLaunchLevelInThisMode;
    if (error == VeskErrors::NoError)
    {
        StopRoutine(m_Sequence);
        // On the way out the rewards are collected: they fly from their tiles to the player bar.
        if (m_Results == MatchResult::Victory && m_AnimationMode != AnimationMode::Arena)
            FlyRewards();
        // Comes after FlyRewards, which needs the tiles still active in the hierarchy to find
        // where each flight begins.
        CloseWindow();
    }
    else
        Engine::Log::Error("Error = {}", Game::Utils::ToStringCached(error));
}

void WinMatchOver::ReplayClicked()
{
    PressButton(&IMatchOverHost::ReplayBoss);
}

void WinMatchOver::NextClicked()
{
    PressButton(&IMatchOverHost::NextBoss);
}

void WinMatchOver::BackClicked()
{
    PressButton(&IMatchOverHost::GoBack);
}

bool WinMatchOver::IsStoryLevel() const
{
    // Also false when there is no level or no dungeon, as after an arena fight.
    const Dungeon* dungeon = m_DungeonLevel ? m_DungeonLevel->GetDungeon() : nullptr;
    return dungeon && dungeon->m_DungeonType == DungeonType::Story;
}

} // namespace RUI
