package com.brisklow.ovplugins;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeSet;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import orvandel.engine.GamePlayer;
import orvandel.engine.NativeLog;

/**
 * The game's reminders: one timer per id, replaced when the id is scheduled again. A due reminder is shown by the
 * notify command of the settings (started without a shell, title and message as its last two arguments), or only
 * logged when there is none. Reminders come while the game runs in the background, not after it has closed.
 */
public final class NotificationManager {
    public static final String COMMAND_PROPERTY = "orvandel.notify.command";

    private static final ScheduledThreadPoolExecutor TIMERS = new ScheduledThreadPoolExecutor(1, task -> {
        Thread thread = new Thread(task, "reminders");
        thread.setDaemon(true);
        return thread;
    });
    private static final class Timer {
        final long serial;
        final boolean repeating;
        ScheduledFuture<?> future;

        Timer(long serial, boolean repeating) {
            this.serial = serial;
            this.repeating = repeating;
        }
    }

    private static final Map<Integer, Timer> PENDING = new HashMap<>();
    private static long serials;
    private static final TreeSet<Integer> SHOWING = new TreeSet<>();
    private static final List<String> CALLS = new ArrayList<>();

    static {
        TIMERS.setRemoveOnCancelPolicy(true);
    }

    private NotificationManager() {}

    public static synchronized void SetNotification(int id, long delayMs, String packageId, String title,
        String message, String ticker, String soundName, int sound, int vibrate, int lights, int color,
        String channel, ArrayList<NotificationAction> actions) {
        CALLS.add("SetNotification " + id + " " + delayMs + " " + title + " " + message);
        Timer timer = replace(id, false);
        timer.future = TIMERS.schedule(() -> show(id, timer.serial, title, message), Math.max(0, delayMs),
                                       TimeUnit.MILLISECONDS);
    }

    public static synchronized void SetRepeatingNotification(int id, long delayMs, long repeatMs, String packageId,
        String title, String message, String ticker, String soundName, int sound, int vibrate, int lights, int color,
        String channel, ArrayList<NotificationAction> actions) {
        CALLS.add("SetRepeatingNotification " + id + " " + delayMs + " " + repeatMs + " " + title + " " + message);
        Timer timer = replace(id, true);
        timer.future = TIMERS.scheduleAtFixedRate(() -> show(id, timer.serial, title, message), Math.max(0, delayMs),
                                                  Math.max(1, repeatMs), TimeUnit.MILLISECONDS);
    }

    public static synchronized void CancelPendingNotification(int id) {
        CALLS.add("CancelPendingNotification " + id);
        cancel(id);
    }

    public static synchronized void ClearPendingNotifications(int id) {
        CALLS.add("ClearPendingNotifications " + id);
        cancel(id);
    }

    /** Shown reminders belong to the desktop once shown; the game only forgets them. */
    public static synchronized void ClearShowingNotifications() {
        CALLS.add("ClearShowingNotifications");
        SHOWING.clear();
    }

    public static synchronized void restartGame() {
        CALLS.add("restartGame");
        NativeLog.info("Reminders: the game restarts itself only on a phone");
    }

    /** The ids waiting for their time, in order. */
    public static synchronized int[] pendingIds() {
        return PENDING.keySet().stream().sorted().mapToInt(Integer::intValue).toArray();
    }

    public static synchronized int[] showingIds() {
        return SHOWING.stream().mapToInt(Integer::intValue).toArray();
    }

    /** The calls received since the last look, one line each. */
    public static synchronized String[] takeCalls() {
        String[] calls = CALLS.toArray(new String[0]);
        CALLS.clear();
        return calls;
    }

    /** A new timer for the id in place of the pending one; the caller starts it under the same lock. */
    private static Timer replace(int id, boolean repeating) {
        cancel(id);
        Timer timer = new Timer(++serials, repeating);
        PENDING.put(id, timer);
        return timer;
    }

    private static void cancel(int id) {
        Timer old = PENDING.remove(id);
        if (old != null && old.future != null)
            old.future.cancel(false);
    }

    private static void show(int id, long serial, String title, String message) {
        synchronized (NotificationManager.class) {
            Timer timer = PENDING.get(id);
            if (timer == null || timer.serial != serial)
                return; // cleared or replaced meanwhile
            if (!timer.repeating)
                PENDING.remove(id);
            SHOWING.add(id);
        }
        String[] command = GamePlayer.command(COMMAND_PROPERTY);
        if (command.length == 0) {
            NativeLog.info("Reminder " + id + ": " + title + ": " + message);
            return;
        }
        String[] full = Arrays.copyOf(command, command.length + 2);
        full[command.length] = title;
        full[command.length + 1] = message;
        try {
            Process process = new ProcessBuilder(full).redirectOutput(ProcessBuilder.Redirect.DISCARD)
                                  .redirectError(ProcessBuilder.Redirect.DISCARD).start();
            process.getOutputStream().close();
            process.waitFor(10, TimeUnit.SECONDS);
        } catch (IOException error) {
            NativeLog.info("Reminder " + id + " (" + command[0] + " cannot run: " + error.getMessage() + "): " + title
                           + ": " + message);
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
        }
    }
}
