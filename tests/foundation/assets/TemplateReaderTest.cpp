#include "engine/render/Material.h"
#include "foundation/assets/AssetFixture.h"
#include "foundation/assets/TemplateAssetReader.h"

namespace
{

class TemplateReaderTest : public AssetFixture
{
protected:
    void SetUp() override
    {
        AssetFixture::SetUp();
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(folder / "unpacked"));
    }
};

TEST_F(TemplateReaderTest, TemplatesAndMaterialsComeFromRealBundles)
{
    WriteBundle("Effects",
                {{"fx/Spark.xml", "<Template><Node name=\"Spark\"><CountingInitializer/></Node></Template>"},
                 {"Glow.mat", R"({"shader": "unlit", "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Glow": 2}})"},
                 {"Broken.xml", "<Template><Node name=\"Broken\"><NoSuchComponent/></Node></Template>"}});
    LogCapture log;
    LoadGroup("Effects", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Broken.xml does not build"), 1); // logged; the rest still loads

    int owner = 0;
    auto spark = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
        PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Spark"), &GetPrefabInfoWithInitializer, nullptr,
                                             &owner, nullptr, LoadObjType::Prefab, true));
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(dynamic_cast<CountingInitializer*>(spark->m_Initializer), nullptr);
    EXPECT_EQ(spark->m_GameObject->Name(), "Spark");

    auto glow = std::dynamic_pointer_cast<PrefabInfoMaterial>(
        PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Glow"), &GetPrefabInfoMaterial, nullptr, &owner,
                                             nullptr, LoadObjType::Material, true));
    ASSERT_TRUE(glow && glow->m_Material);
    EXPECT_EQ(glow->m_Material->Shader(), "unlit");
    EXPECT_FLOAT_EQ(glow->m_Material->GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(glow->m_Material->GetColor("_Color"), glm::vec4(1, 0.5f, 0, 1));
}

TEST_F(TemplateReaderTest, AnEntryThatLeavesTheBundleIsRefused)
{
    WriteBundle("Visual", {{"../escape.xml", "<Template><Node name=\"Escape\"/></Template>"},
                           {"Gesture.xml", "<Template><Node name=\"Gesture\"/></Template>"}});
    LogCapture log;
    LoadGroup("Visual");
    int owner = 0;
    EXPECT_NE(PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Visual", "Gesture"), nullptr, nullptr, &owner,
                                                   nullptr, LoadObjType::Prefab, true),
              nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.xml"));
}

} // namespace
