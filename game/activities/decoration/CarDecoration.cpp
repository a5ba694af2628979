// The car: the couple, the car over them and its decoration over the car; two tabs and a short strip.
#include "game/activities/decoration/CarDecoration.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;
using namespace decoration;

namespace {
// Builds the car scene on one layer and turns taps into changes of two sprites, the car and its
// decoration. The category panel filters touches and opens and closes; this layer gives it the
// call-backs and gets back a category and an item number. SelectItem changes the sprite, records
// the item and then has completion checked. Category numbers serve both as tab tags and as indexes
// into itemSprites, so the two must agree.
constexpr int32_t kCar = 1;
constexpr int32_t kCarDecoration = 2;
const Vec2 kSparkle{341, 397};
}  // namespace

Scene* CarDecoration::createScene() { return createSceneWith<CarDecoration>(); }

bool CarDecoration::init()
{
    if (!Layer::init()) return false;
    // With 1 recorded, a first tap on car thumbnail 1 meets the same-item branch in SelectItem and
    // returns before choose().
    choices.setChosenItem(kCar, 1);  // the car shown at start; it does not count as a choice

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Must run before the close button is added, which copies the level button's lowered height.
    adjustOverlay();

    categoryPanel.addCloseButton(this, {1710, overlay->getLevelButton()->getPositionY()});

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "CarBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createBody();

    // The panel comes first because the strip and the thumbnails take their measures from it. A
    // scroll view is placed by its lower-left corner, hence the half panel height taken off for
    // the strip.
    Sprite* panel = categoryPanel.addPanel(this, {384, iDiffY + 802});
    categoryPanel.addTabs(
        this, {{205, iDiffY + 802}, {563, iDiffY + 802}},
        [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); }, false);
    categoryPanel.addStrip(this, {1000, panel->getPositionY() - panel->getContentSize().height / 2});
    categoryPanel.addThumbnails([this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

// The next button, once shown, takes the level button's place 210 lower; the banner stays.
void CarDecoration::adjustOverlay()
{
    Sprite* level = overlay->getLevelButton();
    level->setPositionY(level->getPositionY() - 210);
    overlay->getNextButton()->setPosition(level->getPosition());
}

void CarDecoration::createBody()
{
    body = Layer::create();
    addChild(body);
    createSprite(body, "CarBoy.png", {270, 558});
    createSprite(body, "CarGirl.png", {465, 494});
    itemSprites[kCar] = createSprite(body, "Car11.png", {384, 362});
    itemSprites[kCarDecoration] = createSprite(body, "Car21.png", {355, 394});
    itemSprites[kCarDecoration]->setVisible(false);
}

void CarDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    categoryPanel.tabTouched(sender, type, [this] { panelInOut(false); });
}

void CarDecoration::panelInOut(bool showTabs) { categoryPanel.slide(showTabs); }

void CarDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    const int32_t t = categoryPanel.thumbnailTouched(sender, type);
    if (t == 0) return;
    // A non-zero t means the panel has also checked that the category is 1 or 2, so c can index
    // itemSprites.
    const int32_t c = categoryPanel.currentCategory();
    if (choices.chosenItem(c) == t) {
        // The decoration can come off again (the category stays done); the car cannot.
        if (c == kCarDecoration) {
            buttonSound();
            choices.setChosenItem(c, 0);
            itemSprites[c]->setVisible(false);
        }
        return;
    }
    // With c 2 and t 3 the decoration gets picture 3 and is shown; a second tap on 3 hides it and
    // records 0, so a third tap passes the test above and puts it on again.
    itemSprites[c]->setTexture(itemImage("Car", c, t));
    itemSprites[c]->setVisible(true);
    choices.choose(c, t);
    celebrateChoice(this, kSparkle);
    scheduleCompletionCheck(background, choices, [this] { celebrateDecoration(this, overlay); });
}

bool CarDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    categoryPanel.touchBegan(touchPoint, [this] { panelInOut(true); });
    return true;
}

void CarDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void CarDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
