/*
 * Keeps colours, floats and texture slots in vectors searched by name from the front. Setters
 * overwrite the entry or append a new one, and getters fall back to a default when the name is
 * absent. Each of these property setters raises m_Version, even when the value stays the same.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine
{

namespace
{

template <class T>
auto FindNamed(T& list, std::string_view name)
{
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}

// Appends only after a failed search, so names stay unique and entries keep the order in which
// they were first set.
template <class T, class V>
void SetNamed(std::vector<std::pair<std::string, T>>& list, std::string_view name, const V& value)
{
    if (auto it = FindNamed(list, name); it != list.end())
        it->second = value;
    else
        list.emplace_back(std::string(name), value);
}

} // namespace

Material::Material(std::string shader, std::string name) : m_Shader(std::move(shader)), m_Name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string shader, std::string name)
{
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::Clone() const
{
    // The property lists are copied, but the slots hold shared pointers, so both materials refer
    // to the same Texture objects.
    auto copy = std::make_shared<Material>(*this);
    // Versions count per material, so one means something only together with the material it was
    // read from.
    copy->m_Version = 1;
    return copy;
}

void Material::SetColor(std::string_view name, const glm::vec4& color)
{
    SetNamed(m_Colors, name, color);
    ++m_Version;
}

glm::vec4 Material::GetColor(std::string_view name) const
{
    auto it = FindNamed(m_Colors, name);
    return it != m_Colors.end() ? it->second : glm::vec4(1.0f);
}

bool Material::HasColor(std::string_view name) const
{
    return FindNamed(m_Colors, name) != m_Colors.end();
}

void Material::SetFloat(std::string_view name, float value)
{
    SetNamed(m_Floats, name, value);
    ++m_Version;
}

float Material::GetFloat(std::string_view name) const
{
    auto it = FindNamed(m_Floats, name);
    return it != m_Floats.end() ? it->second : 0.0f;
}

bool Material::HasFloat(std::string_view name) const
{
    return FindNamed(m_Floats, name) != m_Floats.end();
}

// Creates the slot if it is missing, so lookups go through FindTextureSlot instead. The version
// rises before the caller writes. The reference must be used at once, since a later push_back may
// move the slots.
TextureSlot& Material::Slot(std::string_view name)
{
    ++m_Version;
    for (TextureSlot& slot : m_Textures)
        if (slot.name == name)
            return slot;
    m_Textures.push_back({std::string(name)});
    return m_Textures.back();
}

// A null texture empties the slot but keeps it, along with its offset and scale.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    Slot(name).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    const TextureSlot* slot = FindTextureSlot(name);
    return slot ? slot->texture : nullptr;
}

// May come before SetTexture: the slot is then made with a null texture and keeps this offset when
// one arrives.
void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset)
{
    Slot(name).offset = offset;
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale)
{
    Slot(name).scale = scale;
}

const TextureSlot* Material::FindTextureSlot(std::string_view name) const
{
    for (const TextureSlot& slot : m_Textures)
        if (slot.name == name)
            return &slot;
    return nullptr;
}

int Material::RenderQueue() const
{
    // A queue that was set wins over the blend mode. An opaque material set to 2600 therefore
    // counts as transparent for sorting, while its depth writes still follow the blend mode.
    return m_Queue.value_or(m_Blend == BlendMode::Opaque ? QUEUE_OPAQUE : QUEUE_TRANSPARENT);
}

} // namespace Engine
