// The shared helpers and the ad bridge: random sound choices, press feedback, ads and host calls.
#include "GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/CommonClass.h"
#include "game/app/Completion.h"
#include "game/app/Helpers.h"
#include "platform/host/NativeMethods.h"

#include <set>

using namespace stage;

using Helpers = GameTest;

// Each round plays one particle sound and one praise, chosen at random, so 200 rounds make a
// missing file practically impossible. If the seven praises are equally likely, the chance of a
// given one never coming up is (6/7)^200, about 4e-14.
TEST_F(Helpers, RandomSoundsStayWithinTheirSets)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    for (int i = 0; i < 200; ++i) {
        particleSound();
        appriciation();
    }
    // A set drops order and repeats, so one equality check covers both directions: every expected
    // file was heard at least once, and no other effect appears anywhere in the log.
    std::set<std::string> files;
    for (const auto& entry : AudioEngine::getRecorder()->log())
        if (entry.op == AudioOp::PlayEffect) files.insert(entry.file);
    const std::set<std::string> expected = {"particleSound1.mp3",
                                            "particleSound2.mp3",
                                            "particleSound3.mp3",
                                            "particleSound4.mp3",
                                            "awsome.mp3",
                                            "excellent.mp3",
                                            "goodjob.mp3",
                                            "nice.mp3",
                                            "perfect.mp3",
                                            "weldone.mp3",
                                            "wow.mp3"};
    EXPECT_EQ(files, expected);
    for (const auto& entry : AudioEngine::getRecorder()->log())
        if (entry.op == AudioOp::PlayEffect) {
            EXPECT_FALSE(entry.loop);
            EXPECT_EQ(entry.pitch, 1.0f);
            EXPECT_EQ(entry.pan, 0.0f);
            EXPECT_EQ(entry.gain, 1.0f);
        }
}

// The pulse subtracts a fixed 0.1 rather than scaling by a factor: 0.75 falls to 0.65 after 0.2 s
// and is back at 0.4 s. Multiplying by 0.9 would give 0.675, well outside the 1e-4 tolerance.
TEST_F(Helpers, SimpleEffectPulsesFromTheCurrentScaleAndBack)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    Node* node = Node::create();
    hosts::mainLayer()->addChild(node);
    node->setScale(0.75f);
    SimpleEffect(node);
    wait(0.2);
    EXPECT_NEAR(node->getScaleX(), 0.65f, 1e-4);
    wait(0.2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.75f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Helpers, NativeMethodsOnlySetTheirFlagsForKnownValues)
{
    ASSERT_NO_FATAL_FAILURE(launch(1080, 1920, {}));
    struct Case {
        const char* method;
        int value;
        bool strip, fbBanner, fbFullAd;
    };
    // Each row gives a method, its argument and the three flags expected afterwards. For
    // adSourceReady, 1 raises the strip and banner flags together, 2 raises just the full-ad flag,
    // and 0 raises none.
    const Case cases[] = {
        {"checkBanner", 1, true, false, false},    {"checkBanner", 2, false, false, false},
        {"adSourceReady", 1, true, true, false},   {"adSourceReady", 2, false, false, true},
        {"adSourceReady", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.value));
        // The flags outlive a single call, so they are lowered before each row. Otherwise the
        // isStrip raised by checkBanner 1 could still be up when checkBanner 2 expects it down.
        isStrip = isFbBanner = isFbFullAd = false;
        ASSERT_TRUE(platform::callNative(c.method, c.value));
        EXPECT_EQ(isStrip.load(), c.strip);
        EXPECT_EQ(isFbBanner.load(), c.fbBanner);
        EXPECT_EQ(isFbFullAd.load(), c.fbFullAd);
    }
}

TEST_F(Helpers, WithoutAdsTheHostFallbacksAreUsedWhenOffered)
{
    ASSERT_NO_FATAL_FAILURE(launch(1080, 1920, {}));
    SdkboxHelper::showRectangle();
    EXPECT_EQ(callCount("host", "showBanner"), 0) << "no host banner unless it offers one";
    // The call log is not cleared in this test, so the counts are running totals: 0 before the
    // flag and 1 after it means that the second showRectangle made exactly one host call.
    isFbBanner = true;
    SdkboxHelper::showRectangle();
    EXPECT_EQ(callCount("host", "showBanner"), 1);
    SdkboxHelper::hideRectangle();
    // A lower bound is enough here, because hides made before this step would be in the same
    // total.
    EXPECT_GE(callCount("host", "hideBanner"), 1);
    isFbFullAd = true;
    SdkboxHelper::showInterstitial();
    EXPECT_EQ(callCount("host", "showInterstitialAd"), 1) << "the SDK has no interstitial: the host's is shown";
}

TEST_F(Helpers, InterstitialPrefersTheHostTwoTimesInThree)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(1.1);  // the SDK's interstitial has arrived
    isFbFullAd = true;
    int host = 0, sdk = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding, drawing and seeding again lets the test see the number the helper is about to
        // draw. This holds as long as showInterstitial's choice uses the first draw from this
        // generator. A remainder of 1 or 2 goes to the host; 0 goes to the SDK if its ad is ready,
        // and to the host otherwise.
        Random::global().setSeed(seed);
        const uint32_t r = Random::global().next();
        Random::global().setSeed(seed);
        // Availability is read before the call, because showing the ad can change it.
        const bool sdkReady = sdkbox::PluginAdMob::isAvailable("gameover");
        platform::CallLog::instance().clear();
        SdkboxHelper::showInterstitial();
        const bool toHost = callCount("host", "showInterstitialAd") > 0;
        EXPECT_EQ(toHost, r % 3 != 0 || !sdkReady) << "seed " << seed;
        (toHost ? host : sdk)++;
        wait(3.5);  // a shown interstitial closes and the listener loads the next one
    }
    // With 40 seeds about 27 host ads are expected, but just the order of the two counts is
    // checked. The seeds are fixed, so the split does not vary from run to run.
    EXPECT_GT(host, sdk);
    EXPECT_GT(sdk, 0);
}

namespace {

// Keeps repeats and playing order, unlike the set in the first test, so a caller can note the
// size, trigger something and index the effects that came after.
std::vector<std::string> effectsPlayed()
{
    std::vector<std::string> files;
    for (const auto& entry : AudioEngine::getRecorder()->log())
        if (entry.op == AudioOp::PlayEffect) files.push_back(entry.file);
    return files;
}

}  // namespace

TEST_F(Helpers, StepCompletionSparklesThenPlaysASparkleAndAPraise)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    wait(2.1);  // on the home screen, which stays
    Node* layer = Node::create();
    hosts::mainLayer()->addChild(layer);
    // Effects already logged by now are skipped by counting from this mark.
    const size_t before = effectsPlayed().size();
    stepComplete(layer, {200, 300});

    auto bursts = findAll<ParticleSystemQuad>(layer);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getFileName(), "ToolComplate1.plist");
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 100000);
    EXPECT_EQ(bursts[0]->getPosition(), Vec2(200, 300));

    const auto played = effectsPlayed();
    // Fatal on a mismatch, since the checks below index the two new entries directly.
    ASSERT_EQ(played.size(), before + 2);
    // rfind with position 0 can match just at the start of the string, which makes this a prefix
    // test that accepts whichever of the numbered sounds was picked.
    EXPECT_EQ(played[before].rfind("particleSound", 0), 0u) << played[before];
    const std::set<std::string> praise = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                          "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    EXPECT_EQ(praise.count(played[before + 1]), 1u) << played[before + 1];

    wait(3);  // the burst is short and removes itself
    EXPECT_TRUE(findAll<ParticleSystemQuad>(layer).empty());
}

TEST_F(Helpers, ActivityCompletionShowersFlowersAndReleasesTheNextButton)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(enter(1, "ChatView"));
    auto* chat = hosts::mainLayer();
    auto* overlay = findAll<CommonClass>(chat).at(0);
    Sprite* next = spritesShowing(overlay, "uiNext.png").at(0);
    // The button is hidden by a zero scale rather than removed, so its sprite can be found before
    // completion.
    ASSERT_EQ(next->getScaleX(), 0);

    activityComplete(chat, overlay);
    EXPECT_EQ(effectsPlayed().back(), "FullParticle.mp3");
    std::vector<std::string> showers;
    for (ParticleSystemQuad* p : findAll<ParticleSystemQuad>(chat)) {
        showers.push_back(p->getFileName());
        EXPECT_EQ(p->getLocalZOrder(), 100);
        // The middle of the 768 by 1024 design area.
        EXPECT_EQ(p->getPosition(), Vec2(384, 512));
        EXPECT_TRUE(p->isAutoRemoveOnFinish());
    }
    EXPECT_EQ(showers, (std::vector<std::string>{"Flowerpart1.plist", "Flowerpart2.plist"}));
    // The scale is set by an action that needs a frame to run. Passing 0.85 after one frame also
    // shows that the button appears at nearly full size instead of growing slowly from zero.
    frames(1);
    EXPECT_GT(next->getScaleX(), 0.85f);  // pulsing between 0.9 and 1
}
