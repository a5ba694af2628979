// Level selection: the paged chooser, its first-visit sweep, the home button and the back key.
#include "game/app/LevelScreen.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/Levels.h"
#include "game/app/NextScene.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;

// Builds the level chooser, a horizontal page view with one button per row of levels(), and turns
// a choice into a route. init picks the opening page and connects touches at once, while the back
// key joins two seconds later through EnableKeyback. A chosen level is stored in ViewNo, which
// ReplaceScene reads 1.5 seconds later. The level buttons, the home button and the back key all
// disable the touch listener before they route, and EnableKeyback reads that as the sign that the
// scene is leaving.
Scene* LevelScreen::createScene() { return createSceneWith<LevelScreen>(); }

bool LevelScreen::init()
{
    if (!Layer::init()) return false;

    Sprite* strip = createSprite(this, "Strip.png", {384, 1024 + iDiffY}, 5000);
    strip->setAnchorPoint({0.5f, 1});
    strip->setOpacity(isStrip ? 255 : 0);

    homeButton = createSprite(this, "uiHome.png", {0, 0}, 100);
    const Size home = homeButton->getContentSize();
    homeButton->setPosition({0.55f * home.width, (iDiffYBtn - 120) + 1024 - 0.55f * home.height});
    // With little extra height the banner and strip are hidden, and the home button moves up by
    // the 120 units left for them. For a picture 100 high and iDiffYBtn 0, its centre goes from
    // 849 to 969.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        strip->setOpacity(0);
        homeButton->setPosition({0.55f * home.width, iDiffYBtn + 1024 - 0.55f * home.height});
    }

    background = createSprite(this, "LevelBg.jpg", {384, 512});
    background->setScaleY(bgS);

    pageView = ui::PageView::create();
    pageView->setDirection(ui::PageView::Direction::HORIZONTAL);
    pageView->setContentSize(Size(768, 920));
    pageView->setAnchorPoint({0, 0});
    pageView->setPosition({0, 0});
    pageView->setTouchEnabled(true);
    pageView->setBounceEnabled(true);
    pageView->setSwallowTouches(true);
    // One 768-wide page per level: 11 rows make 8448.
    pageView->setInnerContainerSize(Size(768.0f * static_cast<float>(levels().size()), 920));
    addChild(pageView, 2);
    pageView->setItemsMargin(100);

    // The jumps below run as the layer's first action step; jumping now as well keeps the
    // first frame from showing page 1.
    const int lastPage = lastLevel() - 1;
    // Pages count from 0 and levels from 1, so ViewNo 4 opens page 3. The first visit starts on
    // the last page and sweeps back to the first in one second.
    pageView->setCurrentPageIndex(FirstTimeLevel ? lastPage : ViewNo - 1);
    if (FirstTimeLevel) {
        // Cleared before the sweep starts, so later visits open on the page of ViewNo.
        FirstTimeLevel = false;
        runAction(Sequence::create(CallFunc::create([this, lastPage] { pageView->setCurrentPageIndex(lastPage); }),
                                   DelayTime::create(0.1f),
                                   CallFunc::create([this] { pageView->scrollToPage(0, 1.0f); })));
    } else {
        runAction(Sequence::create(CallFunc::create([this] { pageView->setCurrentPageIndex(ViewNo - 1); }),
                                   DelayTime::create(0.1f)));
    }

    // One slot more than there are levels: index 0 stays null and level n sits at index n.
    levelButtons.assign(levels().size() + 1, nullptr);
    for (const Level& level : levels()) {
        const int n = level.number;
        ui::Button* button = ui::Button::create(level.picture);
        button->setTouchEnabled(true);
        button->addTouchEventListener(
            [this](Ref* sender, ui::Widget::TouchEventType type) { SelectLevel(sender, type); });
        // Relies on the table listing its numbers in order from 1, so that each insertion lands at
        // the current end.
        pageView->insertCustomItem(button, n - 1);
        button->setZoomScale(0);
        button->setTag(n);
        levelButtons[n] = button;
    }

    touchListener = addTouchListener(this);
    scheduleOnce([this](float) { EnableKeyback(); }, 2, "EnableKeyback");
    setScale(iSx, iSy);
    return true;
}

void LevelScreen::SelectLevel(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED) return;
    auto* button = static_cast<ui::Button*>(sender);
    // Only the button of the current page counts; a neighbour's button is ignored. On page 4 only
    // the button tagged 5 passes.
    if (static_cast<int>(pageView->getCurrentPageIndex()) + 1 != button->getTag()) return;

    ViewNo = button->getTag();
    pageView->setTouchEnabled(false);
    button->setTouchEnabled(false);
    // The choice is final: the home button and the back key must not route elsewhere meanwhile.
    touchListener->setEnabled(false);
    // Null during the first two seconds, before EnableKeyback has run.
    if (keyListener) keyListener->setEnabled(false);
    tapSound();
    SimpleEffect(button);
    particleSound();
    addStepParticle(this, {384, 512});
    // The wait lets the press feedback, 0.4 seconds long, and the particles show before the scene
    // changes.
    scheduleOnce([this](float) { ReplaceScene(); }, 1.5f, "ReplaceScene");
}

void LevelScreen::ReplaceScene() { NextScene(ViewNo); }

void LevelScreen::EnableKeyback()
{
    // addKeyListener returns an enabled listener, so a choice made in the first two seconds has to
    // be checked for afterwards.
    keyListener = addKeyListener(this);
    if (!touchListener->isEnabled()) keyListener->setEnabled(false);  // already leaving
}

bool LevelScreen::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (homeButton->getBoundingBox().containsPoint(touchPoint)) {
        tapSound();
        SimpleEffect(homeButton);
        touchListener->setEnabled(false);
        // The 0.4 seconds match SimpleEffect, 0.2 each way.
        runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                       // Makes the coming loading pass end with an interstitial;
                                       // Loading clears the flag again.
                                       isFullAd = true;
                                       NextScene(100);
                                   })));
    }
    // Accepting the touch is what brings its move and end events here. The listener does not
    // swallow, so the page view and its buttons can react to the same touch.
    return true;
}

void LevelScreen::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void LevelScreen::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }

void LevelScreen::onKeyReleased(KeyCode keyCode, Event*)
{
    if (keyCode != KeyCode::BACK) return;
    keyListener->setEnabled(false);
    touchListener->setEnabled(false);
    isFullAd = true;
    NextScene(0);
}
