/*
 * Mirrors Android's package data: labelled intents, the info classes for components and
 * applications, and the package manager that hands them out. A query takes an intent and gives
 * resolve infos, whose getters lead on to the activity, service or provider behind each match.
 * Info fields are read from the Java object at each call, except in the package version wrapper,
 * which keeps what it has read. The C++ inheritance follows Java's, so a field declared on a base
 * is reached from each derived info.
 */
#pragma once

#include "platform/android/wrappers/AndroidContent.h"

#include <vector>

namespace AndroidNative::Android::Content::Pm
{

class LabeledIntent : public Intent
{
    // Has no constructor from a Java reference, so these wrappers come only from the constructors
    // below. Each hands the LabeledIntent type up through Intent's protected constructor; with
    // Intent's public ones Java would make a plain Intent.
    ORV_JAVA_WRAPPER_NEW_ONLY(LabeledIntent, Intent, "AndroidNative.Android.Content.Pm.LabeledIntent")
    LabeledIntent(const Intent& origIntent, const std::string& sourcePackage, int labelRes, int icon)
        : Intent(Private::NewOf<LabeledIntent>(), {origIntent, sourcePackage, labelRes, icon})
    {
    }
    // Takes the label as text where the constructor above takes a resource id; the C++ type of the
    // third argument decides which Java constructor is meant.
    LabeledIntent(const Intent& origIntent, const std::string& sourcePackage, const std::string& nonLocalizedLabel,
                  int icon)
        : Intent(Private::NewOf<LabeledIntent>(), {origIntent, sourcePackage, nonLocalizedLabel, icon})
    {
    }
    // This form and the next start from an empty intent, so the action and target still have to be
    // set.
    LabeledIntent(const std::string& sourcePackage, const std::string& nonLocalizedLabel, int icon)
        : Intent(Private::NewOf<LabeledIntent>(), {sourcePackage, nonLocalizedLabel, icon})
    {
    }
    LabeledIntent(const std::string& sourcePackage, int labelRes, int icon)
        : Intent(Private::NewOf<LabeledIntent>(), {sourcePackage, labelRes, icon})
    {
    }
    std::string GetSourcePackage() { return Call<std::string>("getSourcePackage"); }
    int GetLabelResource() { return Call<std::int32_t>("getLabelResource"); }
    std::string GetNonLocalizedLabel() { return Call<std::string>("getNonLocalizedLabel"); }
    int GetIconResource() { return Call<std::int32_t>("getIconResource"); }
    std::string LoadLabel(const Java::Lang::Object& pm) { return Call<std::string>("loadLabel", pm); }
    /// There are no drawables on a desktop: the icon's name.
    std::string LoadIcon(const Java::Lang::Object& pm) { return Call<std::string>("loadIcon", pm); }
};

class PackageItemInfo : public Java::Lang::Object
{
    // Each ORV_JAVA_FIELD line gives two overloads under the Java name: labelRes() reads the field
    // and labelRes(7) writes 7 to it. The name must match Java's exactly, as its text is used for
    // the lookup.
    ORV_JAVA_WRAPPER(PackageItemInfo, Java::Lang::Object, "AndroidNative.Android.Content.Pm.PackageItemInfo")
    PackageItemInfo() : Object(Private::NewOf<PackageItemInfo>(), {}) {}
    // This is the C++ copy constructor, and it makes a second Java object through Java's own copy
    // constructor. Writing a field on the copy leaves the original as it was. Being explicit, it
    // rules out copies by = or by passing an info by value.
    explicit PackageItemInfo(const PackageItemInfo& orig) : Object(Private::NewOf<PackageItemInfo>(), {orig}) {}
    ORV_JAVA_FIELD(std::string, packageName)
    ORV_JAVA_FIELD(std::string, name)
    ORV_JAVA_FIELD(std::string, nonLocalizedLabel)
    ORV_JAVA_FIELD(std::int32_t, labelRes)
    ORV_JAVA_FIELD(std::int32_t, icon)
    ORV_JAVA_FIELD(std::int32_t, banner)
    ORV_JAVA_FIELD(std::int32_t, logo)
};

class ComponentInfo : public PackageItemInfo
{
    // The constructors pass NewOf<ComponentInfo> upward, so the base builds a Java ComponentInfo
    // and not a PackageItemInfo.
    ORV_JAVA_WRAPPER(ComponentInfo, PackageItemInfo, "AndroidNative.Android.Content.Pm.ComponentInfo")
    ComponentInfo() : PackageItemInfo(Private::NewOf<ComponentInfo>(), {}) {}
    explicit ComponentInfo(const ComponentInfo& orig) : PackageItemInfo(Private::NewOf<ComponentInfo>(), {orig}) {}
    ORV_JAVA_FIELD(std::string, processName)
};

class ActivityInfo : public ComponentInfo
{
    // Offers no public way to make a new Java object from nothing; instances come from results
    // such as ResolveInfo's activityInfo.
    ORV_JAVA_WRAPPER(ActivityInfo, ComponentInfo, "AndroidNative.Android.Content.Pm.ActivityInfo")
};

class ServiceInfo : public ComponentInfo
{
    // The flags are single bits to be tested with &: a value of 6 holds FLAG_ISOLATED_PROCESS (2)
    // and FLAG_EXTERNAL_SERVICE (4), but not FLAG_STOP_WITH_TASK (1).
    ORV_JAVA_WRAPPER(ServiceInfo, ComponentInfo, "AndroidNative.Android.Content.Pm.ServiceInfo")
    static constexpr int FLAG_STOP_WITH_TASK = 1;
    static constexpr int FLAG_ISOLATED_PROCESS = 2;
    static constexpr int FLAG_EXTERNAL_SERVICE = 4;
    static constexpr int FLAG_VISIBLE_TO_INSTANT_APP = 1048576;
    static constexpr int FLAG_SINGLE_USER = 1073741824;

    ServiceInfo() : ComponentInfo(Private::NewOf<ServiceInfo>(), {}) {}
    explicit ServiceInfo(const ServiceInfo& orig) : ComponentInfo(Private::NewOf<ServiceInfo>(), {orig}) {}
    // This field and flags can only be read through the wrapper, while the inherited fields also
    // have setters.
    ORV_JAVA_FIELD_GET(std::string, permission)
    ORV_JAVA_FIELD_GET(std::int32_t, flags)
};

class ProviderInfo : public ComponentInfo
{
    // The flags setter replaces the whole value, so adding one bit means reading the field first
    // and writing both joined with |.
    ORV_JAVA_WRAPPER(ProviderInfo, ComponentInfo, "AndroidNative.Android.Content.Pm.ProviderInfo")
    static constexpr int FLAG_VISIBLE_TO_INSTANT_APP = 1048576;
    static constexpr int FLAG_SINGLE_USER = 1073741824;

    ProviderInfo() : ComponentInfo(Private::NewOf<ProviderInfo>(), {}) {}
    explicit ProviderInfo(const ProviderInfo& orig) : ComponentInfo(Private::NewOf<ProviderInfo>(), {orig}) {}
    ORV_JAVA_FIELD(std::string, authority)
    ORV_JAVA_FIELD(std::string, readPermission)
    ORV_JAVA_FIELD(std::string, writePermission)
    ORV_JAVA_FIELD(bool, grantUriPermissions)
    ORV_JAVA_FIELD(bool, multiprocess)
    ORV_JAVA_FIELD(std::int32_t, flags)
    ORV_JAVA_FIELD(std::int32_t, initOrder)
};

class ApplicationInfo : public PackageItemInfo
{
    ORV_JAVA_WRAPPER(ApplicationInfo, PackageItemInfo, "AndroidNative.Android.Content.Pm.ApplicationInfo")
    explicit ApplicationInfo(const ApplicationInfo& orig) : PackageItemInfo(Private::NewOf<ApplicationInfo>(), {orig})
    {
    }
};

class ResolveInfo : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(ResolveInfo, Java::Lang::Object, "AndroidNative.Android.Content.Pm.ResolveInfo")
    explicit ResolveInfo(const ResolveInfo& orig) : Object(Private::NewOf<ResolveInfo>(), {orig}) {}
    // Java fills the one of these three that fits the kind of component matched, so a caller has
    // to know the kind or check before using one.
    ORV_JAVA_FIELD_GET(ActivityInfo, activityInfo)
    ORV_JAVA_FIELD_GET(ServiceInfo, serviceInfo)
    ORV_JAVA_FIELD_GET(ProviderInfo, providerInfo)
    ORV_JAVA_FIELD_GET(std::int32_t, icon)
    std::string LoadLabel(const Java::Lang::Object& pm) { return Call<std::string>("loadLabel", pm); }
    int GetIconResource() { return Call<std::int32_t>("getIconResource"); }
    // Gives whichever of the three infos is set, typed as their common base. Fields of one kind,
    // such as a service's permission, need the specific getter.
    std::shared_ptr<ComponentInfo> GetComponentInfo() { return Call<ComponentInfo>("getComponentInfo"); }
};

} // namespace AndroidNative::Android::Content::Pm

namespace Assets::AndroidNative::Android::Content::Pm
{

/// Version code and name of an installed package; the code is asked once, the name until it is not empty.
class PackageInfo : public ::AndroidNative::Java::Lang::Object
{
    // The leading :: is needed: inside this namespace a plain AndroidNative would mean
    // Assets::AndroidNative, which does not hold the wrapper base.
    ORV_JAVA_WRAPPER(PackageInfo, ::AndroidNative::Java::Lang::Object,
                     "Assets.AndroidNative.Android.Content.Pm.PackageInfo")
    int VersionCode();
    std::string VersionName();
    PackageInfo* GetInternalObject() { return this; }

private:
    // -1 marks a code that has not been read yet.
    int mVersionCode = -1;
    // Empty marks a name that has not been read yet.
    std::string mVersionName;
};

} // namespace Assets::AndroidNative::Android::Content::Pm

namespace AndroidNative::Android::Content::Pm
{

class PackageManager : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(PackageManager, Java::Lang::Object, "AndroidNative.Android.Content.Pm.PackageManager")
    /// The activities that handle the intent, in the order the package table gives them.
    std::vector<std::shared_ptr<ResolveInfo>> QueryIntentActivities(const Intent& intent, int flags);
    // The version cache lives in the returned wrapper, so one that is kept goes on giving the old
    // version after an update; ask again for the current one.
    std::shared_ptr<Assets::AndroidNative::Android::Content::Pm::PackageInfo>
    GetPackageInfo(const std::string& packageName, int flags);
    std::string GetApplicationLabel(const ApplicationInfo& info)
    {
        return Call<std::string>("getApplicationLabel", info);
    }
};

} // namespace AndroidNative::Android::Content::Pm
