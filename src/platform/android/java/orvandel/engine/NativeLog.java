package orvandel.engine;

/** Lines of the Java side, written to the game's log. */
public final class NativeLog {
    private NativeLog() {}

    public static native void write(int level, String text);

    public static void info(String text) { write(0, text); }
    public static void warning(String text) { write(1, text); }
    public static void error(String text) { write(2, text); }
}
