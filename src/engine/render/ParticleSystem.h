#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SeededRandom.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Mesh;

enum class ParticleShape
{
    Point,
    Sphere, ///< from inside the radius, flying outwards
    Cone,   ///< from a disc of the radius, flying along the node's forward axis within the angle
};

enum class SimulationSpace
{
    Local, ///< particles move with the node
    World, ///< particles stay where they were emitted
};

struct ParticleBurst
{
    float time = 0.0f;
    int count = 0;
};

/// What a particle system emits and how its particles change. Ranges pick uniformly between their two ends.
struct ParticleSettings
{
    float duration = 1.0f; ///< one cycle of emission and bursts
    bool loop = true;
    bool playOnAwake = true;
    float rate = 10.0f; ///< particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    float sizeMin = 0.1f, sizeMax = 0.1f;
    glm::vec4 colorMin{1.0f}, colorMax{1.0f};
    std::vector<CurveKey<glm::vec4>> colorOverLifetime; ///< multiplies the start colour; none keeps it
    std::vector<CurveKey<float>> sizeOverLifetime;      ///< multiplies the start size; none keeps it
    float gravity = 0.0f;                               ///< times 9.81 down
    ParticleShape shape = ParticleShape::Point;
    float radius = 0.0f;
    float coneAngle = 25.0f; ///< degrees from the axis
    SimulationSpace space = SimulationSpace::World;
    BlendMode blend = BlendMode::Additive;
    std::uint64_t seed = 1;
};

/// Emits and simulates camera-facing particles, drawn in one call. The same settings and seed give the same
/// particles frame by frame.
class ParticleSystem final : public Renderer
{
public:
    struct Particle
    {
        glm::vec3 position{0.0f}; ///< in the simulation space
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        glm::vec4 color{1.0f};
    };

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }
    /// The material particles draw with (Unlit, two-sided, the settings' blend; a soft round picture).
    Material& GetMaterial() { return *m_Material; }

    /// Starts emitting from the beginning of a cycle, reseeded.
    void Play();
    /// Ends emission; living particles fade out their lives unless cleared.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return m_Playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    /// Advances by seconds: called every frame with the delta time, by tests directly.
    void Simulate(float seconds);

    Bounds WorldBounds() const override;
    void Collect(const Camera& camera, std::vector<RenderItem>& items) override;
    /// Files and copies carry every setting; curves and bursts as flat lists (time, value..., time, value...).
    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ParticleSystem"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    glm::vec3 ToWorld(const glm::vec3& p) const;

    ParticleSettings m_Settings;
    SeededRandom m_Random;
    std::vector<Particle> m_Particles;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_Mesh;
    float m_Time = 0.0f;     ///< into the current cycle
    float m_EmitDebt = 0.0f; ///< fractional particles owed to the rate
    bool m_Playing = false;
    bool m_Fresh = false; ///< at the very start of a cycle: bursts at time 0 still fire
};

} // namespace Engine
