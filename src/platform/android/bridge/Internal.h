#pragma once

#include <jni.h>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace AndroidNative::Android::App
{
class Activity;
}

namespace AndroidNative::Private
{

struct WrapperClass;

/// The bridge's state for the run: its diagnostics switch and its two name caches.
class Internal
{
public:
    /// The bridge's diagnostic lines are logged only when set; nothing in the game sets it.
    static inline bool mDebug = false;
    /// Wrapper name to Java class name.
    static inline std::map<std::string, std::string, std::less<>> mClassNames;
    /// Java class name to wrapper class (null: none).
    static inline std::map<std::string, const WrapperClass*, std::less<>> mWrapperTypes;
    /// java.lang.Class as a global reference, made on first use.
    static inline jclass mJavaLangClass = nullptr;

    /// The game's activity: the static field "currentActivity" of the engine's player class; an error without one.
    static std::shared_ptr<Android::App::Activity> GetCurrentActivity();
    /// The engine's player class, which holds the activity.
    static constexpr const char* PLAYER_CLASS = "orvandel.engine.GamePlayer";

    static void Diagnostic(const std::string& text);
};

/// The bridge's namespace, which every wrapper name starts with.
class Utils
{
public:
    static std::string GetProjectPrefix() { return "AndroidNative"; }
};

/// Which value types are primitive in Java.
class AndroidReflection
{
public:
    template <class T>
    static constexpr bool IsPrimitive()
    {
        return std::is_arithmetic_v<T> || std::is_same_v<T, char16_t>;
    }
};

} // namespace AndroidNative::Private
