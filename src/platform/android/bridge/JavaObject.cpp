/*
 * Runs Java calls for the wrapper classes: a call builds a JNI signature from its arguments, looks
 * the method up, converts the arguments to jvalues and invokes it through JNISafe. An object holds
 * global references to its Java object and class until Dispose, after which RequireObject throws.
 * Calls open a local frame for temporary references, and a returned object is popped out of it
 * into the caller's frame. GetClass and GetWrapperClass translate between wrapper and Java names
 * and remember their answers in Internal.
 */
#include "platform/android/bridge/JavaObject.h"

#include "engine/core/Log.h"
#include "platform/android/bridge/Internal.h"
#include "platform/android/bridge/WrapperClass.h"
#include "platform/android/jni/JavaLookup.h"
#include "platform/android/jni/JavaStrings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace AndroidNative::Private
{
namespace
{

/// The Java name of a class reference ("android.content.Intent").
std::string ClassName(JNIEnv* env, jclass cls)
{
    JavaLocalFrame frame(env);
    // A jclass is itself a java.lang.Class object, so getName is looked up on Class and called on
    // cls. The result has dots between packages and '$' before nested classes.
    const jmethodID getName = env->GetMethodID(JavaObject::JavaLangClass(), "getName", "()Ljava/lang/String;");
    JNISafe::CheckException();
    return JNISafe::CallStringMethod(cls, getName, nullptr);
}

} // namespace

// Takes a global reference of its own and leaves ref to the caller, who still has to release it.
JavaObject::JavaObject(jobject ref)
{
    if (!ref)
        throw std::invalid_argument("JavaObject: have tried to init JavaObject with null ptr!");
    JNIEnv* env = JavaRuntime::Env();
    jclass cls = JNISafe::GetObjectClass(ref);
    mObject = env->NewGlobalRef(ref);
    mClass = static_cast<jclass>(env->NewGlobalRef(cls));
    JNISafe::DeleteLocalRef(cls);
}

JavaObject::JavaObject(NewJavaObject type, const JavaArgs& args)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    jclass cls = FindClass(GetClass(type.wrapperName));
    // JNI names constructors "<init>" and types them as void, hence the empty return type: a text
    // and an int argument give "(Ljava/lang/String;I)V".
    const jmethodID constructor = RequireMethod(cls, "<init>", GetSignature(std::string(), &args), false);
    const std::vector<jvalue> values = ConstructArgArray(args);
    jobject object = JNISafe::NewObject(cls, constructor, values.data());
    // Both references are made global before the frame frees the local ones.
    mClass = static_cast<jclass>(env->NewGlobalRef(cls));
    mObject = env->NewGlobalRef(object);
}

// No exception may leave a noexcept function, so an error while releasing is only logged.
void JavaObject::Finalize() noexcept
{
    try
    {
        Dispose();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Warning("JavaObject: {}", e.what());
    }
}

void JavaObject::Dispose()
{
    if (mDisposed)
        return;
    // Set before the releases, so that if one of them throws, a later call does not release the
    // same reference twice.
    mDisposed = true;
    if (!mObject && !mClass)
        return;
    JNISafe::DeleteGlobalRef(mObject);
    JNISafe::DeleteGlobalRef(mClass);
}

jclass JavaObject::RawClass()
{
    RequireObject();
    if (!mClass)
    {
        // Kept as a global reference, which Dispose releases as such.
        JNIEnv* env = JavaRuntime::Env();
        jclass cls = JNISafe::GetObjectClass(mObject);
        mClass = static_cast<jclass>(env->NewGlobalRef(cls));
        JNISafe::DeleteLocalRef(cls);
    }
    return mClass;
}

// Dispose leaves the old pointers in place, so the flag is what stops a released reference from
// being used, and it is tested first.
jobject JavaObject::RequireObject() const
{
    if (mDisposed)
        throw std::logic_error(std::string(WrapperName()) + ": the Java object was disposed");
    if (!mObject)
        throw std::logic_error(std::string(WrapperName()) + ": no Java object");
    return mObject;
}

// Drops the prefix and the dot after it, then lower-cases all but the last part:
// "AndroidNative.Android.Content.Intent" becomes "android.content.Intent". A Java package with
// capitals cannot come out of this rule; it needs an entry in mClassNames beforehand.
std::string JavaObject::GetClass(std::string_view wrapperName)
{
    if (const auto it = Internal::mClassNames.find(wrapperName); it != Internal::mClassNames.end())
        return it->second;
    const std::string prefix = Utils::GetProjectPrefix();
    std::string_view rest = wrapperName;
    if (const std::size_t at = wrapperName.find(prefix); at != std::string_view::npos)
        rest = wrapperName.substr(at + prefix.size() + 1);
    const std::size_t last = rest.rfind('.');
    std::string package(last == std::string_view::npos ? std::string_view() : rest.substr(0, last));
    std::transform(package.begin(), package.end(), package.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string result = package + "." + std::string(rest.substr(last + 1));
    Internal::mClassNames.emplace(std::string(wrapperName), result);
    return result;
}

// Reverses GetClass by raising the first letter of each part and putting the prefix in front:
// "android.content.Intent" is looked up as "AndroidNative.Android.Content.Intent". A wrapper
// namespace with a capital further inside a part is therefore not found.
const WrapperClass* JavaObject::GetWrapperClass(const std::string& javaName)
{
    if (const auto it = Internal::mWrapperTypes.find(javaName); it != Internal::mWrapperTypes.end())
        return it->second;
    // Nested classes keep their '$', which is also how the wrapper names write them.
    std::string name = Utils::GetProjectPrefix();
    std::size_t start = 0;
    while (start <= javaName.size())
    {
        std::size_t end = javaName.find('.', start);
        if (end == std::string::npos)
            end = javaName.size();
        std::string part = javaName.substr(start, end - start);
        if (!part.empty())
            part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        name += "." + part;
        start = end + 1;
    }
    const WrapperClass* type = WrapperRegistry::Find(name);
    if (!type)
        Internal::Diagnostic("no type " + name);
    // A miss is remembered as null too, so a wrapper registered after this lookup is not seen for
    // that name.
    Internal::mWrapperTypes.emplace(javaName, type);
    return type;
}

jclass JavaObject::JavaLangClass()
{
    // This class has to be found through JNI directly, because the FindClass below calls forName
    // on it.
    if (!Internal::mJavaLangClass)
    {
        JNIEnv* env = JavaRuntime::Env();
        jclass cls = JNISafe::FindClass("java/lang/Class");
        Internal::mJavaLangClass = static_cast<jclass>(env->NewGlobalRef(cls));
        JNISafe::DeleteLocalRef(cls);
    }
    return Internal::mJavaLangClass;
}

// Class.forName wants dots, so a name may be given with slashes or dots. The result is a local
// reference in the caller's frame.
jclass JavaObject::FindClass(const std::string& name)
{
    std::string dotted = name;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return static_cast<jclass>(
        ObjectCallStatic(JavaLangClass(), "forName", "java/lang/Object", JavaArgs{JavaArg(dotted)}));
}

std::string JavaObject::WrapperSignature(const char* wrapperName)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    // The name comes from getName and keeps its dots, as in "Landroid.content.Intent;".
    return "L" + ClassName(env, FindClass(GetClass(wrapperName))) + ";";
}

std::string JavaObject::GetItemSignature(const JavaArg& value)
{
    switch (value.GetKind())
    {
    case JavaArg::Kind::Boolean:
        return "Z";
    case JavaArg::Kind::Byte:
        return "B";
    case JavaArg::Kind::Char:
        return "C";
    case JavaArg::Kind::Short:
        return "S";
    case JavaArg::Kind::Int:
        return "I";
    case JavaArg::Kind::Long:
        return "J";
    case JavaArg::Kind::Float:
        return "F";
    case JavaArg::Kind::Double:
        return "D";
    case JavaArg::Kind::Text:
        return "Ljava/lang/String;";
    case JavaArg::Kind::Reference:
        return value.Text();
    case JavaArg::Kind::Wrapper:
        break;
    }
    // The signature names the actual class of the Java object, not the wrapper's type, so an
    // instance of a subclass gives the subclass name. The cast is needed because RawClass may fill
    // in mClass.
    auto* object = const_cast<JavaObject*>(value.Object());
    object->RequireObject();
    return "L" + ClassName(JavaRuntime::Env(), object->RawClass()) + ";";
}

std::string JavaObject::GetArgsSignature(const JavaArgs* args)
{
    if (!args)
        return {};
    std::string result = "(";
    for (const JavaArg& arg : *args)
        result += GetItemSignature(arg);
    return result + ")";
}

// An empty returnType means void and anything else is wrapped as an object type, so primitive
// returns cannot be expressed here. One text argument and "java/lang/Object" give
// "(Ljava/lang/String;)Ljava/lang/Object;".
std::string JavaObject::GetSignature(const std::string& returnType, const JavaArgs* args)
{
    const JavaArgs none;
    std::string result = GetArgsSignature(args ? args : &none);
    result += returnType.empty() ? "V" : "L" + returnType + ";";
    Internal::Diagnostic("GetSignature: " + result);
    return result;
}

// Text becomes a new local reference, so the caller needs a local frame that stays open until the
// Java call is done. Wrappers lend their global reference, and a disposed one throws here.
std::vector<jvalue> JavaObject::ConstructArgArray(const JavaArgs& args)
{
    JNIEnv* env = JavaRuntime::Env();
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const JavaArg& arg = args[i];
        if (arg.GetKind() == JavaArg::Kind::Text)
            values[i].l = arg.IsNull() ? nullptr : JavaStrings::ToJava(env, arg.Text());
        else if (arg.GetKind() == JavaArg::Kind::Wrapper)
            values[i].l = arg.Object()->RequireObject();
        else
            values[i] = arg.Value();
    }
    return values;
}

// A null class ends like a missing method: the signature goes to the log, while the exception
// gives just the name.
jmethodID JavaObject::RequireMethod(jclass type, const std::string& name, const std::string& signature, bool isStatic)
{
    if (type)
        if (const jmethodID method = JavaLookup::Method(JavaRuntime::Env(), type, name, signature, isStatic))
            return method;
    const std::string message = "Cannot get method for " + name;
    Engine::Log::Error("{} {}", message, signature);
    throw std::runtime_error(message);
}

jfieldID JavaObject::RequireField(jclass type, const std::string& name, const std::string& signature, bool isStatic)
{
    if (type)
        if (const jfieldID field = JavaLookup::Field(JavaRuntime::Env(), type, name, signature, isStatic))
            return field;
    const std::string message = "Cannot get field for " + name;
    Engine::Log::Error("{} {}", message, signature);
    throw std::runtime_error(message);
}

void JavaObject::CallVoid(const std::string& name, const JavaArgs& args)
{
    jobject object = RequireObject();
    JavaLocalFrame frame(JavaRuntime::Env());
    const std::string signature = GetSignature(std::string(), &args);
    Internal::Diagnostic("CallVoid: " + name + " => " + std::to_string(args.size()) + " => " + signature);
    const jmethodID method = RequireMethod(RawClass(), name, signature, false);
    const std::vector<jvalue> values = ConstructArgArray(args);
    JNISafe::CallVoidMethod(object, method, values.data());
}

void JavaObject::CallStaticVoid(const std::string& type, const std::string& name, const JavaArgs& args)
{
    JavaLocalFrame frame(JavaRuntime::Env());
    jclass cls = FindClass(type);
    const jmethodID method = RequireMethod(cls, name, GetSignature(std::string(), &args), true);
    const std::vector<jvalue> values = ConstructArgArray(args);
    JNISafe::CallStaticVoidMethod(cls, method, values.data());
}

jobject JavaObject::ObjectCall(const std::string& name, const std::string& className, const JavaArgs& args)
{
    jobject object = RequireObject();
    JavaLocalFrame frame(JavaRuntime::Env());
    const jmethodID method = RequireMethod(RawClass(), name, GetSignature(className, &args), false);
    const std::vector<jvalue> values = ConstructArgArray(args);
    // Pop hands the result to the enclosing frame; without it the reference would be freed
    // together with this frame.
    return frame.Pop(JNISafe::CallObjectMethod(object, method, values.data()));
}

jobject JavaObject::ObjectCallRaw(const std::string& name, const JavaArgs& args)
{
    // The object's own class serves as the return type, with slashes for dots:
    // "android.content.Intent" becomes "android/content/Intent".
    std::string own = GetClass();
    std::replace(own.begin(), own.end(), '.', '/');
    return ObjectCall(name, own, args);
}

// Picks the wrapper by the result's actual class at run time. Null means that Java returned null,
// that no wrapper is known for the class or that the wrapper has no make function.
std::shared_ptr<JavaObject> JavaObject::ObjectCallAutoResolve(const std::string& name, const JavaArgs& args)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    jobject result = ObjectCallRaw(name, args);
    if (!result)
        return nullptr;
    jclass cls = JNISafe::GetObjectClass(result);
    const WrapperClass* type = GetWrapperClass(ClassName(env, cls));
    if (!type || !type->make)
    {
        Internal::Diagnostic("Can't instantiate class, probably no constructor with IntPtr arg");
        return nullptr;
    }
    // The frame frees result on return, so the new wrapper must hold its own global reference, as
    // the JavaObject constructor does.
    return type->make(result);
}

jobject JavaObject::ObjectCallStatic(jclass type, const std::string& name, const std::string& className,
                                     const JavaArgs& args)
{
    JavaLocalFrame frame(JavaRuntime::Env());
    const jmethodID method = RequireMethod(type, name, GetSignature(className, &args), true);
    const std::vector<jvalue> values = ConstructArgArray(args);
    return frame.Pop(JNISafe::CallStaticObjectMethod(type, method, values.data()));
}

jobjectArray JavaObject::ConvertToJNIArray(const std::string& elementClass, const std::vector<const JavaObject*>& array)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    jclass element = FindClass(elementClass);
    std::vector<jobject> refs;
    refs.reserve(array.size());
    // A null pointer becomes a null element, and a disposed wrapper throws.
    for (const JavaObject* item : array)
        refs.push_back(item ? item->RequireObject() : nullptr);
    // One wrapper's own class reference serves as the element class; several hold different references, so the
    // class of the wrapper type is taken then.
    jclass type = element;
    // An empty list or a lone null has no class to offer, so elementClass stays. A single object
    // gives its actual class, which may be a subclass of elementClass.
    if (array.size() == 1 && array[0])
        type = const_cast<JavaObject*>(array[0])->RawClass();
    return static_cast<jobjectArray>(frame.Pop(JNISafe::ToObjectArray(refs, type)));
}

} // namespace AndroidNative::Private
