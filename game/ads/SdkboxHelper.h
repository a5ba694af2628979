// The game's only path to the ad SDK and to the host activity's static methods.
#pragma once

#include "platform/sdkbox/PluginAdMob.h"

#include <string>

class SdkboxHelper {
public:
    static void SdkBoxInit();
    static void showBanner();
    static void hideBanner();
    static void showRectangle();
    static void hideRectangle();
    static void showInterstitial();
    static void OpenPlayStore();
    static void OpenShare(const std::string& fileName);
};

// The host activity's own ad fallbacks.
class FacebookAds {
public:
    static void showBanner();
    static void hideBanner();
    static void showInterstitial();
};

// Ad SDK events: a banner received turns the strip on; a closing interstitial is loaded again.
class IMListener : public sdkbox::AdMobListener {
public:
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
};
