package android.os;

import java.util.LinkedHashMap;
import java.util.Map;

/** Named values in the order they were put. */
public class BaseBundle {
    protected final Map<String, Object> values = new LinkedHashMap<>();

    public void putString(String key, String value) { values.put(key, value); }
    public String getString(String key) {
        Object value = values.get(key);
        return value instanceof String ? (String) value : null;
    }
    public int size() { return values.size(); }
    public java.util.Set<String> keySet() { return values.keySet(); }
    public Object get(String key) { return values.get(key); }
}
