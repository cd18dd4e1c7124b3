package com.common.android.analyticscenter;

import recording.Player;

public class AnalyticsManager {
    public static AnalyticsManager instance = new AnalyticsManager();

    public void setCallbackObjName(String name) { Player.record("analytics.setCallbackObjName", name); }
    public void startSession(int types) { Player.record("analytics.startSession", types); }
    public void startAllSessions() { Player.record("analytics.startAllSessions"); }
    public void endSession() { Player.record("analytics.endSession"); }
    public void sendEvent(String action, String label) { Player.record("analytics.sendEvent", action, label); }
    public void sendEvent(String category, String action, String label, long value) {
        Player.record("analytics.sendEvent", category, action, label, value);
    }
    public void sendScreenEvent(String screen) { Player.record("analytics.sendScreenEvent", screen); }
}
