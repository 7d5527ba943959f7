package android.content;

import android.content.pm.PackageManager;
import android.content.pm.ResolveInfo;
import android.net.Uri;
import android.os.Bundle;
import android.os.Parcelable;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

public class Intent implements Parcelable {
    public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";
    public static final String ACTION_VIEW = "android.intent.action.VIEW";
    public static final String ACTION_SEND = "android.intent.action.SEND";
    public static final String ACTION_PICK_ACTIVITY = "android.intent.action.PICK_ACTIVITY";
    public static final String EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    public static final String EXTRA_TITLE = "android.intent.extra.TITLE";
    public static final String EXTRA_INTENT = "android.intent.extra.INTENT";
    public static final String EXTRA_TEXT = "android.intent.extra.TEXT";
    public static final String EXTRA_INITIAL_INTENTS = "android.intent.extra.INITIAL_INTENTS";

    private String action;
    private String type;
    private String packageName;
    private ComponentName component;
    private Uri data;
    private final Map<String, Object> extras = new LinkedHashMap<>();

    public Intent() {}
    public Intent(String action) { this.action = action; }
    public Intent(String action, Uri data) {
        this.action = action;
        this.data = data;
    }
    public Intent(Intent original) {
        action = original.action;
        type = original.type;
        packageName = original.packageName;
        component = original.component;
        data = original.data;
        extras.putAll(original.extras);
    }

    public Intent setAction(String action) {
        this.action = action;
        return this;
    }
    public String getAction() { return action; }
    public Intent setType(String type) {
        this.type = type;
        return this;
    }
    public String getType() { return type; }
    public Intent setPackage(String packageName) {
        this.packageName = packageName;
        return this;
    }
    public String getPackage() { return packageName; }
    public Intent setComponent(ComponentName component) {
        this.component = component;
        return this;
    }
    public ComponentName getComponent() { return component; }
    public Intent setData(Uri data) {
        this.data = data;
        return this;
    }
    public Uri getData() { return data; }

    public Intent putExtra(String name, String value) {
        extras.put(name, value);
        return this;
    }
    public Intent putExtra(String name, CharSequence value) {
        extras.put(name, value);
        return this;
    }
    public Intent putExtra(String name, Parcelable value) {
        extras.put(name, value);
        return this;
    }
    public Intent putExtra(String name, Parcelable[] value) {
        extras.put(name, value);
        return this;
    }
    public Intent putExtras(Bundle extras) {
        for (String key : extras.keySet())
            this.extras.put(key, extras.get(key));
        return this;
    }
    public String getStringExtra(String name) {
        Object value = extras.get(name);
        return value == null ? null : value.toString();
    }
    public CharSequence getCharSequenceExtra(String name) {
        Object value = extras.get(name);
        return value instanceof CharSequence ? (CharSequence) value : null;
    }
    public Parcelable getParcelableExtra(String name) {
        Object value = extras.get(name);
        return value instanceof Parcelable ? (Parcelable) value : null;
    }
    public Parcelable[] getParcelableArrayExtra(String name) {
        Object value = extras.get(name);
        return value instanceof Parcelable[] ? (Parcelable[]) value : null;
    }
    public boolean hasExtra(String name) { return extras.containsKey(name); }
    public void removeExtra(String name) { extras.remove(name); }

    /** The first activity of the package table that handles this intent, or null. */
    public ComponentName resolveActivity(PackageManager pm) {
        List<ResolveInfo> found = pm.queryIntentActivities(this, 0);
        if (found.isEmpty())
            return null;
        return new ComponentName(found.get(0).activityInfo.packageName, found.get(0).activityInfo.name);
    }

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent(ACTION_CHOOSER);
        chooser.putExtra(EXTRA_INTENT, target);
        if (title != null)
            chooser.putExtra(EXTRA_TITLE, title);
        return chooser;
    }
}
