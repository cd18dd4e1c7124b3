package com.common.android;

import recording.Player;

public class LaunchActivity {
    public static LaunchActivity actInstance = new LaunchActivity();

    public void gameIsReady() { Player.record("launch.gameIsReady"); }
}
