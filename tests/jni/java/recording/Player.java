package recording;

import java.util.Arrays;
import java.util.stream.Collectors;

/** The player class of the recording host. Its activity also lets the tests read the record. */
public class Player {
    public static Player currentActivity = new Player();

    private static final StringBuilder calls = new StringBuilder();
    private static String failing = "";

    public static native void sendMessage(String object, String handler, String argument);

    public static void record(String method, Object... arguments) {
        if (method.equals(failing)) throw new IllegalStateException("told to fail");
        calls.append(method).append(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining("|", "(", ")\n")));
    }

    /** Answers from another thread, as a phone's own screens do. */
    public static void answer(String object, String handler, String argument) throws InterruptedException {
        Thread thread = new Thread(() -> sendMessage(object, handler, argument));
        thread.start();
        thread.join();
    }

    public boolean getDebugMode() { record("activity.getDebugMode"); return true; }
    public void quitGame() { record("activity.quitGame"); }

    public void fail(String method) { failing = method; }

    public String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }
}
