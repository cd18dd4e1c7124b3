package com.common.android;

import recording.Player;

public class InternalInterfaceManager {
    public static InternalInterfaceManager instance = new InternalInterfaceManager();
    private String listener;

    public void setCallbackObjectName(String name) {
        Player.record("internal.setCallbackObjectName", name);
        listener = name;
    }
    public void makeToast(String message) { Player.record("internal.makeToast", message); }
    public void popAlertDialog(String message) { Player.record("internal.popAlertDialog", message); }
    public void rateUs() { Player.record("internal.rateUs"); }
    public boolean isRate() { Player.record("internal.isRate"); return true; }
    public void dissmissRateUs() { Player.record("internal.dissmissRateUs"); }
    public void openUrl(String url) { Player.record("internal.openUrl", url); }
    public void refreshDCIM(String path) { Player.record("internal.refreshDCIM", path); }
    public String getSdCardPath() { Player.record("internal.getSdCardPath"); return "/sdcard"; }
    public void sendEmailAndFilePic(String subject, String message, String imagePath) throws Exception {
        Player.record("internal.sendEmailAndFilePic", subject, message, imagePath);
        Player.answer(listener, "OnShareSuccessed", null);
    }
    public void sendMailByIntent(String subject, String body) {
        Player.record("internal.sendMailByIntent", subject, body);
    }
    public void showMoreGame() { Player.record("internal.showMoreGame"); }
    public void doNewsBlast() { Player.record("internal.doNewsBlast"); }
    public boolean checkNetworkAvailable() { Player.record("internal.checkNetworkAvailable"); return true; }
    public boolean isTablet() { Player.record("internal.isTablet"); return true; }
    public float densityScale() { Player.record("internal.densityScale"); return 2.5f; }
    public int listAssetFiles(String path) { Player.record("internal.listAssetFiles", path); return 7; }
    public void endSession() { Player.record("internal.endSession"); }
}
