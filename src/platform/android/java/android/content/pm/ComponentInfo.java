package android.content.pm;

public class ComponentInfo extends PackageItemInfo {
    public String processName;
    public ApplicationInfo applicationInfo;

    public ComponentInfo() {}
    public ComponentInfo(ComponentInfo orig) {
        super(orig);
        processName = orig.processName;
        applicationInfo = orig.applicationInfo;
    }
}
