package com.google.android.gms.common;

import android.content.Context;

/** There are no game services on a desktop: the check answers "missing" (1). Tests may set another answer. */
public class GoogleApiAvailability {
    public static int answer = 1;
    private static final GoogleApiAvailability INSTANCE = new GoogleApiAvailability();

    public static GoogleApiAvailability getInstance() { return INSTANCE; }

    public int isGooglePlayServicesAvailable(Context context) { return answer; }
}
