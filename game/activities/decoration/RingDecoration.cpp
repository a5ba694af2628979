// The rings: two hands, a hidden ring on each, and a strip of ten rings per hand.
#include "game/activities/decoration/RingDecoration.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/activities/decoration/ThumbnailStrip.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;
using namespace decoration;

namespace {
// Builds the ring scene, where both hands and their strips are on screen together, so there are no
// tabs and nothing slides. The lower strip reports to MItem and the upper one to SelectItem; both
// pass their hand's number to chooseRing, which shows the ring, records it and schedules the
// completion check. These numbers index the sprites and choices and form part of the image names.
// Panels must exist before strips, which take their measurements from the upper one.
constexpr int32_t kLowerHand = 1;
constexpr int32_t kUpperHand = 2;
bool shortScreen() { return iDiffY < 100; }
}  // namespace

Scene* RingDecoration::createScene() { return createSceneWith<RingDecoration>(); }

bool RingDecoration::init()
{
    if (!Layer::init()) return false;
    currentCategory = 0;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    adjustOverlay();

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "RingBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createBody();
    createPanels();
    createStrips();

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

// Both buttons go to the right, 120 lower, so the next button takes the level button's place;
// short screens lose the banner and keep the buttons at their height.
void RingDecoration::adjustOverlay()
{
    for (Sprite* button : {overlay->getNextButton(), overlay->getLevelButton()})
        button->setPosition({711, button->getPositionY() - 120});
    if (shortScreen()) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
        // Undoes the 120 above, so on short screens only the move to x 711 remains.
        for (Sprite* button : {overlay->getNextButton(), overlay->getLevelButton()})
            button->setPosition({711, button->getPositionY() + 120});
    }
}

void RingDecoration::createBody()
{
    body = Layer::create();
    addChild(body);
    createSprite(body, "RingHand1.png", {427, 357});
    createSprite(body, "RingHand2.png", {338, 699});
    // Hidden until a choice replaces the texture. The picture named here is not recorded as
    // chosen, so a first tap on ring 5 still counts as a new choice.
    itemSprites[kLowerHand] = createSprite(body, "Ring15.png", {412, 294});
    itemSprites[kUpperHand] = createSprite(body, "Ring210.png", {312, 792});
    for (int32_t c = 1; c <= kCategories; ++c) itemSprites[c]->setVisible(false);
}

void RingDecoration::createPanels()
{
    // Centre height of the lower panel, which sinks as the extra height grows: 96 for iDiffY 0, 26
    // for iDiffY 150.
    const float lowerY = (shortScreen() ? 96 : 176) - iDiffY;
    upperPanel = createSprite(this, "RingPanel2.png", {384, iDiffY + 846});
    // Short screens: the panel against the top edge (966 would put the tiles' tops off the screen).
    if (shortScreen()) upperPanel->setPositionY(iDiffY + 1024 - upperPanel->getContentSize().height / 2);

    // A longer copy behind the lower panel reaches down to the bottom edge on tall screens.
    lowerPanelBacking = createSprite(this, "RingPanel1.png", {0, 0});
    const Size lowerSize = lowerPanelBacking->getContentSize();
    // Anchored at its top edge and placed half a panel above lowerY, the copy lines up with the
    // top of the lower panel, and added height extends only downwards. With iDiffY 150 it reaches
    // 300 further down.
    lowerPanelBacking->setAnchorPoint({0.5f, 1});
    lowerPanelBacking->setPosition({384, lowerSize.height / 2 + lowerY});
    // Uses the size read before the rectangle changes; reading it again afterwards would give the
    // extended height.
    lowerPanelBacking->setTextureRect({0, 0, lowerSize.width, lowerSize.height + 2 * iDiffY});

    lowerPanel = createSprite(this, "RingPanel1.png", {384, lowerY});
}

void RingDecoration::createStrips()
{
    // Both strips take their size from the upper panel.
    const Size upper = upperPanel->getContentSize();
    // The lower view is 1.3 times as high as the upper panel, while the inner width of 2.66 panel
    // widths is the same for both strips.
    const Size lowerView{upper.width, 1.3f * upper.height};
    lowerStrip = createThumbnailStrip(this, lowerView, {0, 120 - iDiffY}, {2.66f * upper.width, lowerView.height});
    lowerThumbnails = addThumbnails(lowerStrip, "RingThumb", kLowerHand, kThumbnails, upper.height / 2,
                                    [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); });
    upperStrip = createThumbnailStrip(this, upper, {0, iDiffY + 770}, {2.66f * upper.width, upper.height});
    upperThumbnails = addThumbnails(upperStrip, "RingThumb", kUpperHand, kThumbnails, upper.height / 2,
                                    [this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });
    if (shortScreen()) {
        lowerStrip->setPosition({0, 55 - iDiffY});
        // Follows the panel, which createPanels has moved to the top edge; a strip is placed by
        // its lower-left corner, hence the half height.
        upperStrip->setPosition({0, upperPanel->getPositionY() - upper.height / 2});
    }
}

void RingDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    chooseRing(kLowerHand, static_cast<ui::Button*>(sender), type);
}

void RingDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    chooseRing(kUpperHand, static_cast<ui::Button*>(sender), type);
}

// Common path for both hands. Touches other than an end, and taps while the upper panel or the
// thumbnail is busy, change no ring. A tap on the ring already worn does not remove it.
void RingDecoration::chooseRing(int32_t c, ui::Button* thumbnail, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return;
    // The upper panel guards the strips of both hands.
    if (isBusy(upperPanel)) return;
    currentCategory = c;
    if (isBusy(thumbnail)) return;
    // Comes after the busy test, since the effect is what makes the thumbnail busy for the next
    // tap.
    SimpleEffect(thumbnail);
    const int32_t t = thumbnail->getTag();
    if (choices.chosenItem(c) == t) return;  // already on the hand: only the pulse

    Sprite* ring = itemSprites[c];
    ring->setTexture(itemImage("Ring", c, t));
    ring->setVisible(true);
    // Must precede the scheduled check, which looks at the recorded choices two seconds later.
    choices.choose(c, t);
    // The burst appears at the ring itself, so moving a ring sprite moves its sparkle too.
    celebrateChoice(this, ring->getPosition());
    scheduleCompletionCheck(background, choices, [this] { celebrateDecoration(this, overlay); });
}

bool RingDecoration::onTouchBegan(Touch* touch, Event*)
{
    // Only the position is kept here; rings are chosen through the thumbnails' own handlers.
    touchPoint = touchPointIn(this, touch);
    return true;
}

void RingDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void RingDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
