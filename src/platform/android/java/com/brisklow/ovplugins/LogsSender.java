package com.brisklow.ovplugins;

import android.app.Activity;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Date;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;
import orvandel.engine.GamePlayer;
import orvandel.engine.NativeLog;

/**
 * Send Logs on a desktop: the game's log files go into one zip archive in the state folder, which is then opened
 * for the player to pass on. Nothing is uploaded.
 */
public class LogsSender {
    public static final String OPEN_PROPERTY = "orvandel.open.command";
    private static final String LOG_PREFIX = "orvandel";

    public LogsSender() {}

    /** Writes logs-<date>.zip; a failure is logged. */
    public void sendLogs(Activity activity) {
        File folder = new File(GamePlayer.stateFolder());
        File[] logs = folder.listFiles((dir, name) -> name.startsWith(LOG_PREFIX) && name.contains(".log"));
        if (logs == null)
            logs = new File[0];
        Arrays.sort(logs);
        String stamp = new SimpleDateFormat("yyyyMMdd-HHmmss").format(new Date());
        File archive = new File(folder, "logs-" + stamp + ".zip");
        File partial = new File(folder, archive.getName() + ".part");
        try (ZipOutputStream zip = new ZipOutputStream(new FileOutputStream(partial))) {
            for (File log : logs) {
                zip.putNextEntry(new ZipEntry(log.getName()));
                Files.copy(log.toPath(), zip);
                zip.closeEntry();
            }
        } catch (IOException error) {
            partial.delete();
            NativeLog.error("Send Logs: the archive cannot be written: " + error.getMessage());
            return;
        }
        try {
            Files.move(partial.toPath(), archive.toPath(), StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException error) {
            partial.delete();
            NativeLog.error("Send Logs: the archive cannot be written: " + error.getMessage());
            return;
        }
        NativeLog.info("Send Logs: " + logs.length + " log files in " + archive.getPath());
        open(folder);
    }

    private static void open(File folder) {
        String[] command = GamePlayer.command(OPEN_PROPERTY);
        if (command.length == 0)
            return;
        String[] full = Arrays.copyOf(command, command.length + 1);
        full[command.length] = folder.getPath();
        try {
            new ProcessBuilder(full).redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .redirectError(ProcessBuilder.Redirect.DISCARD).start();
        } catch (IOException error) {
            NativeLog.info("Send Logs: " + command[0] + " cannot open " + folder.getPath());
        }
    }
}
