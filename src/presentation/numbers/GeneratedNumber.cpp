/*
 * Shows damage and heal amounts as textured quads that float in front of the UI camera. Show takes
 * a number object from the prefab manager, SetNumber rewrites its mesh, and AnimateFromTheScreen
 * places it and starts the clock. Update then fades and moves it until the time is up and returns
 * it. Since objects are reused, each start has to reset position, scale, colour and time.
 */
#include "presentation/numbers/GeneratedNumber.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/time/BrindleFunctions.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/host/PresentationHost.h"
#include "presentation/numbers/DigitAtlas.h"

#include <algorithm>

ORV_REGISTER_COMPONENT(GeneratedNumber);

// Left, top, right and bottom in pixels, counted from the top of the picture. Digit d sits at
// index d + 1, which Glyphs relies on, so the order must not change.
const std::array<glm::ivec4, 11> GeneratedNumber::DIGIT_RECTS = {{
    {0, 0, 50, 81},       // heal sign
    {50, 0, 105, 81},     // 0
    {105, 0, 145, 81},    // 1
    {145, 0, 200, 81},    // 2
    {0, 81, 50, 162},     // 3
    {50, 81, 105, 162},   // 4
    {105, 81, 160, 162},  // 5
    {160, 81, 213, 162},  // 6
    {0, 162, 50, 243},    // 7
    {50, 162, 105, 243},  // 8
    {105, 162, 160, 243}, // 9
}};

// Index 1 is for team 1, index 0 for any other. The animation takes only the RGB part, as the
// alpha comes from AlphaAt.
const std::array<glm::vec4, 2> GeneratedNumber::RedColor = {{
    {200.0f / 255.0f, 100.0f / 255.0f, 10.0f / 255.0f, 0.5f},
    {131.0f / 255.0f, 51.0f / 255.0f, 21.0f / 255.0f, 0.5f},
}};
const std::array<glm::vec4, 2> GeneratedNumber::GreenColor = {{
    {15.0f / 255.0f, 116.0f / 255.0f, 16.0f / 255.0f, 0.5f},
    {15.0f / 255.0f, 116.0f / 255.0f, 16.0f / 255.0f, 0.5f},
}};

namespace
{

constexpr int VERTEX_COUNT = GeneratedNumber::MaxSymbols * 4;
constexpr const char* TINT = "_TintColor";

const std::vector<std::uint32_t>& QuadIndices()
{
    static const std::vector<std::uint32_t> indices = []
    {
        std::vector<std::uint32_t> list;
        // Two triangles per quad with the same winding; quad 1 gives 4, 5, 6 and 6, 5, 7. The list
        // covers the longest number, so it need not change with the digit count.
        for (std::uint32_t i = 0; i < GeneratedNumber::MaxSymbols; ++i)
            list.insert(list.end(), {4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 2, 4 * i + 1, 4 * i + 3});
        return list;
    }();
    return indices;
}

glm::vec4 GlyphRect(int glyph)
{
    return glm::vec4(GeneratedNumber::DIGIT_RECTS[static_cast<size_t>(glyph)]) /
           static_cast<float>(GeneratedNumber::ImageSize);
}

size_t TeamIndex(int team)
{
    return team == 1 ? 1 : 0;
}

} // namespace

// Writes glyph indices from left to right and returns their count; entries past the count are left
// alone. A heal of 120 is gathered as 1, 3, 2, HealSign and reversed to HealSign, 2, 3, 1. An
// amount below 1 gives no digits, only the sign if positive is set.
int GeneratedNumber::Glyphs(int number, bool positive, std::array<int, MaxSymbols>& glyphs)
{
    // Least significant first, as the mesh is built from the right; amounts beyond five digits show the largest
    // five-digit amount rather than losing their leading digit.
    std::array<int, MaxSymbols> lowFirst{};
    int count = 0;
    if (number >= 1)
    {
        number = std::min(number, MaxShown);
        for (;;)
        {
            lowFirst[static_cast<size_t>(count++)] = number % 10 + 1;
            if (count == MaxSymbols || number <= 9)
                break;
            number /= 10;
        }
    }
    // The sign is left out when the digits already fill the array.
    if (count < MaxSymbols && positive)
        lowFirst[static_cast<size_t>(count++)] = HealSign;
    for (int i = 0; i < count; ++i)
        glyphs[static_cast<size_t>(i)] = lowFirst[static_cast<size_t>(count - 1 - i)];
    return count;
}

// The cap of 0.5 is full opacity, as the shader doubles it. It also shortens both ramps: the
// fade-in is complete at half of AlphaIncTime, and the fade-out becomes visible halfway between
// AlphaChangeTime and 1.
float GeneratedNumber::AlphaAt(float t)
{
    if (t > AlphaChangeTime)
        return std::clamp((1.0f - t) / (1.0f - AlphaChangeTime), 0.0f, 0.5f);
    if (t < AlphaIncTime)
        return std::clamp(t / AlphaIncTime, 0.0f, 0.5f);
    return 0.5f;
}

void GeneratedNumber::Show(int amount, bool heal, const glm::vec3& worldPoint, int team)
{
    if (amount == 0 || !CameraTracker::IsWatchingForTheGame() || !CameraTracker::m_Camera)
        return;
    const PrefabManager::InitializerInfo info = PrefabManager::GetGeneratedNumberInfo();
    auto* number = info ? dynamic_cast<GeneratedNumber*>(info->m_Initializer) : nullptr;
    if (!number)
        return;
    // Clamping keeps numbers for targets off the screen in view: a viewport x of 0.9 becomes 0.75.
    const glm::vec3 viewport = CameraTracker::m_Camera->WorldToViewportPoint(worldPoint);
    number->SetNumber(amount, heal);
    number->AnimateFromTheScreen({std::clamp(viewport.x, 0.25f, 0.75f), std::clamp(viewport.y, 0.0f, 1.0f)}, heal,
                                 AnimationType::Fast, team);
}

void GeneratedNumber::Awake()
{
    PrefabInfoInitializer::Awake();
    InitEverything();
}

// Sizes the vertex arrays for the longest number, so it must run before SetNumber, which writes
// into them by index. The triangle indices are set here and stay fixed.
void GeneratedNumber::InitEverything()
{
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (!renderer)
        renderer = GetNode().AddComponent<Engine::MeshRenderer>();
    m_Mesh = renderer->GetMesh();
    if (!m_Mesh)
    {
        m_Mesh = std::make_shared<Engine::Mesh>();
        renderer->SetMesh(m_Mesh);
    }
    m_Vertices.assign(VERTEX_COUNT, glm::vec3(0.0f));
    m_UVs.assign(VERTEX_COUNT, glm::vec2(0.0f));
    m_Mesh->SetPositions(m_Vertices);
    m_Mesh->SetUVs(0, m_UVs);
    m_Mesh->SetIndices(QuadIndices());
    // Guarantees at least one material, which the front() call below needs.
    if (renderer->SharedMaterials().empty())
        renderer->SetSharedMaterial(DigitAtlas::MakeMaterial());
    renderer->GetMaterial();
    m_Material = renderer->GetMaterials().front();
}

void GeneratedNumber::SetNumber(int number, bool positive)
{
    std::array<int, MaxSymbols> glyphs{};
    m_Count = Glyphs(number, positive, glyphs);
    // glyphs[] runs left to right; quad count - 1 - k holds glyph k, as the mesh counts from the right.
    float x = 0.0f;
    for (int k = 0; k < m_Count; ++k)
    {
        const glm::vec4 r = GlyphRect(glyphs[static_cast<size_t>(k)]);
        const size_t v = static_cast<size_t>(4 * (m_Count - 1 - k));
        const float width = r.z - r.x;
        // Negative, because the rectangle's top is the smaller value: the quad hangs down from y =
        // 0 until the lift below. Sizes are fractions of the picture, so a digit 50 pixels wide in
        // a 246 pixel atlas is about 0.2 units wide.
        const float height = r.y - r.w;
        // Texture v runs opposite to the rectangles' y, hence 1 - y: a top edge at 81 of 246
        // pixels becomes about 0.67.
        m_UVs[v] = {r.x, 1.0f - r.y};
        m_UVs[v + 1] = {r.x, 1.0f - r.w};
        m_UVs[v + 2] = {r.z, 1.0f - r.y};
        m_UVs[v + 3] = {r.z, 1.0f - r.w};
        m_Vertices[v] = {x, 0.0f, 0.0f};
        m_Vertices[v + 1] = {x, height, 0.0f};
        m_Vertices[v + 2] = {x + width, 0.0f, 0.0f};
        m_Vertices[v + 3] = {x + width, height, 0.0f};
        x += width;
    }
    const float lift = (static_cast<float>(DigitHeight) / static_cast<float>(ImageSize)) * 0.5f;
    for (size_t v = 0; v < static_cast<size_t>(4 * m_Count); ++v)
    {
        // x now holds the total width, so taking off half of it centres the number on its origin.
        m_Vertices[v].x -= x * 0.5f;
        m_Vertices[v].y += lift;
    }
    // Quads left from a longer number collapse to zero width and vanish. Going from four glyphs to
    // two flattens vertices 8 to 15; their old heights do not matter.
    for (size_t v = static_cast<size_t>(4 * m_Count); v < VERTEX_COUNT; ++v)
        m_Vertices[v].x = 0.0f;
    if (m_Mesh)
    {
        m_Mesh->SetPositions(m_Vertices);
        m_Mesh->SetUVs(0, m_UVs);
    }
}

void GeneratedNumber::AnimateFromTheScreen(glm::vec2 screenPos, bool heal, AnimationType type, int team)
{
    // Both directions turn inwards near the right and upper edges. Update uses them for types
    // other than Fast; a heal gets no sideways drift.
    m_Direction = heal ? glm::vec3(0.0f) : glm::vec3(screenPos.x > 0.9f ? -1.0f : 1.0f, 0.0f, 0.0f);
    m_Vertical = glm::vec3(0.0f, screenPos.y > 0.9f ? -1.0f : 1.0f, 0.0f);
    m_Time = 0.0f;
    Engine::Transform& transform = GetTransform();
    // The parent is set before the local position, which is meant in the camera's space.
    if (Engine::Transform* camera = CameraTrackerUI::CameraTrm())
        GetNode().SetParent(&camera->GetNode(), false);
    // A screen height of zero would divide by zero, so the aspect falls back to 1.
    const float aspect = Engine::Screen::Height() > 0 ? static_cast<float>(Engine::Screen::Width()) /
                                                            static_cast<float>(Engine::Screen::Height())
                                                      : 1.0f;
    // The screen's centre (0.5, 0.5) maps to x = y = 0, and a y of 1 maps to MaxY.
    m_InitPoint = {(screenPos.x - 0.5f) * aspect * MaxY, (screenPos.y - 0.5f) * MaxY * 2.0f, DefaultZ};
    transform.SetLocalPositionAndRotation(m_InitPoint, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    const glm::vec4 color = heal ? GreenColor[TeamIndex(team)] : RedColor[TeamIndex(team)];
    // Starts fully transparent; the first Update sets the visible alpha.
    m_Color = glm::vec4(glm::vec3(color), 0.0f);
    if (m_Material)
        m_Material->SetColor(TINT, m_Color);
    m_AnimationType = type;
    // Varies the size a little between numbers: a random value of 0.75 gives 1 + 0.5 *
    // ScaleAmplitude.
    if (type == AnimationType::Fast)
        m_DefaultScale = 1.0f + (Engine::Random::Value() - 0.5f) * 2.0f * ScaleAmplitude;
    m_Running = true;
}

glm::vec4 GeneratedNumber::TintColor() const
{
    // The material holds the faded alpha, whereas m_Color keeps alpha 0 throughout.
    return m_Material ? m_Material->GetColor(TINT) : m_Color;
}

void GeneratedNumber::Update()
{
    if (!m_Running)
        return;
    m_Time += PresentationHost::Get().LastDeltaTime();
    const float t = m_Time;
    if (t >= AnimationTime)
    {
        // Stopped before the return, so the object stays idle until AnimateFromTheScreen starts it
        // again.
        m_Running = false;
        ReturnPrefab();
        return;
    }
    if (m_Material)
        m_Material->SetColor(TINT, glm::vec4(glm::vec3(m_Color), AlphaAt(t)));
    Engine::Transform& transform = GetTransform();
    if (m_AnimationType == AnimationType::Fast)
    {
        // After ZoomTime the scale is no longer written and keeps its last value.
        if (t <= ZoomTime)
            transform.SetLocalScale(glm::vec3(BrindleFunctions::GetSinScaleFromTime(t / ZoomTime) * m_DefaultScale));
        // Computed from the start point rather than added up per frame, so the path does not
        // depend on the frame rate: 0.2 s after GoUpTime the number is 0.2 units higher.
        if (t >= GoUpTime)
            transform.SetLocalPosition(m_InitPoint + glm::vec3(0.0f, 1.0f, 0.0f) * (t - GoUpTime));
    }
    else
        transform.SetLocalPosition(m_InitPoint + m_Direction * t +
                                   m_Vertical * BrindleFunctions::GetSinScaleFromTime(t));
}
