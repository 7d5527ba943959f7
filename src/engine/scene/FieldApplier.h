#pragma once

// Internal to the scene loader.

#include "engine/core/FieldVisitor.h"
#include "engine/scene/SceneDesc.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Theme;
struct Sprite;
using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string&)>;

/// A reference or binding written in a file, resolved once the whole file exists (so it may point forward).
struct PendingReference
{
    std::string label; ///< Type.field, for messages
    const FieldText* text = nullptr;
    std::string target; ///< "#id", "/Root/path" or a path relative to the component's node
    RefSlot slot;
};
struct PendingBinding
{
    std::string label;
    const FieldText* text = nullptr;
    std::string target;
    std::string method;
    Binding* binding = nullptr;
};

/// Writes a component's field texts into the fields it declares. Every text must meet a declared field: after
/// the visit, Finish() reports the first one left over as an unknown field.
class FieldApplier final : public FieldVisitor
{
public:
    FieldApplier(std::string_view type, const std::vector<const FieldText*>& texts, const Theme* theme,
                 const SpriteLookup& sprites);

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, glm::vec2& v) override;
    void Value(const char* name, glm::vec3& v) override;
    void Value(const char* name, glm::vec4& v) override;
    void Value(const char* name, std::vector<std::string>& v) override;
    void Value(const char* name, std::vector<float>& v) override;
    void Value(const char* name, std::vector<int>& v) override;
    void EnumValue(const char* name, int& v, std::span<const EnumName> names) override;
    void SpriteValue(const char* name, std::shared_ptr<Sprite>& sprite) override;
    void Reference(const char* name, RefSlot slot) override;
    void ReferenceArray(const char* name, std::size_t& count, std::function<RefSlot(std::size_t)> slot) override;
    void BindingValue(const char* name, Binding& binding) override;
    void Method(const char*, std::function<void()>) override {}

    /// Throws for a text that no declared field took.
    void Finish() const;

    std::vector<PendingReference>& References() { return m_References; }
    std::vector<PendingBinding>& Bindings() { return m_Bindings; }

private:
    /// The text for a field and marks it used; null when the file leaves the field alone.
    const FieldText* Take(const char* name);
    [[noreturn]] void Fail(const FieldText& text, const std::string& message) const;
    /// Runs parse, turning its std::invalid_argument into a file error at the text.
    template <class F>
    void Parse(const FieldText& text, F&& parse) const;
    /// A list of numbers, as words or items.
    template <class T>
    void List(const char* name, std::vector<T>& v, T (*parse)(std::string_view));
    const std::string& Scalar(const FieldText& text) const;
    std::vector<std::string> Words(const FieldText& text) const;
    glm::vec4 Colour(const FieldText& text, const std::string& value) const;

    std::string m_Type;
    struct Entry
    {
        std::string_view name;
        const FieldText* text;
        bool used;
    };
    std::vector<Entry> m_Texts; ///< a component writes few fields: a short list beats a map
    const Theme* m_Theme;
    const SpriteLookup& m_Sprites;
    std::vector<PendingReference> m_References;
    std::vector<PendingBinding> m_Bindings;
};

} // namespace Engine
