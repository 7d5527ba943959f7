package android.content.pm;

import android.content.Intent;
import java.util.ArrayList;
import java.util.List;

/**
 * The installed apps. On a desktop there are none: the table is empty unless a test fills it with addActivity.
 */
public class PackageManager {
    public static class NameNotFoundException extends Exception {
        private static final long serialVersionUID = 1L;

        public NameNotFoundException(String name) { super(name); }
    }

    private static final class Entry {
        final String action;
        final String type;
        final ResolveInfo info;

        Entry(String action, String type, ResolveInfo info) {
            this.action = action;
            this.type = type;
            this.info = info;
        }
    }

    private final List<Entry> entries = new ArrayList<>();
    private final List<PackageInfo> packages = new ArrayList<>();

    /** An activity of a package that handles an action for a type (null: any type). */
    public void addActivity(String action, String type, String packageName, String activityName, String label) {
        ActivityInfo activity = new ActivityInfo();
        activity.packageName = packageName;
        activity.name = activityName;
        activity.nonLocalizedLabel = label;
        activity.applicationInfo = new ApplicationInfo();
        activity.applicationInfo.packageName = packageName;
        activity.applicationInfo.nonLocalizedLabel = label;
        ResolveInfo info = new ResolveInfo();
        info.activityInfo = activity;
        info.nonLocalizedLabel = label;
        entries.add(new Entry(action, type, info));
    }

    public void addPackage(String packageName, int versionCode, String versionName) {
        PackageInfo info = new PackageInfo();
        info.packageName = packageName;
        info.versionCode = versionCode;
        info.versionName = versionName;
        packages.add(info);
    }

    public void clear() {
        entries.clear();
        packages.clear();
    }

    public List<ResolveInfo> queryIntentActivities(Intent intent, int flags) {
        List<ResolveInfo> found = new ArrayList<>();
        for (Entry entry : entries) {
            if (!entry.action.equals(intent.getAction()))
                continue;
            if (entry.type != null && !entry.type.equals(intent.getType()))
                continue;
            if (intent.getPackage() != null && !intent.getPackage().equals(entry.info.activityInfo.packageName))
                continue;
            found.add(entry.info);
        }
        return found;
    }

    public PackageInfo getPackageInfo(String packageName, int flags) throws NameNotFoundException {
        for (PackageInfo info : packages)
            if (info.packageName.equals(packageName))
                return info;
        throw new NameNotFoundException(packageName);
    }

    public CharSequence getApplicationLabel(ApplicationInfo info) {
        return info.nonLocalizedLabel != null ? info.nonLocalizedLabel : info.packageName;
    }
}
