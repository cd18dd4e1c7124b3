package com.common.android.permission;

import recording.Player;

public class PermissionHelper {
    public static PermissionHelper instance = new PermissionHelper();
    private String listener;

    public void setCallbackObjectName(String name) {
        Player.record("permission.setCallbackObjectName", name);
        listener = name;
    }
    public void requestRuntimePermissionsForGame(int requestCode, long permissionMask) throws Exception {
        Player.record("permission.requestRuntimePermissionsForGame", requestCode, permissionMask);
        Player.answer(listener, "onPermissionGranted", String.valueOf(requestCode));
    }
}
