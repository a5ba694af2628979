// The doli: body, top and canopy layers, the tab panel, the sliding thumbnail strip.
#include "game/activities/decoration/DoliDecoration.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/activities/decoration/PanelSlide.h"
#include "game/activities/decoration/ThumbnailStrip.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;
using namespace decoration;

// Shows either the tabs or one category's strip, with currentCategory as the state: 0 means tabs,
// 1 to 3 means that layer's strip is open. A tab tap stores its tag, and the close button stores
// 0. Both then start a busy sequence on the panel, and panelInOut moves the nodes in the middle of
// it. While the panel is busy, tabs, thumbnails and the close button ignore taps, so slides cannot
// overlap. A thumbnail tap changes the open layer's sprite, records the item in choices and
// schedules the completion check.
Scene* DoliDecoration::createScene() { return createSceneWith<DoliDecoration>(); }

bool DoliDecoration::init()
{
    if (!Layer::init()) return false;
    currentCategory = 0;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    adjustOverlay();

    // Must follow adjustOverlay, because the height is read from the level button after it has
    // moved. The button is parked at x 1710, and opening a category brings it to 710.
    closeButton = createSprite(this, "uiClose.png", {1710, overlay->getLevelButton()->getPositionY()}, 100);

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "DoliBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createBody();

    panel = createSprite(this, "DoliPanel.png", {384, iDiffY + 802});
    const Size panelSize = panel->getContentSize();
    // Indexed from 0 while tags start at 1, hence tabX[i - 1] in the loop.
    const float tabX[kCategories] = {134, 384, 634};
    for (int32_t i = 1; i <= kCategories; ++i) {
        ui::Button* tab = createPanelButton("DoliTool" + std::to_string(i) + ".png", i,
                                            [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); });
        tab->setPosition({tabX[i - 1], iDiffY + 802});
        addChild(tab);
        tabButtons.push_back(tab);
    }

    // Parked one slide distance to the right, at x 1000, so that opening a category brings its
    // left edge to 0. The strip is placed by its lower-left corner, so half the panel height is
    // taken off the panel's y.
    thumbnailStrip = createThumbnailStrip(this, panelSize, {1000, panel->getPositionY() - panelSize.height / 2},
                                          {panelSize.width * 1.33f * 2, panelSize.height});
    // Short screens: the panel rises so that it clears the overlay's lower edge.
    if (iDiffY < 100) {
        panel->setPositionY(iDiffY + 918);
        for (ui::Button* tab : tabButtons) tab->setPositionY(iDiffY + 918);
        // The strip's y was worked out from the panel's earlier height, so it has to be worked out
        // again here.
        thumbnailStrip->setPositionY(panel->getPositionY() - panelSize.height / 2);
    }
    // Category 1 pictures only fill the buttons at the start; showCategory loads the right ones
    // before the strip slides in.
    thumbnailButtons = addThumbnails(thumbnailStrip, "DoliThumb", 1, kThumbnails, panelSize.height / 2,
                                     [this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

// The next button, once shown, takes the level button's place; on short screens the banner goes.
void DoliDecoration::adjustOverlay()
{
    Sprite* level = overlay->getLevelButton();
    Sprite* next = overlay->getNextButton();
    level->setPositionY(level->getPositionY() - 210);
    if (iDiffY > 100) {
        next->setPosition(level->getPosition());
    } else {
        // The net shift on this branch is -210 + 116 = -94. The next button copies the position
        // afterwards, so it gets the final height.
        level->setPositionY(level->getPositionY() + 116);
        next->setPosition(level->getPosition());
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
    }
}

void DoliDecoration::createBody()
{
    body = Layer::create();
    addChild(body);
    // Slot 0 is a filler that lets the category number serve as the index.
    const Vec2 places[kCategories + 1] = {{}, {322, 435}, {385, 395}, {385, 755}};
    // Item 0 is the bare layer, so category 2 starts with "Doli20.png".
    for (int32_t c = 1; c <= kCategories; ++c) itemSprites[c] = createSprite(body, itemImage("Doli", c, 0), places[c]);
}

void DoliDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return;
    auto* tab = static_cast<ui::Button*>(sender);
    if (isBusy(tab) || tab->getTag() == currentCategory || isBusy(panel)) return;
    tapSound();
    SimpleEffect(tab);
    // Stored before the slide begins; thumbnails cannot act on it early because the panel is busy
    // until the slide is over.
    currentCategory = tab->getTag();
    // The slide starts after 0.4 s and takes 0.3 s, and the panel is free at 0.8 s, once all nodes
    // have arrived.
    runBusySequence(panel, [this] { panelInOut(false); }, true);
}

// Moves are relative, so openings and closings must alternate: the strip goes from x 1000 to 0 and
// back to 1000. Two openings in a row would leave it at -1000.
void DoliDecoration::panelInOut(bool showTabs)
{
    Vec2 by{kSlideDistance, 0};
    if (!showTabs) {
        // Done before the move starts, while the strip is still parked, so the change of pictures
        // is not seen.
        showCategory(thumbnailStrip, thumbnailButtons, "DoliThumb", currentCategory);
        by = {-kSlideDistance, 0};
    }
    std::vector<Node*> moving(tabButtons.begin(), tabButtons.end());
    moving.push_back(thumbnailStrip);
    moving.push_back(closeButton);
    slidePanel(moving, by);
}

Vec2 DoliDecoration::sparklePosition(int32_t category) const
{
    return category == 3 ? Vec2{389, 752} : Vec2{384, 646};
}

void DoliDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    if (!isTouchEnd(type)) return;
    auto* thumbnail = static_cast<ui::Button*>(sender);
    if (isBusy(panel) || isBusy(thumbnail)) return;
    const int32_t c = currentCategory;
    const int32_t t = thumbnail->getTag();
    if (c < 1 || c > kCategories) return;  // no category open: the strip is on its way out

    SimpleEffect(thumbnail);
    if (choices.chosenItem(c) == t) {
        // A second tap on the chosen item brings back the bare layer; the category stays done.
        buttonSound();
        // With 0 stored, the next tap on the same thumbnail no longer matches and puts the item on
        // again.
        choices.setChosenItem(c, 0);
        itemSprites[c]->setTexture(itemImage("Doli", c, 0));
        return;
    }
    itemSprites[c]->setTexture(itemImage("Doli", c, t));
    itemSprites[c]->setVisible(true);
    choices.choose(c, t);
    celebrateChoice(this, sparklePosition(c));
    // The branch that takes an item off returns earlier, so only putting one on schedules a check.
    scheduleCompletionCheck(background, choices, [this] { celebrateDecoration(this, overlay); });
}

bool DoliDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (isBusy(panel)) return true;
    if (closeButton->getBoundingBox().containsPoint(touchPoint) && !isBusy(closeButton)) {
        // Clearing this lets the same tab be opened again; otherwise MItem would refuse it as the
        // current category.
        currentCategory = 0;
        tapSound();
        SimpleEffect(closeButton);
        runBusySequence(panel, [this] { panelInOut(true); }, true);
    }
    return true;
}

void DoliDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void DoliDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
