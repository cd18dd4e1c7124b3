package com.common.ads;

import recording.Player;

public class AdsManager {
    public static AdsManager instance = new AdsManager();

    public void setCallbackObjName(String name) { Player.record("ads.setCallbackObjName", name); }
    public String getAdid(int adType) { Player.record("ads.getAdid", adType); return "id" + adType; }
    public String getTestDeviceid() { Player.record("ads.getTestDeviceid"); return null; }
    public String getMetaString(String key) { Player.record("ads.getMetaString", key); return key + key.length(); }
}
