package orvandel.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** A Java interface implemented by the game: every call goes to the native object behind the handle. */
public final class NativeProxy implements InvocationHandler {
    private volatile long handle;

    private NativeProxy(long handle) { this.handle = handle; }

    public static Object create(String interfaceName, long handle) throws ClassNotFoundException {
        Class<?> type = Class.forName(interfaceName);
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeProxy(handle));
    }

    /** The native object is gone: later calls answer nothing. */
    public static void release(Object proxy) {
        ((NativeProxy) Proxy.getInvocationHandler(proxy)).handle = 0;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
        case "hashCode":
            if (args == null)
                return System.identityHashCode(proxy);
            break;
        case "equals":
            if (args != null && args.length == 1)
                return proxy == args[0];
            break;
        case "toString":
            if (args == null)
                return "NativeProxy@" + Long.toHexString(handle);
            break;
        default:
            break;
        }
        long current = handle;
        return current == 0 ? null : invokeNative(current, method.getName(), args);
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
}
