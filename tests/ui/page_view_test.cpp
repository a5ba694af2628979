// Paged views: page layout, jumps and timed scrolls to a page, snapping after a drag, flicks, the turning
// event, and taps on pages while the view moves.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

using namespace stage;

namespace {

// Eleven pictures of 500 x 700 on pages 768 wide with 100 between them, like the level chooser.
class PageViewTest : public UiTest {
protected:
    // Distance from one page to the next: the view's width of 768 plus the margin of 100.
    static constexpr float kPitch = 868;

    void SetUp() override
    {
        UiTest::SetUp();
        addImage("level.png", 500, 700);
        pages = ui::PageView::create();
        pages->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        pages->setContentSize({768, 920});
        pages->setTouchEnabled(true);
        pages->setBounceEnabled(true);
        pages->setSwallowTouches(true);
        // This width does not last: the inserted pages set the container to 10 * 868 + 768 = 9448,
        // as the first test checks.
        pages->setInnerContainerSize({8448, 920});
        scene->addChild(pages, 2);
        pages->setItemsMargin(100);
        for (int n = 1; n <= 11; ++n) {
            ui::Button* picture = ui::Button::create("level.png");
            picture->setZoomScale(0);
            picture->setTag(n);
            picture->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
                // Notes the current page at the moment of the release. Tags count from 1 and pages
                // from 0, so the picture with tag 3 belongs to page 2.
                if (type == ui::Widget::TouchEventType::ENDED)
                    taps.push_back({static_cast<Node*>(sender)->getTag(), pages->getCurrentPageIndex()});
                if (type == ui::Widget::TouchEventType::CANCELED) ++cancels;
            });
            pages->insertCustomItem(picture, n - 1);
        }
        // Collects the page of each turning event. Jumps and requested scrolls are expected to add
        // nothing here.
        pages->addEventListener(
            [this](Ref*, ui::PageView::EventType) { turns.push_back(pages->getCurrentPageIndex()); });
    }
    // Zero at the first page and negative after it: page i rests at -i * 868, so page 2 is at
    // -1736.
    float offsetX() const { return pages->getInnerContainerPosition().x; }

    struct Tap {
        int tag, currentPage;
        // Lets EXPECT_EQ compare whole lists of taps.
        bool operator==(const Tap&) const = default;
    };
    ui::PageView* pages = nullptr;
    std::vector<Tap> taps;
    std::vector<int> turns;
    int cancels = 0;
};

TEST_F(PageViewTest, PagesSitCentredInSlotsOneViewWideAndAMarginApart)
{
    EXPECT_EQ(pages->getPageCount(), 11);
    EXPECT_EQ(pages->getInnerContainerSize(), Size(10 * kPitch + 768, 920)) << "the pages size the container";
    for (int i = 0; i < 11; ++i) {
        const Rect box = pages->getPage(i)->getBoundingBox();
        // A page is centred in its own 768 wide slot, so page 1 has its middle at 868 + 384 = 1252
        // whatever the width of its picture.
        EXPECT_FLOAT_EQ(box.getMidX(), i * kPitch + 384);
        EXPECT_FLOAT_EQ(box.getMidY(), 460);
    }
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    pages->setCurrentPageIndex(10);
    EXPECT_FLOAT_EQ(offsetX(), -10 * kPitch);
    pages->setCurrentPageIndex(42);
    EXPECT_EQ(pages->getCurrentPageIndex(), 10) << "clamped to the last page";
    NodeDumpState state;
    pages->fillDumpState(state);
    EXPECT_EQ(state.page, 10);
}

TEST_F(PageViewTest, ScrollToPageNamesItsPageAtOnceAndArrivesOnTime)
{
    pages->setCurrentPageIndex(10);
    pages->scrollToPage(0, 1.0f);
    // The index names the target before the container has moved at all.
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // One second is 60 frames: after 54 the view is still on its way, and the remaining 6 must
    // bring it exactly to the page.
    frames(54);
    EXPECT_LT(offsetX(), -1);
    frames(6);
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_FALSE(pages->isScrolling());
    EXPECT_TRUE(turns.empty()) << "the turning event is for the player's drags";
}

struct SnapCase {
    const char* name;
    int startPage;
    Vec2 from, to;
    int moveFrames;
    int expectedPage;
};

TEST_F(PageViewTest, ADragSnapsToTheNearestPageAndAFlickTurnsOne)
{
    // Half a pitch is 434, so a slow drag of 200 returns to page 5 and one of 500 goes on to page
    // 6. The flicks of 100 in 5 frames are far too short for that but run at about 1200 units a
    // second, and the speed turns one page. At either end there is no page to turn to, so the view
    // stays.
    const SnapCase cases[] = {
        {"slow, less than half", 5, {500, 460}, {300, 460}, 60, 5},
        {"slow, more than half", 5, {600, 460}, {100, 460}, 120, 6},
        {"flick left", 5, {500, 460}, {400, 460}, 5, 6},
        {"flick right", 5, {400, 460}, {500, 460}, 5, 4},
        {"flick past the last page", 10, {500, 460}, {400, 460}, 5, 10},
        {"flick before the first page", 0, {300, 460}, {500, 460}, 5, 0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the jump to the start page, so the checks below also fail if that jump
        // raises a turning event.
        turns.clear();
        cancels = 0;
        pages->setCurrentPageIndex(c.startPage);
        drag(c.from, c.to, c.moveFrames);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.expectedPage) << "known as soon as the finger lifts";
        // The time the snap takes, after which the container must be exactly on the page.
        seconds(ui::PageView::kDefaultScrollTime);
        EXPECT_FLOAT_EQ(offsetX(), -c.expectedPage * kPitch);
        EXPECT_FALSE(pages->isScrolling());
        EXPECT_EQ(cancels, 1) << "the picture under the finger is cancelled, never tapped";
        EXPECT_TRUE(taps.empty());
        // Springing back to the page it started from is not a turn and raises no event.
        if (c.expectedPage == c.startPage)
            EXPECT_TRUE(turns.empty());
        else
            EXPECT_EQ(turns, std::vector<int>{c.expectedPage});
    }
}

TEST_F(PageViewTest, ATapChoosesThePictureOfThePageInView)
{
    pages->setCurrentPageIndex(2);
    tap({384, 460});
    EXPECT_EQ(taps, (std::vector<Tap>{{3, 2}}));
    // The neighbours' pictures lie outside the view at rest: a tap beside the picture reaches none.
    taps.clear();
    // At rest the picture covers x 134 to 634 of the view, so 40 and 740 are on either side of it.
    // The neighbours' pictures end at -234 and begin at 1002, outside the 768 wide view.
    tap({40, 460});
    tap({740, 460});
    EXPECT_TRUE(taps.empty());
    EXPECT_FLOAT_EQ(offsetX(), -2 * kPitch);
}

TEST_F(PageViewTest, ATapDuringASweepStopsItOnThePageTapped)
{
    pages->setCurrentPageIndex(10);
    pages->scrollToPage(0, 1.0f);
    seconds(0.5);  // attenuated: seven eighths of the way, page 1 nearest the middle
    // An eighth of 8680 is left, so the container is at -1085 and the picture of page 1 covers x
    // -83 to 417. The tap at 200 lands on it.
    tap({200, 460});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].tag, 2);
    EXPECT_EQ(taps[0].currentPage, 1) << "the tapped picture is the page in view";
    seconds(0.5);
    // The sweep was heading for page 0. After the tap it settles on page 1 instead.
    EXPECT_FLOAT_EQ(offsetX(), -kPitch);
}

TEST_F(PageViewTest, PagesCanBeInsertedAndRemovedWithTheCurrentPageKeptInView)
{
    pages->setCurrentPageIndex(3);
    ui::Widget* shown = pages->getPage(3);
    addImage("extra.png", 300, 300);
    // Inserting in front of the current page moves it from index 3 to 4, so the container has to
    // shift by one pitch, to -3472, for the same picture to stay in view.
    pages->insertPage(ui::Button::create("extra.png"), 0);
    EXPECT_EQ(pages->getPageCount(), 12);
    EXPECT_EQ(pages->getPage(pages->getCurrentPageIndex()), shown);
    EXPECT_FLOAT_EQ(offsetX(), -4 * kPitch);
    pages->removePageAtIndex(0);
    EXPECT_EQ(pages->getPage(pages->getCurrentPageIndex()), shown);
    pages->removeAllPages();
    // With no pages left there is no current one, which is reported as -1, and the container falls
    // back to the size of the view.
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    EXPECT_EQ(pages->getInnerContainerSize(), Size(768, 920));
}

}  // namespace
