// Scroll views: drags taken over from buttons, clipping of touches, requested scrolls over time,
// gliding, bouncing at the edges, container sizes, and the scroll bar.
#include "UiFixture.h"

#include "engine/event/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <functional>

using namespace stage;

namespace {

// A vertical panel of eleven tabs, 700 high over content 1900 high, like a category panel.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        addImage("tab.png", 100, 100);
        panel = ui::ScrollView::create();
        panel->setContentSize({130, 700});
        panel->setPosition({600, 200});  // the view covers x 600..730, y 200..900
        // The content is 1200 higher than the view, so the container's y runs from -1200, showing
        // the top, to 0, showing the bottom.
        panel->setInnerContainerSize({130, 1900});
        panel->setDirection(ui::ScrollView::Direction::VERTICAL);
        // Keeps the bar out of the drawing checks; the last test turns it on for itself.
        panel->setScrollBarEnabled(false);
        scene->addChild(panel);
        for (int k = 1; k <= 11; ++k) {
            ui::Button* tab = ui::Button::create("tab.png");
            // Tabs run downwards from the top of the content, 172 apart: the first is centred at y
            // 1805, the eleventh at 85. At the start the first is on screen at 200 + 1805 - 1200 =
            // 805.
            tab->setPosition({65, 1805.0f - 172 * (k - 1)});
            tab->setTag(k);
            panel->addChild(tab);
            tabs.push_back(tab);
        }
        log.listenTo(tabs[0]);  // at the top the first tab covers x 615..715, y 755..855
    }
    float offsetY() const { return panel->getInnerContainerPosition().y; }

    ui::ScrollView* panel = nullptr;
    std::vector<ui::Button*> tabs;
    TouchEventLog log;
};

TEST_F(ScrollViewTest, StartsAtTheTopWithChildrenInTheInnerContainer)
{
    EXPECT_EQ(panel->getInnerContainerPosition(), Vec2(0, -1200));
    // A child added to the panel is placed in the inner container, which is what makes it move
    // with the scrolling.
    EXPECT_EQ(tabs[0]->getParent(), panel->getInnerContainer());
    NodeDumpState state;
    panel->fillDumpState(state);
    EXPECT_EQ(state.offset, Vec2(0, -1200));
    EXPECT_EQ(state.touchEnabled, true);
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonScrollsAndCancelsTheButton)
{
    // The first step of 10 stays under the threshold of 12 and is lost to the content. The second
    // passes it, so nine of the ten steps move the content: 90 units.
    drag({665, 780}, {665, 880}, 10);  // 10 units a frame
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "canceled"}));
    // The first 12 units only decide that this is a drag; the rest moves the content.
    EXPECT_NEAR(offsetY(), -1200 + 90, 1e-3);
    EXPECT_TRUE(panel->isScrolling()) << "a flick glides on";
    // Measured at the release, so that the distance checked below comes from the glide alone.
    const float atRelease = offsetY();
    frames(120);
    EXPECT_GT(offsetY(), atRelease + 20);
    EXPECT_FALSE(panel->isScrolling());
    EXPECT_LE(offsetY(), 0);
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "canceled"})) << "nothing after CANCELED";
}

TEST_F(ScrollViewTest, SmallWobblesAndSidewaysMovesStayATap)
{
    // The first path goes 8 up, under the threshold of 12. The second goes 60 sideways but only 5
    // up, and the sideways part does not count on a vertical panel. Both are released on the tab,
    // which covers x 615 to 715 and y 755 to 855.
    const std::vector<Vec2> paths[] = {
        {{665, 780}, {665, 788}, {665, 784}},  // less than the threshold along the scroll direction
        {{640, 780}, {700, 785}, {700, 785}},  // sideways on a vertical panel
    };
    for (const auto& path : paths) {
        log.events.clear();
        Finger finger;
        finger.down(path[0]);
        frames(1);
        finger.move(path[1]);
        frames(1);
        finger.up(path[2]);
        EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended"}));
        EXPECT_FLOAT_EQ(offsetY(), -1200);
    }
}

TEST_F(ScrollViewTest, HoldingStillBeforeLiftingThrowsNothing)
{
    Finger finger;
    // Starting beside the tabs means there is no button to take the touch from, so no threshold
    // applies and all 100 units reach the content.
    finger.down({605, 500});  // beside the tabs, on the panel itself
    for (int i = 1; i <= 10; ++i) {
        frames(1);
        finger.move({605, 500.0f + 10 * i});
    }
    EXPECT_NEAR(offsetY(), -1100, 1e-3) << "on the panel itself the content follows at once";
    // A fifth of a second without movement, after which the earlier speed must no longer count as
    // a flick.
    frames(12);
    finger.up({605, 600});
    EXPECT_FALSE(panel->isScrolling());
    frames(30);
    EXPECT_NEAR(offsetY(), -1100, 1e-3);
}

TEST_F(ScrollViewTest, AScrollViewWithoutTouchNeitherScrollsNorStopsItsButtons)
{
    panel->setTouchEnabled(false);
    Finger finger;
    finger.down({665, 760});
    frames(1);
    // 90 units would be a drag on a panel that takes touches. Both points lie on the first tab, so
    // the release ends there as a normal tap.
    finger.move({665, 850});
    frames(1);
    finger.up({665, 850});
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended"}));
    EXPECT_FLOAT_EQ(offsetY(), -1200);
}

TEST_F(ScrollViewTest, ContentIsDrawnClippedToTheView)
{
    draw();
    EXPECT_EQ(renderer.clips, std::vector<Rect>{Rect(600, 200, 130, 700)});
    // All eleven tabs are submitted, including those outside the view; the one clip rectangle is
    // what hides them.
    EXPECT_EQ(renderer.quadsOf("tab.png").size(), tabs.size()) << "the renderer does the cutting";
}

TEST_F(ScrollViewTest, ContentOutsideTheViewCannotBeTouched)
{
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touches that get past the panel and its tab, and returns false so that it claims
    // none.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    panel->setTouchEnabled(false);                 // so that only the tab could stop the touch
    panel->setInnerContainerPosition({0, -1140});  // the first tab now spans y 815..915, the view ends at 900

    // The tab reaches up to 915 but the view ends at 900, so at 910 the touch must miss the tab
    // and arrive behind it.
    tap({665, 910});
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(behind, 1);
    // Here the tab and the view overlap: the tab takes the touch and the count behind stays at 1.
    tap({665, 890});
    EXPECT_EQ(log.withoutMoves(), (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(behind, 1);
}

// One row for each end of the content. The jump and the scroll are member functions wrapped so
// that the view is their first argument, which lets one loop run all four directions.
struct EndCase {
    const char* name;
    std::function<void(ui::ScrollView*)> jump;
    std::function<void(ui::ScrollView*, float, bool)> scroll;
    Vec2 from, to;
};

TEST_F(UiTest, JumpsAndScrollsReachTheEndsOnTime)
{
    ui::ScrollView* view = ui::ScrollView::create();
    view->setDirection(ui::ScrollView::Direction::BOTH);
    view->setContentSize({200, 300});
    view->setInnerContainerSize({500, 900});  // positions from (-300, -600) to (0, 0)
    scene->addChild(view);
    using SV = ui::ScrollView;
    // Every row starts at the opposite end along its own axis. The value on the other axis is the
    // same in from and to, so a jump or scroll that disturbed it would fail.
    const EndCase cases[] = {
        {"bottom", &SV::jumpToBottom, &SV::scrollToBottom, {0, -600}, {0, 0}},
        {"right", &SV::jumpToRight, &SV::scrollToRight, {0, 0}, {-300, 0}},
        {"top", &SV::jumpToTop, &SV::scrollToTop, {-300, 0}, {-300, -600}},
        {"left", &SV::jumpToLeft, &SV::scrollToLeft, {-300, -600}, {0, -600}},
    };
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600)) << "a new container shows its top-left";
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->setInnerContainerPosition(c.from);
        c.jump(view);
        EXPECT_EQ(view->getInnerContainerPosition(), c.to);

        view->setInnerContainerPosition(c.from);
        c.scroll(view, 1.0f, false);
        // Without attenuation the speed is constant, so 30 of the 60 frames cover exactly half the
        // way.
        frames(30);
        const Vec2 half = c.from + (c.to - c.from) * 0.5f;
        EXPECT_NEAR(view->getInnerContainerPosition().x, half.x, 0.01);
        EXPECT_NEAR(view->getInnerContainerPosition().y, half.y, 0.01);
        // Frame 59 must still be short of the end and frame 60 must reach it exactly, so a scroll
        // that is early or late by a frame fails.
        frames(29);
        EXPECT_NE(view->getInnerContainerPosition(), c.to);
        frames(1);
        EXPECT_EQ(view->getInnerContainerPosition(), c.to);
        EXPECT_FALSE(view->isScrolling());

        view->setInnerContainerPosition(c.from);
        c.scroll(view, 1.0f, true);
        frames(30);
        // Attenuated: most of the way in the first half, slowing down towards the end.
        const float travelled = (view->getInnerContainerPosition() - c.from).length() / (c.to - c.from).length();
        EXPECT_GT(travelled, 0.8f);
        frames(30);
        EXPECT_EQ(view->getInnerContainerPosition(), c.to);
    }
    // A scroll far shorter than a frame lands on the first frame.
    view->jumpToBottom();
    view->scrollToTop(0.001f, false);
    frames(1);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600);
}

TEST_F(ScrollViewTest, BounceStretchesPastTheEdgeAndSpringsBack)
{
    panel->setBounceEnabled(true);
    drag({605, 600}, {605, 500}, 10);  // down, past the top end
    EXPECT_NEAR(offsetY(), -1250, 1e-3) << "past the edge the content follows at half the finger's speed";
    // Time enough for the spring back, which must end exactly on the edge and not merely near it.
    seconds(1.5);
    EXPECT_FLOAT_EQ(offsetY(), -1200);
    EXPECT_FALSE(panel->isScrolling());

    // The same drag without bounce: the content must not follow past the edge at all, so there is
    // nothing to spring back from.
    panel->setBounceEnabled(false);
    drag({605, 600}, {605, 500}, 10);
    EXPECT_FLOAT_EQ(offsetY(), -1200);
    frames(30);
    EXPECT_FLOAT_EQ(offsetY(), -1200);
}

TEST_F(ScrollViewTest, AGlideNeverLeavesTheRangeWithoutBounce)
{
    // 500 units in 5 frames is 100 a frame. The drag itself brings the content from -1200 to about
    // -700, and the glide would carry it well past 0 if nothing held it.
    drag({605, 300}, {605, 800}, 5);  // a hard flick upwards: 6000 units a second
    float highest = offsetY();
    // Looks at every frame for three seconds, because an overshoot that came back would not show
    // in the final position.
    for (int i = 0; i < 180; ++i) {
        frames(1);
        highest = std::max(highest, offsetY());
    }
    EXPECT_FLOAT_EQ(highest, 0);
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewTest, AFingerOnGlidingContentStopsIt)
{
    drag({605, 300}, {605, 400}, 5);
    frames(2);
    ASSERT_TRUE(panel->isScrolling());
    Finger finger;
    finger.down({605, 400});
    // Read after the finger is down and compared ten frames later, so any movement still left from
    // the glide would show.
    const float held = offsetY();
    frames(10);
    EXPECT_FLOAT_EQ(offsetY(), held);
    finger.up({605, 400});
}

TEST_F(UiTest, ContainerSizesKeepTheTopLeftAndNeverShrinkBelowTheView)
{
    ui::ScrollView* view = ui::ScrollView::create();
    // The width of 130 is raised to 175 once the view gets its size, and the y position becomes
    // 900 - 1275 = -375, which keeps the top of the content in view.
    view->setInnerContainerSize({130, 1275});  // before the view has a size
    view->setContentSize({175, 900});
    EXPECT_EQ(view->getInnerContainerSize(), Size(175, 1275)) << "at least as wide as the view";
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 900 - 1275));
    // Smaller than the view in both directions, so the container takes the view's size and 0 is
    // the one position left, as the attempt to move it below confirms.
    view->setInnerContainerSize({100, 100});
    EXPECT_EQ(view->getInnerContainerSize(), Size(175, 900));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    view->setInnerContainerPosition({50, -80});  // out of range: held at the edge
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(UiTest, AChildThatDoesNotSwallowStillScrollsTheStripOnce)
{
    addImage("thumb.png", 100, 100);
    ui::ScrollView* strip = ui::ScrollView::create();
    strip->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    strip->setContentSize({768, 130});
    strip->setInnerContainerSize({1267, 130});
    strip->setSwallowTouches(false);
    strip->setBounceEnabled(false);
    scene->addChild(strip);
    ui::Button* thumb = ui::Button::create("thumb.png");
    thumb->setPosition({400, 65});
    thumb->setSwallowTouches(false);
    strip->addChild(thumb);
    TouchEventLog thumbLog;
    thumbLog.listenTo(thumb);

    // Neither the button nor the strip swallows the touch, so the strip could act on the same
    // movement twice. The result is -90, one step lost to the threshold as on the panel; handling
    // it twice would go further.
    drag({420, 65}, {320, 65}, 10);
    EXPECT_NEAR(strip->getInnerContainerPosition().x, -90, 1e-3);
    EXPECT_EQ(thumbLog.withoutMoves(), (std::vector<std::string>{"began", "canceled"}));
}

TEST_F(ScrollViewTest, TheScrollBarShowsWhileScrollingAndFadesAfter)
{
    panel->setScrollBarEnabled(true);
    // Draws a fresh frame, then counts the quads whose texture has no name. The tabs come from a
    // named image and are left out.
    auto barQuads = [&] {
        draw();
        size_t n = 0;
        for (const auto& q : renderer.quads)
            if (q.texture && q.texture->getName().empty()) ++n;  // the bar's own plain texture
        return n;
    };
    frames(1);
    // Turning the bar on does not show it by itself; scrolling does.
    EXPECT_EQ(barQuads(), 0u);
    panel->scrollToBottom(0.5f, true);
    // A third of the way into a scroll of 30 frames, so the bar is checked while the content is
    // moving.
    frames(10);
    EXPECT_EQ(barQuads(), 1u);
    // Covers the rest of the scroll and the fading. Afterwards the bar must not be drawn at all,
    // not merely be transparent.
    seconds(2);
    EXPECT_EQ(barQuads(), 0u);
}

}  // namespace
