package android.content;

import android.content.pm.PackageManager;
import java.io.File;

/** A context over the game's own folders and its package table. */
public class ContextWrapper extends Context {
    private final Context base;

    public ContextWrapper(Context base) { this.base = base; }

    @Override
    public PackageManager getPackageManager() { return base.getPackageManager(); }
    @Override
    public String getPackageName() { return base.getPackageName(); }
    @Override
    public Context getApplicationContext() { return base.getApplicationContext(); }
    @Override
    public File getFilesDir() { return base.getFilesDir(); }
    @Override
    public File[] getExternalFilesDirs(String type) { return base.getExternalFilesDirs(type); }
    @Override
    public void startActivity(Intent intent) { base.startActivity(intent); }
}
