package android.app;

import android.content.Context;
import android.content.DialogInterface;

/** A dialog is only recorded on a desktop: its title and whether it was shown. */
public class Dialog implements DialogInterface {
    public static final int BUTTON_POSITIVE = -1;
    public static final int BUTTON_NEGATIVE = -2;
    public static final int BUTTON_NEUTRAL = -3;

    private final Context context;
    private CharSequence title;
    private boolean showing;

    public Dialog(Context context) { this.context = context; }

    public Context getContext() { return context; }
    public void setTitle(CharSequence title) { this.title = title; }
    public void setTitle(int titleId) { this.title = "#" + titleId; }
    public CharSequence getTitle() { return title; }
    public void show() { showing = true; }
    public boolean isShowing() { return showing; }
}
