/*
 * Emits, ages and draws camera-facing square particles. Play reseeds the random source and rewinds
 * the cycle. Update then hands each frame's delta time to Simulate, which moves and retires the
 * living particles before emitting new ones from the bursts and the rate. Collect builds the
 * survivors into one world-space mesh for the given camera. Positions are stored in the simulation
 * space, so drawing and bounds both go through ToWorld.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CurveFields.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Engine
{

namespace
{

constexpr float GRAVITY = 9.81f;
// Simulate fires bursts later than the start of its window, so a window opening this far below
// zero lets a burst at time 0 pass the test.
constexpr float START_EPSILON = 1e-6f;
constexpr int DOT_SIZE = 32;

/// A white dot whose alpha falls off to the rim: what a particle looks like unless given a picture.
std::shared_ptr<Texture> SoftDot()
{
    // Built on the first call and shared by every system after that.
    static const std::shared_ptr<Texture> dot = []
    {
        auto texture = Texture::Create(DOT_SIZE, DOT_SIZE);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(DOT_SIZE * DOT_SIZE * 4), 255);
        for (int y = 0; y < DOT_SIZE; ++y)
            for (int x = 0; x < DOT_SIZE; ++x)
            {
                const float dx = (static_cast<float>(x) + 0.5f) / DOT_SIZE * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / DOT_SIZE * 2.0f - 1.0f;
                // Distance from the centre is 1 at the middle of each edge and more in the
                // corners, so the clamp keeps those transparent. Halfway out, a is 0.5 and the
                // stored alpha 0.25 * 255, cut to 63.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                pixels[static_cast<std::size_t>((y * DOT_SIZE + x) * 4 + 3)] =
                    static_cast<std::uint8_t>(a * a * 255.0f);
            }
        texture->SetPixels(pixels.data());
        return texture;
    }();
    return dot;
}

constexpr EnumName SHAPE_NAMES[] = {
    {"Point", static_cast<int>(ParticleShape::Point)},
    {"Sphere", static_cast<int>(ParticleShape::Sphere)},
    {"Cone", static_cast<int>(ParticleShape::Cone)},
};
constexpr EnumName SPACE_NAMES[] = {
    {"Local", static_cast<int>(SimulationSpace::Local)},
    {"World", static_cast<int>(SimulationSpace::World)},
};
constexpr EnumName BLEND_NAMES[] = {
    {"Opaque", static_cast<int>(BlendMode::Opaque)},
    {"Alpha", static_cast<int>(BlendMode::Alpha)},
    {"Additive", static_cast<int>(BlendMode::Additive)},
};

} // namespace

ORV_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::VisitFields(FieldVisitor& v)
{
    ParticleSettings& s = m_Settings;
    v.Value("m_Duration", s.duration);
    v.Value("m_Loop", s.loop);
    v.Value("m_PlayOnAwake", s.playOnAwake);
    v.Value("m_Rate", s.rate);
    v.Value("m_MaxParticles", s.maxParticles);
    // Each range travels as one two-part field. The pairs are copied back after the visit because
    // the visitor may have written to them, so one function serves both directions.
    glm::vec2 lifetime(s.lifetimeMin, s.lifetimeMax), speed(s.speedMin, s.speedMax), size(s.sizeMin, s.sizeMax);
    v.Value("m_Lifetime", lifetime);
    v.Value("m_Speed", speed);
    v.Value("m_Size", size);
    s.lifetimeMin = lifetime.x, s.lifetimeMax = lifetime.y;
    s.speedMin = speed.x, s.speedMax = speed.y;
    s.sizeMin = size.x, s.sizeMax = size.y;
    v.Value("m_ColorMin", s.colorMin);
    v.Value("m_ColorMax", s.colorMax);
    VisitCurve<glm::vec4, 4>(v, "m_ColorOverLifetime", s.colorOverLifetime);
    VisitCurve<float, 1>(v, "m_SizeOverLifetime", s.sizeOverLifetime);
    // Bursts of 10 at 0 s and 5 at 0.5 s become 0, 10, 0.5, 5. The list is then rebuilt from
    // whatever the visitor left there, and a last value without a partner is dropped.
    std::vector<float> bursts;
    for (const ParticleBurst& b : s.bursts)
        bursts.insert(bursts.end(), {b.time, static_cast<float>(b.count)});
    v.Value("m_Bursts", bursts);
    s.bursts.clear();
    for (std::size_t i = 0; i + 1 < bursts.size(); i += 2)
        s.bursts.push_back({bursts[i], static_cast<int>(bursts[i + 1])});
    v.Value("m_Gravity", s.gravity);
    v.Enum("m_Shape", s.shape, SHAPE_NAMES);
    v.Value("m_Radius", s.radius);
    v.Value("m_ConeAngle", s.coneAngle);
    v.Enum("m_Space", s.space, SPACE_NAMES);
    v.Enum("m_Blend", s.blend, BLEND_NAMES);
    // The seed passes through a signed int. Going back by way of 32 unsigned bits avoids sign
    // extension, so -1 returns as 4294967295.
    int seed = static_cast<int>(s.seed);
    v.Value("m_Seed", seed);
    s.seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
}

ParticleSystem::ParticleSystem() : m_Material(Material::Create("Unlit", "Particles")), m_Mesh(std::make_shared<Mesh>())
{
    m_Material->SetTwoSided(true);
    m_Material->SetTexture(Material::MAIN_TEX, SoftDot());
    m_Mesh->SetName("Particles");
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake()
{
    if (m_Settings.playOnAwake)
        Play();
}

void ParticleSystem::Update()
{
    Simulate(Time::DeltaTime());
}

// Particles still alive from an earlier run are kept; call Clear first for an empty start.
void ParticleSystem::Play()
{
    m_Random.Seed(m_Settings.seed);
    m_Time = 0.0f;
    m_EmitDebt = 0.0f;
    m_Playing = true;
    m_Fresh = true;
}

void ParticleSystem::Stop(bool clear)
{
    m_Playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
}

// World-space particles were transformed once in Emit and pass through unchanged; local ones take
// the node's transform as it is now.
glm::vec3 ParticleSystem::ToWorld(const glm::vec3& p) const
{
    return m_Settings.space == SimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

// Particles beyond maxParticles are dropped, not postponed, as Simulate has already taken them off
// the debt. The order of the random draws is part of the result: adding or moving one changes what
// a given seed produces.
void ParticleSystem::Emit(int count)
{
    const ParticleSettings& s = m_Settings;
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < s.maxParticles; ++i)
    {
        Particle p;
        glm::vec3 direction(0, 0, 1);
        switch (s.shape)
        {
        case ParticleShape::Point:
            // The small offset gives normalize a usable length when the sample is exactly the
            // centre.
            direction = glm::normalize(m_Random.InsideUnitSphere() + glm::vec3(0, 0, 1e-4f));
            break;
        case ParticleShape::Sphere:
        {
            const glm::vec3 inside = m_Random.InsideUnitSphere();
            p.position = inside * s.radius;
            // Too near the centre there is no reliable outward direction, so the particle goes up.
            direction = glm::length(inside) > 1e-4f ? glm::normalize(inside) : glm::vec3(0, 1, 0);
            break;
        }
        case ParticleShape::Cone:
        {
            const float turn = m_Random.Range(0.0f, glm::two_pi<float>());
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives
            // half the radius, and that inner disc holds a quarter of the area.
            const float spread = std::sqrt(m_Random.Value());
            p.position = glm::vec3(std::cos(turn), std::sin(turn), 0.0f) * (spread * s.radius);
            // The same spread sets the tilt, so the centre flies straight ahead and the rim at the
            // full angle. With 25 degrees, a particle halfway out leans 12.5.
            const float tilt = glm::radians(s.coneAngle) * spread;
            direction = glm::vec3(std::cos(turn) * std::sin(tilt), std::sin(turn) * std::sin(tilt), std::cos(tilt));
            break;
        }
        }
        p.velocity = direction * m_Random.Range(s.speedMin, s.speedMax);
        // Collect divides the age by this, so it must stay above zero.
        p.lifetime = std::max(m_Random.Range(s.lifetimeMin, s.lifetimeMax), 1e-3f);
        p.size = m_Random.Range(s.sizeMin, s.sizeMax);
        // One draw blends all four channels together, which keeps the colour on the line between
        // the two ends.
        p.color = s.colorMin + (s.colorMax - s.colorMin) * m_Random.Value();
        if (s.space == SimulationSpace::World)
        {
            p.position = GetTransform().TransformPoint(p.position);
            p.velocity = GetTransform().TransformDirection(p.velocity);
        }
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0.0f)
        return;
    const ParticleSettings& s = m_Settings;
    // Existing particles move before any are emitted, so a new one is first drawn at its birth
    // place with age 0. Gravity pulls along the simulation space's y axis, which for local
    // particles turns with the node.
    for (Particle& p : m_Particles)
    {
        p.age += seconds;
        p.velocity.y -= s.gravity * GRAVITY * seconds;
        p.position += p.velocity * seconds;
    }
    // Removing the dead before emission frees their places under maxParticles.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped system still gets this far, so its remaining particles age and die.
    if (!m_Playing)
        return;

    const float duration = std::max(s.duration, 1e-3f);
    float from = m_Fresh ? -START_EPSILON : m_Time;
    m_Fresh = false;
    float left = seconds;
    // A step may pass the end of a cycle (and start the next when looping).
    while (left > 0.0f && m_Playing)
    {
        // Each turn covers the time up to the end of the cycle at most. With a duration of 1, a
        // time of 0.9 and a step of 0.25, the first turn spends 0.1 and a looping system's second
        // runs from 0 to 0.15.
        const float to = std::min(std::max(from, 0.0f) + left, duration);
        const float spent = to - std::max(from, 0.0f);
        // The window excludes its start and includes its end, so a burst on the border of two
        // steps fires in the first one only.
        for (const ParticleBurst& burst : s.bursts)
            if (burst.time > from && burst.time <= to)
                Emit(burst.count);
        // The fraction is carried over: a rate of 10 over 0.25 s owes 2.5, emits 2 and keeps 0.5
        // for later.
        m_EmitDebt += s.rate * spent;
        const int owed = static_cast<int>(m_EmitDebt);
        m_EmitDebt -= static_cast<float>(owed);
        Emit(owed);
        left -= spent;
        m_Time = to;
        if (to >= duration)
        {
            // This also ends the loop, and the rest of the step is discarded.
            if (!s.loop)
                m_Playing = false;
            from = -START_EPSILON;
            m_Time = 0.0f;
        }
        else
            from = to;
        // Leftover time too small to change the float sum would otherwise loop forever.
        if (spent <= 0.0f && left > 0.0f && to < duration)
            break;
    }
}

Bounds ParticleSystem::WorldBounds() const
{
    if (m_Particles.empty())
        return {GetTransform().Position(), glm::vec3(0.0f)};
    glm::vec3 low = ToWorld(m_Particles.front().position), high = low;
    float largest = 0.0f;
    for (const Particle& p : m_Particles)
    {
        const glm::vec3 at = ToWorld(p.position);
        low = glm::min(low, at);
        high = glm::max(high, at);
        largest = std::max(largest, p.size);
    }
    // Without a curve the start size stands, hence 1; with one, the highest key counts.
    float grow = m_Settings.sizeOverLifetime.empty() ? 1.0f : 0.0f;
    for (const CurveKey<float>& key : m_Settings.sizeOverLifetime)
        grow = std::max(grow, key.value);
    // A largest start size of 0.2 and a highest key of 3 pad each side by 0.3.
    const float pad = 0.5f * largest * grow;
    return Bounds::FromMinMax(low - glm::vec3(pad), high + glm::vec3(pad));
}

void ParticleSystem::Collect(const Camera& camera, std::vector<RenderItem>& items)
{
    if (m_Particles.empty())
        return;
    // Settings can be changed from outside at any moment, so the blend is applied again on each
    // call.
    m_Material->SetBlend(m_Settings.blend);
    const Transform& eye = camera.GetTransform();
    const glm::vec3 right = eye.Right(), up = eye.Up(), from = eye.Position();

    std::vector<std::size_t> order(m_Particles.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Alpha blending needs the farthest particle drawn first, while additive sums come out the
    // same in any order. Depths are computed once beforehand, and the stable sort keeps equal ones
    // in emission order.
    if (m_Settings.blend == BlendMode::Alpha)
    {
        std::vector<float> depth(order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            depth[i] = glm::dot(ToWorld(m_Particles[i].position) - from, eye.Forward());
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
    }

    DynamicGeometry geometry;
    geometry.positions.reserve(order.size() * 4);
    geometry.colors.reserve(order.size() * 4);
    geometry.uvs.reserve(order.size() * 4);
    geometry.indices.reserve(order.size() * 6);
    static constexpr glm::vec2 CORNERS[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const std::size_t i : order)
    {
        const Particle& p = m_Particles[i];
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * EvaluateCurve(m_Settings.sizeOverLifetime, life, 1.0f);
        const glm::vec4 color = p.color * EvaluateCurve(m_Settings.colorOverLifetime, life, glm::vec4(1.0f));
        const glm::vec3 center = ToWorld(p.position);
        const std::uint32_t base = geometry.VertexCount();
        // Corners run from -1 to 1; halving and adding 0.5 maps them to texture coordinates from 0
        // to 1.
        for (const glm::vec2& c : CORNERS)
            geometry.AddVertex(center + (right * c.x + up * c.y) * half, color, c * 0.5f + 0.5f);
        // Two triangles share the diagonal from the first to the third corner: base 4 gives 4, 6,
        // 5 and 4, 7, 6.
        geometry.indices.insert(geometry.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    geometry.MoveInto(*m_Mesh);
    // The vertices are already in world space, hence the identity matrix. The item borrows raw
    // pointers, so this component must outlive its use.
    items.push_back({m_Mesh.get(), 0, m_Material.get(), glm::mat4(1.0f)});
}

} // namespace Engine
