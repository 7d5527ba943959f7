#pragma once

#include <jni.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace AndroidNative
{

/// A Java call was made while the game runs without Java (switched off, no JDK, or the machine failed to start).
class JavaUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// How the process's one Java virtual machine is started.
struct JavaRuntimeOptions
{
    /// Off: no machine is started and every Java call is unavailable.
    bool enabled = false;
    /// The libjvm to load; empty: the JDK found when the game was built.
    std::string library;
    /// Our jars, appended to the boot class path: a class looked up from native code sees only that path.
    std::vector<std::string> jars;
    /// System properties ("-Dkey=value") that the Java side reads (folders, commands).
    std::vector<std::pair<std::string, std::string>> properties;
    /// More options, such as -Xcheck:jni.
    std::vector<std::string> extraOptions;
};

/// The one Java virtual machine of the process. It is started on first use, with -Xrs so that it leaves the
/// game's signals alone, and never destroyed; a failed start is remembered and logged once.
class JavaRuntime
{
public:
    /// Takes effect only before the first use.
    static void Configure(JavaRuntimeOptions options);
    /// Starts the machine on first call.
    static bool Available();
    /// The calling thread's environment; throws JavaUnavailable without a machine.
    static JNIEnv* Env();
    /// Why the machine is not available (empty while it runs or was never asked for).
    static std::string FailureReason();

    /// The libjvm of the JDK that the game was built with.
    static std::string DefaultLibrary();
    /// The jar of the game's Java classes beside the programs' bin/ folder.
    static std::string DefaultJar();
};

} // namespace AndroidNative
