// The activity overlay: level and next buttons, the back key, the strip.
#include "GameFixture.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/CommonClass.h"
#include "game/app/Levels.h"

using namespace stage;

// A stand-in activity: a layer holding only the overlay, as every activity adds it.
class OverlayHost : public Layer {
public:
    // Adds the overlay at z 1000, above anything an activity would draw, and scales the whole
    // layer, so overlay positions are in the layer's coordinates. The child tree owns the overlay;
    // the member is a plain pointer to it.
    bool init() override
    {
        if (!Layer::init()) return false;
        overlay = CommonClass::create();
        addChild(overlay, 1000);
        setScale(iSx, iSy);
        return true;
    }
    CommonClass* overlay = nullptr;
};

// Tests the overlay alone, in a bare scene that replaces the main screen. SetUp launches without a
// banner; tests that need one or need several rounds tear down and launch again, after which host
// points to a new scene.
class Overlay : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch(1080, 1920, {"top_banner", "gameover"}));  // no banner: the strip stays off
        wait(2.1);
        enterOverlayHost();
    }
    void enterOverlayHost()
    {
        // Cleared first, so that a true value afterwards can only come from entering the new
        // scene.
        isFullAd = false;
        Scene* s = Scene::create();
        host = new OverlayHost();
        host->init();
        s->addChild(host);
        // new leaves one reference and addChild adds another. Releasing the first makes the scene
        // the sole owner, and host stays valid only as long as that scene lives.
        host->release();
        Director::getInstance()->replaceScene(s);
        // The director swaps scenes at the next frame, so the host is not running before this.
        frames(1);
    }
    Sprite* button(const char* image)
    {
        // Looks at direct children of the overlay only and gives null if none shows the image.
        for (Node* child : host->overlay->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getTextureName() == image) return sprite;
        return nullptr;
    }
    Vec2 centre(Sprite* s) { return s->getPosition(); }
    OverlayHost* host = nullptr;
};

TEST_F(Overlay, StartsWithTheLevelButtonAndMarksAnInterstitialDue)
{
    EXPECT_TRUE(isFullAd);
    EXPECT_EQ(button("uiNext.png")->getScaleX(), 0);
    EXPECT_EQ(button("Strip.png")->getOpacity(), 0) << "no banner received yet";
}

TEST_F(Overlay, NextIsInertUntilCompleteThenAdvancesViewNoUpToTheLastLevel)
{
    struct Case {
        int before, after;
    };
    bool first = true;
    // One step below the last level advances to it, the last level stays, and 4 becomes 5.
    for (Case c : {Case{lastLevel() - 1, lastLevel()}, Case{lastLevel(), lastLevel()}, Case{4, 5}}) {
        SCOPED_TRACE(c.before);
        // The fixture has already prepared the first round; each later one needs a fresh launch,
        // since the round before ended in Loading.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        ViewNo = c.before;
        const Vec2 next = centre(button("uiNext.png"));
        tap(next.x, next.y);
        wait(0.5);
        EXPECT_EQ(ViewNo, c.before) << "scale 0: not hittable";
        host->overlay->ViewComplete();
        EXPECT_EQ(button("uiLevel.png")->getScaleX(), 0);
        tap(next.x, next.y);
        EXPECT_EQ(ViewNo, c.after);
        // Taps again before the scene has changed; if this touch counted, 4 would end as 6.
        tap(next.x, next.y);
        EXPECT_EQ(ViewNo, c.after) << "further touches are ignored";
        wait(0.4);
        EXPECT_EQ(scene(), "Loading");
        EXPECT_EQ(tempNext, 0);
    }
}

TEST_F(Overlay, LevelButtonHidesTheStripAndLeadsToLevelSelection)
{
    // SetUp launched with the banner off, so this test starts over with the default launch.
    TearDown();
    ASSERT_NO_FATAL_FAILURE(launch());  // the simulated banner arrives 1 s after launch
    wait(2.1);
    ASSERT_TRUE(isStrip);
    enterOverlayHost();
    ASSERT_EQ(button("Strip.png")->getOpacity(), 255);
    const Vec2 level = centre(button("uiLevel.png"));
    tap(level.x, level.y);
    EXPECT_EQ(button("Strip.png")->getOpacity(), 0);
    // Unlike the next button, the level button must leave ViewNo alone.
    const int oldViewNo = ViewNo;
    wait(0.45);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(ViewNo, oldViewNo);
    EXPECT_TRUE(isFullAd);
}

TEST_F(Overlay, BackKeyIsInertForTwoSecondsThenLeads)
{
    backKey();
    wait(1.5);
    EXPECT_EQ(scene(), "OverlayHost") << "the back key listener comes 2 s after start";
    // Brings the time to about 2.1 s, just past the arrival of the listener.
    wait(0.6);
    backKey();
    // The second press comes while the first is still pending and must not disturb it.
    backKey();
    wait(0.45);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(tempNext, 0);
}
