package android.content.pm;

public class ResolveInfo {
    public ActivityInfo activityInfo;
    public ServiceInfo serviceInfo;
    public ProviderInfo providerInfo;
    public int icon;
    public CharSequence nonLocalizedLabel;

    public ResolveInfo() {}
    public ResolveInfo(ResolveInfo orig) {
        activityInfo = orig.activityInfo;
        serviceInfo = orig.serviceInfo;
        providerInfo = orig.providerInfo;
        icon = orig.icon;
        nonLocalizedLabel = orig.nonLocalizedLabel;
    }

    public CharSequence loadLabel(PackageManager pm) {
        if (nonLocalizedLabel != null)
            return nonLocalizedLabel;
        ComponentInfo info = getComponentInfo();
        return info == null ? "" : info.name;
    }
    public int getIconResource() { return icon; }
    public ComponentInfo getComponentInfo() {
        if (activityInfo != null)
            return activityInfo;
        if (serviceInfo != null)
            return serviceInfo;
        return providerInfo;
    }

    @Override
    public String toString() {
        ComponentInfo info = getComponentInfo();
        return "ResolveInfo{" + (info == null ? "" : info.packageName + "/" + info.name) + "}";
    }
}
