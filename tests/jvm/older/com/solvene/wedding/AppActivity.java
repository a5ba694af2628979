// An older host activity without PlayTo: the library must report the missing method once and go on.
package com.solvene.wedding;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class AppActivity {
    static {
        System.loadLibrary("wedding");
    }

    // Every call from the library, in order: the method's name, then " " and its text if it has one.
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    // Makes the next PlayTo throw, as a host whose store app is missing might.
    public static volatile boolean playToThrows = false;

    public static void showBanner() { calls.add("showBanner"); }
    public static void hideBanner() { calls.add("hideBanner"); }
    public static void showInterstitialAd() { calls.add("showInterstitialAd"); }
    public static void ShareTo(String fileName) { calls.add("ShareTo " + fileName); }

    public static int count(String call) {
        synchronized (calls) {
            int n = 0;
            for (String c : calls)
                if (c.equals(call)) ++n;
            return n;
        }
    }

    // The game's native methods: the host's ad fallbacks are ready.
    public static native void checkBanner(int value);
    public static native void adSourceReady(int value);

    // The library's lifecycle, frames and input (docs/jni.md).
    public static native boolean nativeInit(int width, int height, String resourceDir, String writableDir, long seed);
    public static native void nativeStep(int frames);
    public static native void nativeTouch(int action, float x, float y);
    public static native void nativeBackKey();
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeShutdown();
    public static native String nativeSceneName();
    public static native String nativeGlobalsJson();
    public static native String nativeTakeMessages();
}
