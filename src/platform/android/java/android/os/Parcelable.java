package android.os;

/** A value that an intent's array extra can hold. */
public interface Parcelable {
}
