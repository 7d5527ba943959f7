/*
 * Finds method and field ids in two stages. JNI's exact lookup runs first on the signature with
 * slashes; if it fails, the public members of the class are read through Java reflection and
 * compared type by type. Method scores all candidates and takes the best, while Field has a single
 * candidate by name and only accepts or refuses it. Results of the reflection stage go into two
 * maps shared by all threads under one mutex, which is released during the slow search.
 */
#include "platform/android/jni/JavaLookup.h"

#include "platform/android/jni/JavaLocalFrame.h"
#include "platform/android/jni/JavaStrings.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace AndroidNative
{
namespace
{

// The bit for static in the number that getModifiers returns, as defined by
// java.lang.reflect.Modifier.
constexpr jint MODIFIER_STATIC = 8;

/// A reflection call's result, with any exception it raised cleared (the checked JNI asks for the check).
template <class R>
R Checked(JNIEnv* env, R result)
{
    // The JNI call is an argument, so it has already run when this test is made. After an
    // exception its result is meaningless and is replaced by null, false or 0, which the callers
    // treat as "no match".
    if (env->ExceptionCheck())
    {
        env->ExceptionClear();
        return R{};
    }
    return result;
}

/// The reflection members the lookup uses, found once (global references).
struct Reflection
{
    // The one object reference in the struct, and therefore global. The method ids are not
    // references and need no such care.
    jclass classClass = nullptr;
    jmethodID getMethods = nullptr;
    jmethodID getConstructors = nullptr;
    jmethodID getField = nullptr;
    jmethodID getName = nullptr;
    jmethodID isAssignableFrom = nullptr;
    jmethodID isPrimitive = nullptr;
    jmethodID methodName = nullptr;
    jmethodID methodParameters = nullptr;
    jmethodID methodReturn = nullptr;
    jmethodID methodModifiers = nullptr;
    jmethodID constructorParameters = nullptr;
    jmethodID fieldType = nullptr;
    jmethodID fieldModifiers = nullptr;
};

const Reflection& Get(JNIEnv* env)
{
    // A function-local static is initialized once even when several threads arrive together. The
    // env of the first caller is used only during that initialization and is not kept.
    static const Reflection reflection = [env]
    {
        JavaLocalFrame frame(env);
        Reflection r;
        // Classes and members of the Java runtime itself, always there.
        jclass cls = Checked(env, env->FindClass("java/lang/Class"));
        jclass method = Checked(env, env->FindClass("java/lang/reflect/Method"));
        jclass constructor = Checked(env, env->FindClass("java/lang/reflect/Constructor"));
        jclass field = Checked(env, env->FindClass("java/lang/reflect/Field"));
        r.classClass = static_cast<jclass>(env->NewGlobalRef(cls));
        r.getMethods = env->GetMethodID(cls, "getMethods", "()[Ljava/lang/reflect/Method;");
        r.getConstructors = env->GetMethodID(cls, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
        r.getField = env->GetMethodID(cls, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        r.getName = env->GetMethodID(cls, "getName", "()Ljava/lang/String;");
        r.isAssignableFrom = env->GetMethodID(cls, "isAssignableFrom", "(Ljava/lang/Class;)Z");
        r.isPrimitive = Checked(env, env->GetMethodID(cls, "isPrimitive", "()Z"));
        r.methodName = env->GetMethodID(method, "getName", "()Ljava/lang/String;");
        r.methodParameters = env->GetMethodID(method, "getParameterTypes", "()[Ljava/lang/Class;");
        r.methodReturn = env->GetMethodID(method, "getReturnType", "()Ljava/lang/Class;");
        r.methodModifiers = Checked(env, env->GetMethodID(method, "getModifiers", "()I"));
        r.constructorParameters = env->GetMethodID(constructor, "getParameterTypes", "()[Ljava/lang/Class;");
        r.fieldType = env->GetMethodID(field, "getType", "()Ljava/lang/Class;");
        r.fieldModifiers = Checked(env, env->GetMethodID(field, "getModifiers", "()I"));
        return r;
    }();
    return reflection;
}

/// Members found by reflection, by class name, member name, signature and staticness. The classes of the boot
/// class path are never unloaded, so the ids stay valid.
using CacheKey = std::tuple<std::string, std::string, std::string, bool>;
// Guards both maps. It is held for a find or an emplace only, never across a call into Java.
std::mutex cacheMutex;
// A null id is stored too, so a method that was searched for in vain is not searched again by
// reflection.
std::map<CacheKey, jmethodID> methodCache;
std::map<CacheKey, jfieldID> fieldCache;

// Returns the dotted form of Class.getName, such as "java.lang.String". That is fine for a cache
// key, which is only compared with other keys made here.
std::string NameOf(JNIEnv* env, const Reflection& r, jclass clazz)
{
    jobject name = Checked(env, env->CallObjectMethod(clazz, r.getName));
    std::string text = JavaStrings::FromJava(env, static_cast<jstring>(name));
    // Both callers run this before they push their own frame, so the reference has to be freed by
    // hand.
    env->DeleteLocalRef(name);
    return text;
}

// Turns "(Ljava.lang.String;)V" into "(Ljava/lang/String;)V". Primitive letters, brackets and
// semicolons stay as they are.
std::string Strict(std::string signature)
{
    std::replace(signature.begin(), signature.end(), '.', '/');
    return signature;
}

/// The type descriptors of a strict signature: the parameters, then the result last.
std::optional<std::vector<std::string>> Split(const std::string& signature)
{
    std::vector<std::string> types;
    // A field descriptor has no parenthesis and is refused; Field passes its descriptor to Match
    // whole.
    if (signature.empty() || signature[0] != '(')
        return std::nullopt;
    std::size_t i = 1;
    bool result = false;
    while (i < signature.size())
    {
        // The closing parenthesis is not a type itself, it only marks that the result follows.
        if (signature[i] == ')' && !result)
        {
            result = true;
            ++i;
            continue;
        }
        // Array brackets belong to the type after them. In "(I[Ljava/lang/String;)V" the second
        // type starts at index 2, its semicolon is at index 20, and the 19 characters between,
        // ends included, make "[Ljava/lang/String;". The whole list is "I", that array and "V".
        const std::size_t start = i;
        while (i < signature.size() && signature[i] == '[')
            ++i;
        if (i >= signature.size())
            return std::nullopt;
        if (signature[i] == 'L')
        {
            i = signature.find(';', i);
            if (i == std::string::npos)
                return std::nullopt;
        }
        types.push_back(signature.substr(start, i - start + 1));
        ++i;
    }
    if (!result || types.empty())
        return std::nullopt;
    return types;
}

// The name Class.getName gives for a primitive type, so that Match can compare it with the
// declared type's name. An unknown letter gives an empty text.
std::string PrimitiveName(char c)
{
    switch (c)
    {
    case 'Z':
        return "boolean";
    case 'B':
        return "byte";
    case 'C':
        return "char";
    case 'S':
        return "short";
    case 'I':
        return "int";
    case 'J':
        return "long";
    case 'F':
        return "float";
    case 'D':
        return "double";
    case 'V':
        return "void";
    default:
        return {};
    }
}

/// How well a declared type takes a descriptor: 2 exactly, 1 by widening or narrowing, 0 not at all.
int Match(JNIEnv* env, const Reflection& r, jclass declared, const std::string& descriptor, bool argument)
{
    // Match runs for every parameter of every candidate, so its references must not pile up in the
    // caller's frame.
    JavaLocalFrame frame(env, 8);
    const std::string declaredName =
        JavaStrings::FromJava(env, static_cast<jstring>(Checked(env, env->CallObjectMethod(declared, r.getName))));
    // One letter means a primitive, which has to be the same on both sides: an int is not accepted
    // for a long.
    if (descriptor.size() == 1)
        return declaredName == PrimitiveName(descriptor[0]) ? 2 : 0;
    // The descriptor names an object here, and JNI does not unbox: a java/lang/Integer cannot fill
    // an int parameter.
    if (Checked(env, env->CallBooleanMethod(declared, r.isPrimitive)))
        return 0;
    // FindClass wants plain classes without their wrapping but arrays with it:
    // "Ljava/lang/String;" becomes "java/lang/String", while "[I" is passed unchanged.
    const std::string name = descriptor[0] == 'L' ? descriptor.substr(1, descriptor.size() - 2) : descriptor;
    jclass wanted = env->FindClass(name.c_str());
    if (env->ExceptionCheck() || !wanted)
    {
        // A class unknown to this machine cannot be matched; its exception must be gone before the
        // next JNI call.
        env->ExceptionClear();
        return 0;
    }
    if (env->IsSameObject(wanted, declared))
        return 2;
    // Widening: the declared type is a base of the wanted one, as when a String is passed to a
    // CharSequence parameter.
    const bool widens = Checked(env, env->CallBooleanMethod(declared, r.isAssignableFrom, wanted));
    // A result may be named by a base (java/lang/Object for a list) as well as by a subclass.
    const bool narrows = !argument && Checked(env, env->CallBooleanMethod(wanted, r.isAssignableFrom, declared));
    return widens || narrows ? 1 : 0;
}

} // namespace

jmethodID JavaLookup::Method(JNIEnv* env, jclass clazz, const std::string& name, const std::string& signature,
                             bool isStatic)
{
    const std::string strict = Strict(signature);
    jmethodID id = Checked(env, isStatic ? env->GetStaticMethodID(clazz, name.c_str(), strict.c_str())
                                         : env->GetMethodID(clazz, name.c_str(), strict.c_str()));
    if (id)
        return id;
    // For "()V" the list is just "V", which leaves zero parameters below.
    const auto types = Split(strict);
    if (!types || !clazz)
        return nullptr;
    const Reflection& r = Get(env);
    const CacheKey key{NameOf(env, r, clazz), name, strict, isStatic};
    {
        std::lock_guard lock(cacheMutex);
        if (const auto it = methodCache.find(key); it != methodCache.end())
            return it->second;
    }
    const bool constructor = name == "<init>";
    // Only ids leave this function, and they are no references, so everything found from here on
    // may end with the frame.
    JavaLocalFrame frame(env, 64);
    // getMethods returns public methods including inherited ones, getConstructors the public
    // constructors of this class alone.
    auto members = static_cast<jobjectArray>(
        Checked(env, env->CallObjectMethod(clazz, constructor ? r.getConstructors : r.getMethods)));
    if (!members)
    {
        env->ExceptionClear();
        return nullptr;
    }
    const std::size_t parameters = types->size() - 1;
    jmethodID best = nullptr;
    int bestScore = 0;
    const jsize count = env->GetArrayLength(members);
    for (jsize m = 0; m < count; ++m)
    {
        // One frame per candidate keeps the number of live references constant however many
        // methods the class has; it also ends on each continue.
        JavaLocalFrame memberFrame(env, 32);
        jobject member = Checked(env, env->GetObjectArrayElement(members, m));
        if (!constructor)
        {
            const bool memberStatic =
                (Checked(env, env->CallIntMethod(member, r.methodModifiers)) & MODIFIER_STATIC) != 0;
            if (memberStatic != isStatic ||
                JavaStrings::FromJava(
                    env, static_cast<jstring>(Checked(env, env->CallObjectMethod(member, r.methodName)))) != name)
                continue;
        }
        auto declared = static_cast<jobjectArray>(
            Checked(env, env->CallObjectMethod(member, constructor ? r.constructorParameters : r.methodParameters)));
        if (!declared || static_cast<std::size_t>(env->GetArrayLength(declared)) != parameters)
            continue;
        // Starts at 1 so that a candidate without parameters still counts as a match. For
        // "(Ljava/lang/String;)Ljava/lang/Object;" a method taking CharSequence and returning
        // String scores 1 + 1 + 1 = 3, one taking String and returning String 1 + 2 + 1 = 4, so
        // the second wins. One type that does not fit sets the score to 0 and ends the comparison.
        int score = 1;
        for (std::size_t p = 0; p < parameters && score > 0; ++p)
        {
            const int match =
                Match(env, r, static_cast<jclass>(Checked(env, env->GetObjectArrayElement(declared, jsize(p)))),
                      (*types)[p], true);
            score = match == 0 ? 0 : score + match;
        }
        // Reflection gives a constructor no return type, so its score comes from the parameters
        // alone.
        if (score > 0 && !constructor)
        {
            const int match =
                Match(env, r, static_cast<jclass>(Checked(env, env->CallObjectMethod(member, r.methodReturn))),
                      types->back(), false);
            score = match == 0 ? 0 : score + match;
        }
        // Strictly greater: between equal scores the first one listed stays.
        if (score > bestScore)
        {
            bestScore = score;
            best = Checked(env, env->FromReflectedMethod(member));
        }
    }
    env->ExceptionClear();
    // Another thread may have finished the same search meanwhile; emplace then leaves its entry in
    // place.
    std::lock_guard lock(cacheMutex);
    methodCache.emplace(key, best);
    return best;
}

jfieldID JavaLookup::Field(JNIEnv* env, jclass clazz, const std::string& name, const std::string& signature,
                           bool isStatic)
{
    const std::string strict = Strict(signature);
    jfieldID id = Checked(env, isStatic ? env->GetStaticFieldID(clazz, name.c_str(), strict.c_str())
                                        : env->GetFieldID(clazz, name.c_str(), strict.c_str()));
    if (id)
        return id;
    if (!clazz)
        return nullptr;
    const Reflection& r = Get(env);
    const CacheKey key{NameOf(env, r, clazz), name, strict, isStatic};
    {
        std::lock_guard lock(cacheMutex);
        if (const auto it = fieldCache.find(key); it != fieldCache.end())
            return it->second;
    }
    JavaLocalFrame frame(env);
    jstring text = Checked(env, JavaStrings::ToJava(env, name));
    // getField looks at public fields, inherited ones included, and throws when there is none of
    // that name, which Checked turns into null.
    jobject field = Checked(env, env->CallObjectMethod(clazz, r.getField, text));
    if (!field)
    {
        env->ExceptionClear();
        return nullptr;
    }
    const bool fieldStatic = (Checked(env, env->CallIntMethod(field, r.fieldModifiers)) & MODIFIER_STATIC) != 0;
    jfieldID found = nullptr;
    // Passing false for argument lets the declared type be a base or a subclass of the named one.
    // Staticness has to agree, because JNI uses different calls for the two kinds of field.
    if (fieldStatic == isStatic &&
        Match(env, r, static_cast<jclass>(Checked(env, env->CallObjectMethod(field, r.fieldType))), strict, false) > 0)
        found = Checked(env, env->FromReflectedField(field));
    env->ExceptionClear();
    std::lock_guard lock(cacheMutex);
    // Stored even when null, if the field exists but its type or staticness does not fit.
    fieldCache.emplace(key, found);
    return found;
}

} // namespace AndroidNative
