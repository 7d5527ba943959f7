#pragma once

#include <cstdint>
#include <jni.h>
#include <string>
#include <vector>

namespace AndroidNative::Private
{

class JavaObject;

/// One argument of a bridge call: its value and what its signature is made from. Wrappers are held by address
/// and must outlive the call.
class JavaArg
{
public:
    enum class Kind
    {
        Boolean,
        Byte,
        Char,
        Short,
        Int,
        Long,
        Float,
        Double,
        Text,
        Wrapper,
        Reference, ///< a raw reference with a fixed signature (arrays), or null of a named class
    };

    JavaArg(bool value) : m_Kind(Kind::Boolean) { m_Value.z = value ? JNI_TRUE : JNI_FALSE; }
    JavaArg(std::int8_t value) : m_Kind(Kind::Byte) { m_Value.b = value; }
    JavaArg(char16_t value) : m_Kind(Kind::Char) { m_Value.c = value; }
    JavaArg(std::int16_t value) : m_Kind(Kind::Short) { m_Value.s = value; }
    JavaArg(std::int32_t value) : m_Kind(Kind::Int) { m_Value.i = value; }
    JavaArg(std::int64_t value) : m_Kind(Kind::Long) { m_Value.j = value; }
    JavaArg(float value) : m_Kind(Kind::Float) { m_Value.f = value; }
    JavaArg(double value) : m_Kind(Kind::Double) { m_Value.d = value; }
    JavaArg(const char* text) : m_Kind(Kind::Text), m_Text(text ? text : ""), m_Null(!text) {}
    JavaArg(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    JavaArg(const JavaObject& object) : m_Kind(Kind::Wrapper), m_Object(&object) {}

    /// A null java.lang.String.
    static JavaArg NullText()
    {
        JavaArg arg(std::string{});
        arg.m_Null = true;
        return arg;
    }
    /// A raw reference (the caller keeps it alive) under a JNI type signature such as "[Landroid/os/Parcelable;";
    /// a null reference passes Java's null under that type.
    static JavaArg Reference(jobject ref, std::string signature)
    {
        JavaArg arg(std::move(signature));
        arg.m_Kind = Kind::Reference;
        arg.m_Value.l = ref;
        return arg;
    }

    Kind GetKind() const { return m_Kind; }
    const jvalue& Value() const { return m_Value; }
    const std::string& Text() const { return m_Text; }
    bool IsNull() const { return m_Null; }
    const JavaObject* Object() const { return m_Object; }

private:
    Kind m_Kind;
    jvalue m_Value{};
    std::string m_Text; ///< the text, or the signature of a Reference
    bool m_Null = false;
    const JavaObject* m_Object = nullptr;
};

using JavaArgs = std::vector<JavaArg>;

} // namespace AndroidNative::Private
