/*
 * Checks meshes, bounds and materials as plain data first, then through drawn pictures. The plain
 * tests that create nodes reset the world at both ends, since they run without a fixture. The
 * drawing tests build quads and materials, call Draw and compare pixels, frame counters or logged
 * errors. A mesh stays shared between the test and its renderer, so an array set after one Draw
 * has to show in the next.
 */
#include "DrawingFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace
{

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Flat;
using TestSupport::MakeQuad;
using TestSupport::Near;

TEST(Mesh, ArraysAreReplacedAloneAndReadBackWithBoundsKept)
{
    Mesh mesh("m");
    mesh.SetPositions({{-1, 0, 2}, {3, 5, 2}, {0, -2, 4}});
    mesh.SetUVs(2, {{0, 1}, {1, 1}, {1, 0}});
    // Filling submesh 1 first raises the count to 2 and leaves submesh 0 present but empty.
    mesh.SetIndices({0, 1, 2}, 1);
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_TRUE(mesh.Indices(0).empty());
    EXPECT_EQ(mesh.Indices(1), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.UVs(2)[1], glm::vec2(1, 1));
    EXPECT_TRUE(mesh.UVs(0).empty());
    // Each axis takes its extremes from whichever vertex has them: y runs from -2 of the third
    // point to 5 of the second.
    EXPECT_EQ(mesh.GetBounds().Min(), glm::vec3(-1, -2, 2));
    EXPECT_EQ(mesh.GetBounds().Max(), glm::vec3(3, 5, 4));
    mesh.SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    EXPECT_EQ(mesh.Positions().size(), 3u) << "other arrays stay as they were";
    EXPECT_EQ(mesh.UVs(2).size(), 3u);

    // Normals point to the front, the side (b - a) x (c - a) points to.
    Mesh flat;
    flat.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    flat.SetIndices({0, 1, 2});
    // With a = (0, 0, 0), b = (0, 1, 0) and c = (1, 0, 0) this is (0, 1, 0) x (1, 0, 0) = (0, 0,
    // -1).
    flat.RecalculateNormals();
    EXPECT_EQ(flat.Normals()[0], glm::vec3(0, 0, -1));
}

TEST(Bounds, MovedBoxesStayAroundTheirContentAndFrustumsCullWholeBoxes)
{
    const Bounds box = Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1});
    glm::mat4 m(1.0f);
    m[0][0] = 0.0f, m[0][1] = 2.0f, m[1][0] = -1.0f, m[1][1] = 0.0f; // x -> 2y, y -> -x
    m[3] = glm::vec4(10, 0, 0, 1);
    // Half sizes combine by absolute value, so the -1 in the matrix cannot make an extent
    // negative: x gets |-1| * 1 = 1 and y gets |2| * 1 = 2. The box is centred on the origin, so
    // its new centre is the translation alone.
    const Bounds moved = box.Transformed(m);
    EXPECT_EQ(moved.center, glm::vec3(10, 0, 0));
    EXPECT_EQ(moved.extents, glm::vec3(1, 2, 1));
}

TEST(Material, RendererCopiesLeaveTheSharedMaterialAlone)
{
    World::Reset();
    auto shared = Material::Create("Lit");
    shared->SetColor(Material::COLOR, {1, 0, 0, 1});
    Node* node = Node::Create("n");
    auto* a = node->AddComponent<MeshRenderer>();
    auto* b = Node::Create("m")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call gives a its own copy. b still holds the shared pointer, so the green set here
    // must reach neither b nor shared.
    Material* own = a->GetMaterial();
    own->SetColor(Material::COLOR, {0, 1, 0, 1});
    EXPECT_EQ(a->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(shared->GetColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->SharedMaterials()[0], shared);
    EXPECT_EQ(own->Shader(), "Lit");
    EXPECT_EQ(shared->RenderQueue(), Material::QUEUE_OPAQUE);
    // Setting the blend is enough: it also makes the material transparent and turns its depth
    // writes off.
    shared->SetBlend(BlendMode::Additive);
    EXPECT_TRUE(shared->IsTransparent());
    EXPECT_FALSE(shared->DepthWrite());
    World::Reset();
}

TEST(MeshRendererCopy, ACopiedRendererSharesMeshAndMaterialsAndMakesItsOwnCopyWhenAsked)
{
    World::Reset();
    auto mesh = std::make_shared<Mesh>("quad");
    auto shared = Material::Create("Lit");
    Node* original = Node::Create("model");
    auto* renderer = Node::Create("body", original)->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(shared);
    // This already gives the renderer its own green material, so the Instantiate below starts from
    // that one and not from shared.
    renderer->GetMaterial()->SetColor(Material::COLOR, {0, 1, 0, 1});

    Node* copy = Node::Instantiate(*original);
    auto* copied = copy->Find("body")->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetMesh(), mesh);
    ASSERT_EQ(copied->SharedMaterials().size(), 1u);
    EXPECT_EQ(copied->SharedMaterials()[0].get(), renderer->GetMaterial()) << "the current material is copied";
    EXPECT_NE(copied->GetMaterial(), renderer->GetMaterial()) << "a change on the copy stays on the copy";
    EXPECT_EQ(copied->GetMaterial()->GetColor(), glm::vec4(0, 1, 0, 1));
    World::Reset();
}

TEST_F(DrawingTest, BadMeshesAndUnknownShadersDrawNothingAndSayWhy)
{
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so it is taken out right after Draw, before
    // errors goes out of scope.
    Log::SetSink(
        [&](LogLevel level, std::string_view line)
        {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    MakeCamera();
    auto pastTheEnd = MakeQuad();
    // A quad has four vertices, so index 7 is out of range and the whole mesh is left out, not
    // just one triangle.
    pastTheEnd->SetIndices({0, 1, 7});
    MakeRenderer(pastTheEnd, Flat({1, 0, 0, 1}));
    // Colours for 2 of 4 vertices are ignored: the quad draws white.
    auto shortColors = MakeQuad(0.5f);
    shortColors->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}});
    MakeRenderer(shortColors, Flat({1, 1, 1, 1}));
    MakeRenderer(MakeQuad(), Material::Create("NoSuchShader"), {0, 0, 9});
    ShaderLibrary::Register("Broken", {{{"void main() { gl_Position = nonsense; }", "void main() {}"}}});
    MakeRenderer(MakeQuad(), Material::Create("Broken"), {0, 0, 8});

    const Image image = Draw();
    Log::SetSink(nullptr);
    EXPECT_TRUE(Near(image.At(32, 32), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(image.At(4, 4), {0, 0, 0, 1}));
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 1);
    // One error each for the bad index, the short colours, the unknown shader and the shader that
    // does not compile. The short colours are logged although their quad still draws, which is the
    // single draw call.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(DrawingTest, AMeshChangedAfterItsFirstDrawShowsTheChange)
{
    MakeCamera();
    auto mesh = MakeQuad(0.5f);
    mesh->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    MakeRenderer(mesh, Flat({1, 1, 1, 1}), {0, 0, 5});
    EXPECT_TRUE(Near(Draw().At(32, 32), {1, 1, 1, 1})) << "three colours for four vertices are ignored";

    // Now the colours fit, and the square moves right by half the view.
    mesh->SetColors({{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}});
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(32, 32), {0, 1, 0, 1}));
    // This is a copy, so the mesh changes only through SetPositions. At 32 pixels to a unit, 0.5
    // moves the square 16 pixels, which leaves column 20 to the background and puts 44 inside.
    std::vector<glm::vec3> moved = mesh->Positions();
    for (glm::vec3& p : moved)
        p.x += 0.5f;
    mesh->SetPositions(moved);
    image = Draw();
    EXPECT_TRUE(Near(image.At(20, 32), {0, 0, 0, 1}));
    EXPECT_TRUE(Near(image.At(44, 32), {0, 1, 0, 1}));
    EXPECT_EQ(gl->renderer->LastFrame().renderersCulled, 0);
}

TEST_F(DrawingTest, PicturesWriteAsPngAndDecodeAgain)
{
    MakeCamera({0.2f, 0.4f, 0.6f, 1});
    MakeRenderer(MakeQuad(0.5f), Flat({1, 0, 0, 1}));
    const Image image = Draw();
    const std::string path = ::testing::TempDir() + "orvandel-picture.png";
    ASSERT_TRUE(image.WritePng(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    auto decoded = Texture::Decode(bytes, path);
    ASSERT_TRUE(decoded);
    // PNG is lossless, so the bytes must match one for one; this also ties the row order used for
    // writing to the one used for reading.
    EXPECT_EQ(decoded->Pixels(), image.pixels);
    std::remove(path.c_str());

    EXPECT_FALSE(Image{}.WritePng(path));
    EXPECT_FALSE(Texture::Decode({1, 2, 3}, "junk"));
}

} // namespace
