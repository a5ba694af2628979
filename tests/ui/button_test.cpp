// Buttons: which touches end as ENDED, hit tests through transforms and visibility, the press zoom,
// images, swallowing, and call-backs that remove the button.
#include "UiFixture.h"

#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

using namespace stage;

namespace {

// Puts one 100 by 60 button with a touch log into the scene. The tests press it through Finger or
// tap, then compare the logged events, or the quads recorded by draw, with what the button should
// have done.
class ButtonTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        addImage("btn.png", 100, 60);
        addImage("btnPressed.png", 100, 60);
        addImage("btnOff.png", 100, 60);
        // The one picture of another size, so that a change of the button's size or of its drawn
        // width can be noticed.
        addImage("wide.png", 200, 80);
        button = ui::Button::create("btn.png");
        button->setPosition({384, 512});  // covers x 334..434, y 482..542
        scene->addChild(button);
        log.listenTo(button);
    }
    ui::Button* button = nullptr;
    TouchEventLog log;
};

struct TouchPath {
    const char* name;
    std::vector<Vec2> points;  // down at the first, moves through the middle ones, up at the last
    std::vector<std::string> expected;
};

TEST_F(ButtonTest, OnlyAReleaseOnTheButtonEndsAsEnded)
{
    // The place of the release decides, not the way there: "out and back in" ends at (390, 515),
    // inside 334..434 by 482..542, and counts. "up away without a move" shows that the release
    // itself is hit-tested, as no move told the button that the finger had left.
    const TouchPath paths[] = {
        {"tap", {{384, 512}, {384, 512}}, {"began", "ended"}},
        {"slide within", {{350, 500}, {420, 530}, {420, 530}}, {"began", "ended"}},
        {"release outside", {{384, 512}, {600, 512}, {600, 512}}, {"began", "canceled"}},
        {"out and back in", {{384, 512}, {600, 512}, {390, 515}, {390, 515}}, {"began", "ended"}},
        {"up away without a move", {{384, 512}, {384, 700}}, {"began", "canceled"}},
        {"down beside it", {{300, 512}, {384, 512}}, {}},
    };
    for (const TouchPath& path : paths) {
        SCOPED_TRACE(path.name);
        // All paths share one button and one log, so the log starts empty for each.
        log.events.clear();
        Finger finger;
        finger.down(path.points.front());
        // Leaves out the first and last points, which belong to down and up. Two points give no
        // move, four give two.
        for (size_t i = 1; i + 1 < path.points.size(); ++i) finger.move(path.points[i]);
        finger.up(path.points.back());
        // Moves are left out because the paths differ in how many they send.
        EXPECT_EQ(log.withoutMoves(), path.expected);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ButtonTest, HitTestFollowsTheWorldTransformAndVisibility)
{
    // The fixture's button goes, so that only the one under the scaled layer feeds the log.
    button->removeFromParent();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setScale(2, 1);  // layers scale about their centre (384, 512)
    button = ui::Button::create("btn.png");
    button->setPosition({200, 512});  // on screen at x 384 + 2 * (200 - 384) = 16, 100 .. 200 wide
    layer->addChild(button);
    log.listenTo(button);

    // The button spans x -84..116 on screen. Without the layer's scale it would span 150..250, and
    // this tap would miss.
    tap({100, 512});  // inside only because of the layer's scale
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended"}));

    log.events.clear();
    button->setRotation(90);  // now 120 wide and 100 tall on screen: x -44..76, y 462..562
    // The same point as before, now outside, because the turned button ends at x 76.
    tap({100, 512});
    EXPECT_TRUE(log.events.empty());
    // y 550 lies above the unturned button's top edge at 542, so this hit needs the rotation to
    // count.
    tap({60, 550});
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended"}));

    log.events.clear();
    layer->setVisible(false);  // a hidden parent hides the button from touches too
    tap({60, 550});
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ButtonTest, SwallowingDecidesWhetherTheSceneBehindHearsTheTouch)
{
    int sceneTouches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++sceneTouches;
        // Returning true claims the touch for the scene, but only the number of presses that get
        // here matters.
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    tap({384, 512});
    EXPECT_EQ(sceneTouches, 0) << "buttons swallow by default";
    button->setSwallowTouches(false);
    tap({384, 512});
    EXPECT_EQ(sceneTouches, 1);
    button->setSwallowTouches(true);
    // Swallowing is switched on again first, so that only the disabled touch can explain why the
    // scene hears this tap.
    button->setTouchEnabled(false);
    tap({384, 512});
    EXPECT_EQ(sceneTouches, 2) << "a button without touch lets it through";
    // Two pairs for three taps: the tap with touch disabled adds nothing to the log.
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(ButtonTest, PressZoomGrowsTheImageAboutItsCentreAndShrinksBack)
{
    // Gives -1 unless exactly one quad shows the picture, so a missing or doubled image fails each
    // width check below.
    auto drawnWidth = [&] {
        draw();
        const auto quads = renderer.quadsOf("btn.png");
        return quads.size() == 1 ? quads[0].bounds().size.width : -1.0f;
    };
    auto drawnCentreX = [&] {
        draw();
        return renderer.quadsOf("btn.png").at(0).bounds().getMidX();
    };
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
    Finger finger;
    finger.down({384, 512});
    frames(1);
    // After a single frame the width must lie strictly between start and end, which shows that the
    // zoom is animated and does not jump.
    const float growing = drawnWidth();
    EXPECT_GT(growing, 100);
    EXPECT_LT(growing, 110);
    frames(5);
    // Six frames, a tenth of a second, finish the default zoom of 10 percent: 100 becomes 110.
    EXPECT_NEAR(drawnWidth(), 110, 1e-3);
    EXPECT_NEAR(drawnCentreX(), 384, 1e-3);
    EXPECT_FLOAT_EQ(button->getScale(), 1) << "the zoom leaves the node's own scale to the game";
    EXPECT_NEAR(button->getContentSize().width, 100, 1e-6) << "the hit area does not grow";

    finger.move({600, 512});  // off the button: the zoom goes back
    frames(6);
    EXPECT_NEAR(drawnWidth(), 100, 1e-3);
    // The finger was never lifted, so coming back onto the button has to start the zoom again.
    finger.move({384, 512});
    frames(6);
    EXPECT_NEAR(drawnWidth(), 110, 1e-3);
    finger.up({384, 512});
    frames(1);
    // One frame after the release the image is still on its way back, so shrinking is animated as
    // well.
    EXPECT_GT(drawnWidth(), 100);
    frames(5);
    EXPECT_NEAR(drawnWidth(), 100, 1e-3);

    // A zoom scale of 0 means no growth at all, not an image shrunk to nothing.
    button->setZoomScale(0);
    finger.down({384, 512});
    frames(6);
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
    finger.up({384, 512});
}

TEST_F(ButtonTest, ImagesSizeAndDumpFollowTheLoadedTextures)
{
    NodeDumpState state;
    button->fillDumpState(state);
    EXPECT_EQ(state.image, "btn.png");
    EXPECT_EQ(state.touchEnabled, true);

    // No size has been set on the button yet, so it takes the new picture's 200 by 80.
    button->loadTextureNormal("wide.png");
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    button->loadTextures("btn.png", "btnPressed.png", "btnOff.png");
    Finger finger;
    finger.down({384, 512});
    // Read without running a frame: the pressed image must be in place as soon as the press is
    // delivered.
    NodeDumpState pressed;
    button->fillDumpState(pressed);
    EXPECT_EQ(pressed.image, "btnPressed.png");
    finger.up({384, 512});

    button->setEnabled(false);
    NodeDumpState disabled;
    button->fillDumpState(disabled);
    EXPECT_EQ(disabled.image, "btnOff.png");
    log.events.clear();
    tap({384, 512});
    EXPECT_TRUE(log.events.empty()) << "a disabled button ignores touches";

    // A size set by the game sticks, and the image is stretched over it.
    button->setEnabled(true);
    button->setContentSize({50, 50});
    // Loading the 200 by 80 picture would have resized the button before; now the fixed 50 by 50
    // has to win, and the drawing below is squeezed to 50 wide.
    button->loadTextureNormal("wide.png");
    EXPECT_EQ(button->getContentSize(), Size(50, 50));
    draw();
    EXPECT_FLOAT_EQ(renderer.quadsOf("wide.png").at(0).bounds().size.width, 50);
}

TEST_F(ButtonTest, MissingImageWarnsAndGivesAnUntouchableButton)
{
    ui::Button* missing = ui::Button::create("noSuchButton.png");
    missing->setPosition({100, 100});
    scene->addChild(missing);
    TouchEventLog missingLog;
    missingLog.listenTo(missing);
    // The tap hits the very position of the button, so one with any area around that point would
    // have reported it.
    tap({100, 100});
    EXPECT_TRUE(missingLog.events.empty());
    EXPECT_FALSE(warnings.empty());
}

TEST_F(ButtonTest, ACallBackMayRemoveTheButtonOrDisableIt)
{
    // Takes the place of the fixture's listener. The member pointer must not be used after the
    // tap, which is why the rest works on a second button.
    button->addTouchEventListener([&](Ref* sender, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    tap({384, 512});  // the button is destroyed inside its own call-back
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    ui::Button* second = ui::Button::create("btn.png");
    second->setPosition({384, 512});
    scene->addChild(second);
    int ended = 0;
    second->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) {
        // Switching touch off during the press must also keep the release from arriving, so the
        // count stays 0.
        if (type == ui::Widget::TouchEventType::BEGAN) second->setTouchEnabled(false);
        if (type == ui::Widget::TouchEventType::ENDED) ++ended;
    });
    tap({384, 512});
    EXPECT_EQ(ended, 0);
    second->setTouchEnabled(true);
    // Replaces the listener above, which would otherwise switch touch off again at the next press
    // and keep the count at 0.
    second->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED) ++ended;
    });
    tap({384, 512});
    EXPECT_EQ(ended, 1) << "a button switched off mid-touch takes the next touch again";
}

}  // namespace
