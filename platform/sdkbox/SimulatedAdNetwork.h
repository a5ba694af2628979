// A pretend ad network behind the SDK stand-in: which placements fill, when ads load, show and close.
#pragma once

#include "platform/sdkbox/PluginAdMob.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Banner, Rectangle, Interstitial };

// Everything here runs on the main thread: the SDK calls from the game, the rest from the host.
class SimulatedAdNetwork {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kDefaultInterstitialSeconds = 2.0;

    // The one the SDK stand-in talks to; separate ones are for tests.
    static SimulatedAdNetwork& instance();
    SimulatedAdNetwork() { reset(); }

    // "home" (banner), "top_banner" (rectangle), "gameover" (interstitial), in this order.
    static const std::vector<std::string>& placementNames();
    static std::optional<AdFormat> formatOf(const std::string& placement);
    // The host's --ads value: comma-separated placement names, or "none". False (with a message) when malformed.
    static bool parsePlacementList(const std::string& list, std::set<std::string>& placements, std::string& error);
    // The event names `fire` accepts: received, failed, willPresent, didDismiss, willDismiss, willLeave.
    static const std::vector<std::string>& eventNames();

    // --- host side -----------------------------------------------------------------------
    // Placements that can fill; the others fail to load. Default: all three.
    void configure(std::set<std::string> fillable);
    const std::set<std::string>& fillable() const { return _fillable; }
    // How long a shown interstitial stays up; 0 or less keeps it until closeInterstitial().
    void setInterstitialSeconds(double seconds) { _interstitialSeconds = seconds; }
    // Called once per frame with the engine clock: finishes loads and closes, then delivers pending events.
    void tick(double now);
    // The player closes the interstitial; its dismiss events come with the next tick.
    void closeInterstitial();
    bool isInterstitialShowing() const;
    // Placements currently on screen (shown banners, the presented interstitial), in placement order.
    std::vector<std::string> visibleAds() const;

    enum class FireResult { Fired, UnknownEvent, UnknownPlacement };
    // Delivers one listener event at once, as the network would; "received" and "failed" also set the
    // placement's availability, and a dismiss ends a presented interstitial.
    FireResult fire(const std::string& event, const std::string& placement);

    // --- SDK side (through sdkbox::PluginAdMob) ---------------------------------------------
    void init();
    void setListener(sdkbox::AdMobListener* listener) { _listener = listener; }
    sdkbox::AdMobListener* listener() const { return _listener; }
    bool isAvailable(const std::string& placement) const;
    void show(const std::string& placement);
    void hide(const std::string& placement);
    void cache(const std::string& placement);

    // Back to the start: all placements fillable, nothing loaded, no listener (tests).
    void reset();

private:
    struct Slot {
        bool available = false;
        bool loading = false;
        double loadDoneAt = 0;
        bool onScreen = false;
        double closeAt = 0;  // interstitials; < 0 waits for closeInterstitial()
    };
    struct PendingEvent {
        std::string event;
        std::string placement;
    };

    Slot* slotFor(const std::string& placement);
    const Slot* slotFor(const std::string& placement) const;
    void startLoading(const std::string& placement, Slot& slot);
    void deliver(const PendingEvent& pending);
    double now() const;

    std::set<std::string> _fillable;
    std::map<std::string, Slot> _slots;
    std::vector<PendingEvent> _pending;
    sdkbox::AdMobListener* _listener = nullptr;
    double _interstitialSeconds = kDefaultInterstitialSeconds;
    bool _closeRequested = false;
};

}  // namespace platform
