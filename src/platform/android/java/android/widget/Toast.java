package android.widget;

import android.content.Context;

/** A short message; on a desktop it is only recorded. */
public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;

    private final Context context;
    private CharSequence text;
    private int duration;
    private boolean showing;

    public Toast(Context context) { this.context = context; }

    public static Toast makeText(Context context, CharSequence text, int duration) {
        Toast toast = new Toast(context);
        toast.text = text;
        toast.duration = duration;
        return toast;
    }

    public static Toast makeText(Context context, int resId, int duration) {
        return makeText(context, "#" + resId, duration);
    }

    public void show() { showing = true; }
    public void cancel() { showing = false; }
    public void setDuration(int duration) { this.duration = duration; }
    public int getDuration() { return duration; }
    public boolean isShowing() { return showing; }
    public CharSequence getText() { return text; }
    public Context getContext() { return context; }
}
