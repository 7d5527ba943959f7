package orvandel.engine;

import android.app.Activity;

/**
 * What the game tells its Java side at start: the package id, the folders and the commands, as system
 * properties of the virtual machine. The activity is made once and kept for the run.
 */
public final class GamePlayer {
    public static final Activity currentActivity = new Activity(
        System.getProperty("orvandel.package", "com.brisklow.ov"), System.getProperty("orvandel.files", "."));

    private GamePlayer() {}

    /** The state folder, where the logs lie. */
    public static String stateFolder() { return System.getProperty("orvandel.state", "."); }

    /** A command of the settings, split at spaces; empty when unset. */
    public static String[] command(String key) {
        String text = System.getProperty(key, "").trim();
        return text.isEmpty() ? new String[0] : text.split("\\s+");
    }
}
