#pragma once

#include "foundation/assets/PrefabInfoInitializer.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class Material;
class Mesh;
} // namespace Engine

/// A damage or heal amount drawn as up to five quads cut from the digit atlas, hung in front of the screens'
/// camera and animated for one second; it gives itself back to its pool at the end. No text, no allocation per
/// number: the buffers belong to the pooled object.
class GeneratedNumber : public PrefabInfoInitializer
{
public:
    enum class AnimationType : int
    {
        Round = 0,
        Fast = 1,
    };

    static constexpr int MaxSymbols = 5;
    static constexpr int DigitHeight = 81;
    static constexpr int ImageSize = 246;
    static constexpr float DefaultZ = 10.0f;
    static constexpr float MaxY = 2.5f;
    static constexpr float AnimationTime = 1.0f;
    static constexpr float AlphaChangeTime = 0.6f;
    static constexpr float AlphaIncTime = 0.4f;
    static constexpr float ZoomTime = 0.3f;
    static constexpr float GoUpTime = 0.5f;
    static constexpr float ScaleAmplitude = 0.2f;
    /// The largest amount shown whole; larger ones show as this.
    static constexpr int MaxShown = 99999;
    /// Glyph 0 is the heal sign, glyph d + 1 the digit d.
    static constexpr int HealSign = 0;

    /// Glyph rectangles (xMin, yMin, xMax, yMax) in atlas pixels, y downwards from the top edge.
    static const std::array<glm::ivec4, 11> DIGIT_RECTS;
    /// Damage and heal tints by the team that takes the amount.
    static const std::array<glm::vec4, 2> RedColor;
    static const std::array<glm::vec4, 2> GreenColor;

    /// The glyphs of an amount, most significant first: the heal sign leads when there is room.
    static int Glyphs(int number, bool positive, std::array<int, MaxSymbols>& glyphs);
    /// The alpha at age t.
    static float AlphaAt(float t);

    /// The battle's number for an amount taken at a world point: from the pool, when the amount is not 0 and the
    /// camera watches the game, at the point's place on the world camera's view (x kept within 0.25..0.75).
    static void Show(int amount, bool heal, const glm::vec3& worldPoint, int team);

    void InitEverything();
    void SetNumber(int number, bool positive);
    void AnimateFromTheScreen(glm::vec2 screenPos, bool heal, AnimationType type, int team);

    // Read by tests.
    const std::vector<glm::vec3>& Vertices() const { return m_Vertices; }
    const std::vector<glm::vec2>& UVs() const { return m_UVs; }
    glm::vec4 TintColor() const;
    int GlyphCount() const { return m_Count; }
    float Age() const { return m_Time; }

    const char* TypeName() const override { return "GeneratedNumber"; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Mesh> m_Mesh;
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_UVs;
    std::shared_ptr<Engine::Material> m_Material;
    glm::vec4 m_Color{0.0f};
    float m_Time = 0.0f;
    float m_DefaultScale = 1.0f;
    glm::vec3 m_Direction{0.0f};
    glm::vec3 m_Vertical{0.0f};
    glm::vec3 m_InitPoint{0.0f};
    AnimationType m_AnimationType = AnimationType::Fast;
    int m_Count = 0;
    bool m_Running = false;
};
