package android.util;

import java.io.PrintWriter;
import java.io.StringWriter;

public final class Log {
    private Log() {}

    /** The stack trace of an exception as the Java runtime prints it. */
    public static String getStackTraceString(Throwable error) {
        if (error == null)
            return "";
        StringWriter text = new StringWriter();
        error.printStackTrace(new PrintWriter(text));
        return text.toString();
    }
}
