/*
 * Checks the C++ wrappers of Android classes, and the sharing, storage and game-services helpers
 * built on them, against the Java classes in the test machine. Tests set up state on the Java side
 * by calling members by name, act through the wrappers and read the result back by either way.
 * That state outlives a single test: the fixture empties the package table, the availability test
 * puts its answer back, and the list of started activities is compared by its growth.
 */
#include "JavaTestEnvironment.h"
#include "platform/android/AndroidUtils.h"
#include "platform/android/bridge/Internal.h"
#include "platform/android/jni/AndroidJavaException.h"
#include "platform/android/wrappers/AndroidApp.h"
#include "platform/android/wrappers/AndroidContentPm.h"
#include "platform/android/wrappers/AndroidNet.h"
#include "platform/android/wrappers/AndroidWidget.h"
#include "platform/gamecenter/GPG.h"
#include "support/FakeGameServicesSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace AndroidNative::Android::Content;
using namespace AndroidNative::Android::Content::Pm;
using AndroidNative::Android::App::Activity;
using AndroidNative::Android::App::AlertDialog;
using AndroidNative::Android::App::Dialog;
using AndroidNative::Private::Internal;
using AndroidNative::Private::JavaArg;

// The emoji lies outside the 16-bit range: four bytes in UTF-8, but a surrogate pair in Java and
// six bytes in JNI's modified UTF-8. A conversion that mixes these up would change the text.
const std::string TEXT = "Присоединяйся 🐉 к игре!";
const std::string SUBJECT = "Приглашение ✉️";

/// A Java list as its wrapped elements.
template <class T>
std::vector<std::shared_ptr<T>> Elements(AndroidNative::Java::Lang::Object& list)
{
    std::vector<std::shared_ptr<T>> result;
    const int size = list.Call<std::int32_t>("size");
    for (int i = 0; i < size; ++i)
    {
        // Releases the local references of each round. The wrappers are used after the frame is
        // gone, so they must hold references of their own.
        AndroidNative::JavaLocalFrame frame(AndroidNative::JavaRuntime::Env());
        result.push_back(std::make_shared<T>(list.ObjectCall("get", "java/lang/Object", {i})));
    }
    return result;
}

/// The package table of the activity, filled for one test and emptied after it.
class PackageTable : public ::testing::Test
{
protected:
    // The package manager is taken from the activity, so m_Activity must stay declared before
    // m_Packages.
    PackageTable() : m_Activity(Internal::GetCurrentActivity()), m_Packages(m_Activity->GetPackageManager()) {}
    ~PackageTable() override { m_Packages->CallVoid("clear"); }

    void Add(const char* action, const char* type, const std::string& package)
    {
        // A null type is passed as Java's null, not as an empty string. For package "a.b" the
        // entry gets the activity "a.b.Main" and the label "App a.b", which later checks rely on.
        m_Packages->CallVoid("addActivity", {JavaArg(action), type ? JavaArg(type) : JavaArg::NullText(),
                                             JavaArg(package), JavaArg(package + ".Main"), JavaArg("App " + package)});
    }
    std::vector<std::shared_ptr<Intent>> Started()
    {
        auto list = m_Activity->Call<AndroidNative::Java::Lang::Object>("getStartedActivities");
        return Elements<Intent>(*list);
    }

    std::shared_ptr<Activity> m_Activity;
    std::shared_ptr<PackageManager> m_Packages;
};

using Share = PackageTable;

// Share and Wrappers are aliases of the same fixture; they only give the two groups of tests their
// own suite names.
TEST_F(Share, StartsOneChooserWithTheFirstMatchAsTargetAndTheOthersInOrderEachOnce)
{
    Add(Intent::ACTION_SEND, "text/plain", "com.twitter.android");
    // Has the right action and type but contains neither "twitter" nor "facebook", so it must be
    // left out.
    Add(Intent::ACTION_SEND, "text/plain", "org.telegram.messenger");
    Add(Intent::ACTION_SEND, "text/plain", "com.facebook.katana");
    Add(Intent::ACTION_SEND, "text/plain", "net.twitter.facebook.bridge"); // both fragments: one intent
    Add(Intent::ACTION_SEND, "image/png", "com.facebook.photos");          // another type: not asked
    // Mail apps are found by a separate query, for viewing message/rfc822, and are offered without
    // matching a name fragment.
    Add(Intent::ACTION_VIEW, "message/rfc822", "com.mail.client");
    Add(Intent::ACTION_VIEW, "message/rfc822", "com.facebook.katana"); // a mail app found before: no second intent
    // Activities started by earlier tests may still be in the list, so only the growth is checked.
    const std::size_t before = Started().size();

    Game::Android::Utils::Share(TEXT, SUBJECT, {"twitter", "facebook"}, "text/plain", "Поделиться");

    const auto started = Started();
    ASSERT_EQ(started.size(), before + 1);
    Intent& chooser = *started.back();
    EXPECT_EQ(chooser.Call<std::string>("getAction"), Intent::ACTION_CHOOSER);
    EXPECT_EQ(chooser.GetStringExtra(Intent::EXTRA_TITLE), "Поделиться");
    // The chooser carries its main target and the extra ones in separate extras; joining them in
    // this order lets one list check them all.
    std::vector<std::shared_ptr<Intent>> targets = {chooser.Call<Intent>("getParcelableExtra", Intent::EXTRA_INTENT)};
    {
        JNIEnv* env = AndroidNative::JavaRuntime::Env();
        // Covers the array and the elements read from it; the Intent wrappers in targets live on
        // after the frame.
        AndroidNative::JavaLocalFrame frame(env);
        auto array = static_cast<jobjectArray>(
            chooser.ObjectCall("getParcelableArrayExtra", "java/lang/Object", {Intent::EXTRA_INITIAL_INTENTS}));
        ASSERT_NE(array, nullptr);
        for (jsize i = 0; i < env->GetArrayLength(array); ++i)
            targets.push_back(std::make_shared<Intent>(env->GetObjectArrayElement(array, i)));
    }
    std::vector<std::string> packages;
    for (const auto& target : targets)
    {
        // A null target ends the test here instead of being dereferenced below.
        ASSERT_NE(target, nullptr);
        packages.push_back(target->GetPackage());
        EXPECT_EQ(target->Call<std::string>("getAction"), Intent::ACTION_SEND);
        EXPECT_EQ(target->Call<std::string>("getType"), "text/plain");
        EXPECT_EQ(target->GetStringExtra(Intent::EXTRA_TEXT), TEXT);
        EXPECT_EQ(target->GetStringExtra(Intent::EXTRA_SUBJECT), SUBJECT);
    }
    // Of the seven entries, four remain: Telegram fails on the name and the photos app on the
    // type, while katana appears twice in the table but once here. The mail app comes last, and
    // like the others it is sent text/plain.
    EXPECT_EQ(packages, (std::vector<std::string>{"com.twitter.android", "com.facebook.katana",
                                                  "net.twitter.facebook.bridge", "com.mail.client"}));
}

TEST_F(Share, WithoutAnyMatchingAppItLogsAndOpensNothing)
{
    // Matches the type but not the fragment, and no mail app is in the table, so there is nothing
    // to offer.
    Add(Intent::ACTION_SEND, "text/plain", "org.telegram.messenger");
    const std::size_t before = Started().size();
    LogCapture log;
    Game::Android::Utils::Share(TEXT, SUBJECT, {"twitter"}, "text/plain", "Поделиться");
    EXPECT_EQ(Started().size(), before);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Share: no app"), 1);
}

using Wrappers = PackageTable;

TEST_F(Wrappers, ContextsIntentsAndNamesReachTheirJavaMembers)
{
    EXPECT_EQ(m_Activity->GetPackageName(), "com.brisklow.ov");
    // The cast shows that the returned wrapper has the Application type, not just that of a
    // general context.
    EXPECT_NE(std::dynamic_pointer_cast<AndroidNative::Android::App::Application>(m_Activity->GetApplicationContext()),
              nullptr);
    const auto cls = m_Activity->GetClass();
    EXPECT_EQ(cls->GetName(), "android.app.Activity");
    EXPECT_EQ(m_Activity->GetClass(), cls); // asked once

    Intent intent(Intent::ACTION_SEND);
    AndroidNative::JavaLocalFrame frame(AndroidNative::JavaRuntime::Env());
    intent.SetAction("");
    // The raw reference is compared because a std::string could not tell null from empty text.
    EXPECT_EQ(intent.ObjectCall("getAction", "java/lang/String"), nullptr); // an empty action is Java's null
    // The setters return the intent itself, so calls can be chained and change the same Java
    // object.
    intent.SetAction(Intent::ACTION_VIEW).SetType("text/plain").SetPackage("com.example");
    EXPECT_EQ(intent.Call<std::string>("getAction"), Intent::ACTION_VIEW);
    EXPECT_EQ(intent.GetPackage(), "com.example");
    intent.PutExtra("k", "значение").SetComponent(ComponentName("com.example", "com.example.Main"));
    EXPECT_EQ(intent.GetStringExtra("k"), "значение");
    EXPECT_EQ(intent.Call<ComponentName>("getComponent")->Call<std::string>("getClassName"), "com.example.Main");
    intent.RemoveExtra("k");
    EXPECT_FALSE(intent.Call<bool>("hasExtra", "k"));
    AndroidNative::Android::Os::Bundle bundle;
    bundle.CallVoid("putString", {JavaArg("b"), JavaArg("из пакета")});
    // Copies the bundle's entries into the intent's own extras, where GetStringExtra finds them by
    // the same key.
    intent.PutExtras(bundle);
    EXPECT_EQ(intent.GetStringExtra("b"), "из пакета");
    EXPECT_EQ(intent.GetData(), nullptr);
    // Nothing is in the package table yet, so the intent resolves to null; the entry added next
    // matches its action and type.
    EXPECT_EQ(intent.ResolveActivity(*m_Packages), nullptr);
    Add(Intent::ACTION_VIEW, "text/plain", "com.example");
    EXPECT_NE(intent.ResolveActivity(*m_Packages), nullptr);
    EXPECT_EQ(Intent::CreateChooser(intent, "t")->GetStringExtra(Intent::EXTRA_TITLE), "t");

    try
    {
        // The message is checked as well as the type, hence the try block; ADD_FAILURE is reached
        // only if the constructor does not throw.
        ComponentName(nullptr, "x");
        ADD_FAILURE() << "no exception";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Package name is null");
    }
    EXPECT_THROW(ComponentName("p", nullptr), std::invalid_argument);

    // The address must come back unchanged, with neither the Cyrillic host nor the emoji escaped.
    const std::string address = "https://пример.рф/?q=🙂";
    EXPECT_EQ(AndroidNative::Android::Net::Uri::Parse(address)->ToString(), address);
    EXPECT_EQ(AndroidNative::Android::Os::Build::VERSION::SDK_INT(), 30);
    EXPECT_EQ(AndroidNative::Android::Os::Build::VERSION::CODENAME(), "REL");
    EXPECT_NO_THROW(AndroidNative::Android::Os::Environment());
}

TEST_F(Wrappers, PackageRecordsKeepTheirFieldsAndVersions)
{
    EXPECT_TRUE(m_Packages->QueryIntentActivities(Intent(Intent::ACTION_SEND), 0).empty());
    // An entry without a type answers an intent that has none either.
    Add(Intent::ACTION_SEND, nullptr, "com.example");
    const auto found = m_Packages->QueryIntentActivities(Intent(Intent::ACTION_SEND), 0);
    // Guards front() below against an empty result.
    ASSERT_EQ(found.size(), 1u);
    ResolveInfo& info = *found.front();
    EXPECT_EQ(info.activityInfo()->packageName(), "com.example");
    EXPECT_EQ(info.activityInfo()->name(), "com.example.Main");
    EXPECT_EQ(info.serviceInfo(), nullptr);
    EXPECT_EQ(info.LoadLabel(*m_Packages), "App com.example");
    EXPECT_EQ(info.GetIconResource(), 0);
    EXPECT_EQ(info.GetComponentInfo()->packageName(), "com.example");
    EXPECT_EQ(info.ToString(), "ResolveInfo{com.example/com.example.Main}");
    EXPECT_EQ(ResolveInfo(info).activityInfo()->name(), "com.example.Main");
    // Wraps the Java object held in the activity's applicationInfo field, reached by field name;
    // the copy made from it must still lead to the same label.
    ApplicationInfo application(info.activityInfo()->Get<ApplicationInfo>("applicationInfo")->RawObject());
    EXPECT_EQ(m_Packages->GetApplicationLabel(ApplicationInfo(application)), "App com.example");

    PackageItemInfo item;
    item.packageName("пакет");
    item.nonLocalizedLabel("Метка");
    item.labelRes(3);
    item.icon(4);
    item.banner(5);
    item.logo(6);
    // The copy constructor has to carry over every field set above; the sum below is 3 + 4 + 5 + 6
    // = 18.
    PackageItemInfo copy(item);
    EXPECT_EQ(copy.packageName(), "пакет");
    EXPECT_EQ(copy.nonLocalizedLabel(), "Метка");
    EXPECT_EQ(copy.labelRes() + copy.icon() + copy.banner() + copy.logo(), 18);
    ComponentInfo component;
    component.processName("proc");
    EXPECT_EQ(ComponentInfo(component).processName(), "proc");
    ServiceInfo service;
    EXPECT_EQ(service.flags(), 0);
    // A text field that was never set reads as an empty string.
    EXPECT_EQ(ServiceInfo(service).permission(), "");
    // Writes the Java field by its name; Java's own toString then shows the value, so it did reach
    // the object.
    service.Set<std::string>("name", "Sync");
    EXPECT_EQ(service.ToString(), "ServiceInfo{Sync}");
    ProviderInfo provider;
    provider.authority("auth");
    provider.grantUriPermissions(true);
    provider.multiprocess(true);
    provider.flags(ProviderInfo::FLAG_SINGLE_USER);
    provider.initOrder(2);
    provider.readPermission("r");
    provider.writePermission("w");
    ProviderInfo providerCopy(provider);
    EXPECT_TRUE(providerCopy.grantUriPermissions() && providerCopy.multiprocess());
    EXPECT_EQ(providerCopy.flags(), ProviderInfo::FLAG_SINGLE_USER);
    EXPECT_EQ(providerCopy.initOrder(), 2);
    EXPECT_EQ(providerCopy.readPermission() + providerCopy.writePermission(), "rw");
    EXPECT_NE(providerCopy.ToString().find("auth"), std::string::npos);

    m_Packages->CallVoid("addPackage", {JavaArg("com.example"), JavaArg(7), JavaArg("1.7")});
    const auto package = m_Packages->GetPackageInfo("com.example", 0);
    EXPECT_EQ(package->VersionCode(), 7);
    package->Set<std::int32_t>("versionCode", 8);
    // The Java field now holds 8, but the wrapper still answers with the 7 it read first. Code
    // that needs a fresh value must ask for a new PackageInfo.
    EXPECT_EQ(package->VersionCode(), 7); // read once
    EXPECT_EQ(package->VersionName(), "1.7");
    // An exception thrown in Java arrives as a C++ exception.
    EXPECT_THROW(m_Packages->GetPackageInfo("com.missing", 0), AndroidNative::AndroidJavaException);

    Intent original(Intent::ACTION_SEND);
    // The label may be text or a resource number, and the argument type picks the constructor:
    // "Ярлык" is read back as a non-localized label, while 11 and 12 below are read back as label
    // resources.
    LabeledIntent labeled(original, "com.example", "Ярлык", 9);
    EXPECT_EQ(labeled.GetSourcePackage(), "com.example");
    EXPECT_EQ(labeled.GetNonLocalizedLabel(), "Ярлык");
    EXPECT_EQ(labeled.GetIconResource(), 9);
    EXPECT_EQ(labeled.LoadLabel(*m_Packages), "Ярлык");
    // The icon loads as "#" and its resource number, here 9.
    EXPECT_EQ(labeled.LoadIcon(*m_Packages), "#9");
    // The labeled intent takes over the action of the intent it was built from.
    EXPECT_EQ(labeled.Call<std::string>("getAction"), Intent::ACTION_SEND);
    EXPECT_EQ(LabeledIntent(original, "p", 11, 1).GetLabelResource(), 11);
    EXPECT_EQ(LabeledIntent("p", "L", 1).GetNonLocalizedLabel(), "L");
    EXPECT_EQ(LabeledIntent("p", 12, 1).GetLabelResource(), 12);
}

TEST_F(Wrappers, DialogsToastsAndTheClickListenerThatJavaCallsBack)
{
    AlertDialog::Builder builder({JavaArg(*m_Activity)});
    const auto dialog = builder.Create();
    ASSERT_NE(dialog, nullptr);
    dialog->SetTitle("Заголовок");
    EXPECT_EQ(dialog->Call<std::string>("getTitle"), "Заголовок");
    // The overload for a number takes a text resource, which these Java classes show as "#" and
    // the number.
    dialog->SetTitle(5);
    EXPECT_EQ(dialog->Call<std::string>("getTitle"), "#5");
    dialog->SetMessage("Сообщение");
    std::vector<int> clicks;
    // The lambda keeps a reference to clicks, so clicks is declared first and outlives the
    // listener. One listener serves both buttons and tells them apart by the value Java passes.
    DialogOnClickListener listener([&clicks](int which) { clicks.push_back(which); });
    dialog->SetButton(Dialog::BUTTON_POSITIVE, "Да", listener);
    dialog->SetButton(Dialog::BUTTON_NEGATIVE, "Нет", listener);
    // The buttons are clicked in the opposite order to their registration, so the expected list
    // shows that the value comes from the click.
    dialog->CallVoid("click", {JavaArg(Dialog::BUTTON_NEGATIVE)});
    dialog->CallVoid("click", {JavaArg(Dialog::BUTTON_POSITIVE)});
    EXPECT_EQ(clicks, (std::vector<int>{Dialog::BUTTON_NEGATIVE, Dialog::BUTTON_POSITIVE}));
    EXPECT_EQ(dialog->Call<std::string>("getMessage"), "Сообщение");
    // Clicking does not open the dialog; only Show does.
    EXPECT_FALSE(dialog->Call<bool>("isShowing"));
    dialog->Show();
    EXPECT_TRUE(dialog->Call<bool>("isShowing"));
    // The builder's Show creates a dialog and opens it in one call.
    EXPECT_TRUE(builder.Show()->Call<bool>("isShowing"));

    const auto toast = AndroidNative::Android::Widget::Toast::MakeText(
        *m_Activity, "Тост 🍞", AndroidNative::Android::Widget::Toast::LENGTH_LONG);
    // LENGTH_LONG has the value 1 in Android.
    EXPECT_EQ(toast->GetDuration(), 1);
    toast->SetDuration(0);
    EXPECT_EQ(toast->GetDuration(), 0);
    toast->Show();
    EXPECT_TRUE(toast->Call<bool>("isShowing"));
    toast->Cancel();
    EXPECT_FALSE(toast->Call<bool>("isShowing"));
    // As with dialog titles, a number is taken as a text resource, so 42 reads "#42".
    EXPECT_EQ(AndroidNative::Android::Widget::Toast::MakeText(*m_Activity, 42, 0)->Call<std::string>("getText"), "#42");
    EXPECT_EQ(AndroidNative::Android::Widget::Toast(*m_Activity).GetDuration(), 0);
}

/// Sets the answer of the game-services availability check.
void AvailabilityAnswers(int code)
{
    JNIEnv* env = AndroidNative::JavaRuntime::Env();
    jclass type = env->FindClass("com/google/android/gms/common/GoogleApiAvailability");
    // ASSERT leaves only this helper; the calling test would go on after the failure is recorded.
    ASSERT_NE(type, nullptr);
    // "I" is the JNI signature of an int field; it must match the Java declaration, or no field id
    // is found.
    env->SetStaticIntField(type, env->GetStaticFieldID(type, "answer", "I"), code);
    env->DeleteLocalRef(type);
}

TEST(AndroidUtils, TheFilesFolderIsTheGameDataFolderAndTheServicesCheckAnswersMissing)
{
    EXPECT_EQ(Game::Android::Utils::GetInternalStoragePath(), Orv::Test::JavaTestEnvironment::FilesFolder().string());
    const auto external = Game::Android::Utils::GetExternalStoragePath();
    ASSERT_TRUE(external.has_value());
    // External storage leads to the same folder as internal storage here.
    EXPECT_EQ(external->front(), Orv::Test::JavaTestEnvironment::FilesFolder().string());

    LogCapture log;
    EXPECT_FALSE(Game::Android::Utils::IsPlayServicesAvailable());
    // The log line carries the answer code, which is 1 before the test sets another.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "GMS: 1"), 1);
    AvailabilityAnswers(Game::Android::Utils::GMS::SERVICE_VERSION_UPDATE_REQUIRED);
    EXPECT_FALSE(Game::Android::Utils::IsPlayServicesAvailable());

    // The facade is the platform's service only when the check succeeds and a client is installed.
    using Game::GameCenter::GameCenter;
    // Drops the current service, so the next Instance call has to choose again.
    GameCenter::Reset();
    GameCenter::InstallSdk(std::make_shared<Orv::Test::FakeGameServicesSdk>());
    // A client is installed but the check still answers that an update is required, so the default
    // service is chosen.
    EXPECT_NE(dynamic_cast<Game::GameCenter::Default*>(&GameCenter::Instance()), nullptr);
    GameCenter::Reset();
    AvailabilityAnswers(Game::Android::Utils::GMS::SUCCESS);
    EXPECT_TRUE(Game::Android::Utils::IsPlayServicesAvailable());
    // The check now succeeds, but Reset also dropped the client installed above, so the choice is
    // still the default.
    EXPECT_NE(dynamic_cast<Game::GameCenter::Default*>(&GameCenter::Instance()), nullptr); // no client
    GameCenter::Reset();
    GameCenter::InstallSdk(std::make_shared<Orv::Test::FakeGameServicesSdk>());
    EXPECT_NE(dynamic_cast<Game::Android::GPG*>(&GameCenter::Instance()), nullptr);
    GameCenter::Reset();
    // The answer is a static Java field that stays set for the rest of the process, so it is put
    // back to the missing state.
    AvailabilityAnswers(Game::Android::Utils::GMS::SERVICE_MISSING);
}

} // namespace
