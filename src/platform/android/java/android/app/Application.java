package android.app;

import android.content.Context;
import android.content.ContextWrapper;

public class Application extends ContextWrapper {
    public Application(Context base) { super(base); }

    @Override
    public Context getApplicationContext() { return this; }
}
