// The doli: body, top and canopy layers, and the decoration panel (CategoryPanel.h).
#include "game/activities/decoration/DoliDecoration.h"

#include "engine/director/Director.h"
#include "game/activities/decoration/DecorationCompletion.h"
#include "game/activities/decoration/PanelButton.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;
using namespace decoration;

// Builds the doli scene and turns taps into changed layers. A tab tap opens a category through the
// panel's busy sequence, a thumbnail tap swaps that category's sprite texture and records the
// choice, and a touch on the close button brings the tabs back. The panel decides which touches
// count; this class keeps the pictures and the choices in step. Each new choice also schedules a
// check that may start the celebration.
Scene* DoliDecoration::createScene() { return createSceneWith<DoliDecoration>(); }

bool DoliDecoration::init()
{
    if (!Layer::init()) return false;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    adjustOverlay();

    // The height comes from the level button, so adjustOverlay must already have moved it. Parked
    // at x 1710, the button reaches 710 when an opening category slides it by -1000.
    categoryPanel.addCloseButton(this, {1710, overlay->getLevelButton()->getPositionY()});

    const Size window = Director::getInstance()->getWinSize();
    background = createSprite(this, "DoliBg.jpg", {window.width / 2, window.height / 2});
    background->setScaleY(bgS);

    createBody();

    Sprite* panel = categoryPanel.addPanel(this, {384, iDiffY + 802});
    const float panelHeight = panel->getContentSize().height;
    categoryPanel.addTabs(
        this, {{134, iDiffY + 802}, {384, iDiffY + 802}, {634, iDiffY + 802}},
        [this](Ref* sender, ui::Widget::TouchEventType type) { MItem(sender, type); }, false);
    // Parked one slide distance to the right: x 1000 becomes 0 when a category opens. The strip is
    // placed by its lower-left corner, hence half the panel height below the panel's centre.
    ui::ScrollView* strip = categoryPanel.addStrip(this, {1000, panel->getPositionY() - panelHeight / 2});
    // Short screens: the panel rises so that it clears the overlay's lower edge.
    if (iDiffY < 100) {
        // Panel and tabs rise by the same 116 (802 to 918) and the strip is derived again from the
        // panel, so all three stay aligned.
        panel->setPositionY(iDiffY + 918);
        for (ui::Button* tab : categoryPanel.tabButtons()) tab->setPositionY(iDiffY + 918);
        strip->setPositionY(panel->getPositionY() - panelHeight / 2);
    }
    categoryPanel.addThumbnails([this](Ref* sender, ui::Widget::TouchEventType type) { SelectItem(sender, type); });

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
        // The net move is 94 down (-210 + 116). The next button copies the position afterwards, so
        // it must follow this line.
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
    const Vec2 places[kCategories + 1] = {{}, {322, 435}, {385, 395}, {385, 755}};
    // Item 0 is the bare layer, so category 1 starts with "Doli10.png". The sprites are drawn in
    // category order.
    for (int32_t c = 1; c <= kCategories; ++c) itemSprites[c] = createSprite(body, itemImage("Doli", c, 0), places[c]);
}

void DoliDecoration::MItem(Ref* sender, ui::Widget::TouchEventType type)
{
    categoryPanel.tabTouched(sender, type, [this] { panelInOut(false); });
}

void DoliDecoration::panelInOut(bool showTabs) { categoryPanel.slide(showTabs); }

Vec2 DoliDecoration::sparklePosition(int32_t category) const { return category == 3 ? Vec2{389, 752} : Vec2{384, 646}; }

// Handles a tap on a thumbnail of the open category. The panel returns 0 for a touch that doesn't
// count, so below that test both category and item are real.
void DoliDecoration::SelectItem(Ref* sender, ui::Widget::TouchEventType type)
{
    const int32_t t = categoryPanel.thumbnailTouched(sender, type);
    if (t == 0) return;
    const int32_t c = categoryPanel.currentCategory();
    if (choices.chosenItem(c) == t) {
        // A second tap on the chosen item brings back the bare layer; the category stays done.
        buttonSound();
        choices.setChosenItem(c, 0);
        itemSprites[c]->setTexture(itemImage("Doli", c, 0));
        return;
    }
    itemSprites[c]->setTexture(itemImage("Doli", c, t));
    itemSprites[c]->setVisible(true);
    // Recorded before the check is scheduled; from here a second tap on the same thumbnail takes
    // the removal branch above.
    choices.choose(c, t);
    celebrateChoice(this, sparklePosition(c));
    scheduleCompletionCheck(background, choices, [this] { celebrateDecoration(this, overlay); });
}

bool DoliDecoration::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // The panel's answer is not needed: the touch is claimed either way, and closing runs later
    // through the callback.
    categoryPanel.touchBegan(touchPoint, [this] { panelInOut(true); });
    return true;
}

void DoliDecoration::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void DoliDecoration::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
