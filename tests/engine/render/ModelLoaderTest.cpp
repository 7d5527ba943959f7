/*
 * Builds small glTF models in memory, writes them as GLB bytes and checks what the engine makes of
 * them. GlbBuilder starts out with a valid model that a test may alter through Gltf() before
 * Write() turns it into bytes. The loader tests hand those bytes to ModelLoader::LoadGlb, while
 * ModelInstanceTest saves them in a temporary content folder and places them through SceneLoader
 * templates. glTF links its parts by array index, so the order in which the builder adds things
 * fixes the numbers that the tests use.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/Texture.h"
#include "engine/render/TinyGltf.h"
#include "engine/scene/SceneLoader.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stb_image_write.h>

using namespace Engine;

namespace
{

/// A monster: "Body" with a toon triangle, its child "Head" bobbing in the clip "Bob".
class GlbBuilder
{
public:
    // Appends the values to buffer 0, gives them a buffer view and an accessor of their own and
    // returns the accessor's index, which is what attributes, indices and samplers store.
    // componentType and type must describe the layout of T's data, as nothing here compares them.
    template <class T>
    int Add(const std::vector<T>& values, int componentType, int type, bool normalized = false)
    {
        auto& data = m_Model.buffers[0].data;
        // glTF wants data aligned to its component size, and a multiple of 4 suits both floats and
        // 32-bit indices. A buffer of 10 bytes would be padded to 12.
        while (data.size() % 4)
            data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken after the padding and before the resize, so it is the first byte of the new data.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
        m_Model.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(m_Model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.normalized = normalized;
        // Counts elements, not single numbers: nine floats are 36 bytes, and 36 / (4 * 3) gives 3
        // positions. Twelve colour bytes give 12 / (1 * 4) = 3 as well.
        accessor.count = values.size() * sizeof(T) /
                         (static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(componentType)) *
                          static_cast<std::size_t>(tinygltf::GetNumComponentsInType(type)));
        // glTF requires a minimum and maximum on POSITION accessors. The fixed box holds the
        // triangle, whose coordinates are 0 or 1.
        if (type == TINYGLTF_TYPE_VEC3 && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
        {
            accessor.minValues = {-1, -1, -1};
            accessor.maxValues = {1, 1, 1};
        }
        m_Model.accessors.push_back(accessor);
        return static_cast<int>(m_Model.accessors.size()) - 1;
    }

    GlbBuilder()
    {
        m_Model.asset.version = "2.0";
        // Add() writes into buffer 0, so it has to exist before the first call.
        m_Model.buffers.emplace_back();
        tinygltf::Primitive triangle;
        triangle.mode = TINYGLTF_MODE_TRIANGLES;
        // Added first, so the positions are accessor 0; BadFilesNameTheFile relies on that.
        triangle.attributes["POSITION"] =
            Add(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        triangle.attributes["NORMAL"] =
            Add(std::vector<float>{0, 0, -1, 0, 0, -1, 0, 0, -1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        // Normalized bytes map 0..255 to 0..1, so the last vertex's alpha of 51 reads as 51 / 255
        // = 0.2.
        triangle.attributes["COLOR_0"] = Add(std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 51},
                                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, true);
        // Only the second UV set is written, so the first must come back empty. The last v of 0.25
        // is there to show the flip to 1 - 0.25 = 0.75.
        triangle.attributes["TEXCOORD_1"] =
            Add(std::vector<float>{0, 0, 1, 0, 0, 0.25f}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2);
        // The order 0, 2, 1 turns the front to -z, in line with the normals: (0, 1, 0) x (1, 0, 0)
        // = (0, 0, -1).
        triangle.indices =
            Add(std::vector<std::uint32_t>{0, 2, 1}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        triangle.material = 0;
        tinygltf::Mesh mesh;
        mesh.name = "Triangle";
        mesh.primitives.push_back(triangle);
        m_Model.meshes.push_back(mesh);

        tinygltf::Material material;
        material.name = "MonsterToon";
        material.pbrMetallicRoughness.baseColorFactor = {0.5, 0.25, 1.0, 1.0};
        m_Model.materials.push_back(material);

        tinygltf::Node body;
        body.name = "Body";
        body.mesh = 0;
        body.translation = {1, 2, 3};
        // 1 is Head's place in the node list below. The scene lists Body alone, since Head is
        // reached as its child.
        body.children = {1};
        tinygltf::Node head;
        head.name = "Head";
        head.scale = {2, 2, 2};
        m_Model.nodes = {body, head};
        tinygltf::Scene scene;
        scene.nodes = {0};
        m_Model.scenes.push_back(scene);
        m_Model.defaultScene = 0;

        tinygltf::Animation bob;
        bob.name = "Bob";
        tinygltf::AnimationSampler sampler;
        // Keys at 0 s and 1 s take y from 0 to 4, so linear interpolation gives 2 at half a
        // second.
        sampler.input = Add(std::vector<float>{0, 1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
        sampler.output = Add(std::vector<float>{0, 0, 0, 0, 4, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        sampler.interpolation = "LINEAR";
        bob.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        channel.sampler = 0;
        channel.target_node = 1;
        channel.target_path = "translation";
        bob.channels.push_back(channel);
        m_Model.animations.push_back(bob);
    }

    tinygltf::Model& Gltf() { return m_Model; }

    // Returns the model as GLB bytes in its current state, so a test can change Gltf() and call
    // this again. A failed write is reported by EXPECT_TRUE but does not stop the test.
    std::string Write()
    {
        // tinygltf stores buffer 0 in the binary chunk only if its uri is empty.
        m_Model.buffers[0].uri.clear();
        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        EXPECT_TRUE(writer.WriteGltfSceneToStream(&m_Model, out, false, true));
        return out.str();
    }

private:
    tinygltf::Model m_Model;
};

class ModelLoaderTest : public WorldFixture
{
};

TEST_F(ModelLoaderTest, ReadsHierarchyMeshMaterialAndClip)
{
    const auto model = ModelLoader::LoadGlb(GlbBuilder().Write(), "Monster.glb");
    ASSERT_EQ(model->nodes.size(), 2u);
    ASSERT_EQ(model->meshes.size(), 1u);
    const Mesh& mesh = *model->meshes[0].mesh;
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.Indices(0), (std::vector<std::uint32_t>{0, 2, 1}));
    ASSERT_EQ(mesh.Colors().size(), 3u);
    EXPECT_NEAR(mesh.Colors()[2].a, 0.2f, 1e-3f);
    ASSERT_EQ(mesh.UVs(1).size(), 3u);
    EXPECT_FLOAT_EQ(mesh.UVs(1)[2].y, 0.75f); // v flipped to run up
    EXPECT_TRUE(mesh.UVs(0).empty());
    const Material& material = *model->meshes[0].materials[0];
    EXPECT_EQ(material.Shader(), "Toon");
    EXPECT_EQ(material.GetColor(), glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
    ASSERT_EQ(model->clips.size(), 1u);
    EXPECT_EQ(model->clips[0]->name, "Bob");
    // The path starts below the instance's root, the same form that Find() takes further down.
    EXPECT_EQ(model->clips[0]->tracks.at(0).path, "Body/Head");

    Node* root = model->Instantiate();
    Node* body = root->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    ASSERT_NE(body->GetComponent<MeshRenderer>(), nullptr);
    Node* head = root->Find("Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetTransform().LocalScale(), glm::vec3(2.0f));

    // The instance's animator plays the model's own clip.
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Bob", "Bob", 1.0f});
    auto* animator = root->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetController(controller);
    animator->Step(0.5f);
    EXPECT_NEAR(head->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
}

/// A 2x1 PNG, red then green, made with the engine's own writer.
std::vector<std::uint8_t> TwoPixelPng()
{
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    std::vector<std::uint8_t> png;
    // The encoder passes its output to the callback with &png as context; appending keeps the
    // bytes together however many pieces they come in. The stride of 8 is two pixels of four
    // bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size)
        {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &png, 2, 1, 4, pixels, 8);
    return png;
}

TEST_F(ModelLoaderTest, EmbeddedPicturesBecomeTheBaseTexture)
{
    GlbBuilder builder;
    tinygltf::Model& gltf = builder.Gltf();
    const std::vector<std::uint8_t> png = TwoPixelPng();
    // Add() serves to store the bytes, but an embedded picture refers to a buffer view, not to an
    // accessor. So the view's index is kept and the accessor dropped; being the last one, it
    // shifts no other index.
    const int view = gltf.accessors[static_cast<std::size_t>(
                                        builder.Add(png, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_SCALAR))]
                         .bufferView;
    gltf.accessors.pop_back();
    tinygltf::Image image;
    image.bufferView = view;
    image.mimeType = "image/png";
    gltf.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    gltf.textures.push_back(texture);
    gltf.materials[0].pbrMetallicRoughness.baseColorTexture.index = 0;

    const auto model = ModelLoader::LoadGlb(builder.Write(), "Textured.glb");
    const auto decoded = model->meshes[0].materials[0]->GetTexture();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 2);
    EXPECT_EQ(decoded->Height(), 1);
    EXPECT_EQ(decoded->Pixels()[4 + 1], 255); // the second pixel is green

    // A picture that does not decode is a fault of the file.
    std::memset(gltf.buffers[0].data.data() + gltf.bufferViews[static_cast<std::size_t>(view)].byteOffset, 0, 8);
    EXPECT_THROW(ModelLoader::LoadGlb(builder.Write(), "Textured.glb"), ModelError);
}

TEST_F(ModelLoaderTest, BadFilesNameTheFile)
{
    const std::string good = GlbBuilder().Write();
    GlbBuilder pastEnd;
    // 1000 positions of 12 bytes need 12000 bytes, but the view holds 36.
    pastEnd.Gltf().accessors[0].count = 1000;
    GlbBuilder badIndex;
    {
        tinygltf::Model& gltf = badIndex.Gltf();
        const auto& accessor = gltf.accessors[static_cast<std::size_t>(gltf.meshes[0].primitives[0].indices)];
        const auto& view = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        const std::uint32_t pastLast = 7;
        // Replaces the first index, 0, with 7 although the vertices end at 2. Sizes and counts
        // stay valid, so just the check of index values can find this one.
        std::memcpy(gltf.buffers[0].data.data() + view.byteOffset, &pastLast, sizeof pastLast);
    }
    GlbBuilder outside;
    outside.Gltf().buffers.emplace_back();
    outside.Gltf().buffers.back().uri = "../secret.bin";
    const std::string cases[] = {
        "not a model", good.substr(0, good.size() / 2), pastEnd.Write(), badIndex.Write(), outside.Write(),
    };
    for (const std::string& bytes : cases)
        EXPECT_THROW(
            {
                try
                {
                    ModelLoader::LoadGlb(bytes, "Broken.glb");
                }
                catch (const ModelError& e)
                {
                    // The text is checked here and the exception thrown again so that EXPECT_THROW
                    // still sees it. An exception of another type passes this catch by and fails
                    // the test.
                    EXPECT_NE(std::string(e.what()).find("Broken.glb"), std::string::npos) << e.what();
                    throw;
                }
            },
            ModelError);
}

} // namespace

/// A content folder holding the monster, a controller that plays its clip and templates that place it.
class ModelInstanceTest : public WorldFixture
{
protected:
    ModelInstanceTest()
    {
        // The resource root is shared by the whole program, so the old one is kept and put back by
        // the destructor, whose body runs before m_Folder is destroyed.
        m_PreviousRoot = Resources::Root();
        Resources::SetRoot(m_Folder.Path());
        std::filesystem::create_directories(m_Folder / "models");
        Save("models/Monster.glb", GlbBuilder().Write());
        // Opens with the four letters that start a GLB file, so a check of those alone would let
        // it through.
        Save("models/Broken.glb", "glTF but not really");
        Save("anim/Bob.json", R"({"states": [{"name": "Bob", "clip": "Bob"}]})");
        Save("Placed.xml", R"(<Template><Node name="Placed">
            <ModelInstance m_Model="models/Monster.glb" m_Controller="anim/Bob.json"/></Node></Template>)");
    }
    ~ModelInstanceTest() override { Resources::SetRoot(m_PreviousRoot); }

    void Save(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories((m_Folder / name).parent_path());
        // Binary mode keeps newline bytes inside a GLB from being translated on Windows. The
        // temporary stream closes at the end of the statement, so the file is complete when Save
        // returns.
        std::ofstream(m_Folder / name, std::ios::binary) << text;
    }

    Orv::Test::TempFolder m_Folder;
    std::filesystem::path m_PreviousRoot;
};

TEST_F(ModelInstanceTest, PlacesTheModelWithItsController)
{
    SceneLoader loader(m_Folder.Path());
    Node* placed = loader.Instantiate("Placed.xml");
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->ChildCount(), 1);
    // The instance sits below the placed node under the model file's name without its ending.
    Node* head = placed->Find("Monster/Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(placed->GetComponent<ModelInstance>()->Instance(), placed->Child(0));
    auto* animator = placed->Child(0)->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    animator->Step(0.5f);
    EXPECT_NEAR(head->GetTransform().LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(ModelInstanceTest, FilesThatDoNotReadAreLoggedAndPlaceNothing)
{
    Save("Missing.xml", R"(<Template><Node name="M"><ModelInstance m_Model="models/Gone.glb"/></Node></Template>)");
    Save("Broken.xml", R"(<Template><Node name="B"><ModelInstance m_Model="models/Broken.glb"/></Node></Template>)");
    Save("Escape.xml", R"(<Template><Node name="E"><ModelInstance m_Model="../../etc/passwd"/></Node></Template>)");
    SceneLoader loader(m_Folder.Path());
    for (const char* file : {"Missing.xml", "Broken.xml", "Escape.xml"})
    {
        // A fresh capture for each file keeps the counts apart. Whether the model is missing,
        // unreadable or outside the content folder, exactly one error is expected, and the node
        // itself is still made, without children.
        LogCapture log;
        Node* node = loader.Instantiate(file);
        ASSERT_NE(node, nullptr) << file;
        EXPECT_EQ(node->ChildCount(), 0) << file;
        EXPECT_EQ(log.Count(LogLevel::Error, "model "), 1) << file;
    }
    // Asked for directly, a missing model is a null result and not an exception.
    EXPECT_EQ(ModelInstance::Load("models/Gone.glb"), nullptr);
}
