// The simulated ad network behind the SDK stand-in: load timing, interstitial life cycle, host options.
#include "PlatformFixture.h"

#include "platform/sdkbox/PluginAdMob.h"
#include "platform/sdkbox/PluginSdkboxAds.h"

using platform::SimulatedAdNetwork;
using sdkbox::PluginAdMob;

namespace {

// Keeps every event; like the game's listener, it loads the interstitial again as it closes.
class RecordingListener : public sdkbox::AdMobListener {
public:
    // Events are kept as one string, made of the event word that fire() also takes and the
    // placement name, so a test can compare a whole sequence at once.
    void adViewDidReceiveAd(const std::string& name) override { events.push_back("received " + name); }
    // The error message is not kept; only the placement that failed is.
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) override
    {
        events.push_back("failed " + name);
    }
    void adViewWillPresentScreen(const std::string& name) override { events.push_back("willPresent " + name); }
    void adViewDidDismissScreen(const std::string& name) override { events.push_back("didDismiss " + name); }
    void adViewWillDismissScreen(const std::string& name) override
    {
        events.push_back("willDismiss " + name);
        // The request is made from inside the callback, so the next load is already under way when
        // didDismiss arrives.
        if (cacheOnDismiss && name == "gameover") PluginAdMob::cache("gameover");
    }
    void adViewWillLeaveApplication(const std::string& name) override { events.push_back("willLeave " + name); }

    // Hands over the events and leaves the list empty, so each check sees only what happened since
    // the last one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    std::vector<std::string> events;
    bool cacheOnDismiss = true;
};

using Events = std::vector<std::string>;

}  // namespace

// Shares the SDK start-up between the tests. Anything that has to hold from the beginning, such as
// the list of fillable placements, is configured on the network before start() is called.
class AdNetworkTest : public PlatformTest {
protected:
    void start()
    {
        // The listener can be set after init because loads take a second to finish, so no load
        // result is missed.
        PluginAdMob::init();
        sdkbox::PluginSdkboxAds::init();
        PluginAdMob::setListener(&listener);
    }
    // Runs through the initial load and drops its events, so a test begins with loaded placements
    // and an empty list.
    void startLoaded()
    {
        start();
        seconds(1);
        listener.takeEvents();
    }
    // Registered by address, so it is a member: it lives until TearDown has run, longer than the
    // body of the test.
    RecordingListener listener;
};

TEST_F(AdNetworkTest, PlacementsBecomeAvailableOneSecondAfterInit)
{
    start();
    // 59 frames stop one short of the second that a load takes, and the next frame completes it.
    frames(59);
    for (const char* name : {"home", "top_banner", "gameover"}) EXPECT_FALSE(network().isAvailable(name)) << name;
    EXPECT_TRUE(listener.events.empty());
    frames(1);
    for (const char* name : {"home", "top_banner", "gameover"}) EXPECT_TRUE(network().isAvailable(name)) << name;
    EXPECT_EQ(listener.takeEvents(), (Events{"received home", "received top_banner", "received gameover"}));
    // Each load reports once, so more time brings no further events.
    seconds(5);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AdNetworkTest, InterstitialIsUsedUpByShowingAndComesBackWhenCached)
{
    startLoaded();
    PluginAdMob::show("gameover");
    // Showing uses up the loaded interstitial at once, before any frame has run.
    EXPECT_FALSE(PluginAdMob::isAvailable("gameover"));
    EXPECT_TRUE(network().isInterstitialShowing());
    EXPECT_EQ(network().visibleAds(), (Events{"gameover"}));
    PluginAdMob::show("gameover");  // a second show while up does nothing
    frames(1);
    // Two show calls, but one event: the second one was ignored.
    EXPECT_EQ(listener.takeEvents(), (Events{"willPresent gameover"}));

    // By now the interstitial has closed by itself, but the load requested in willDismiss has not
    // had its full second. That is why the placement is still unavailable below.
    seconds(2);
    EXPECT_FALSE(network().isInterstitialShowing());
    EXPECT_TRUE(network().visibleAds().empty());
    EXPECT_EQ(listener.takeEvents(), (Events{"willDismiss gameover", "didDismiss gameover"}));
    EXPECT_FALSE(PluginAdMob::isAvailable("gameover"));

    seconds(1);  // the listener's cache from willDismiss
    EXPECT_TRUE(PluginAdMob::isAvailable("gameover"));
    EXPECT_EQ(listener.takeEvents(), (Events{"received gameover"}));
}

TEST_F(AdNetworkTest, ShownInterstitialNotCachedAgainStaysUnavailable)
{
    // Without the listener's request nothing loads the interstitial again, however long the test
    // waits.
    listener.cacheOnDismiss = false;
    startLoaded();
    PluginAdMob::show("gameover");
    seconds(10);
    EXPECT_FALSE(PluginAdMob::isAvailable("gameover"));
    // Showing a placement that is not loaded has no effect.
    PluginAdMob::show("gameover");
    EXPECT_FALSE(network().isInterstitialShowing());
}

TEST_F(AdNetworkTest, InterstitialWithoutTimeoutWaitsForThePlayer)
{
    // Zero switches off closing by time, so the interstitial is still up after 30 seconds and has
    // to be closed explicitly.
    network().setInterstitialSeconds(0);
    startLoaded();
    PluginAdMob::show("gameover");
    seconds(30);
    EXPECT_TRUE(network().isInterstitialShowing());
    network().closeInterstitial();
    EXPECT_TRUE(network().isInterstitialShowing());  // closes with the next frame, on the main loop
    frames(1);
    EXPECT_FALSE(network().isInterstitialShowing());
    // The list was not taken since the show, so it holds the whole life cycle in order.
    EXPECT_EQ(listener.takeEvents(), (Events{"willPresent gameover", "willDismiss gameover", "didDismiss gameover"}));
}

TEST_F(AdNetworkTest, BannersTrackWhatIsOnScreen)
{
    startLoaded();
    PluginAdMob::show("home");
    PluginAdMob::show("top_banner");
    EXPECT_EQ(network().visibleAds(), (Events{"home", "top_banner"}));
    // Hiding one banner leaves the other on screen.
    PluginAdMob::hide("home");
    EXPECT_EQ(network().visibleAds(), (Events{"top_banner"}));
    // A banner stays loaded while and after it shows.
    EXPECT_TRUE(PluginAdMob::isAvailable("home"));
    EXPECT_TRUE(PluginAdMob::isAvailable("top_banner"));
    PluginAdMob::hide("top_banner");
    // Hiding a banner that is already hidden changes nothing.
    PluginAdMob::hide("top_banner");
    EXPECT_TRUE(network().visibleAds().empty());
}

TEST_F(AdNetworkTest, OnlyConfiguredPlacementsFill)
{
    // Pairs the text of a host option with the placements that should load under it. The word
    // "none" stands for an empty set.
    struct Case {
        std::string option;
        std::set<std::string> available;
    };
    const Case cases[] = {
        {"none", {}},
        {"home", {"home"}},
        {"top_banner,gameover", {"top_banner", "gameover"}},
        {"home,top_banner,gameover", {"home", "top_banner", "gameover"}},
    };
    for (const Case& c : cases) {
        // Clears what the previous case loaded and showed, so each option starts from nothing.
        network().reset();
        std::set<std::string> fillable;
        std::string error;
        ASSERT_TRUE(SimulatedAdNetwork::parsePlacementList(c.option, fillable, error)) << c.option << ": " << error;
        network().configure(fillable);
        // Local to this pass of the loop, so it has to be removed as listener before the pass
        // ends.
        RecordingListener events;
        PluginAdMob::setListener(&events);
        PluginAdMob::init();
        seconds(1);
        for (const std::string& name : SimulatedAdNetwork::placementNames()) {
            const bool expected = c.available.count(name) > 0;
            EXPECT_EQ(PluginAdMob::isAvailable(name), expected) << c.option << " " << name;
            // Each placement reports exactly once, as received or as failed.
            EXPECT_EQ(
                std::count(events.events.begin(), events.events.end(), (expected ? "received " : "failed ") + name), 1)
                << c.option << " " << name;
            // Shown only after availability has been checked, because showing uses up the
            // interstitial. Placements that did not fill ignore the call, so the number of visible
            // ads below has to match the available set.
            PluginAdMob::show(name);
        }
        EXPECT_EQ(network().visibleAds().size(), c.available.size()) << c.option;
        PluginAdMob::removeListener();
    }
}

TEST_F(AdNetworkTest, PlacementListOptionRejectsMalformedLists)
{
    // Covers an empty list, an unknown name, an empty item in the middle and at the end, "none"
    // combined with a name, and wrong letter case.
    for (const char* bad : {"", "banner", "home,,gameover", "home,", "none,home", "HOME"}) {
        // The marker entry shows that a rejected list leaves the caller's set untouched.
        std::set<std::string> placements = {"kept"};
        std::string error;
        EXPECT_FALSE(SimulatedAdNetwork::parsePlacementList(bad, placements, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(placements, std::set<std::string>{"kept"}) << bad;
    }
    std::set<std::string> placements;
    std::string error;
    // Spaces around the names are allowed.
    ASSERT_TRUE(SimulatedAdNetwork::parsePlacementList(" home , gameover ", placements, error));
    EXPECT_EQ(placements, (std::set<std::string>{"home", "gameover"}));
}

TEST_F(AdNetworkTest, UnfilledPlacementCanBeRequestedAgain)
{
    network().configure({});
    start();
    seconds(1);
    // Drops the failures of the initial loads, so the next check sees only the new request.
    listener.takeEvents();
    PluginAdMob::cache("gameover");
    seconds(1);
    EXPECT_EQ(listener.takeEvents(), (Events{"failed gameover"}));
    // A changed configuration counts for the request that follows it; the failed placement does
    // not have to be set up again.
    network().configure({"gameover"});
    PluginAdMob::cache("gameover");
    seconds(1);
    EXPECT_TRUE(PluginAdMob::isAvailable("gameover"));
}

TEST_F(AdNetworkTest, HostFiredEventsReachTheListenerAtOnce)
{
    network().configure({});
    start();
    using Result = SimulatedAdNetwork::FireResult;
    // No frames run between here and the event check, so these events have to be delivered inside
    // fire() itself.
    EXPECT_EQ(network().fire("received", "home"), Result::Fired);
    // A fired event changes the state as well: home is available although nothing is configured to
    // fill, and the failure after it takes that back.
    EXPECT_TRUE(PluginAdMob::isAvailable("home"));
    EXPECT_EQ(network().fire("failed", "home"), Result::Fired);
    EXPECT_FALSE(PluginAdMob::isAvailable("home"));
    for (const char* event : {"willPresent", "didDismiss", "willLeave"})
        EXPECT_EQ(network().fire(event, "top_banner"), Result::Fired) << event;
    // Kept apart from the loop because the listener answers this event for gameover with a cache
    // call, which is checked below.
    EXPECT_EQ(network().fire("willDismiss", "gameover"), Result::Fired);
    EXPECT_EQ(listener.takeEvents(), (Events{"received home", "failed home", "willPresent top_banner",
                                             "didDismiss top_banner", "willLeave top_banner", "willDismiss gameover"}));
    // An unknown event and an unknown placement give different results, and neither reaches the
    // listener.
    EXPECT_EQ(network().fire("clicked", "home"), Result::UnknownEvent);
    EXPECT_EQ(network().fire("received", "sidebar"), Result::UnknownPlacement);
    EXPECT_TRUE(listener.events.empty());
    // The listener's cache from willDismiss goes through the SDK.
    EXPECT_EQ(callLog().callsTo("ads").back().name, "cache");
    // The initial loads still end as configured: nothing fills.
    seconds(1);
    EXPECT_FALSE(PluginAdMob::isAvailable("gameover"));
}

TEST_F(AdNetworkTest, DismissFiredByTheHostEndsTheInterstitial)
{
    network().setInterstitialSeconds(0);
    startLoaded();
    PluginAdMob::show("gameover");
    frames(1);
    network().fire("willDismiss", "gameover");
    // True without another frame, unlike closeInterstitial(), which takes effect on the next one.
    EXPECT_FALSE(network().isInterstitialShowing());
    // The listener asked for a new load when the event was fired, and that load needs its usual
    // second.
    seconds(1);
    EXPECT_TRUE(PluginAdMob::isAvailable("gameover"));
}

TEST_F(AdNetworkTest, NoListenerMeansEventsAreDropped)
{
    PluginAdMob::init();
    seconds(1);
    // Loading does not depend on a listener; only the reports are lost.
    EXPECT_TRUE(PluginAdMob::isAvailable("home"));
    PluginAdMob::setListener(&listener);
    PluginAdMob::removeListener();
    PluginAdMob::show("gameover");
    // Long enough for the interstitial to appear and close, and neither event may reach the
    // removed listener.
    seconds(3);
    // The result says that the event and placement were valid, not that anyone received it.
    EXPECT_EQ(network().fire("received", "home"), SimulatedAdNetwork::FireResult::Fired);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AdNetworkTest, EverySdkCallIsRecorded)
{
    // Six frames bring the clock to 0.1 s, so the time stamps below cannot pass by being zero.
    frames(6);
    start();
    PluginAdMob::isAvailable("home");
    PluginAdMob::show("top_banner");
    PluginAdMob::hide("top_banner");
    PluginAdMob::cache("gameover");
    PluginAdMob::removeListener();
    // A reference, not a copy, so the last size check would notice calls added later.
    const std::vector<platform::OutsideCall>& calls = callLog().calls();
    // The first three entries come from start(). Even isAvailable, which only asks, is recorded.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"init", {}},
        {"PluginSdkboxAds.init", {}},
        {"setListener", {}},
        {"isAvailable", {"home"}},
        {"show", {"top_banner"}},
        {"hide", {"top_banner"}},
        {"cache", {"gameover"}},
        {"removeListener", {}},
    };
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].to, "ads");
        EXPECT_EQ(calls[i].name, expected[i].first);
        EXPECT_EQ(calls[i].args, expected[i].second);
        EXPECT_NEAR(calls[i].t, 0.1, 1e-9);
    }
    // Host-side knobs and listener events are not calls of the library.
    network().fire("received", "home");
    // Time for pending loads to finish, which must not add entries either.
    seconds(2);
    EXPECT_EQ(calls.size(), expected.size());
}
