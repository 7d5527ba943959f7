/*
 * Loads libjvm at run time, creates the Java machine in it and hands out the JNI environment for
 * the calling thread. Configure stores the options, the first Available runs Start, and Env builds
 * on Available and attaches the thread if needed. All of them share one Runtime object whose mutex
 * guards the options, the state and the failure text. An empty text stands for success throughout
 * the start code.
 */
#include "platform/android/jni/JavaRuntime.h"

#include "engine/core/Log.h"
#include "platform/android/jni/JavaInterfaceProxy.h"
#include "platform/android/jni/JavaStrings.h"

#include <dlfcn.h>
#include <filesystem>
#include <mutex>

namespace AndroidNative
{
namespace
{

// Moves once, from NotTried to Running or Failed, and stays there; a failed start is not repeated.
enum class State
{
    NotTried,
    Running,
    Failed,
};

struct Runtime
{
    std::mutex mutex;
    JavaRuntimeOptions options;
    State state = State::NotTried;
    std::string failure;
    // Written by Start under the mutex. Env reads it without the lock, but only after Available
    // has returned true, when it no longer changes.
    JavaVM* vm = nullptr;
};

Runtime& Get()
{
    // Never destroyed: the machine outlives every static of the game.
    static auto* runtime = new Runtime;
    return *runtime;
}

// Levels of 2 and above become errors, 1 a warning, 0 and below plain information.
void JNICALL NativeLogWrite(JNIEnv* env, jclass, jint level, jstring text)
{
    const std::string line = JavaStrings::FromJava(env, text);
    Engine::Log::Write(
        level >= 2 ? Engine::LogLevel::Error : (level == 1 ? Engine::LogLevel::Warning : Engine::LogLevel::Info), line);
}

// Returns the reason for a failure. It takes env as a parameter since it runs inside Available
// with the mutex held: JavaRuntime::Env would lock that mutex again and block.
std::string RegisterNatives(JNIEnv* env)
{
    jclass log = env->FindClass("orvandel/engine/NativeLog");
    if (!log)
    {
        env->ExceptionClear();
        return "the game's Java classes are missing";
    }
    static const JNINativeMethod LOG_METHODS[] = {
        {const_cast<char*>("write"), const_cast<char*>("(ILjava/lang/String;)V"),
         reinterpret_cast<void*>(&NativeLogWrite)},
    };
    const bool logged = env->RegisterNatives(log, LOG_METHODS, 1) == JNI_OK;
    env->DeleteLocalRef(log);
    if (!logged || !JavaInterfaceProxy::RegisterNatives(env))
    {
        env->ExceptionClear();
        return "the game's Java classes do not match the game";
    }
    return {};
}

std::string Start(Runtime& runtime)
{
    const JavaRuntimeOptions& options = runtime.options;
    if (!options.enabled)
        return "switched off in the settings";
    const std::string library = options.library.empty() ? JavaRuntime::DefaultLibrary() : options.library;
    // The handle is not closed on success, as the machine's code runs from this library for the
    // rest of the process.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
        return "no Java runtime at " + library;
    using CreateFn = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create)
        return library + " is no Java runtime";

    std::vector<std::string> texts = {"-Xrs", "-Djava.awt.headless=true"};
    std::string classPath;
    // The jars "a.jar" and "b.jar" give "a.jar:b.jar"; without jars the option is left out.
    for (const std::string& jar : options.jars)
        classPath += (classPath.empty() ? "" : ":") + jar;
    if (!classPath.empty())
        texts.push_back("-Xbootclasspath/a:" + classPath);
    for (const auto& [key, value] : options.properties)
        texts.push_back("-D" + key + "=" + value);
    texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
    // The options point into the strings of texts, so texts may not grow or change from here until
    // the machine has been created.
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        vmOptions[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the machine does not know makes the creation fail, so a misspelled extra option
    // shows up as a failed start.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (create(&runtime.vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
    {
        runtime.vm = nullptr;
        return "the Java runtime did not start";
    }
    // The machine exists by now, yet classes that do not fit still make the state Failed, and Env
    // then refuses every caller.
    return RegisterNatives(env);
}

} // namespace

void JavaRuntime::Configure(JavaRuntimeOptions options)
{
    Runtime& runtime = Get();
    std::lock_guard lock(runtime.mutex);
    // Later options are silently ignored, as the machine has already been started with the earlier
    // ones or has failed.
    if (runtime.state == State::NotTried)
        runtime.options = std::move(options);
}

bool JavaRuntime::Available()
{
    Runtime& runtime = Get();
    // Held during the whole start, so other threads wait for the outcome and no second machine is
    // created.
    std::lock_guard lock(runtime.mutex);
    if (runtime.state == State::NotTried)
    {
        runtime.failure = Start(runtime);
        runtime.state = runtime.failure.empty() ? State::Running : State::Failed;
        if (runtime.state == State::Running)
            Engine::Log::Info("Java: running");
        else
            Engine::Log::Info("Java: not available ({})", runtime.failure);
    }
    return runtime.state == State::Running;
}

JNIEnv* JavaRuntime::Env()
{
    if (!Available())
        throw JavaUnavailable("Java is not available: " + FailureReason());
    JNIEnv* env = nullptr;
    JavaVM* vm = Get().vm;
    // Only a thread's first call attaches it, later ones find its environment. A daemon thread
    // does not hold up the machine's shutdown.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED)
        vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
    if (!env)
        throw JavaUnavailable("Java is not available on this thread");
    return env;
}

std::string JavaRuntime::FailureReason()
{
    Runtime& runtime = Get();
    std::lock_guard lock(runtime.mutex);
    return runtime.failure;
}

std::string JavaRuntime::DefaultLibrary()
{
    return ORV_LIBJVM;
}

std::string JavaRuntime::DefaultJar()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /opt/game/bin/game gives the root /opt/game and so
    // /opt/game/java/orvandel-platform.jar. If the link cannot be read, the current folder serves
    // as the root.
    const std::filesystem::path root = error ? std::filesystem::current_path() : exe.parent_path().parent_path();
    return (root / "java" / "orvandel-platform.jar").string();
}

} // namespace AndroidNative
