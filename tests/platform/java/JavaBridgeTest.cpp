/*
 * Exercises the C++ to Java bridge against a live Java runtime, using a Java class made for the
 * tests. Calls go either through a Probe object or, for static members, through the class name; in
 * both cases the C++ argument and result types decide the Java signature that is looked up. Errors
 * on the Java side come back as C++ exceptions, and the tests make a further call afterwards to
 * show that the runtime still works. The last two tests run under the JNI check and search the
 * output for warnings, one inside this process and one by starting this program again.
 */
#include "platform/android/bridge/Internal.h"
#include "platform/android/bridge/WrapperClass.h"
#include "platform/android/jni/AndroidJavaException.h"
#include "platform/android/wrappers/AndroidContentPm.h"
#include "platform/android/wrappers/AndroidOs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace
{
using AndroidNative::AndroidJavaException;
using AndroidNative::Private::JavaArg;
using AndroidNative::Private::JavaArgs;
using AndroidNative::Private::JavaObject;

/// The tests' Java class with members of every kind.
class Probe : public AndroidNative::Java::Lang::Object
{
    // The wrapper name maps to the Java class orvandel.tests.Probe: the leading AndroidNative is
    // dropped and the package parts are written in lower case.
    ORV_JAVA_WRAPPER(Probe, AndroidNative::Java::Lang::Object, "AndroidNative.Orvandel.Tests.Probe")
    Probe() : Object(AndroidNative::Private::NewOf<Probe>(), {}) {}
    explicit Probe(const std::string& text) : Object(AndroidNative::Private::NewOf<Probe>(), {JavaArg(text)}) {}
};
// A namespace-scope object, so the registration happens during static initialisation, before main
// starts the tests.
const AndroidNative::Private::RegisterWrapper<Probe> REGISTER_PROBE;

// Static calls have no object to take the class from, so they name it in Java's dotted form.
constexpr const char* PROBE = "orvandel.tests.Probe";
const std::string CYRILLIC_AND_EMOJI = "Привет, мир 👋🏽 ✓";

TEST(JavaBridge, CallsEveryKindOfMethodWithItsValueTypes)
{
    Probe probe;
    EXPECT_TRUE(probe.Call<bool>("isFlag"));
    EXPECT_EQ(probe.Call<std::int8_t>("getSmall"), 7);
    EXPECT_EQ(probe.Call<char16_t>("getLetter"), u'ж');
    EXPECT_EQ(probe.Call<std::int16_t>("getShort"), -12);
    EXPECT_EQ(probe.Call<std::int32_t>("add", 40, 2), 42);
    // The explicit 64-bit type selects the long parameter; a plain int would look for a different
    // signature. 2^40 does not fit in 32 bits, so a narrowed value would show in the result 2^41.
    EXPECT_EQ(probe.Call<std::int64_t>("twice", std::int64_t{1} << 40), std::int64_t{1} << 41);
    EXPECT_FLOAT_EQ(probe.Call<float>("half", 3.0f), 1.5f);
    EXPECT_DOUBLE_EQ(probe.Call<double>("square", 1.5), 2.25);
    // A text goes to a CharSequence parameter; texts beyond U+FFFF survive both ways.
    EXPECT_EQ(probe.Call<std::string>("echo", CYRILLIC_AND_EMOJI), "<" + CYRILLIC_AND_EMOJI + ">");
    // A bare null has no type to build a signature from, so the null is passed as a typed text
    // argument.
    EXPECT_EQ(probe.CallWith<std::string>("echo", {JavaArg::NullText()}), "null");
    EXPECT_EQ(Probe(CYRILLIC_AND_EMOJI).Get<std::string>("text"), CYRILLIC_AND_EMOJI);

    EXPECT_EQ(JavaObject::CallStatic<std::int32_t>(PROBE, "triple", 5), 15);
    EXPECT_EQ(JavaObject::CallStatic<std::string>(PROBE, "join", "a", "б"), "aб");
    EXPECT_EQ(JavaObject::CallStatic<std::int64_t>(PROBE, "stamp"), 1234567890123);
    // The counter is static in Java and shared by all Probe objects in the process, so the test
    // compares with the earlier value and not with a fixed number.
    const int before = JavaObject::GetStatic<std::int32_t>(PROBE, "counter");
    probe.CallVoid("touch");
    EXPECT_EQ(JavaObject::GetStatic<std::int32_t>(PROBE, "counter"), before + 1);
    EXPECT_EQ(JavaObject::GetStatic<std::string>(PROBE, "motto"), "static");
}

TEST(JavaBridge, ReadsAndWritesFieldsOfEveryType)
{
    Probe probe;
    // Read before any write, so this is the value the Java object starts with.
    EXPECT_EQ(probe.Get<std::string>("text"), "Ёлка 🎄");
    // The values show lost width or sign: 300 does not fit in 8 bits and -(2^50) does not fit in
    // 32.
    probe.Set<bool>("flag", false);
    probe.Set<std::int8_t>("small", -3);
    probe.Set<char16_t>("letter", u'Ω');
    probe.Set<std::int16_t>("shortValue", 300);
    probe.Set<std::int32_t>("number", -7);
    probe.Set<std::int64_t>("big", -(std::int64_t{1} << 50));
    probe.Set<float>("ratio", 0.125f);
    probe.Set<double>("precise", -2.5);
    probe.Set<std::string>("text", CYRILLIC_AND_EMOJI);
    EXPECT_FALSE(probe.Get<bool>("flag"));
    EXPECT_EQ(probe.Get<std::int8_t>("small"), -3);
    EXPECT_EQ(probe.Get<char16_t>("letter"), u'Ω');
    EXPECT_EQ(probe.Get<std::int16_t>("shortValue"), 300);
    EXPECT_EQ(probe.Get<std::int32_t>("number"), -7);
    EXPECT_EQ(probe.Get<std::int64_t>("big"), -(std::int64_t{1} << 50));
    EXPECT_FLOAT_EQ(probe.Get<float>("ratio"), 0.125f);
    EXPECT_DOUBLE_EQ(probe.Get<double>("precise"), -2.5);
    EXPECT_EQ(probe.Call<std::string>("echo", probe.Get<std::string>("text")), "<" + CYRILLIC_AND_EMOJI + ">");
}

TEST(JavaBridge, AJavaExceptionArrivesWithItsTextAndStackAndTheNextCallWorks)
{
    Probe probe;
    try
    {
        probe.Call<std::string>("fail", "сломано");
        // Reached only if the call returns normally; FAIL then records the failure and leaves the
        // test.
        FAIL() << "no exception";
    }
    catch (const AndroidJavaException& e)
    {
        // The text has the form of Java's Throwable.toString: the class name, a colon and the
        // message.
        EXPECT_EQ(std::string(e.what()), "java.lang.IllegalStateException: сломано");
        EXPECT_NE(e.StackTrace().find("at orvandel.tests.Probe.fail"), std::string::npos) << e.StackTrace();
    }
    // JNI allows hardly any calls while an exception is pending, so a normal result here shows
    // that the bridge cleared it.
    EXPECT_EQ(probe.Call<std::int32_t>("add", 1, 2), 3);
    try
    {
        JavaObject::CallStaticVoid(PROBE, "failStatic");
        FAIL() << "no exception";
    }
    catch (const AndroidJavaException& e)
    {
        EXPECT_EQ(std::string(e.what()), "java.lang.UnsupportedOperationException: static failure");
    }
    EXPECT_EQ(JavaObject::CallStatic<std::int32_t>(PROBE, "triple", 2), 6);
}

TEST(JavaBridge, MissingMembersAndClassesAreErrorsThatLeaveJavaUsable)
{
    Probe probe;
    // Runs a call and returns the text of its exception, or a fixed phrase if it returns normally,
    // so each error case fits in one comparison.
    const auto message = [](auto&& call)
    {
        try
        {
            call();
        }
        catch (const std::exception& e)
        {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { probe.Call<std::int32_t>("nope"); }), "Cannot get method for nope");
    // The method exists, but two texts and an int result give a signature it does not have. The
    // lookup fails with the same message as for an unknown name.
    EXPECT_EQ(message([&] { probe.Call<std::int32_t>("add", "1", "2"); }), "Cannot get method for add");
    EXPECT_EQ(message([&] { JavaObject::CallStatic<std::int32_t>(PROBE, "missing"); }),
              "Cannot get method for missing");
    EXPECT_EQ(message([&] { JavaObject::GetStatic<std::int32_t>(PROBE, "absent"); }), "Cannot get field for absent");
    // An unknown class fails earlier, while the class is being loaded, so the text names Java's
    // own exception.
    EXPECT_NE(message([&] { JavaObject::CallStatic<std::int32_t>("orvandel.tests.Nowhere", "x"); })
                  .find("ClassNotFoundException"),
              std::string::npos);
    EXPECT_EQ(probe.Call<std::int32_t>("add", 2, 2), 4);
}

TEST(JavaBridge, EmptyAndDisposedWrappersRefuseCallsAndReleaseOnce)
{
    EXPECT_THROW(Probe(static_cast<jobject>(nullptr)), std::invalid_argument);
    try
    {
        Probe empty(static_cast<jobject>(nullptr));
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "JavaObject: have tried to init JavaObject with null ptr!");
    }
    AndroidNative::Java::Lang::Object empty;
    // A default Object wraps no Java object. It can be constructed, but calling through it throws.
    EXPECT_THROW(empty.Call<std::string>("toString"), std::logic_error);

    Probe probe;
    probe.Dispose();
    // The second call must do nothing, since the Java reference has already been released.
    probe.Dispose();
    EXPECT_TRUE(probe.IsDisposed());
    EXPECT_THROW(probe.Call<std::int32_t>("add", 1, 1), std::logic_error);
    // A disposed wrapper is refused as an argument too, not just as the target of a call.
    EXPECT_THROW(JavaArgs({JavaArg(probe)}); JavaObject::GetItemSignature(JavaArg(probe)), std::logic_error);
}

TEST(JavaBridge, WrapperNamesMapToJavaClassesAndBack)
{
    using AndroidNative::Android::Content::Pm::ResolveInfo;
    using AndroidNative::Android::Os::Build;
    using Assets::AndroidNative::Android::Content::Pm::PackageInfo;
    EXPECT_EQ(JavaObject::GetClass<ResolveInfo>(), "android.content.pm.ResolveInfo");
    // Java's binary name joins a nested class to its outer class with a dollar sign, not a dot.
    EXPECT_EQ(JavaObject::GetClass<Build::VERSION>(), "android.os.Build$VERSION");
    // The bridge's namespace is looked for anywhere in the name.
    EXPECT_EQ(JavaObject::GetClass<PackageInfo>(), "android.content.pm.PackageInfo");
    EXPECT_EQ(JavaObject::GetClass<AndroidNative::Java::Lang::Object>(), "java.lang.Object");

    const auto* nested = JavaObject::GetWrapperClass("android.os.Build$VERSION");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->name, Build::VERSION::WRAPPER_NAME);
    ASSERT_NE(JavaObject::GetWrapperClass("android.content.Intent"), nullptr);
    EXPECT_EQ(JavaObject::GetWrapperClass("android.content.Intent")->name, "AndroidNative.Android.Content.Intent");
    // A class without a registered wrapper gives null, so callers must check before reading the
    // entry.
    EXPECT_EQ(JavaObject::GetWrapperClass("java.util.HashMap"), nullptr);
    // Environment is registered but has no factory, so an entry that was found may still have a
    // null make.
    EXPECT_EQ(JavaObject::GetWrapperClass("android.os.Environment")->make, nullptr);
}

TEST(JavaBridge, SignaturesComeFromTheArgumentsAndTheResultType)
{
    // An empty result type stands for void, and missing arguments still give the parentheses of a
    // method signature.
    EXPECT_EQ(JavaObject::GetSignature(std::string(), nullptr), "()V");
    const JavaArgs text{JavaArg("x")};
    EXPECT_EQ(JavaObject::GetSignature("java/lang/Object", &text), "(Ljava/lang/String;)Ljava/lang/Object;");
    // Unlike GetSignature above, null arguments give an empty string here, without parentheses.
    EXPECT_EQ(JavaObject::GetArgsSignature(nullptr), "");
    // One argument of each primitive type; the expected letters follow in the same order, for
    // example J for the 64-bit integer and Z for the bool.
    const JavaArgs values{JavaArg(true), JavaArg(std::int8_t{1}),  JavaArg(u'a'), JavaArg(std::int16_t{1}),
                          JavaArg(1),    JavaArg(std::int64_t{1}), JavaArg(1.0f), JavaArg(1.0)};
    EXPECT_EQ(JavaObject::GetArgsSignature(&values), "(ZBCSIJFD)");
    // A wrapper result without arguments is a field signature, with the dotted class name.
    EXPECT_EQ(JavaObject::GetSignature<AndroidNative::Android::Content::Intent>(nullptr), "Landroid.content.Intent;");
    Probe probe;
    const JavaArgs object{JavaArg(probe)};
    EXPECT_EQ(JavaObject::GetSignature<std::int32_t>(&object), "(Lorvandel.tests.Probe;)I");
}

TEST(JavaBridge, AnArrayOfIntentsTakesTheClassOfItsOnlyElementOrOfTheWrapper)
{
    using AndroidNative::Android::Content::Intent;
    JNIEnv* env = AndroidNative::JavaRuntime::Env();
    // Local references made in this scope, the arrays among them, are released when the frame
    // ends.
    AndroidNative::JavaLocalFrame frame(env);
    Intent first(Intent::ACTION_SEND);
    Intent second(Intent::ACTION_VIEW);
    // The first list has one element, whose own class types the array; the second has three, the
    // last of them null, and takes the wrapper's class. Both must end up as an array of Intent.
    for (const std::vector<const Intent*>& items :
         {std::vector<const Intent*>{&first}, std::vector<const Intent*>{&first, &second, nullptr}})
    {
        jobjectArray array = JavaObject::ConvertToJNIArray<Intent>(items);
        ASSERT_EQ(env->GetArrayLength(array), static_cast<jsize>(items.size()));
        AndroidNative::Java::Lang::Object wrapped(array);
        EXPECT_EQ(wrapped.GetClass()->GetName(), "[Landroid.content.Intent;");
        jobject element = env->GetObjectArrayElement(array, 0);
        // Compares identity: the array must hold the very object that the wrapper holds, not an
        // equal one.
        EXPECT_TRUE(env->IsSameObject(element, first.RawObject()));
        env->DeleteLocalRef(element);
    }
}

TEST(JavaBridge, ThousandsOfCallsUnderTheJniCheckGiveNoWarning)
{
    // The checked JNI writes its warnings to standard output and standard error.
    std::fflush(stdout);
    // Buffered text from before the redirect would otherwise be written into the capture file.
    std::fflush(stderr);
    const std::string path = ::testing::TempDir() + "jni-check.txt";
    // Keeps copies of the real outputs. Descriptors 1 and 2 themselves are redirected, so text
    // written straight to them, bypassing the C++ streams, is captured as well.
    const int saved[2] = {dup(1), dup(2)};
    std::FILE* capture = std::fopen(path.c_str(), "w");
    dup2(fileno(capture), 1);
    dup2(fileno(capture), 2);
    // Created after the redirect, so warnings from construction are captured too.
    Probe probe;
    AndroidNative::Android::Content::Intent intent(AndroidNative::Android::Content::Intent::ACTION_SEND);
    // Five bridge calls per round make 15000 in all, so a local reference left behind by one of
    // them would pile up.
    for (int i = 0; i < 3000; ++i)
    {
        probe.Call<std::int32_t>("add", i, 1);
        probe.Call<std::string>("echo", "текст");
        probe.Set<std::int32_t>("number", i);
        intent.PutExtra("n", std::to_string(i));
        JavaObject::CallStatic<std::int32_t>(PROBE, "triple", i);
    }
    // Flushed while the descriptors still point to the file; after the dup2 calls the rest would
    // go to the real output.
    std::fflush(stdout);
    std::fflush(stderr);
    // Restored before the checks below, so that a failure message reaches the real output.
    dup2(saved[0], 1);
    dup2(saved[1], 2);
    close(saved[0]);
    close(saved[1]);
    std::fclose(capture);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().find("WARNING"), std::string::npos) << text.str().substr(0, 2000);
    // The last round writes 2999, which shows that the loop really changed the Java object.
    EXPECT_EQ(probe.Get<std::int32_t>("number"), 2999);
}

// The checked JNI looks at the signal handlers until the very end of the process: whole runs of this program, the
// thousands of calls included, end without a warning, also after the last test. Several runs, since the check
// comes every few milliseconds and the end of a run is short.
TEST(JavaBridge, WholeRunsUnderTheJniCheckEndWithoutAWarning)
{
    // The Linux link to the running executable, so the child runs are the same program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int run = 0; run < 4; ++run)
    {
        // The filter matches just the test above. Without it the child would run this test too and
        // start children of its own. Standard error joins the pipe, and the quotes keep a path
        // with spaces in one piece.
        FILE* pipe = popen(("'" + self + "' --gtest_filter=JavaBridge.ThousandsOfCalls* 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[4096];
        // Reads until the child closes its end, so it cannot block on a full pipe while pclose
        // waits for it.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << output;
        // A filter that matches nothing also exits with 0, so the exit code alone would not prove
        // that the test ran.
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
        // The child sends the output of its call loop to its own capture file, so the pipe shows
        // what is written around that loop, the end of the process included.
        EXPECT_EQ(output.find("Warning:"), std::string::npos) << output.substr(0, 3000);
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 3000);
        EXPECT_EQ(output.find("handler"), std::string::npos) << output.substr(0, 3000);
    }
}

} // namespace
