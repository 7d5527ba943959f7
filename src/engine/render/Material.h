#pragma once

#include "engine/render/Renderer2D.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

class Texture;

/// A texture bound to a material slot, with the offset and scale applied to its texture coordinates.
struct TextureSlot
{
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

/// How a mesh is drawn: a named shader and its properties. Materials are shared by default (one change shows on
/// every renderer using it); MeshRenderer::GetMaterial makes a per-instance copy.
///
/// Property names map to shader uniforms with a "u" in front: colour "_Color" is `uniform vec4 u_Color`, texture
/// "_MainTex" is `uniform sampler2D u_MainTex` with its offset and scale in `vec4 u_MainTex_ST` (scale.xy,
/// offset.zw). A property the shader lacks is ignored; one the material lacks takes the shader's default.
class Material
{
public:
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view MAIN_TEX = "_MainTex";
    /// The default render queues; 2500 and above sort back to front.
    static constexpr int QUEUE_OPAQUE = 2000;
    static constexpr int QUEUE_TRANSPARENT = 3000;
    static constexpr int QUEUE_FIRST_TRANSPARENT = 2500;

    explicit Material(std::string shader, std::string name = {});
    static std::shared_ptr<Material> Create(std::string shader, std::string name = {});
    /// A per-instance copy: same shader and properties, changed independently from then on.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }

    void SetColor(std::string_view name, const glm::vec4& color);
    /// White when unset.
    glm::vec4 GetColor(std::string_view name = COLOR) const;
    bool HasColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Zero when unset.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name = MAIN_TEX) const;
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    /// The slot, or null when the material has none of that name.
    const TextureSlot* FindTextureSlot(std::string_view name) const;

    const std::vector<std::pair<std::string, glm::vec4>>& Colors() const { return m_Colors; }
    const std::vector<std::pair<std::string, float>>& Floats() const { return m_Floats; }
    const std::vector<TextureSlot>& Textures() const { return m_Textures; }

    BlendMode Blend() const { return m_Blend; }
    void SetBlend(BlendMode blend) { m_Blend = blend; }
    /// Both faces drawn (no culling).
    bool TwoSided() const { return m_TwoSided; }
    void SetTwoSided(bool twoSided) { m_TwoSided = twoSided; }
    /// Depth writes: on for opaque materials unless set.
    bool DepthWrite() const { return m_DepthWrite.value_or(m_Blend == BlendMode::Opaque); }
    void SetDepthWrite(bool on) { m_DepthWrite = on; }

    /// The queue set, or the default for the blend mode.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_Queue = queue; }
    bool IsTransparent() const { return RenderQueue() >= QUEUE_FIRST_TRANSPARENT; }

    /// Bumped on every change; lets the renderer skip re-sending unchanged properties.
    unsigned Version() const { return m_Version; }

private:
    TextureSlot& Slot(std::string_view name);

    std::string m_Shader;
    std::string m_Name;
    std::vector<std::pair<std::string, glm::vec4>> m_Colors;
    std::vector<std::pair<std::string, float>> m_Floats;
    std::vector<TextureSlot> m_Textures;
    BlendMode m_Blend = BlendMode::Opaque;
    bool m_TwoSided = false;
    std::optional<bool> m_DepthWrite;
    std::optional<int> m_Queue;
    unsigned m_Version = 1;
};

} // namespace Engine
