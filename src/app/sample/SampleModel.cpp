/*
 * Builds two small scene objects from generated meshes: a ball-shaped body with eyes, and a cloud
 * of rising quads. Each component's Awake hangs its parts under its own node through AddPart,
 * using the field values of that moment, and its Update only moves transforms. SampleModel turns
 * and bobs its own node, which carries the parts along, while SampleSparks moves its node's
 * children one by one.
 */
#include "app/sample/SampleModel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace App
{

ORV_REGISTER_COMPONENT(SampleModel);
ORV_REGISTER_COMPONENT(SampleSparks);

namespace
{

/// An icosahedron split once, every face with its own vertices so that the facets show.
std::shared_ptr<Engine::Mesh> FacetedBall(const glm::vec4& color, glm::vec3 scale)
{
    // The golden ratio, about 1.618: with it the twelve points below are the corners of a regular
    // icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    auto emit = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c)
    {
        // Winding flipped so that the front faces outward in this engine's clockwise convention.
        for (glm::vec3 p : {a, c, b})
        {
            indices.push_back(static_cast<std::uint32_t>(positions.size()));
            // Normalizing puts the edge midpoints, which lie inside the sphere, on its surface as
            // well; the scale then squashes the sphere, as with 0.9 in y for the body.
            positions.push_back(glm::normalize(p) * scale);
            // Darkens downward, from 1.0 at the top (y = 1) to 0.7 at the bottom (y = -1).
            const float shade = 0.85f + 0.15f * glm::normalize(p).y;
            colors.push_back(glm::vec4(glm::vec3(color) * shade, color.a));
        }
    };
    for (const auto& f : faces)
    {
        const glm::vec3 a = v[f[0]], b = v[f[1]], c = v[f[2]];
        const glm::vec3 ab = (a + b) * 0.5f, bc = (b + c) * 0.5f, ca = (c + a) * 0.5f;
        // Three corner triangles and the middle one, all turning the same way as a, b, c, so that
        // the swap in emit suits each of them.
        emit(a, ab, ca);
        emit(ab, b, bc);
        emit(ca, bc, c);
        emit(ab, bc, ca);
    }
    auto mesh = std::make_shared<Engine::Mesh>("SampleBall");
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

Engine::Node* AddPart(Engine::Node& parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                      std::shared_ptr<Engine::Material> material, glm::vec3 position)
{
    Engine::Node* node = Engine::Node::Create(name, &parent);
    node->GetTransform().SetLocalPosition(position);
    node->SetLayer(parent.Layer());
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return node;
}

std::shared_ptr<Engine::Mesh> Quad(float size)
{
    auto mesh = std::make_shared<Engine::Mesh>("Spark");
    const float h = size * 0.5f;
    mesh->SetPositions({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace

void SampleModel::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_TurnSpeed", m_TurnSpeed);
    visitor.Value("m_BobHeight", m_BobHeight);
    visitor.Value("m_Color", m_Color);
}

void SampleModel::Awake()
{
    auto body = Engine::Material::Create("Lit", "SampleBody");
    body->SetColor("_Color", glm::vec4(1.0f));
    auto eyeWhite = Engine::Material::Create("Lit", "SampleEye");
    eyeWhite->SetColor("_Color", glm::vec4(1.0f));
    Engine::Node& node = GetNode();
    // Taken before the first Update moves the node: the bob is added to this fixed point, since
    // adding it to the current position would pile up.
    m_Base = GetTransform().LocalPosition();
    AddPart(node, "Body", FacetedBall(m_Color, glm::vec3(1.0f, 0.9f, 1.0f)), body, glm::vec3(0.0f));
    for (float side : {-1.0f, 1.0f})
    {
        Engine::Node* eye =
            AddPart(node, "Eye", FacetedBall({1, 1, 1, 1}, glm::vec3(0.28f)), eyeWhite, {0.36f * side, 0.3f, -0.78f});
        // The pupil's offset counts from the eye's centre: 0.2 + 0.14 reaches 0.34, past the eye's
        // radius of 0.28, so it sticks out. It shares the eye's white material and differs by its
        // vertex colours.
        AddPart(*eye, "Pupil", FacetedBall({0.08f, 0.06f, 0.2f, 1}, glm::vec3(0.14f)), eyeWhite, {0.0f, 0.0f, -0.2f});
    }
}

void SampleModel::Update()
{
    m_Age += Engine::Time::DeltaTime();
    Engine::Transform& t = GetTransform();
    // At 40 degrees a second, 10 seconds give 400, wrapped to 40.
    t.SetLocalEulerAngles({0.0f, std::fmod(m_Age * m_TurnSpeed, 360.0f), 0.0f});
    t.SetLocalPosition(m_Base + glm::vec3(0.0f, m_BobHeight * std::sin(m_Age * 3.0f), 0.0f));
}

void SampleSparks::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Count", m_Count);
    visitor.Value("m_Radius", m_Radius);
    visitor.Value("m_Rise", m_Rise);
    visitor.Value("m_Color", m_Color);
}

void SampleSparks::Awake()
{
    auto material = Engine::Material::Create("Unlit", "Spark");
    material->SetColor("_Color", m_Color);
    material->SetBlend(Engine::BlendMode::Additive);
    material->SetTwoSided(true);
    // Sparks that wrote depth could hide others drawn later behind them, and overlapping ones
    // would not add up.
    material->SetDepthWrite(false);
    material->SetRenderQueue(3000);
    auto quad = Quad(0.12f);
    for (int i = 0; i < m_Count; ++i)
    {
        const glm::vec2 around = Engine::Random::InsideUnitCircle() * m_Radius;
        AddPart(GetNode(), "Spark", quad, material, {around.x, Engine::Random::Range(-1.0f, 1.0f), around.y});
    }
}

void SampleSparks::Update()
{
    const float dy = m_Rise * Engine::Time::DeltaTime();
    // Goes over every child of the node, so a child added for another purpose would rise and spin
    // too.
    for (int i = 0; i < GetNode().ChildCount(); ++i)
    {
        Engine::Transform& t = GetNode().Child(i)->GetTransform();
        glm::vec3 p = t.LocalPosition() + glm::vec3(0.0f, dy, 0.0f);
        // Subtracting the whole height of 2.4, rather than setting -1.2, keeps the overshoot: 1.25
        // goes to -1.15, so the sparks keep their spacing.
        if (p.y > 1.2f)
            p.y -= 2.4f; // back to the bottom: a steady stream
        t.SetLocalPosition(p);
        // The spin follows height, not time: y = 0.5 gives 100 degrees.
        t.SetLocalEulerAngles({0.0f, 0.0f, std::fmod(p.y * 200.0f, 360.0f)});
    }
}

} // namespace App
