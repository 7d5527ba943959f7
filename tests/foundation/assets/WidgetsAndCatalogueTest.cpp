/*
 * Checks the named accessors that sit on top of the pools: interface widgets, localised labels and
 * banners, planet skins and scenery, effects, story characters, time labels and scroll materials.
 * Widgets are served without a bundle, while bundled assets need their group written and loaded
 * first. The expected names, skins and texts follow from the rules in TestReader and TestHost.
 * Language settings are static, so the tests that change them return to English at the end.
 */
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/AssetFixture.h"

#include <functional>

namespace
{

using WidgetsAndCatalogueTest = AssetFixture;
using GUIPrefabs = PrefabManagerUI::GUIPrefabs;

// Gives null when the handle has no game object or the node has no TextLabel. TestReader puts the
// label on the template's root, so the root is where it is looked for.
TextLabel* LabelOf(const std::shared_ptr<PrefabInfo>& info)
{
    auto* object = dynamic_cast<PrefabInfoGameObject*>(info.get());
    return object ? object->m_GameObject->GetComponent<TextLabel>() : nullptr;
}

TEST_F(WidgetsAndCatalogueTest, WidgetsAreServedAtOnceAndReused)
{
    Manager();
    int owner = 0;
    // Grows only if the callback is told the same kind that was asked for.
    int called = 0;
    // No bundle is loaded and no frame has run, yet the widget is the return value and the
    // callback has already been called.
    auto bar = PrefabManagerUI::GetInstantiatedPrefab(
        GUIPrefabs::QuestBar, &PrefabManagerUI::GetPrefabInfoUI,
        [&](GUIPrefabs kind, const std::shared_ptr<PrefabInfo>&) { called += kind == GUIPrefabs::QuestBar; }, &owner,
        nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(called, 1);
    bar->ReturnPrefab(&owner);
    // The same handle must come back, which shows that widgets are pooled like other instances.
    EXPECT_EQ(PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::QuestBar, &PrefabManagerUI::GetPrefabInfoUI, nullptr,
                                                     &owner, nullptr),
              bar);
    // The plain label template has a pool of its own, apart from the 13 labels.
    auto plain = PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::BattleLabel, nullptr, nullptr, &owner, nullptr);
    auto critical = PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::Critical, nullptr, nullptr, &owner, nullptr);
    ASSERT_TRUE(plain && critical);
    EXPECT_NE(plain->m_MainPrefab, critical->m_MainPrefab);
    EXPECT_EQ(PrefabManagerUI::GetStringFromEnum(GUIPrefabs::ReferralBar), "ReferralBar");
}

TEST_F(WidgetsAndCatalogueTest, ANewLanguageReachesLabelsAlreadyMadeAndThoseMadeLater)
{
    Manager();
    int owner = 0;
    // One label stays in use and one is parked, because a language change has to reach both.
    auto inUse = PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::Critical, nullptr, nullptr, &owner, nullptr);
    auto parked = PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::Critical, nullptr, nullptr, &owner, nullptr);
    parked->ReturnPrefab(&owner);
    // ApplyText copies the language at the moment it is called, so it has to change before the
    // labels are localised.
    TextLabel::s_Language = "RU";
    PrefabManagerUI::LocalizeBattleLabels();
    for (const auto& info : {inUse, parked})
    {
        EXPECT_EQ(LabelOf(info)->language, "RU");
        EXPECT_EQ(LabelOf(info)->flag, 1); // Critical is hit outcome 1
    }
    // Made after the change and without another LocalizeBattleLabels call, so the text has to be
    // applied when the label is made. Its flag of 12 shows that each kind passes its own outcome.
    auto fresh = PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs::Missed, nullptr, nullptr, &owner, nullptr);
    EXPECT_EQ(LabelOf(fresh)->language, "RU");
    EXPECT_EQ(LabelOf(fresh)->flag, 12);
    TextLabel::s_Language = "EN";
}

TEST_F(WidgetsAndCatalogueTest, PlanetSkinsAndFog)
{
    PrefabManager& manager = Manager();
    manager.InitializePlanetAssets();
    // TestHost gives odd levels the Lava skin, so level 5 leads to "Planet/Lava" and "LavaMat".
    manager.ChangePlanetSkin(5); // the first change always applies
    EXPECT_EQ(manager.m_PlanetSkin, "Lava");
    EXPECT_EQ(Engine::RenderSettings::Get().fogColor, manager.m_FogColors[0]);
    // Only the folder follows the skin; the part names stay the same.
    EXPECT_EQ(manager.m_AssetsPath[19].m_Folder, "Planet/Lava");
    EXPECT_EQ(manager.m_AssetsPath[19].m_Name, "Group20_LOD1");
    EXPECT_EQ(PrefabManager::m_PlanetMaterial.m_Name, "LavaMat");
    manager.ChangePlanetSkin(3); // the same skin: the fog stays at the first level's colour
    EXPECT_EQ(Engine::RenderSettings::Get().fogColor, manager.m_FogColors[0]);
    manager.ChangePlanetSkin(2);
    // Level 2 is even and so switches to Ice, and with the new skin the fog moves on to its own
    // colour.
    EXPECT_EQ(Engine::RenderSettings::Get().fogColor, manager.m_FogColors[1]);
    EXPECT_TRUE(PrefabManager::IsLoadingAnything()); // the skin's group is queued

    LogCapture log;
    // Level 0 is logged as an error, and the skin is Ice before and after the call.
    manager.ChangePlanetSkin(0);
    EXPECT_EQ(manager.m_PlanetSkin, "Ice");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "planet level 0"), 1);
}

TEST_F(WidgetsAndCatalogueTest, SceneryPartsFollowTheSkin)
{
    // The same part name in two skins: the one served must come from the current skin's group.
    WriteBundle("Planet/Lava", {{"Rock", "initializer"}});
    // The two Rocks differ in their component, so an instance shows which bundle it was made from.
    WriteBundle("Planet/Ice", {{"Rock", "bare"}});
    PrefabManager& manager = Manager();
    manager.InitializePlanetAssets();
    int owner = 0;
    manager.ChangePlanetSkin(5);
    // The skin change queues its group by itself, so the test only waits. GetEnvironmentObject is
    // given no callback, so the group has to be there before the request.
    ASSERT_TRUE(StepUntil([&] { return manager.IsGroupLoaded("Planet/Lava") && !PrefabManager::IsLoadingAnything(); }));
    auto lava = PrefabManager::GetEnvironmentObject("Rock", &owner);
    ASSERT_NE(lava, nullptr);
    EXPECT_NE(lava->m_GameObject->GetComponent<CountingInitializer>(), nullptr);

    manager.ChangePlanetSkin(2);
    ASSERT_TRUE(StepUntil([&] { return manager.IsGroupLoaded("Planet/Ice") && !PrefabManager::IsLoadingAnything(); }));
    // A pool looked up by the part's name alone would answer with Lava's Rock here.
    auto ice = PrefabManager::GetEnvironmentObject("Rock", &owner);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->m_GameObject->GetComponent<CountingInitializer>(), nullptr);
}

TEST_F(WidgetsAndCatalogueTest, BannerTextsFallBackToEnglish)
{
    // There is deliberately no entry for PT, so that language has to fall back to Victory_EN.
    WriteBundle("ClientOnlyGroup", {{"Victory_EN", "initializer"}, {"Victory_RU", "initializer"}});
    LoadGroup("ClientOnlyGroup");
    int owner = 0;
    PrefabManager::Localize("RU");
    EXPECT_EQ(PrefabManager::GetLabelVictory_Text(nullptr, &owner)->m_GameObject->Name(), "Victory_RU");
    PrefabManager::Localize("PT");
    EXPECT_EQ(PrefabManager::GetLabelVictory_Text(nullptr, &owner)->m_GameObject->Name(), "Victory_EN");
    // The banner language is static and would otherwise carry over into later tests.
    PrefabManager::Localize("EN");
}

TEST_F(WidgetsAndCatalogueTest, EachAccessorAsksForItsOwnAddressWithItsHandle)
{
    // The kinds match what each accessor's handle needs: "initializer" where an initializer is
    // expected, "node" where a plain object will do, and "animated" for the story characters.
    WriteBundle("Visual", {{"GeneratedNumber", "initializer"}, {"NewGesture", "initializer"}});
    WriteBundle("ClientOnlyGroup", {{"Victory", "initializer"},
                                    {"Defeat", "initializer"},
                                    {"Victory_EN", "initializer"},
                                    {"Defeat_EN", "initializer"},
                                    {"DropChest", "node"},
                                    {"SoundManager", "node"}});
    WriteBundle("Effects", {{"Death_Effect", "initializer"},
                            {"ResurrectionAnimation", "initializer"},
                            {"Shadow", "node"},
                            {"Teleport_Effect", "initializer"},
                            {"BounceScroll", "node"},
                            {"Effect_Summon_Start", "initializer"},
                            {"Effect_Summon_End", "initializer"},
                            {"Effect_PowerUp_Start", "initializer"},
                            {"Effect_PowerUp_End", "initializer"},
                            {"Effect_Reveal_Start", "initializer"},
                            {"Effect_Reveal_End", "initializer"},
                            {"Effect_Evolve_Start", "initializer"},
                            {"AchieveEffect", "initializer"},
                            {"AchieveSound", "initializer"},
                            {"TutorialRing", "node"},
                            {"HeroAppear", "initializer"}});
    WriteBundle("Story", {{"Vize", "animated"}, {"Scira", "animated"}});
    // The accessors are called with no callback, so every group has to be loaded before the first
    // request.
    for (const char* group : {"Visual", "ClientOnlyGroup", "Effects", "Story"})
        LoadGroup(group);
    // Fixes the language, so that the banner text resolves to "Defeat_EN".
    PrefabManager::Localize("EN");
    int owner = 0;
    using Request = std::function<std::shared_ptr<PrefabInfo>()>;
    // One accessor with the address name it must ask for, and whether its handle must be one with
    // an initializer.
    struct Case
    {
        const char* name;
        bool initializer;
        Request request;
    };
    // The owner is captured by reference where an accessor takes one; the requests run only in the
    // loop below, while it is still alive.
    const Case cases[] = {
        {"GeneratedNumber", true, [] { return PrefabManager::GetGeneratedNumberInfo(); }},
        {"NewGesture", true, [] { return PrefabManager::GetGesture(); }},
        {"Victory", true, [&] { return PrefabManager::GetLabelVictory_Back(nullptr, &owner); }},
        {"Defeat", true, [&] { return PrefabManager::GetLabelDefeat_Back(nullptr, &owner); }},
        {"Defeat_EN", true, [&] { return PrefabManager::GetLabelDefeat_Text(nullptr, &owner); }},
        {"Death_Effect", true, [&] { return PrefabManager::GetDeathEffect(nullptr, &owner); }},
        {"ResurrectionAnimation", true, [&] { return PrefabManager::GetResurrectionEffect(nullptr, &owner); }},
        {"Shadow", false, [] { return PrefabManager::GetShadow(nullptr); }},
        {"Teleport_Effect", true, [] { return PrefabManager::GetTeleportEffect(nullptr); }},
        {"BounceScroll", false, [&] { return PrefabManager::GetBounceScroll(nullptr, &owner); }},
        {"SoundManager", false, [] { return PrefabManager::GetSoundManager(); }},
        {"Effect_Summon_Start", true, [&] { return PrefabManager::GetEffectSummon_Start(nullptr, &owner); }},
        {"Effect_Summon_End", true, [&] { return PrefabManager::GetEffectSummon_End(nullptr, &owner); }},
        {"Effect_PowerUp_Start", true, [&] { return PrefabManager::GetEffectPowerUp_Start(nullptr, &owner); }},
        {"Effect_PowerUp_End", true, [&] { return PrefabManager::GetEffectPowerUp_End(nullptr, &owner); }},
        {"Effect_Reveal_Start", true, [&] { return PrefabManager::GetEffectReveal_Start(nullptr, &owner); }},
        {"Effect_Reveal_End", true, [&] { return PrefabManager::GetEffectReveal_End(nullptr, &owner); }},
        {"Effect_Evolve_Start", true, [&] { return PrefabManager::GetEffectEvolve_Start(nullptr, &owner); }},
        {"AchieveEffect", true, [&] { return PrefabManager::GetAchieveEffect(nullptr, &owner); }},
        {"AchieveSound", true, [&] { return PrefabManager::GetAchieveSound(&owner); }},
        {"TutorialRing", false, [&] { return PrefabManager::GetTutorialRingEffect(nullptr, &owner); }},
        {"HeroAppear", true, [&] { return PrefabManager::GetHeroAppearAnimation(nullptr, &owner); }},
        {"DropChest", false, [&] { return PrefabManager::GetChest(nullptr, &owner); }},
    };
    for (const Case& c : cases)
    {
        const std::shared_ptr<PrefabInfo> info = c.request();
        // Both handle kinds in the table carry a game object, so a failed cast means that nothing
        // was served or that the handle is of the wrong kind.
        auto* object = dynamic_cast<PrefabInfoGameObject*>(info.get());
        ASSERT_NE(object, nullptr) << c.name;
        // TestReader names the template after its entry and the instance keeps that name, so it
        // shows which address was asked for. A swapped address fails on its own row.
        EXPECT_EQ(object->m_GameObject->Name(), c.name);
        // Compares both ways: a plain handle fails where an initializer is expected, and the other
        // way round.
        EXPECT_EQ(dynamic_cast<PrefabInfoWithInitializer*>(info.get()) != nullptr, c.initializer) << c.name;
    }
    // A story character comes with its model's animator.
    const auto scira = PrefabManager::GetStoryCharacter(PrefabManager::CharacterName::Scira, &owner);
    ASSERT_NE(scira, nullptr);
    EXPECT_EQ(scira->m_GameObject->Name(), "Scira");
    EXPECT_NE(scira->m_Animator, nullptr);
}

TEST_F(WidgetsAndCatalogueTest, TimeLeftLabelsAndLookProjection)
{
    Manager();
    // Read once, so that all the deadlines below are set from the same moment.
    const auto now = VeskTime::GetTimeNow();
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    // 27 hours are one day and three hours, and a started day counts in full, so 2 days are shown.
    // The word comes from the host, hence the brackets.
    EXPECT_EQ(PrefabManager::GetTimeLeftLabel(now + hours(27), false), "2 [Days]");
    // Less than a day is left, so the clock form is used, with each part padded to two digits.
    EXPECT_EQ(PrefabManager::GetTimeLeftLabel(now + hours(5) + minutes(7) + seconds(9), false), "05:07:09");
    // With true the host formats the time: 90 seconds go to GetTimeWithLetters and come back as
    // "90s".
    EXPECT_EQ(PrefabManager::GetTimeLeftLabel(now + seconds(90), true), "90s");
    // A deadline that has passed is shown as zero, not as a negative time.
    EXPECT_EQ(PrefabManager::GetTimeLeftLabel(now - hours(2), false), "00:00:00");
    // Takes away the part along the second vector: the dot product is 1, so (1, 1, 0) - 1 * (0, 1,
    // 0) = (1, 0, 0).
    EXPECT_EQ(PrefabManager::GetLookVectorProjection({1, 1, 0}, {0, 1, 0}), glm::vec3(1, 0, 0));
}

TEST_F(WidgetsAndCatalogueTest, ScrollMaterialsAreTintedCopiesMadeOnce)
{
    // The host has no icon material yet, so there is nothing to copy. The same name succeeds
    // further down, which shows that the failure is not remembered.
    EXPECT_EQ(PrefabManager::GetScrollMaterial("FireScroll", {1, 0, 0, 1}), nullptr);
    host.iconScroll = Engine::Material::Create("Unlit");
    const auto fire = PrefabManager::GetScrollMaterial("FireScroll", {1, 0, 0, 1});
    ASSERT_NE(fire, nullptr);
    EXPECT_NE(fire, host.iconScroll);
    EXPECT_EQ(fire->GetColor("_ColorR"), glm::vec4(1, 0, 0, 1));
    // The name alone picks the copy: asking for another colour under the same name makes no second
    // one.
    EXPECT_EQ(PrefabManager::GetScrollMaterial("FireScroll", {0, 0, 1, 1}), fire);
    // A different name gets its own copy, tinted with the colour of its first request.
    EXPECT_EQ(PrefabManager::GetScrollMaterial("WaterScroll", {0, 0, 1, 1})->GetColor("_ColorR"),
              glm::vec4(0, 0, 1, 1));
    EXPECT_FALSE(host.iconScroll->HasColor("_ColorR")) << "the database's own material stays untouched";
}

} // namespace
