/*
 * Drives the awakening tab and the stats block with simulated taps and pointer moves, then checks
 * the profile, the result window and the pop-ups that follow. The fixture installs its altered
 * lists from inside the base SetUp and afterwards adds both widgets to the main window. Each test
 * hands the tab a monster, activates the tab and taps Awaken; the profile takes the price and the
 * summon window plays the result. That result has to be finished before the test can go back to
 * the widgets beneath it.
 */
#include "battle/skills/AttackLogic.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/MonstersManager.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/summon/GUIAwakeView.h"
#include "ui/summon/GUIMonsterStats.h"
#include "ui/summon/SummonScene.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUISpellButton.h"
#include "ui/widgets/GUISpellDescription.h"

#include <gtest/gtest.h>

// The awakening tab and the stats block of the hero bar from their layouts: Awaken pays the listed price, the
// result shows purple stars and the awakened abilities, and hovering an ability or a stat row explains it.

using namespace RUI;
using SummonTest::SummonScene;

namespace
{

class Awakening : public SummonScene
{
protected:
    /// The guide learns a super attack that only its awakened self uses.
    void InstallLists() override
    {
        // The lists are shared static state, so the old kinds are dropped before new ones go in.
        // SummonScene::SetUp calls this override before it creates the player, so changes to the
        // kinds belong here and not in this class's own SetUp.
        MonstersManager::Reset();
        MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadFixture("grades.json")));
        std::ifstream skillFile(ORV_BATTLE_FIXTURES "/skills.json");
        Game::JsonValue skills = Game::JsonValue::parse(skillFile);
        skills["Radiance"] = Game::JsonValue::parse(R"({"attackType": "SuperAttack", "awake": true, "actions": []})");
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(skills));
        Game::JsonValue monsters = ReadFixture("monsters.json");
        // The guide's attack list refers to Radiance by its key in the skills above, so both edits
        // have to agree on that name. The other kinds keep what the fixture gives them.
        for (auto& kind : monsters)
            if (kind["params"]["name"] == "Guide_Tut")
                kind["params"]["attacks"] = "Bite , Claw , Radiance";
        MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(monsters));
    }
    void SetUp() override
    {
        SummonScene::SetUp();
        m_View = m_Loader->Instantiate("ui/widgets/AwakeView.xml", &m_Main->GetNode())->GetComponent<GUIAwakeView>();
        m_View->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({200, 150});
        m_View->Init(m_Manager);
        m_View->Localize();
        m_Stats =
            m_Loader->Instantiate("ui/widgets/MonsterStats.xml", &m_Main->GetNode())->GetComponent<GUIMonsterStats>();
        m_Stats->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({200, -220});
        m_Stats->Init();
        m_Stats->Localize();
        Step();
    }
    std::vector<const AttackLogic*> ShownAbilities() const
    {
        std::vector<const AttackLogic*> shown;
        // Buttons that are not in use stay in the list with their nodes switched off, so the
        // active flag decides what counts as shown. An entry may be null, and callers check before
        // reading it.
        for (const auto& spell : m_Summon->AbilitiesView()->m_Spells)
            if (spell->GetNode().ActiveSelf())
                shown.push_back(spell->Attack());
        return shown;
    }

    GUIAwakeView* m_View = nullptr;
    GUIMonsterStats* m_Stats = nullptr;
};

TEST_F(Awakening, AwakenPaysTheListedPriceAndTheResultShowsPurpleStarsAndNewAbilities)
{
    MyMonster* guide = Give("Guide_Tut", 2, 5);
    const Price* price = MonstersManager::GetAwakePrice(*guide->GetMonster());
    ASSERT_NE(price, nullptr);
    // Each resource gets its price plus 7: a price of 100 gives 107 and must leave exactly 7. A
    // wrong amount, or a resource that was not charged, shows up in the later check.
    for (const OneResource& entry : price->Resources())
        m_Player->SetResources(entry.m_Type, entry.Amount() + 7);

    m_View->ShowAwakeForMonster(*guide);
    EXPECT_EQ(m_View->PriceTileCount(), 0u) << "the tab is closed";
    // Choosing the monster builds no price tiles by itself; they appear once the tab is active,
    // one for each resource in the price.
    m_View->SetBlockActive(true);
    EXPECT_EQ(m_View->PriceTileCount(), price->Resources().size());
    EXPECT_EQ(m_View->m_BtnAwake->m_Header->GetText(), Game::LocalizeHelper::LocalizeString("HBar_Reveal"));

    Tap(m_View->m_BtnAwake.Get());
    ASSERT_TRUE(guide->IsAwakened());
    for (const OneResource& entry : price->Resources())
        EXPECT_EQ(m_Player->GetResources(entry.m_Type), 7) << Game::Utils::ToStringCached(entry.m_Type);
    EXPECT_EQ(m_View->PriceTileCount(), 0u);
    EXPECT_FALSE(m_View->m_BtnAwake->m_Button->Interactable()) << "blocked";

    ASSERT_TRUE(m_Summon->isCanvasVisible()) << "the awakening is played";
    GUIMonsterInfo* info = m_Summon->MonsterInfo();
    ASSERT_TRUE(info->GetNode().ActiveSelf());
    EXPECT_EQ(info->m_Stars->LastGrade(), 2);
    const auto abilities = ShownAbilities();
    ASSERT_FALSE(abilities.empty());
    // One awakened skill among the shown ones is enough, since the ordinary attacks stay in the
    // list too.
    bool awakenedSkill = false;
    for (const AttackLogic* skill : abilities)
        awakenedSkill |= skill && skill->m_AwakenedAbility;
    EXPECT_TRUE(awakenedSkill) << "the awakened super attack replaces the old one";
    FinishResult();

    // A second tap is refused by the profile and takes nothing.
    m_Player->SetResources(price->Resources().front().m_Type, 1000);
    Tap(m_View->m_BtnAwake.Get());
    EXPECT_EQ(m_Player->GetResources(price->Resources().front().m_Type), 1000);
}

TEST_F(Awakening, HoveringAnAbilityOrAStatRowExplainsIt)
{
    MyMonster* guide = Give("Guide_Tut", 2, 5);
    m_Player->SetResources(ResourceType::Elem_Light, 1000);
    m_Player->SetResources(ResourceType::Magic, 1000);
    m_View->ShowAwakeForMonster(*guide);
    m_View->SetBlockActive(true);
    Tap(m_View->m_BtnAwake.Get());
    ASSERT_TRUE(m_Summon->isCanvasVisible());
    // The pop-ups are tried once the show has reached its hint stage. The loop gives up after 600
    // frames, so a stuck show fails the checks below instead of hanging the test.
    for (int i = 0; i < 600 && !m_Summon->CanShowHint(); ++i)
        Step();

    GUISpellDescription* popUp = m_Summon->AbilitiesView()->m_SpellDescription.Get();
    GUISpellButton* first = m_Summon->AbilitiesView()->m_Spells[0].Get();
    Engine::Input::FeedMouseMove(CentreOf(*first->m_RectTransform()));
    Step(2);
    ASSERT_TRUE(popUp->GetNode().ActiveSelf());
    EXPECT_EQ(popUp->m_SpellName->GetText(), Game::LocalizeHelper::LocalizeSpellName(first->Attack()->m_Name));
    // A corner of the screen, away from the ability button, so that the pointer leaves it and the
    // description closes.
    Engine::Input::FeedMouseMove({5, 5});
    Step(2);
    EXPECT_FALSE(popUp->GetNode().ActiveSelf());
    FinishResult();

    m_Stats->SetBlockActive(true);
    m_Stats->SetNumbers(*guide);
    // The label is taken by its index, so the assertion confirms which characteristic it stands
    // for before its texts are compared.
    GUIStatLabel* attack = m_Stats->m_AllLabels[1].Get();
    ASSERT_EQ(attack->m_Characteristic, Characteristic::Attack);
    EXPECT_EQ(attack->m_BaseStat->GetText(), std::to_string(guide->GetBaseCharacteristics(Characteristic::Attack)));
    EXPECT_FALSE(attack->m_BonusStat->GetNode().ActiveSelf()) << "no runes, no bonus";
    Engine::Input::FeedMouseMove(CentreOf(*attack->GetComponent<Engine::RectTransform>()));
    Step(2);
    GUISpellDescription* statPopUp = attack->m_SpellDescription.Get();
    ASSERT_TRUE(statPopUp->GetNode().ActiveSelf());
    EXPECT_EQ(statPopUp->m_SpellName->GetText(), Game::LocalizeHelper::LocalizeString("Attack"));
    EXPECT_EQ(statPopUp->m_SpellDesc->GetText(), Game::LocalizeHelper::LocalizeString("Attack_d"));
}

} // namespace
