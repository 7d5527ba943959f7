package orvandel.tests;

/** Members of every kind for the bridge's tests to reach. */
public class Probe {
    public boolean flag = true;
    public byte small = 7;
    public char letter = 'ж';
    public short shortValue = -12;
    public int number = 42;
    public long big = 1L << 40;
    public float ratio = 0.5f;
    public double precise = 0.25;
    public String text = "Ёлка 🎄";
    public static int counter = 3;
    public static String motto = "static";

    public Probe() {}
    public Probe(String text) { this.text = text; }

    public boolean isFlag() { return flag; }
    public byte getSmall() { return small; }
    public char getLetter() { return letter; }
    public short getShort() { return shortValue; }
    public int add(int a, int b) { return a + b; }
    public long twice(long value) { return 2 * value; }
    public float half(float value) { return value / 2; }
    public double square(double value) { return value * value; }
    public String echo(CharSequence text) { return text == null ? "null" : "<" + text + ">"; }
    public void touch() { ++counter; }
    public static int triple(int value) { return 3 * value; }
    public static String join(String a, String b) { return a + b; }
    public static long stamp() { return 1234567890123L; }

    public String fail(String message) { throw new IllegalStateException(message); }
    public static void failStatic() { throw new UnsupportedOperationException("static failure"); }
}
