// The car: the couple, the car over them and its decoration over the car; two tabs and a short strip.
#include "game/activities/decoration/CarDecoration.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/activities/decoration/PanelSlide.h"
#include "game/activities/decoration/ThumbnailStrip.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;
using namespace decoration;

namespace {
// Runs the car scene: a couple, a car and one decoration are stacked as sprites, and a tab tap
// brings in five thumbnails that change them. MItem sets currentCategory and has panelInOut fill
// and slide the strip in; SelectItem reads currentCategory to know which sprite a thumbnail's tag
// applies to; the close button sets it back to 0 and slides the tabs back. Slides run through the
// panel sprite, whose busy state locks tabs, thumbnails and close button alike. Each new choice
// also schedules a completion check on the background.
constexpr int32_t kCar = 1;
constexpr int32_t kCarDecoration = 2;
// One point serves both categories, since the car at (384, 362) and its decoration at (355, 394)
// lie over each other.
const Vec2 kSparkle{341, 397};
}  // namespace

Scene* CarDecoration::createScene() { return createSceneWith<CarDecoration>(); }

bool CarDecoration::init()
{
    if (!Layer::init()) return false;
    currentCategory = 0;
    // Thumbnail 1 then matches the shown item in SelectItem and returns early, so the car category
    // becomes done only once another car is picked.
    choices.setChosenItem(kCar, 1);  // the car shown at start; it does not count as a choice

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    adjustOverlay();

    // Reads the level button's height after adjustOverlay has lowered it, so this must stay below
    // that call.
    closeButton = createSprite(this, "uiClose.png", {1710, overlay->getLevelButton()->getPositionY()}, 100);

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "CarBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createBody();

    panel = createSprite(this, "CarPanel.png", {384, iDiffY + 802});
    const Size panelSize = panel->getContentSize();
    const float tabX[kCategories] = {205, 563};
    for (int32_t i = 1; i <= kCategories; ++i) {
        ui::Button* tab = createPanelButton("CarTool" + std::to_string(i) + ".png", i,
                                            [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); });
        tab->setPosition({tabX[i - 1], iDiffY + 802});
        addChild(tab);
        tabButtons.push_back(tab);
    }

    // Five thumbnails need only 1.33 panel widths.
    thumbnailStrip = createThumbnailStrip(this, panelSize, {1000, panel->getPositionY() - panelSize.height / 2},
                                          {panelSize.width * 1.33f, panelSize.height});
    thumbnailButtons = addThumbnails(thumbnailStrip, "CarThumb", 1, kThumbnails, panelSize.height / 2,
                                     [this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

// The next button, once shown, takes the level button's place 210 lower; the banner stays.
void CarDecoration::adjustOverlay()
{
    Sprite* level = overlay->getLevelButton();
    level->setPositionY(level->getPositionY() - 210);
    // Copied after the move, or the next button would sit 210 too high.
    overlay->getNextButton()->setPosition(level->getPosition());
}

void CarDecoration::createBody()
{
    body = Layer::create();
    addChild(body);
    createSprite(body, "CarBoy.png", {270, 558});
    createSprite(body, "CarGirl.png", {465, 494});
    // Added after the couple and before the decoration, which sets the drawing order at equal
    // z-order.
    itemSprites[kCar] = createSprite(body, "Car11.png", {384, 362});
    itemSprites[kCarDecoration] = createSprite(body, "Car21.png", {355, 394});
    itemSprites[kCarDecoration]->setVisible(false);
}

void CarDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return;
    auto* tab = static_cast<ui::Button*>(sender);
    if (isBusy(tab) || tab->getTag() == currentCategory || isBusy(panel)) return;
    tapSound();
    SimpleEffect(tab);
    // Set before the slide starts, because panelInOut(false) picks the thumbnail pictures by it.
    currentCategory = tab->getTag();
    runBusySequence(panel, [this] { panelInOut(false); }, false);
}

// Opening and closing pass opposite offsets of equal length, so one of each brings the moved nodes
// back to where they began; the panel picture itself is not moved.
void CarDecoration::panelInOut(bool showTabs)
{
    Vec2 by{kSlideDistance, 0};
    if (!showTabs) {
        showCategory(thumbnailStrip, thumbnailButtons, "CarThumb", currentCategory);
        by = {-kSlideDistance, 0};
    }
    std::vector<Node*> moving(tabButtons.begin(), tabButtons.end());
    moving.push_back(thumbnailStrip);
    moving.push_back(closeButton);
    slidePanel(moving, by);
}

void CarDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return;
    auto* thumbnail = static_cast<ui::Button*>(sender);
    if (isBusy(panel) || isBusy(thumbnail)) return;
    const int32_t c = currentCategory;
    const int32_t t = thumbnail->getTag();
    if (c < 1 || c > kCategories) return;  // no category open: the strip is on its way out

    SimpleEffect(thumbnail);
    // With decoration 3 shown, a tap on 3 hides it and stores 0; the next tap on 3 no longer
    // matches and counts as a new choice.
    if (choices.chosenItem(c) == t) {
        // The decoration can come off again (the category stays done); the car cannot.
        if (c == kCarDecoration) {
            buttonSound();
            choices.setChosenItem(c, 0);
            itemSprites[c]->setVisible(false);
        }
        return;
    }
    itemSprites[c]->setTexture(itemImage("Car", c, t));
    // Needed for the decoration, which starts hidden and is hidden again when taken off.
    itemSprites[c]->setVisible(true);
    choices.choose(c, t);
    celebrateChoice(this, kSparkle);
    scheduleCompletionCheck(background, choices, [this] { celebrateDecoration(this, overlay); });
}

bool CarDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (isBusy(panel)) return true;
    if (closeButton->getBoundingBox().containsPoint(touchPoint) && !isBusy(closeButton)) {
        // With 0 stored at once, SelectItem drops taps on the leaving strip and MItem accepts the
        // tab that was just open.
        currentCategory = 0;
        tapSound();
        SimpleEffect(closeButton);
        runBusySequence(panel, [this] { panelInOut(true); }, false);
    }
    return true;
}

void CarDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void CarDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
