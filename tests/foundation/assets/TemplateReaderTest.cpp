/*
 * Runs the asset system with TemplateAssetReader in place of the fixture's TestReader, so bundle
 * entries are XML templates, JSON materials and PNG pictures rather than kind names. Each test
 * writes a bundle, loads its group and inspects the objects built from it. Entries that cannot be
 * built, or only in part, are mixed in with good ones, to show that the rest of the group can
 * still be used.
 */
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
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
        // Has to follow the base SetUp, which installs TestReader. The reader's own directory lies
        // one level below the bundle root.
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(folder / "unpacked"));
    }
};

TEST_F(TemplateReaderTest, TemplatesAndMaterialsComeFromRealBundles)
{
    // The first entry is asked for below as plain "Spark": neither its subfolder nor its extension
    // belongs to the asset name.
    WriteBundle("Effects",
                {{"fx/Spark.xml", "<Template><Node name=\"Spark\"><CountingInitializer/></Node></Template>"},
                 {"Glow.mat", R"({"shader": "unlit", "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Glow": 2}})"},
                 {"Broken.xml", "<Template><Node name=\"Broken\"><NoSuchComponent/></Node></Template>"}});
    LogCapture log;
    // Preloading everything builds each entry at once, so the broken one is reported although
    // nobody asks for it.
    LoadGroup("Effects", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Broken.xml does not build"), 1); // logged; the rest still loads

    int owner = 0;
    auto spark = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
        PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Spark"), &GetPrefabInfoWithInitializer, nullptr,
                                             &owner, nullptr, LoadObjType::Prefab, true));
    ASSERT_NE(spark, nullptr);
    // The XML element name was turned into the component through the registration of the test
    // components.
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

TEST_F(TemplateReaderTest, MaterialsCarryTheirDrawingModesAndThePicturesOfTheirBundle)
{
    // 2 by 1 pixels with four bytes each make the 8 values given. The width of 2 is checked again
    // on the loaded texture.
    Engine::Image picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    ASSERT_TRUE(picture.WritePng((folder / "weights.png").string()));
    // The bundle needs the encoded PNG bytes, so the picture takes a detour over the disk. The
    // write was asserted just before, hence the direct dereference.
    const std::string png = *Engine::Files::Read(folder / "weights.png");
    // A texture is given either as a bare file name, which takes the default modes, or as an
    // object that names its filter and wrap.
    WriteBundle("World/Common",
                {{"weights.png", png},
                 {"Ground.mat", R"({"shader": "Planet", "textures": {"_MainTex": "weights.png",
                    "_ConnectionTex": {"file": "weights.png", "filter": "Linear", "wrap": "Repeat"},
                    "_Missing": "nowhere.png"}})"},
                 {"Halo.mat", R"({"shader": "Atmosphere", "blend": "Alpha", "twoSided": true, "queue": 3100})"},
                 {"Odd.mat", R"({"shader": "Unlit", "blend": "Glowing"})"}});
    LogCapture log;
    LoadGroup("World/Common", true);
    int owner = 0;
    // Gives null when the asset is missing, and also when the handle is not a material's.
    const auto material = [&](const char* name)
    {
        auto info = std::dynamic_pointer_cast<PrefabInfoMaterial>(
            PrefabManager::GetInstantiatedPrefab(AssetPathInfo("World/Common", name), &GetPrefabInfoMaterial, nullptr,
                                                 &owner, nullptr, LoadObjType::Material, true));
        return info ? info->m_Material : nullptr;
    };
    const auto ground = material("Ground");
    ASSERT_NE(ground, nullptr);
    const auto main = ground->GetTexture("_MainTex");
    const auto connection = ground->GetTexture("_ConnectionTex");
    ASSERT_TRUE(main && connection);
    EXPECT_EQ(main->Width(), 2);
    // "_MainTex" names no modes, so Mipmapped and Clamp are the defaults.
    EXPECT_EQ(main->Filter(), Engine::TextureFilter::Mipmapped);
    EXPECT_EQ(main->Wrap(), Engine::TextureWrap::Clamp);
    EXPECT_EQ(connection->Filter(), Engine::TextureFilter::Linear);
    EXPECT_EQ(connection->Wrap(), Engine::TextureWrap::Repeat);
    // A missing picture costs only its own slot: the material and its other textures are still
    // there, and one error is logged.
    EXPECT_EQ(ground->GetTexture("_Missing"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "missing picture"), 1);

    const auto halo = material("Halo");
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->Blend(), Engine::BlendMode::Alpha);
    EXPECT_TRUE(halo->TwoSided());
    EXPECT_EQ(halo->RenderQueue(), 3100);
    const auto odd = material("Odd");
    ASSERT_NE(odd, nullptr); // an unknown mode is logged and the material stays opaque
    EXPECT_EQ(odd->Blend(), Engine::BlendMode::Opaque);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "unknown mode"), 1);
}

TEST_F(TemplateReaderTest, AnEntryThatLeavesTheBundleIsRefused)
{
    // The first path climbs out of the directory that the bundle is unpacked into; the second is
    // an ordinary neighbour.
    WriteBundle("Visual", {{"../escape.xml", "<Template><Node name=\"Escape\"/></Template>"},
                           {"Gesture.xml", "<Template><Node name=\"Gesture\"/></Template>"}});
    LogCapture log;
    // The refused entry does not fail the group, so Gesture must still be served.
    LoadGroup("Visual");
    int owner = 0;
    EXPECT_NE(PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Visual", "Gesture"), nullptr, nullptr, &owner,
                                                   nullptr, LoadObjType::Prefab, true),
              nullptr);
    // The folder is the parent of the reader's directory, so this sees whether the entry was
    // written beside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.xml"));
}

} // namespace
