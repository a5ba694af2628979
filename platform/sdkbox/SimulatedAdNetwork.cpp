// The simulated network: loads finish a second after they start, interstitials close by time or by the player.
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include "platform/CallLog.h"

#include <algorithm>

namespace platform {
namespace {

// A frame clock summing 1/60 steps lands a hair before whole seconds.
constexpr double kClockSlack = 1e-9;

// Strips spaces and tabs from both ends, so " home " becomes "home". Text with nothing else in it
// comes back empty, which the list parser rejects as a missing name.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::instance()
{
    static SimulatedAdNetwork network;
    return network;
}

const std::vector<std::string>& SimulatedAdNetwork::placementNames()
{
    static const std::vector<std::string> names = {"home", "top_banner", "gameover"};
    return names;
}

// The one mapping from name to format. Parsing uses it to recognise names, and showing, hiding and
// closing use it to tell the interstitial from the banners, so a new placement must be added both
// here and in placementNames.
std::optional<AdFormat> SimulatedAdNetwork::formatOf(const std::string& placement)
{
    if (placement == "home") return AdFormat::Banner;
    if (placement == "top_banner") return AdFormat::Rectangle;
    if (placement == "gameover") return AdFormat::Interstitial;
    return std::nullopt;
}

bool SimulatedAdNetwork::parsePlacementList(const std::string& list, std::set<std::string>& placements,
                                            std::string& error)
{
    // Results are gathered here and moved out only at the end, so a malformed list leaves the
    // caller's set untouched.
    std::set<std::string> parsed;
    bool sawNone = false;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // With "home, gameover" the first comma is at 4, giving "home"; the next search starts at
        // 5 and takes " gameover" to the end. A trailing comma leaves an empty last item, and so
        // does an empty list, so both are errors.
        const std::string item =
            trimmed(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (item.empty()) {
            error = "empty placement name in ad list \"" + list + "\"";
            return false;
        }
        if (item == "none") {
            sawNone = true;
        } else if (formatOf(item)) {
            parsed.insert(item);
        } else {
            error = "unknown ad placement \"" + item + "\" (expected home, top_banner, gameover or none)";
            return false;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Checked after the loop so that the order of the items does not matter. "none" alone succeeds
    // with an empty set, meaning no placement fills.
    if (sawNone && !parsed.empty()) {
        error = "\"none\" cannot be combined with placements in \"" + list + "\"";
        return false;
    }
    placements = std::move(parsed);
    return true;
}

const std::vector<std::string>& SimulatedAdNetwork::eventNames()
{
    static const std::vector<std::string> names = {"received",   "failed",      "willPresent",
                                                   "didDismiss", "willDismiss", "willLeave"};
    return names;
}

// Also run by the constructor. It creates a slot for each known placement, which is what lets
// slotFor treat a missing entry as an unknown name.
void SimulatedAdNetwork::reset()
{
    _fillable = {placementNames().begin(), placementNames().end()};
    _slots.clear();
    for (const std::string& name : placementNames()) _slots[name] = Slot{};
    _pending.clear();
    _listener = nullptr;
    _interstitialSeconds = kDefaultInterstitialSeconds;
    _closeRequested = false;
}

// Read only when a load finishes, so a change affects loads still under way but does not withdraw
// an ad already available.
void SimulatedAdNetwork::configure(std::set<std::string> fillable) { _fillable = std::move(fillable); }

// Deadlines are computed from this clock but compared with the time passed to tick, so both must
// run on the same timeline.
double SimulatedAdNetwork::now() const { return CallLog::instance().now(); }

SimulatedAdNetwork::Slot* SimulatedAdNetwork::slotFor(const std::string& placement)
{
    // Uses find rather than operator[], which would add a slot for a misspelt name.
    auto it = _slots.find(placement);
    return it == _slots.end() ? nullptr : &it->second;
}

const SimulatedAdNetwork::Slot* SimulatedAdNetwork::slotFor(const std::string& placement) const
{
    auto it = _slots.find(placement);
    return it == _slots.end() ? nullptr : &it->second;
}

void SimulatedAdNetwork::startLoading(const std::string& placement, Slot& slot)
{
    // A loaded ad or one on screen needs no new request; neither does one already loading.
    if (slot.available || slot.loading || slot.onScreen) return;
    // Only the deadline is set here; whether the ad fills is decided in tick. A load started at
    // 3.0 ends on the first tick at about 4.0.
    slot.loading = true;
    slot.loadDoneAt = now() + kLoadSeconds;
}

void SimulatedAdNetwork::init()
{
    for (const std::string& name : placementNames()) startLoading(name, _slots[name]);
}

bool SimulatedAdNetwork::isAvailable(const std::string& placement) const
{
    const Slot* slot = slotFor(placement);
    return slot && slot->available;
}

void SimulatedAdNetwork::cache(const std::string& placement)
{
    if (Slot* slot = slotFor(placement)) startLoading(placement, *slot);
}

void SimulatedAdNetwork::show(const std::string& placement)
{
    Slot* slot = slotFor(placement);
    // An ad already on screen is left alone, so a second call neither restarts the interstitial's
    // timer nor queues another event.
    if (!slot || !slot->available || slot->onScreen) return;
    slot->onScreen = true;
    if (formatOf(placement) == AdFormat::Interstitial) {
        // An interstitial is used up by showing it; it must be cached again.
        slot->available = false;
        // Shown at 10.0 with the default 2 seconds, it closes at 12.0. The -1 marks no deadline,
        // since tick ignores negative times.
        slot->closeAt = _interstitialSeconds > 0 ? now() + _interstitialSeconds : -1;
        // Drops a close request left from an earlier showing, which would otherwise dismiss this
        // one on the next tick.
        _closeRequested = false;
        // Queued rather than delivered, so the game's listener is not called from inside its own
        // show call.
        _pending.push_back({"willPresent", placement});
    }
}

void SimulatedAdNetwork::hide(const std::string& placement)
{
    Slot* slot = slotFor(placement);
    // Interstitials close themselves; hide only takes banners off screen.
    if (slot && formatOf(placement) != AdFormat::Interstitial) slot->onScreen = false;
}

void SimulatedAdNetwork::closeInterstitial()
{
    // Ignored when nothing is showing, so an early close does not carry over to a later
    // interstitial.
    if (isInterstitialShowing()) _closeRequested = true;
}

bool SimulatedAdNetwork::isInterstitialShowing() const
{
    for (const auto& [name, slot] : _slots)
        if (slot.onScreen && formatOf(name) == AdFormat::Interstitial) return true;
    return false;
}

std::vector<std::string> SimulatedAdNetwork::visibleAds() const
{
    std::vector<std::string> visible;
    for (const std::string& name : placementNames())
        if (const Slot* slot = slotFor(name); slot && slot->onScreen) visible.push_back(name);
    return visible;
}

// Slot states change first and events go out last, so a listener sees the network as it stands
// after the whole pass. In particular, the interstitial is already off screen when its dismiss
// events arrive, so a listener can cache it again from there.
void SimulatedAdNetwork::tick(double now)
{
    for (const std::string& name : placementNames()) {
        Slot& slot = _slots[name];
        if (slot.loading && now + kClockSlack >= slot.loadDoneAt) {
            slot.loading = false;
            // A placement outside the fillable set still completes its load, but ends unavailable
            // and reports "failed". It can then be cached again for another try.
            slot.available = _fillable.count(name) > 0;
            _pending.push_back({slot.available ? "received" : "failed", name});
        }
        // A slot never shown has closeAt 0 and so counts as timed out; the onScreen test below is
        // what keeps it from being dismissed.
        const bool timeUp = slot.closeAt >= 0 && now + kClockSlack >= slot.closeAt;
        if (slot.onScreen && formatOf(name) == AdFormat::Interstitial && (timeUp || _closeRequested)) {
            slot.onScreen = false;
            _closeRequested = false;
            _pending.push_back({"willDismiss", name});
            _pending.push_back({"didDismiss", name});
        }
    }
    // Listeners may call back into the SDK; what they start is delivered on a later tick.
    std::vector<PendingEvent> due;
    // Swapping empties the queue before delivery. A listener that calls show adds to the fresh
    // queue instead of growing the vector being looped over, which would invalidate the loop.
    due.swap(_pending);
    for (const PendingEvent& pending : due) deliver(pending);
}

void SimulatedAdNetwork::deliver(const PendingEvent& pending)
{
    // The listener is looked up for each event, so one removed while handling an event gets no
    // more of the same batch. Events that come due with no listener are dropped, not kept.
    sdkbox::AdMobListener* listener = _listener;
    if (!listener) return;
    const std::string& name = pending.placement;
    if (pending.event == "received")
        listener->adViewDidReceiveAd(name);
    else if (pending.event == "failed")
        listener->adViewDidFailToReceiveAdWithError(name, "no fill");
    else if (pending.event == "willPresent")
        listener->adViewWillPresentScreen(name);
    else if (pending.event == "didDismiss")
        listener->adViewDidDismissScreen(name);
    else if (pending.event == "willDismiss")
        listener->adViewWillDismissScreen(name);
    else if (pending.event == "willLeave")
        listener->adViewWillLeaveApplication(name);
}

// Both names are checked before anything changes, so a refused call alters no slot and delivers
// nothing. It skips the queue: events already pending stay there until the next tick and therefore
// arrive after this one.
SimulatedAdNetwork::FireResult SimulatedAdNetwork::fire(const std::string& event, const std::string& placement)
{
    const auto& events = eventNames();
    if (std::find(events.begin(), events.end(), event) == events.end()) return FireResult::UnknownEvent;
    Slot* slot = slotFor(placement);
    if (!slot) return FireResult::UnknownPlacement;
    if (event == "received" || event == "failed") {
        // Ends a load in progress as well, so tick does not report a second result for it.
        slot->loading = false;
        slot->available = event == "received";
    } else if ((event == "willDismiss" || event == "didDismiss") && formatOf(placement) == AdFormat::Interstitial) {
        // Set before delivery, so the close timer cannot dismiss the same interstitial again. The
        // other events, "willPresent" included, leave the slot as it is.
        slot->onScreen = false;
    }
    deliver({event, placement});
    return FireResult::Fired;
}

}  // namespace platform
