/*
 * Converts texts between UTF-8 in C++ and Java strings, going through UTF-16 with the low byte
 * first. Both directions clear a Java exception before they throw a C++ one, so that none stays
 * pending while the stack unwinds.
 */
#include "platform/android/jni/JavaStrings.h"

#include "gamedata/json/Utf16.h"

#include <stdexcept>
#include <vector>

namespace AndroidNative
{

jstring JavaStrings::ToJava(JNIEnv* env, std::string_view text)
{
    const std::string bytes = Game::Utils::Json::Utf8ToUtf16Le(text);
    std::vector<jchar> units(bytes.size() / 2);
    // The casts to unsigned char prevent sign extension: the bytes E9 00 have to give 0x00E9,
    // whereas a negative char would set the upper bits.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<jchar>(static_cast<unsigned char>(bytes[2 * i]) |
                                      (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    if (env->ExceptionCheck() || !result)
    {
        env->ExceptionClear();
        throw std::runtime_error("Java has no memory for a text");
    }
    return result;
}

std::string JavaStrings::FromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    // Counts UTF-16 units, not characters: U+1F600 has length 2 and needs 4 bytes.
    const jsize length = env->GetStringLength(text);
    std::string bytes(static_cast<std::size_t>(length) * 2, '\0');
    if (length > 0)
    {
        const jchar* units = env->GetStringChars(text, nullptr);
        if (env->ExceptionCheck() || !units)
        {
            env->ExceptionClear();
            throw std::runtime_error("Java has no memory for a text");
        }
        for (jsize i = 0; i < length; ++i)
        {
            bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<char>(units[i] >> 8);
        }
        // Every successful GetStringChars needs this release. The buffer was sized beforehand, so
        // nothing in between can throw past it.
        env->ReleaseStringChars(text, units);
    }
    return Game::Utils::Json::Utf16LeToUtf8(bytes);
}

} // namespace AndroidNative
