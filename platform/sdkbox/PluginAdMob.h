// The ad SDK's AdMob plugin as the game calls it: placements by name, and a listener for its events.
#pragma once

#include <string>

namespace sdkbox {

// Events arrive on the main thread, from the frame tick; override only those you need.
class AdMobListener {
public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& name) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) {}
    virtual void adViewWillPresentScreen(const std::string& name) {}
    virtual void adViewDidDismissScreen(const std::string& name) {}
    virtual void adViewWillDismissScreen(const std::string& name) {}
    virtual void adViewWillLeaveApplication(const std::string& name) {}
    virtual void reward(const std::string& name, const std::string& currency, double amount) {}
};

class PluginAdMob {
public:
    // Starts loading every placement.
    static bool init();
    // The listener is not owned; it must outlive its registration.
    static void setListener(AdMobListener* listener);
    static AdMobListener* getListener();
    static void removeListener();
    // True once the placement has an ad loaded (banners stay loaded while shown).
    static bool isAvailable(const std::string& name);
    // An unavailable placement shows nothing.
    static void show(const std::string& name);
    static void hide(const std::string& name);
    // Loads the placement again, e.g. an interstitial after it was shown.
    static void cache(const std::string& name);
};

}  // namespace sdkbox
