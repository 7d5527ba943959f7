package android.app;

import android.content.Context;
import android.content.DialogInterface;
import java.util.HashMap;
import java.util.Map;

public class AlertDialog extends Dialog {
    private CharSequence message;
    private final Map<Integer, DialogInterface.OnClickListener> listeners = new HashMap<>();
    private final Map<Integer, CharSequence> labels = new HashMap<>();

    protected AlertDialog(Context context) { super(context); }

    public void setMessage(CharSequence message) { this.message = message; }
    public CharSequence getMessage() { return message; }

    public void setButton(int whichButton, CharSequence text, DialogInterface.OnClickListener listener) {
        labels.put(whichButton, text);
        listeners.put(whichButton, listener);
    }

    public CharSequence getButtonText(int whichButton) { return labels.get(whichButton); }

    /** Presses a button as the player would. */
    public void click(int whichButton) {
        DialogInterface.OnClickListener listener = listeners.get(whichButton);
        if (listener != null)
            listener.onClick(this, whichButton);
    }

    public static class Builder {
        private final Context context;

        public Builder(Context context) { this.context = context; }

        public AlertDialog create() { return new AlertDialog(context); }

        public AlertDialog show() {
            AlertDialog dialog = create();
            dialog.show();
            return dialog;
        }
    }
}
