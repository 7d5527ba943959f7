/*
 * Drives a summon and evolution panel from tile taps to purchases. The choice lives in
 * m_SelectedSummon, m_MyMonsterSelected and m_MyMonsterSelectedMaterials; the setters change it
 * and refresh tile markers, prices and previews along the way. Init must run before the panel is
 * used, since it sets the host and sizes the slot list, and one of the Open methods must supply
 * the player before Show or a purchase can act. Purchases go to PlayerInfo, which returns an error
 * code: summons go directly, while power-up and evolution first ask a question and then read the
 * choice again.
 */
#include "ui/summon/EvolutionPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/IGuiHost.h"
#include "ui/summon/GUIEvolutionButton.h"
#include "ui/summon/GUISummonWindow.h"
#include "ui/summon/IEvolutionPageHost.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(EvolutionPage);

namespace
{
void ShowButton(GUIButtonWithPrice* button, bool show)
{
    if (button)
        button->Show(show);
}

// Besides drawing, the power button's visibility serves as state: while it is shown, a change of
// materials or language recomputes the power-up preview.
bool IsShownButton(const GUIButtonWithPrice* button)
{
    return button && button->GetNode().ActiveSelf();
}
} // namespace

void EvolutionPage::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_MainSlot", m_MainSlot);
    v.Ref("m_RTrsEvolveGroup", m_RTrsEvolveGroup);
    v.Ref("m_BtnSummon", m_BtnSummon);
    v.Ref("m_BtnSummon10x", m_BtnSummon10x);
    v.Ref("m_BtnEvolve", m_BtnEvolve);
    v.Ref("m_BtnPower", m_BtnPower);
    v.Ref("m_SummonHint", m_SummonHint);
    v.Ref("m_EvolveHint", m_EvolveHint);
    v.Ref("m_NextLabel", m_NextLabel);
    v.Ref("m_LevelToLevelLabel", m_LevelToLevelLabel);
    v.Ref("m_Stars", m_Stars);
    v.Ref("m_PowerUpExp", m_PowerUpExp);
    v.Refs("m_AllEvolutionSlots", m_AllEvolutionSlots);
    // Exposed by name rather than wired in Awake, because the chances button has no field in this
    // class.
    v.Method("ButtonChances", [this] { ButtonChances(); });
}

// Each button is optional, so a layout that lacks one still works. The canvas is looked up here,
// and until then SetPageActive has no effect.
void EvolutionPage::Awake()
{
    auto wire = [this](GUIButtonWithPrice* button, void (EvolutionPage::*handler)(GUIButtonBase*))
    {
        if (button)
            button->m_OnBtnClickClbck.Add(this, handler);
    };
    wire(m_BtnSummon.Get(), &EvolutionPage::SummonBtnClicked);
    wire(m_BtnSummon10x.Get(), &EvolutionPage::SummonBtnClicked10x);
    wire(m_BtnEvolve.Get(), &EvolutionPage::EvolveBtnClicked);
    wire(m_BtnPower.Get(), &EvolutionPage::PowerUpBtnClicked);
    m_Canvas = GetNode().GetComponent<Engine::Canvas>();
}

// The bus holds a callback into this panel, so it has to be removed before the panel goes away.
// Clearing m_Bus makes a second call harmless and would let Init subscribe again.
void EvolutionPage::OnDestroy()
{
    if (m_Bus)
        m_Bus->RemoveMyMonsterLevelChangedListener(this, &EvolutionPage::MyMonsterLevelChanged);
    m_Bus = nullptr;
}

void EvolutionPage::Init(IEvolutionPageHost& parent)
{
    m_EvolvePrice = Price(ResourceType::Magic, 0);
    m_PowerPrice = Price(ResourceType::Magic, 0);
    m_Parent = &parent;
    if (m_MainSlot)
    {
        m_MainSlot->m_OnBtnClickClbck.Add(this, &EvolutionPage::MainSlotWasClicked);
        m_MainSlot->MakeEmptySlot(true);
    }
    // Slots laid out in the panel win; the pool is asked only when the layout supplied none.
    if (m_AllEvolutionSlots.empty())
        GetEvolutionSlots();
    // Pads a short list with empty handles and cuts a long one to SlotCount. Other methods index
    // the list from 0 to SlotCount - 1 and test only the handle, not the list's size, so this
    // length must hold.
    m_AllEvolutionSlots.resize(SlotCount);
    for (int i = 0; i < SlotCount; ++i)
        if (GUIEvolutionButton* slot = m_AllEvolutionSlots[static_cast<std::size_t>(i)].Get())
        {
            slot->m_Index = i;
            slot->MakeEmptySlot(true);
            slot->m_OnBtnClickClbck.Add(this, &EvolutionPage::EvolveButtonWasClicked);
        }
    // The node is made active while only the canvas is switched off, so the panel starts hidden
    // but alive. Show later toggles just the canvas.
    GetNode().SetActive(true);
    SetPageActive(false);
    // The m_Bus test keeps a repeated Init from adding the level listener twice. Without a host or
    // an event manager the panel still works, but its slots do not follow level changes.
    if (IGuiHost* host = IGuiHost::Current(); host && !m_Bus)
        if ((m_Bus = host->GetEventManager()))
            m_Bus->AddMyMonsterLevelChangedListener(this, &EvolutionPage::MyMonsterLevelChanged);
}

// Fills the list from the pool, parented to the evolve group. The first prefab that lacks the
// expected component ends the loop, so the list can come out shorter than SlotCount; Init pads it
// afterwards.
void EvolutionPage::GetEvolutionSlots()
{
    Engine::Node* group = m_RTrsEvolveGroup.Get();
    if (!group)
        return;
    for (int i = 0; i < SlotCount; ++i)
    {
        auto info = PrefabManagerUI::GetInstantiatedPrefab(
            GUIPrefabs::EvolveButton, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIEvolutionButton>, nullptr, this,
            group);
        auto* slot = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIEvolutionButton>*>(info.get());
        if (!slot || !slot->m_Component)
            return;
        // The record is kept next to the handle because the prefab is given back through it, not
        // through the button.
        m_SlotInfos.push_back(info);
        m_AllEvolutionSlots.emplace_back(slot->m_Component);
    }
}

// Walks the pool records, not the buttons, so only slots taken by GetEvolutionSlots are handed
// back. Those already destroyed are skipped. The handle list is emptied as well, since its buttons
// may now serve someone else.
void EvolutionPage::TryReturnEvolutionSlots()
{
    for (auto& info : m_SlotInfos)
        if (info && !info->WasDestroyed())
            info->ReturnPrefab(this);
    m_SlotInfos.clear();
    m_AllEvolutionSlots.clear();
}

void EvolutionPage::Localize()
{
    using Game::LocalizeHelper;
    if (m_BtnSummon)
        m_BtnSummon->SetLocalizedText("Summon");
    if (m_BtnEvolve)
        m_BtnEvolve->SetLocalizedText("Evolve");
    if (m_BtnPower)
        m_BtnPower->SetLocalizedText("PowerUp");
    if (m_SummonHint)
        m_SummonHint->SetText(LocalizeHelper::LocalizeString("Summon_Hint"));
    if (m_EvolveHint)
        m_EvolveHint->SetText(LocalizeHelper::LocalizeString("Evolve_Hint"));
    if (m_NextLabel)
        m_NextLabel->SetText(LocalizeHelper::LocalizeString("Next"));
    if (m_PowerUpExp)
        m_PowerUpExp->SetOneText(GUIProgressBar::TextType::Left, LocalizeHelper::LocalizeString("Exp"));
    // The preview's "Level" is written when it is computed.
    if (IsShownButton(m_BtnPower.Get()) && m_MyMonsterSelected)
        RecomputePowerUp();
}

// Does nothing until OpenSummonWindow or OpenEvolutionWindow has set the player, so one of them
// must come before the first Show(true). A refused call leaves m_Shown unchanged.
void EvolutionPage::Show(bool show)
{
    if (show == m_Shown || !m_PlayerInfo)
        return;
    m_Shown = show;
    SetPageActive(show);
}

void EvolutionPage::SetPageActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

// The scroll is dropped before the main slot is emptied, because SetSelectedScroll with null
// clears the marker and the prices but does not touch the slot.
void EvolutionPage::OpenSummonWindow(PlayerInfo& player)
{
    m_PlayerInfo = &player;
    if (m_RTrsEvolveGroup)
        m_RTrsEvolveGroup->SetActive(false);
    SetSelectedScroll(nullptr, nullptr);
    if (m_MainSlot)
        m_MainSlot->MakeEmptySlot(true);
    SetSummon(true);
}

// SetSummon comes last because SetSelectedMonster(nullptr) hides both action buttons through
// ShowFaces, and SetSummon(false) then shows them for the new mode.
void EvolutionPage::OpenEvolutionWindow(PlayerInfo& player)
{
    m_PlayerInfo = &player;
    if (m_RTrsEvolveGroup)
        m_RTrsEvolveGroup->SetActive(true);
    SetSelectedMonster(nullptr);
    if (m_MainSlot)
        m_MainSlot->MakeEmptySlot(true);
    SetSummon(false);
}

// Switches buttons and hints between the modes. The preview parts (stars, level label, experience
// bar, "Next") are hidden in both, since they mean something only once a main monster is picked
// and ShowFaces brings them back.
void EvolutionPage::SetSummon(bool active)
{
    ShowButton(m_BtnEvolve.Get(), !active);
    ShowButton(m_BtnPower.Get(), !active);
    ShowButton(m_BtnSummon.Get(), active);
    // The ten-summon button belongs to summon mode as much as the single one.
    ShowButton(m_BtnSummon10x.Get(), active);
    if (m_SummonHint)
        m_SummonHint->GetNode().SetActive(active);
    if (m_EvolveHint)
        m_EvolveHint->GetNode().SetActive(!active);
    if (m_Stars)
        m_Stars->GetNode().SetActive(false);
    if (m_LevelToLevelLabel)
        m_LevelToLevelLabel->GetNode().SetActive(false);
    if (m_PowerUpExp)
        m_PowerUpExp->GetNode().SetActive(false);
    if (m_NextLabel)
        m_NextLabel->GetNode().SetActive(false);
}

// Keeps slot positions: an empty slot gives null at its index. MaterialsInOrder is the variant
// without gaps.
std::array<MyMonster*, EvolutionPage::SlotCount> EvolutionPage::GetMyMonsterSelectedMaterials() const
{
    std::array<MyMonster*, SlotCount> materials{};
    for (int i = 0; i < SlotCount; ++i)
        materials[static_cast<std::size_t>(i)] = m_MyMonsterSelectedMaterials[static_cast<std::size_t>(i)].Get();
    return materials;
}

// Looks the tile up at the moment of marking, since tiles are reused and the one tapped earlier
// may show another monster by now. If no tile shows the monster, nothing is marked here, and
// MarkTile does it when a tile is made for it.
void EvolutionPage::Mark(MyMonster* monster, GUIPrefabs prefabType)
{
    if (!monster || !m_Parent)
        return;
    if (GUIMonsterButton* tile = m_Parent->FindMonsterTile(*monster))
        tile->Select(prefabType);
}

void EvolutionPage::Unmark(MyMonster* monster)
{
    if (!monster || !m_Parent)
        return;
    if (GUIMonsterButton* tile = m_Parent->FindMonsterTile(*monster))
        tile->Deselect();
}

// The old marker is removed first, before any early return, so that a reused tile does not carry
// over the marker of the monster it showed before.
void EvolutionPage::MarkTile(GUIMonsterButton& tile)
{
    MyMonster* shown = tile.ShownMonster();
    tile.Deselect();
    if (!shown)
        return;
    if (shown == m_MyMonsterSelected.Get())
    {
        tile.Select(GUIPrefabs::MainMonsterSelection);
        return;
    }
    for (const auto& material : m_MyMonsterSelectedMaterials)
        if (material.Get() == shown)
        {
            tile.Select(GUIPrefabs::MaterialMonsterSelection);
            return;
        }
}

void EvolutionPage::MarkSummonTile(GUIMonsterButton& tile, const Summon& summon)
{
    if (&summon == m_SelectedSummon)
        tile.Select(GUIPrefabs::MainMonsterSelection);
    else
        tile.Deselect();
}

// The first pick becomes the main monster. After that, a tap on the main monster drops the whole
// choice, a tap on a chosen material takes it out, and any other monster goes into the lowest free
// slot. With all slots taken the tap is ignored.
void EvolutionPage::SelectMonster(GUIMonsterButton& button)
{
    MyMonster* monster = button.ShownMonster();
    MyMonster* main = m_MyMonsterSelected.Get();
    if (!main)
    {
        SetSelectedMonster(&button);
        if (m_MainSlot && m_MyMonsterSelected)
            m_MainSlot->PutMonster(*m_MyMonsterSelected.Get());
        return;
    }
    if (monster == main)
    {
        ClearAnySelections(true);
        return;
    }
    // The search for a free slot does not stop at the first one, because the monster may already
    // sit further on. With slot 0 empty and the tapped monster in slot 2, freeSlot becomes 0, but
    // the loop reaches slot 2 and removes the monster instead of adding it twice.
    int freeSlot = -1;
    for (int i = 0; i < SlotCount; ++i)
    {
        MyMonster* material = m_MyMonsterSelectedMaterials[static_cast<std::size_t>(i)].Get();
        if (monster && material == monster)
        {
            EvolveButtonClicked(i);
            return;
        }
        if (!material && freeSlot < 0)
            freeSlot = i;
    }
    if (freeSlot < 0 || !monster)
        return;
    SetSelectedMaterial(monster, freeSlot);
    if (GUIEvolutionButton* slot = m_AllEvolutionSlots[static_cast<std::size_t>(freeSlot)].Get())
        slot->PutMonster(*monster);
}

// Null, or a tile without a monster, drops the main monster and hides both faces. The materials
// are left alone; ClearAnySelections deals with them.
void EvolutionPage::SetSelectedMonster(GUIMonsterButton* button)
{
    // Must precede the reset, because the tile is found through the monster being dropped.
    Unmark(m_MyMonsterSelected.Get());
    m_MyMonsterSelected.Reset();
    MyMonster* monster = button ? button->ShownMonster() : nullptr;
    if (!monster)
    {
        ShowFaces(false, false);
        return;
    }
    button->Select(GUIPrefabs::MainMonsterSelection);
    // Set before a face is prepared, since both faces read the main monster from this reference.
    m_MyMonsterSelected = ReusableRef<MyMonster>(monster);
    if (monster->IsReadyForEvolution())
        PrepareForEvolution();
    else
        PreparePowerUpFace();
}

// Callers pass at most one true: evolve for a monster ready to evolve, power for one that still
// gains levels, and neither when no monster is chosen.
void EvolutionPage::ShowFaces(bool evolve, bool power)
{
    ShowButton(m_BtnEvolve.Get(), evolve);
    ShowButton(m_BtnPower.Get(), power);
    if (m_Stars)
        m_Stars->GetNode().SetActive(evolve);
    if (m_LevelToLevelLabel)
        m_LevelToLevelLabel->GetNode().SetActive(power);
    if (m_PowerUpExp)
        m_PowerUpExp->GetNode().SetActive(power);
    // "Next" heads the preview of either face.
    if (m_NextLabel)
        m_NextLabel->GetNode().SetActive(evolve || power);
}

// Starts with a cleared price and no added experience, so the label shows the current level on
// both sides. The grade stars on the slots belong to the evolve face and are turned off.
void EvolutionPage::PreparePowerUpFace()
{
    m_PowerPrice.ClearPricesAmount();
    if (m_BtnPower)
        m_BtnPower->SetPrice(m_PowerPrice, m_PlayerInfo, 1);
    ShowFaces(false, true);
    SetAddExperienceFromPowerUp(0);
    for (const auto& slot : m_AllEvolutionSlots)
        if (slot)
            slot->DeactivateStars();
}

void EvolutionPage::PrepareForEvolution()
{
    MyMonster* main = m_MyMonsterSelected.Get();
    if (!main)
        return;
    const int grade = main->GetGrade();
    m_EvolvePrice.ClearResources();
    // A grade without an evolve price leaves the price as cleared.
    if (const Price* price = MonstersManager::GetEvolvePrice(grade))
        m_EvolvePrice.AddPrice(*price);
    if (m_BtnEvolve)
        m_BtnEvolve->SetPrice(m_EvolvePrice, m_PlayerInfo, 1);
    ShowFaces(true, false);
    // The stars preview the result, one grade above the current one: a grade 3 monster shows 4.
    if (m_Stars)
        m_Stars->SetStars(grade + 1, main->GetQuality() != GeneralQuality::Common);
    // Capped at SlotCount, as the panel cannot hold more. If the grade asks for 3 materials, slots
    // 0 to 2 show the required grade and slots 3 and 4 show no stars.
    const int needed = std::min(MonstersManager::GetAmountOfMonstersToEvolve(grade), SlotCount);
    for (int i = 0; i < SlotCount; ++i)
        if (GUIEvolutionButton* slot = m_AllEvolutionSlots[static_cast<std::size_t>(i)].Get())
        {
            if (i < needed)
                slot->SetStarsRequired(grade);
            else
                slot->DeactivateStars();
        }
}

// Puts a monster into a slot, or empties it when given null, and moves the tile marker along. The
// slot's picture is left to the caller.
void EvolutionPage::SetSelectedMaterial(MyMonster* monster, int index)
{
    if (index < 0 || index >= SlotCount)
        return;
    auto& slot = m_MyMonsterSelectedMaterials[static_cast<std::size_t>(index)];
    // The previous material is unmarked while the reference still leads to it.
    Unmark(slot.Get());
    slot = ReusableRef<MyMonster>(monster);
    Mark(monster, GUIPrefabs::MaterialMonsterSelection);
    // Only the power-up preview depends on which materials are chosen; the evolve price is fixed
    // by the main monster's grade.
    if (IsShownButton(m_BtnPower.Get()))
        RecomputePowerUp();
}

// Sums price and experience from scratch over the filled slots, so adding, removing or replacing a
// material needs no bookkeeping. Each price depends on the grades of both the main monster and the
// material. Without a main monster the cleared price goes to the button.
void EvolutionPage::RecomputePowerUp()
{
    m_PowerPrice.ClearPricesAmount();
    if (MyMonster* main = m_MyMonsterSelected.Get())
    {
        int experience = 0;
        // A monster consumed by an earlier action has gone back to its pool; the reference then reads empty.
        for (const auto& material : m_MyMonsterSelectedMaterials)
            if (MyMonster* monster = material.Get())
            {
                if (const Price* price = MonstersManager::GetPowerUpPrice(main->GetGrade(), monster->GetGrade()))
                    m_PowerPrice.AddPrice(*price);
                experience += MonstersManager::GetExpForMonsterAsMaterial(*monster);
            }
        SetAddExperienceFromPowerUp(experience);
    }
    if (m_BtnPower)
        m_BtnPower->SetPrice(m_PowerPrice, m_PlayerInfo, 1);
}

// Works out the level the main monster would reach with exp added, without changing the monster.
// For example, at level 3 with 50 experience, 100 needed and 120 added, x is 170; one step gives
// level 4 with 70 left. If level 4 needs 140, the bar stands at half and the label goes from 3 to
// 4.
void EvolutionPage::SetAddExperienceFromPowerUp(int exp)
{
    const MyMonster* main = m_MyMonsterSelected.Get();
    if (!main)
        return;
    const int grade = main->GetGrade();
    const int top = main->GetMaxLevel();
    int level = main->GetLevel();
    int x = main->GetExperience() + exp;
    int need = MonstersManager::GetExpForTheNextLevel(grade, level);
    // A monster already at its top level (grade 6 cannot evolve further) stays there with a full bar.
    if (level >= top)
        x = need;
    // The comparison is strict, so experience exactly equal to the need stays at the level with a
    // full bar. The level grows on each pass, so the loop ends at the top level at the latest,
    // even if a need is 0.
    while (x > need && level < top)
    {
        ++level;
        x -= need;
        need = MonstersManager::GetExpForTheNextLevel(grade, level);
        // Experience beyond the top level is not shown: the bar is set to exactly full instead of
        // a leftover part.
        if (level == top)
            x = need;
    }
    if (m_LevelToLevelLabel)
        m_LevelToLevelLabel->SetText(Game::FormatText(
            "{0} {1} \u25B6 {2}", {Game::LocalizeHelper::LocalizeString("Level"), main->GetLevel(), level}));
    // A need of 0 would divide by zero, so it is drawn as a full bar.
    if (m_PowerUpExp)
        m_PowerUpExp->SetProgress(need > 0 ? static_cast<float>(x) / static_cast<float>(need) : 1.0f, true, false);
}

void EvolutionPage::EvolveButtonWasClicked(GUIButtonBase* button)
{
    // The null test on button matters: an empty handle also yields null, and a null button would
    // otherwise match the first missing slot.
    for (int i = 0; i < SlotCount; ++i)
        if (button && m_AllEvolutionSlots[static_cast<std::size_t>(i)].Get() == button)
        {
            EvolveButtonClicked(i);
            return;
        }
}

void EvolutionPage::EvolveButtonClicked(int index)
{
    if (index < 0 || index >= SlotCount)
        return;
    if (GUIEvolutionButton* slot = m_AllEvolutionSlots[static_cast<std::size_t>(index)].Get())
    {
        const MyMonster* main = m_MyMonsterSelected.Get();
        // In the evolve face the slot keeps telling which grade it needs.
        slot->MakeEmptySlot(!(main && main->IsReadyForEvolution()));
    }
    SetSelectedMaterial(nullptr, index);
}

// The references are released first, which clears the tile markers and, in the power-up face,
// brings price and preview back to zero materials. Then the slots are emptied together with their
// stars.
void EvolutionPage::ClearSelectedMaterials()
{
    for (int i = 0; i < SlotCount; ++i)
        SetSelectedMaterial(nullptr, i);
    for (const auto& slot : m_AllEvolutionSlots)
        if (slot)
            slot->MakeEmptySlot(true);
}

void EvolutionPage::ClearAnySelections(bool clear)
{
    if (clear)
    {
        // Dropping the main monster first hides the power button, so clearing the materials below
        // does not recompute a preview for each slot.
        SetSelectedMonster(nullptr);
        SetSelectedScroll(nullptr, nullptr);
        if (m_MainSlot)
            m_MainSlot->MakeEmptySlot(true);
    }
    ClearSelectedMaterials();
}

void EvolutionPage::MainSlotWasClicked(GUIButtonBase* /*button*/)
{
    ClearAnySelections(true);
}

// A second tap on the chosen scroll keeps it, unlike a second tap on the main monster, which drops
// the choice.
void EvolutionPage::SelectScroll(GUIMonsterButton& button, Summon& summon)
{
    // Offers are compared, not tiles: the list hands a tile to another offer when it scrolls.
    if (&summon == m_SelectedSummon)
    {
        Engine::Log::Info("same scroll");
        button.Select(GUIPrefabs::MainMonsterSelection);
        return;
    }
    SetSelectedScroll(&button, &summon);
}

void EvolutionPage::SetSelectedScroll(GUIMonsterButton* button, Summon* summon)
{
    // The old offer's tile is looked up through m_SelectedSummon, so this has to happen before the
    // field is overwritten.
    if (m_SelectedSummon && m_Parent)
        if (GUIMonsterButton* old = m_Parent->FindSummonTile(*m_SelectedSummon))
            old->Deselect();
    m_SelectedSummon = summon;
    if (!summon)
    {
        // No scroll, no price: a pill reading "0" would promise a free summon.
        for (GUIButtonWithPrice* button : {m_BtnSummon.Get(), m_BtnSummon10x.Get()})
            if (button)
                button->TurnOffPrice();
        return;
    }
    if (button)
        button->Select(GUIPrefabs::MainMonsterSelection);
    if (m_MainSlot)
        m_MainSlot->PutSummon(*summon);
    // Both buttons receive the same offer price and differ only in the count, 1 or 10, which
    // matches what their handlers pass to BuySummons.
    if (m_BtnSummon)
        m_BtnSummon->SetPrice(summon->m_Price, m_PlayerInfo, 1);
    if (m_BtnSummon10x)
        m_BtnSummon10x->SetPrice(summon->m_Price, m_PlayerInfo, 10);
}

// Null until Init has set the host, so callers test the result.
GUIMan* EvolutionPage::Windows() const
{
    return m_Parent ? m_Parent->GetWindows() : nullptr;
}

GUISummonWindow* EvolutionPage::SummonWindow() const
{
    GUIMan* windows = Windows();
    return windows ? dynamic_cast<GUISummonWindow*>(windows->GetWindowByType(WinType::WinSummon)) : nullptr;
}

void EvolutionPage::SummonBtnClicked(GUIButtonBase* /*button*/)
{
    BuySummons(1);
}

void EvolutionPage::SummonBtnClicked10x(GUIButtonBase* /*button*/)
{
    BuySummons(10);
}

// Without a scroll the player gets a message and nothing is bought. The price is not checked here;
// SummonHero decides and its code is shown as an error.
void EvolutionPage::BuySummons(int count)
{
    GUIMan* windows = Windows();
    if (!m_SelectedSummon)
    {
        if (windows)
            windows->ShowLocalizedMessage("SelectSummon");
        return;
    }
    if (!m_PlayerInfo)
        return;
    GUISummonWindow* summonWindow = SummonWindow();
    // The summon window must be prepared before the purchase and told afterwards. The closing call
    // is made whatever code came back, so the two calls stay paired.
    if (summonWindow)
        summonWindow->PrepareForSummon();
    const VeskErrors code = m_PlayerInfo->SummonHero(*m_SelectedSummon, count);
    if (code != VeskErrors::NoError && windows)
        windows->ShowError(code);
    if (summonWindow)
        summonWindow->SummonWasMade();
}

void EvolutionPage::PowerUpBtnClicked(GUIButtonBase* /*button*/)
{
    AskToConfirm(&EvolutionPage::PowerUpConfirmed);
}

void EvolutionPage::EvolveBtnClicked(GUIButtonBase* /*button*/)
{
    AskToConfirm(&EvolutionPage::EvolveConfirmed);
}

// Takes the method to run on a yes. The callback keeps the panel and that method but not the
// monster, so the confirmed method reads the choice as it stands when the answer comes.
void EvolutionPage::AskToConfirm(void (EvolutionPage::*confirmed)())
{
    GUIMan* windows = Windows();
    if (!windows)
        return;
    if (!m_MyMonsterSelected)
    {
        windows->ShowLocalizedMessage("SelectMonster");
        return;
    }
    // Power-up and evolution share one question.
    windows->ShowQuestion(
        "EvolveConfirmation", [this, confirmed] { (this->*confirmed)(); }, nullptr);
}

// Closes the gaps: with only slots 0 and 3 filled, the result has two entries, slot 0 first. An
// empty result is passed on too, and the profile judges it.
std::vector<MyMonster*> EvolutionPage::MaterialsInOrder()
{
    std::vector<MyMonster*> materials;
    for (const auto& material : m_MyMonsterSelectedMaterials)
        if (MyMonster* monster = material.Get())
            materials.push_back(monster);
    return materials;
}

void EvolutionPage::PowerUpConfirmed()
{
    // The choice may have been dropped while the question was open.
    MyMonster* main = m_MyMonsterSelected.Get();
    if (!main || !m_PlayerInfo)
        return;
    const VeskErrors code = m_PlayerInfo->PowerUpHero(main, MaterialsInOrder());
    if (code != VeskErrors::NoError)
    {
        // After a refusal the materials stay in their slots, so the player can correct the choice.
        if (GUIMan* windows = Windows())
            windows->ShowError(code);
    }
    else
        ClearSelectedMaterials();
    // The gained levels may have made the monster ready to evolve, so the panel changes face. This
    // follows the clearing above, which takes the stars off the slots, while PrepareForEvolution
    // writes the required grade there. The monster is read again through the reference in case the
    // call released it.
    if (MyMonster* still = m_MyMonsterSelected.Get(); still && still->IsReadyForEvolution())
        PrepareForEvolution();
}

void EvolutionPage::EvolveConfirmed()
{
    MyMonster* main = m_MyMonsterSelected.Get();
    if (!main || !m_PlayerInfo)
        return;
    // Read before the call, because a successful evolution may change the grade; the wrong-grade
    // message names the grade that was required.
    const int grade = main->GetGrade();
    const VeskErrors code = m_PlayerInfo->EvolveHero(main, MaterialsInOrder());
    GUIMan* windows = Windows();
    // Success drops the main monster as well as the materials, unlike a power-up, which keeps the
    // main monster for another round.
    if (code == VeskErrors::NoError)
        ClearAnySelections(true);
    else if (!windows)
        return;
    else if (code == VeskErrors::WrongGradeOfMonster)
        windows->ShowMessage(Game::FormatText(Game::LocalizeHelper::LocalizeString("WrongGrade"), {grade}));
    else
        windows->ShowError(code);
}

void EvolutionPage::ButtonChances()
{
    // The cast gives null both when nothing is chosen and when the offer is another kind of
    // summon; in either case no window opens.
    auto* summon = dynamic_cast<ScrollSummon*>(m_SelectedSummon);
    GUIMan* windows = Windows();
    if (!summon || !windows)
        return;
    auto* table = dynamic_cast<IChancesTableWindow*>(windows->GetWindowByType(WinType::ChancesTable));
    if (!table)
        return;
    // The table is filled before its window opens, so it opens with the chosen scroll's chances.
    table->ShowGradeChances(*summon);
    windows->OpenWindow(WinType::ChancesTable, PrepareType::VisAndLocked, false, false, nullptr);
}

// Redraws the slot that shows the monster. The main monster ends the search at once, since
// SelectMonster does not let it become a material too; monsters outside the choice change nothing.
void EvolutionPage::MyMonsterLevelChanged(MyMonster* monster, int /*delta*/)
{
    if (!monster)
        return;
    if (monster == m_MyMonsterSelected.Get())
    {
        if (m_MainSlot)
            m_MainSlot->PutMonster(*monster);
        return;
    }
    for (int i = 0; i < SlotCount; ++i)
        if (m_MyMonsterSelectedMaterials[static_cast<std::size_t>(i)].Get() == monster)
            if (GUIEvolutionButton* slot = m_AllEvolutionSlots[static_cast<std::size_t>(i)].Get())
                slot->PutMonster(*monster);
}

} // namespace RUI
