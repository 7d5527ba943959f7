package android.os;

/** What this desktop tells of itself as a device. */
public class Build {
    public static class VERSION {
        public static final int SDK_INT = 30;
        public static final String CODENAME = "REL";
    }
}
