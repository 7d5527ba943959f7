package android.app;

import android.content.Context;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.view.ContextThemeWrapper;
import java.io.File;
import java.util.ArrayList;
import java.util.List;

/**
 * The game's one activity. Its files folder is the game's data folder, so the save stays where it is with or
 * without Java. Nothing is started on a desktop: the activity records what it was asked to start.
 */
public class Activity extends ContextThemeWrapper {
    private final String packageName;
    private final File filesDir;
    private final PackageManager packageManager = new PackageManager();
    private final Application application;
    private final List<Intent> started = new ArrayList<>();

    public Activity(String packageName, String filesDir) {
        super(null);
        this.packageName = packageName;
        this.filesDir = new File(filesDir);
        this.application = new Application(this);
    }

    @Override
    public PackageManager getPackageManager() { return packageManager; }
    @Override
    public String getPackageName() { return packageName; }
    @Override
    public Context getApplicationContext() { return application; }
    @Override
    public File getFilesDir() { return filesDir; }
    @Override
    public File[] getExternalFilesDirs(String type) {
        return new File[] {type == null ? filesDir : new File(filesDir, type)};
    }
    @Override
    public void startActivity(Intent intent) {
        if (intent == null)
            throw new NullPointerException("intent");
        started.add(intent);
    }

    /** What startActivity was given, oldest first. */
    public List<Intent> getStartedActivities() { return started; }
}
