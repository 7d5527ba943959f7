#pragma once

#include "platform/android/bridge/JavaArg.h"
#include "platform/android/bridge/JavaTypes.h"
#include "platform/android/jni/JavaLocalFrame.h"
#include "platform/android/jni/JavaRuntime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AndroidNative::Private
{

struct WrapperClass;

/// Asks a wrapper constructor for a new Java object of the wrapper's own class.
struct NewJavaObject
{
    const char* wrapperName;
};
template <class T>
NewJavaObject NewOf()
{
    return {T::WRAPPER_NAME};
}

/// The base of every wrapper: one Java object held by two global references (the object and its class), released
/// once by Dispose or the destructor. Members are called by name; the signature comes from the arguments and the
/// wanted result type, and the lookup accepts the loose forms that this builds (dotted names, a base class for a
/// result). Every call releases the local references it made and turns a Java exception into an
/// AndroidJavaException. A call on an empty or disposed wrapper is an error, never a dead reference handed to Java.
class JavaObject
{
public:
    static constexpr const char* WRAPPER_NAME = "AndroidNative.Private.JavaObject";

    JavaObject() = default;
    /// Wraps a reference, which stays the caller's; throws for a null one.
    explicit JavaObject(jobject ref);
    /// A new Java object of the wrapper's class, made with these constructor arguments.
    JavaObject(NewJavaObject type, const JavaArgs& args);
    virtual ~JavaObject() { Finalize(); }
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    /// Releases both references, once.
    virtual void Dispose();
    /// Dispose for the destructor: an error is logged, never thrown.
    void Finalize() noexcept;
    jobject RawObject() const { return mObject; }
    virtual jclass RawClass();
    bool IsDisposed() const { return mDisposed; }
    /// The dotted name of the wrapper class ("AndroidNative.Android.Content.Intent").
    virtual const char* WrapperName() const { return WRAPPER_NAME; }

    // Class names
    /// The Java class of a wrapper class: the package after the bridge's namespace, lower-cased, and the simple
    /// name ("AndroidNative.Android.Content.Pm.ResolveInfo" gives "android.content.pm.ResolveInfo").
    static std::string GetClass(std::string_view wrapperName);
    template <class T>
    static std::string GetClass()
    {
        return GetClass(T::WRAPPER_NAME);
    }
    std::string GetClass() const { return GetClass(WrapperName()); }
    /// The wrapper class of a Java class name, or null when the game has none.
    static const WrapperClass* GetWrapperClass(const std::string& javaName);
    /// A class through Java's class loader (slashes or dots); a local reference.
    static jclass FindClass(const std::string& name);
    /// java.lang.Class, held for the run.
    static jclass JavaLangClass();

    // Signatures
    static std::string GetItemSignature(const JavaArg& value);
    /// Empty for no argument list at all.
    static std::string GetArgsSignature(const JavaArgs* args);
    /// returnType: a slashed or dotted class name; empty gives a void result.
    static std::string GetSignature(const std::string& returnType, const JavaArgs* args);
    /// Without arguments (null) this is a field signature.
    template <class T>
    static std::string GetSignature(const JavaArgs* args);
    /// The JNI values of the arguments; texts become local references of the caller's frame.
    static std::vector<jvalue> ConstructArgArray(const JavaArgs& args);

    // Calls
    void CallVoid(const std::string& name, const JavaArgs& args = {});
    /// A local reference in the caller's frame, or null.
    jobject ObjectCall(const std::string& name, const std::string& className, const JavaArgs& args = {});
    /// The result type is the wrapper's own class: the builder methods that return the object itself.
    jobject ObjectCallRaw(const std::string& name, const JavaArgs& args = {});
    /// The result in the most specific wrapper that the game has for its Java class; null without one.
    std::shared_ptr<JavaObject> ObjectCallAutoResolve(const std::string& name, const JavaArgs& args = {});
    static jobject ObjectCallStatic(jclass type, const std::string& name, const std::string& className,
                                    const JavaArgs& args = {});

    template <class T, class... A>
    JavaResult<T> Call(const std::string& name, A&&... args)
    {
        return CallWith<T>(name, JavaArgs{JavaArg(std::forward<A>(args))...});
    }
    template <class T>
    JavaResult<T> CallWith(const std::string& name, const JavaArgs& args);

    /// A static method of the Java class named (dots or slashes).
    template <class T, class... A>
    static JavaResult<T> CallStatic(const std::string& type, const std::string& name, A&&... args)
    {
        return CallStaticWith<T>(type, name, JavaArgs{JavaArg(std::forward<A>(args))...});
    }
    template <class T>
    static JavaResult<T> CallStaticWith(const std::string& type, const std::string& name, const JavaArgs& args);
    static void CallStaticVoid(const std::string& type, const std::string& name, const JavaArgs& args = {});
    /// A static method of a wrapper's Java class (factories such as Intent.createChooser).
    template <class W, class T, class... A>
    static JavaResult<T> CallStaticOf(const std::string& name, A&&... args)
    {
        return CallStaticWith<T>(GetClass<W>(), name, JavaArgs{JavaArg(std::forward<A>(args))...});
    }

    // Fields
    template <class T>
    JavaResult<T> Get(const std::string& name);
    template <class T>
    void Set(const std::string& fieldName, const T& value);
    template <class T>
    static JavaResult<T> GetStatic(const std::string& clsName, const std::string& name);
    template <class T, class W>
    static JavaResult<T> GetStaticOf(const std::string& name)
    {
        return GetStatic<T>(GetClass<W>(), name);
    }

    // Arrays
    /// A Java array of the wrappers (null entries allowed); a local reference of the caller's frame.
    template <class T>
    static jobjectArray ConvertToJNIArray(const std::vector<const T*>& array)
    {
        return ConvertToJNIArray(GetClass<T>(), std::vector<const JavaObject*>(array.begin(), array.end()));
    }
    static jobjectArray ConvertToJNIArray(const std::string& elementClass, const std::vector<const JavaObject*>& array);

protected:
    /// The object, or an error for an empty or disposed wrapper.
    jobject RequireObject() const;
    /// The method, or an error naming it (logged) when the class has none that fits.
    static jmethodID RequireMethod(jclass type, const std::string& name, const std::string& signature, bool isStatic);
    static jfieldID RequireField(jclass type, const std::string& name, const std::string& signature, bool isStatic);
    /// "L" + the dotted Java name of the wrapper's class + ";".
    static std::string WrapperSignature(const char* wrapperName);
    template <class T>
    static JavaResult<T> Wrap(jobject ref)
    {
        if (!ref)
            return nullptr;
        return std::make_shared<T>(ref);
    }

    jobject mObject = nullptr;
    jclass mClass = nullptr;
    bool mDisposed = false;
};

template <class T>
std::string JavaObject::GetSignature(const JavaArgs* args)
{
    std::string result = args ? GetArgsSignature(args) : std::string();
    if constexpr (IS_WRAPPER<T>)
        result += WrapperSignature(T::WRAPPER_NAME);
    else
        result += JavaType<T>::SIGNATURE;
    return result;
}

template <class T>
JavaResult<T> JavaObject::CallWith(const std::string& name, const JavaArgs& args)
{
    jobject object = RequireObject();
    JavaLocalFrame frame(JavaRuntime::Env());
    const jmethodID method = RequireMethod(RawClass(), name, GetSignature<T>(&args), false);
    const std::vector<jvalue> values = ConstructArgArray(args);
    if constexpr (IS_WRAPPER<T>)
        return Wrap<T>(JNISafe::CallObjectMethod(object, method, values.data()));
    else
        return JavaType<T>::Call(object, method, values.data());
}

template <class T>
JavaResult<T> JavaObject::CallStaticWith(const std::string& type, const std::string& name, const JavaArgs& args)
{
    JavaLocalFrame frame(JavaRuntime::Env());
    jclass cls = FindClass(type);
    const jmethodID method = RequireMethod(cls, name, GetSignature<T>(&args), true);
    const std::vector<jvalue> values = ConstructArgArray(args);
    if constexpr (IS_WRAPPER<T>)
        return Wrap<T>(JNISafe::CallStaticObjectMethod(cls, method, values.data()));
    else
        return JavaType<T>::CallStatic(cls, method, values.data());
}

template <class T>
JavaResult<T> JavaObject::Get(const std::string& name)
{
    jobject object = RequireObject();
    JavaLocalFrame frame(JavaRuntime::Env());
    const jfieldID field = RequireField(RawClass(), name, GetSignature<T>(nullptr), false);
    if constexpr (IS_WRAPPER<T>)
        return Wrap<T>(JNISafe::GetObjectField(object, field));
    else
        return JavaType<T>::Get(object, field);
}

template <class T>
void JavaObject::Set(const std::string& fieldName, const T& value)
{
    jobject object = RequireObject();
    JavaLocalFrame frame(JavaRuntime::Env());
    const jfieldID field = RequireField(RawClass(), fieldName, GetSignature<T>(nullptr), false);
    if constexpr (IS_WRAPPER<T>)
        JNISafe::SetObjectField(object, field, value.RawObject());
    else
        JavaType<T>::Set(object, field, value);
}

template <class T>
JavaResult<T> JavaObject::GetStatic(const std::string& clsName, const std::string& name)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    jclass cls = FindClass(clsName);
    const jfieldID field = RequireField(cls, name, GetSignature<T>(nullptr), true);
    if constexpr (IS_WRAPPER<T>)
    {
        jobject value = env->GetStaticObjectField(cls, field);
        JNISafe::CheckException();
        return Wrap<T>(value);
    }
    else
        return JavaType<T>::GetStatic(env, cls, field);
}

} // namespace AndroidNative::Private
