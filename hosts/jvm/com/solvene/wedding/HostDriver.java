// Drives libwedding.so from a real Java virtual machine as a phone's host activity would: launch,
// frames, touches, the native methods. One scenario per run; exit status 0 when it holds.
//   java -Djava.library.path=BUILD -cp CLASSES com.solvene.wedding.HostDriver SCENARIO RESOURCES WRITABLE
package com.solvene.wedding;

import java.io.File;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public class HostDriver {
    static final int WIDTH = 1080, HEIGHT = 1920;
    static final int DOWN = 0, UP = 1, MOVE = 2;
    static int failures = 0;
    static String resources, writable;

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: HostDriver SCENARIO RESOURCES WRITABLE");
            System.exit(2);
        }
        resources = args[1];
        writable = args[2];
        new File(writable).mkdirs();
        check(AppActivity.nativeInit(WIDTH, HEIGHT, resources, writable, 1), "the library starts");
        switch (args[0]) {
            case "share": share(); break;
            case "rate": rate(); break;
            case "interstitial": interstitial(); break;
            case "native-methods": nativeMethods(); break;
            case "threads": threads(); break;
            case "missing-method": missingMethod(); break;
            case "exception": exception(); break;
            default: System.err.println("unknown scenario " + args[0]); System.exit(2);
        }
        AppActivity.nativeShutdown();
        System.out.println(failures == 0 ? "1 passed, 0 failed" : "0 passed, 1 failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) ++failures;
    }

    static void seconds(double s) { AppActivity.nativeStep((int) Math.round(s * 60)); }

    static String scene() { return AppActivity.nativeSceneName(); }

    static double global(String name) {
        Matcher m = Pattern.compile("\"" + name + "\": (-?[0-9.eE+-]+|true|false)").matcher(AppActivity.nativeGlobalsJson());
        if (!m.find()) throw new IllegalStateException("no global " + name);
        String v = m.group(1);
        return v.equals("true") ? 1 : v.equals("false") ? 0 : Double.parseDouble(v);
    }

    // A tap at a design point of the running scene's layer, which is scaled by (iSx, iSy) about
    // the design centre; the design area fills the screen (exact fit), window y pointing down.
    static void tap(double x, double y) {
        double wx = 384 + (x - 384) * global("iSx"), wy = 512 + (y - 512) * global("iSy");
        float px = (float) (wx * WIDTH / 768), py = (float) ((1024 - wy) * HEIGHT / 1024);
        AppActivity.nativeTouch(DOWN, px, py);
        AppActivity.nativeStep(1);
        AppActivity.nativeTouch(UP, px, py);
        AppActivity.nativeStep(1);
    }

    static void toHome() {
        seconds(2.1);
        check(scene().equals("MainScreen"), "the splash leads to the home screen (" + scene() + ")");
        seconds(1);  // the buttons have slid in
    }

    static void share() {
        toHome();
        tap(704, 150);
        seconds(0.5);
        check(AppActivity.count("ShareTo wedding.png") == 1, "share reaches ShareTo with wedding.png " + AppActivity.calls);
        check(new File(writable, "wedding.png").length() > 1000, "wedding.png is written");
    }

    static void rate() {
        toHome();
        tap(183, 150);
        check(AppActivity.count("PlayTo") == 1, "rate reaches PlayTo " + AppActivity.calls);
    }

    // Level 1 played to its end by tapping both arrows until the next button takes us on; the
    // loading pass after it shows the host's interstitial (no SDK fill, the host offers one).
    static void interstitial() {
        AppActivity.adSourceReady(2);
        toHome();
        tap(364, 190);  // play
        for (int i = 0; i < 600 && !scene().equals("LevelScreen"); ++i) seconds(0.1);
        seconds(6);  // the first visit's sweep from level 11 to level 1
        tap(384, 512);
        for (int i = 0; i < 900 && !scene().equals("ChatView"); ++i) seconds(0.1);
        check(scene().equals("ChatView"), "level 1 opens");
        int before = AppActivity.count("showInterstitialAd");
        double diffY = global("iDiffY"), diffYBtn = global("iDiffYBtn");
        java.awt.Dimension next = imageSize("Common/uiNext.png");
        double nextX = 768 - 0.55 * next.width, nextY = (diffYBtn - 120) + 1024 - 0.55 * next.height;
        for (int i = 0; i < 400 && scene().equals("ChatView"); ++i) {
            tap(710, 850 - diffY);
            seconds(0.4);
            tap(58, 682 - diffY);
            seconds(0.4);
            tap(nextX, nextY);
        }
        check(global("ViewNo") == 2, "next advances to level 2");
        for (int i = 0; i < 100 && !scene().equals("LevelScreen"); ++i) seconds(0.1);
        check(AppActivity.count("showInterstitialAd") == before + 1,
              "the loading pass after next shows the host's interstitial " + AppActivity.calls);
    }

    static java.awt.Dimension imageSize(String path) {
        try {
            java.awt.image.BufferedImage image = javax.imageio.ImageIO.read(new File(resources, path));
            return new java.awt.Dimension(image.getWidth(), image.getHeight());
        } catch (Exception e) {
            throw new IllegalStateException("cannot read " + path, e);
        }
    }

    static void nativeMethods() {
        seconds(0.1);
        Object[][] cases = {
            // method, value, isStrip, isFbBanner, isFbFullAd afterwards (cumulative: flags are never cleared)
            {"checkBanner", 0, 0, 0, 0},
            {"adSourceReady", 3, 0, 0, 0},
            {"adSourceReady", 2, 0, 0, 1},
            {"checkBanner", 1, 1, 0, 1},
            {"adSourceReady", 1, 1, 1, 1},
        };
        for (Object[] c : cases) {
            int value = (Integer) c[1];
            if (c[0].equals("checkBanner")) AppActivity.checkBanner(value);
            else AppActivity.adSourceReady(value);
            String flags = (int) global("isStrip") + "" + (int) global("isFbBanner") + (int) global("isFbFullAd");
            check(flags.equals("" + c[2] + c[3] + c[4]), c[0] + "(" + value + ") leaves the flags at " + flags);
        }
    }

    // The native methods called from a second thread while the game thread runs frames and reads
    // the flags (a stress loop, not a sanitizer): every flag ends set, and the game keeps going.
    static volatile boolean stop = false;

    static void threads() throws Exception {
        toHome();
        final long[] calls = {0};
        Thread host = new Thread(() -> {
            for (int i = 0; !stop; ++i, ++calls[0]) {
                AppActivity.checkBanner(i % 2);
                AppActivity.adSourceReady(1 + i % 3);
            }
        });
        host.start();
        for (int frame = 0; frame < 600; ++frame) {
            AppActivity.nativeStep(1);
            global("isStrip");
        }
        stop = true;
        host.join();
        seconds(0.1);
        check(global("isStrip") == 1 && global("isFbBanner") == 1 && global("isFbFullAd") == 1, "every flag is set");
        check(scene().equals("MainScreen") && calls[0] > 1000,
              "600 frames ran during " + calls[0] + " pairs of native calls from another thread");
    }

    static int occurrences(String text, String part) {
        int n = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) ++n;
        return n;
    }

    // Run against the older host activity, which has no PlayTo.
    static void missingMethod() {
        toHome();
        AppActivity.nativeTakeMessages();
        tap(183, 150);
        seconds(1);
        tap(183, 150);
        String messages = AppActivity.nativeTakeMessages();
        check(occurrences(messages, "PlayTo") == 1, "the missing PlayTo is reported once: " + messages);
        tap(704, 150);
        seconds(0.5);
        check(AppActivity.count("ShareTo wedding.png") == 1, "the game goes on: share still works");
    }

    static void exception() {
        toHome();
        AppActivity.nativeTakeMessages();
        AppActivity.playToThrows = true;
        tap(183, 150);
        String messages = AppActivity.nativeTakeMessages();
        check(AppActivity.count("PlayTo") == 1, "PlayTo was called");
        check(messages.contains("PlayTo threw"), "the exception is reported: " + messages);
        seconds(1);
        tap(183, 150);
        check(AppActivity.count("PlayTo") == 2, "the next call goes through");
        tap(704, 150);
        seconds(0.5);
        check(AppActivity.count("ShareTo wedding.png") == 1, "and the game goes on");
    }
}
