// The effects that the summon result and the team-slot picker ask for by name are in the built Effects bundle:
// a missing one only logs, so the stage would stay dark or a free slot unmarked without anyone noticing.
#include "engine/io/Bundle.h"
#include "foundation/assets/PrefabManager.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(CollectionEffectsTest, TheSummonStagesAndTheFreeSlotRingAreInTheEffectsBundle)
{
    const std::filesystem::path path = std::filesystem::path(ORV_CONTENT_ROOT) / "bundles" / "effects.sd";
    std::string error;
    const auto bundle = Engine::Bundle::ReadFile(path, error);
    ASSERT_TRUE(bundle) << error;
    for (const AssetPathInfo* info :
         {&PrefabManager::m_SummonEffectStart, &PrefabManager::m_SummonEffectEnd, &PrefabManager::m_PowerUpEffectStart,
          &PrefabManager::m_PowerUpEffectEnd, &PrefabManager::m_RevealEffectStart, &PrefabManager::m_RevealEffectEnd,
          &PrefabManager::m_EvolveEffectEnd, &PrefabManager::m_AchieveEffect, &PrefabManager::m_AchieveSound,
          &PrefabManager::m_TutorialRingAssetInfo})
    {
        EXPECT_EQ(info->m_Folder, "Effects");
        EXPECT_TRUE(bundle->Has(info->m_Name + ".xml")) << info->m_Name;
    }
}
