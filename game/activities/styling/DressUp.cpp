// The dress-up level: dress, jewellery and hair on the bride from the makeup level.
#include "game/activities/styling/DressUp.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "game/activities/styling/StylingOverlay.h"
#include "game/activities/styling/StylingPanels.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

#include <algorithm>
#include <vector>

using namespace stage;
using stage::ui::Button;
using stage::ui::ScrollView;
using stage::ui::Widget;

namespace {

// Where a choice of category 1..7 (index k - 1) sparkles.
const std::vector<Vec2> kSparkles[DressUp::kCategoryCount] = {
    {{348, 438}}, {{359, 880}}, {{305, 758}, {409, 758}}, {{358, 668}},
    {{373, 769}}, {{356, 866}}, {{232, 403}, {378, 548}},
};

// For example, row 8 and item 3 give "DVuse83.png".
std::string dressImage(int row, int item) { return "DVuse" + std::to_string(row) + std::to_string(item) + ".png"; }

// The window size in design units: the face layer's own size, and how far its children move left.
constexpr float kWindowWidth = 768;

}  // namespace

Scene* DressUp::createScene() { return createSceneWith<DressUp>(); }

bool DressUp::init()
{
    if (!Layer::init()) return false;
    // 0 means that the category panel is showing; 1 to 7 is the category whose items are open.
    currentCategory = 0;

    overlay = addStylingOverlay(this);
    // Starts off to the right, at x = 1043 on a design width of 768. panelInOut brings it to 543
    // together with the items.
    closeButton = createSprite(this, "uiClose.png", {1043, 970}, 100);

    const Size visible = Director::getInstance()->getVisibleSize();
    background = createSprite(this, "DVbg.jpg", {visible.width / 2, visible.height / 2});
    background->setScaleY(bgS);

    createBody();
    createCategoryPanel();
    createItemPanel();

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

// Children are added from back to front: the dress base, the face, then the dress overlay and the
// accessory. The face is thus framed by two dress pictures, which applyItem changes as a pair.
void DressUp::createBody()
{
    bodyLayer = Layer::create();
    addChild(bodyLayer);
    dressBase = createSprite(bodyLayer, "DVuse81.png", {331, 360});

    faceLayer = Layer::create();
    faceLayer->setScale(0.5f);
    faceLayer->setPosition({542, 180});
    bodyLayer->addChild(faceLayer);
    // Only the face over the dress: the makeup scene's body images go far out of view.
    face = makeupface::addModel(faceLayer, {413, 516000}, {330, 311000});

    dressOverlay = createSprite(bodyLayer, "DVuse11.png", {331, 360});
    accessory = createSprite(bodyLayer, "DVuse78.png", {320, 466});

    // The necklace lies over the dress's neckline.
    face.applied[8]->setGlobalZOrder(1);
    // Each child moves left by 1.5 * 768 = 1152 units. The face layer is scaled by 0.5, so this
    // shows as 576 units in the body layer.
    for (Node* child : faceLayer->getChildren()) child->setPositionX(child->getPositionX() - 1.5f * kWindowWidth);
}

// The button's tag is its category number, which MItem reads back. The buttons are 183 apart, from
// y = 1185 for the first down to 87 for the seventh.
void DressUp::createCategoryPanel()
{
    categoryPanel =
        styling::addPanelView(this, {{175, 900}, {1095, 130}, {130, 1275}, ScrollView::Direction::VERTICAL, true});
    for (int k = 1; k <= kCategoryCount; ++k)
        styling::addPanelButton(categoryPanel, "DVtool" + std::to_string(k) + ".png",
                                {87.5f, 1185.0f - 183.0f * (k - 1)}, k,
                                [this](Ref* sender, Widget::TouchEventType type) { MItem(sender, type); });
    styling::slideInToTheFirstTabs(categoryPanel, -500);
}

// Builds one set of thumbnails that serves all categories; MItem swaps their pictures. The array
// is indexed by item number from 1, the same number as the tag.
void DressUp::createItemPanel()
{
    itemPanel =
        styling::addPanelView(this, {{175, 900}, {1095, 130}, {130, 1820}, ScrollView::Direction::VERTICAL, true});
    for (int n = 1; n <= kItemCount; ++n)
        thumbnails[n] = styling::addPanelButton(
            itemPanel, styling::thumbnailImage("DVthumb", 1, n), {87.5f, 1730.0f - 183.0f * (n - 1)}, n,
            [this](Ref* sender, Widget::TouchEventType type) { SelectItem(sender, type); });
}

// The moves are relative: the two panels trade places by 500 units, and the close button goes with
// the items. Calls must alternate between true and false, or the panels drift away; the
// running-action checks in MItem and onTouchBegan keep a second call from slipping in.
void DressUp::panelInOut(bool showCategories)
{
    const float dx = showCategories ? -500.0f : 500.0f;
    categoryPanel->runAction(MoveBy::create(0.3f, {dx, 0}));
    itemPanel->runAction(MoveBy::create(0.3f, {-dx, 0}));
    closeButton->runAction(MoveBy::create(0.3f, {-dx, 0}));
}

void DressUp::MItem(Ref* sender, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED) return;
    auto* tab = dynamic_cast<Button*>(sender);
    if (!tab || tab->getNumberOfRunningActions() > 0 || itemPanel->getNumberOfRunningActions() > 0) return;
    currentCategory = tab->getTag();
    tapSound();
    SimpleEffect(tab);

    // Scrolling back and changing the pictures happen while the item panel is still off screen,
    // 0.4 s before it slides in.
    itemPanel->scrollToTop(0.1f, false);
    styling::showCategory(thumbnails, "DVthumb", currentCategory);
    // The wait runs on itemPanel itself, so its running-action count blocks other taps during the
    // delay, and the slide started at its end keeps blocking them.
    itemPanel->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { panelInOut(false); })));
}

bool DressUp::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (itemPanel->getNumberOfRunningActions() > 0) return true;
    if (closeButton->getBoundingBox().containsPoint(touchPoint) && closeButton->getNumberOfRunningActions() == 0) {
        // Set before the panels move, so that SelectItem refuses items from this moment on.
        currentCategory = 0;
        tapSound();
        SimpleEffect(closeButton);
        itemPanel->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { panelInOut(true); })));
    }
    return true;
}

void DressUp::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void DressUp::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }

// Handles a tap on an item: puts it on the bride, records it and plays the reward. The checks on
// running actions ignore a second tap on a thumbnail that is still animating, and taps while the
// panel moves.
void DressUp::SelectItem(Ref* sender, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED) return;
    auto* thumbnail = dynamic_cast<Button*>(sender);
    if (!thumbnail || itemPanel->getNumberOfRunningActions() > 0 || thumbnail->getNumberOfRunningActions() > 0) return;
    const int n = thumbnail->getTag();
    const int k = currentCategory;
    if (k < 1 || k > kCategoryCount) return;  // the items are off screen while the categories show
    SimpleEffect(thumbnail);

    categoryUsed[k] = true;
    applyItem(k, n);
    // Holds the latest choice for the category; choosing again overwrites it.
    SetItem[kFirstRow + k] = n;

    for (const Vec2& position : kSparkles[k - 1]) addStepParticle(this, position);
    appriciation();
    particleSound();
    // The check waits 2 s so that the sparkles can play. Quick choices can leave several checks
    // pending, which is why checkComplete has its own flag.
    background->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { checkComplete(); })));
}

// Maps the category to the sprite it changes. Categories 2 to 6 change parts of the face model,
// whose index differs from the category number: category 4, for instance, is part 8.
void DressUp::applyItem(int k, int n)
{
    Sprite* changed = nullptr;
    switch (k) {
    case 1:
        dressBase->setTexture(dressImage(8, n));
        dressOverlay->setTexture(dressImage(1, n));
        // Both dress sprites are in view from the start, so this case skips the setVisible at the
        // end.
        return;
    case 2: {
        // Five hairstyles, offered twice.
        const int style = n <= 5 ? n - 1 : n - 6;
        changed = face.applied[1];
        changed->setTexture(makeupface::appliedImage(1, style));
        break;
    }
    case 3:
        changed = face.applied[3];
        changed->setTexture(makeupface::appliedImage(3, n));
        break;
    case 4:
        changed = face.applied[8];
        changed->setTexture(makeupface::appliedImage(8, n));
        break;
    case 5:
        changed = face.applied[10];
        changed->setTexture(makeupface::appliedImage(10, n));
        break;
    case 6:
        changed = face.applied[11];
        changed->setTexture(makeupface::appliedImage(11, n));
        break;
    // Category 7; SelectItem has already turned away numbers outside 1 to 7.
    default:
        changed = accessory;
        changed->setTexture(dressImage(7, n));
        break;
    }
    changed->setVisible(true);
}

// The level ends once every category has been used at least once, in any order. The flag is set
// before the call, so checks still pending from other choices return early.
void DressUp::checkComplete()
{
    if (completed) return;
    for (int k = 1; k <= kCategoryCount; ++k)
        if (!categoryUsed[k]) return;
    completed = true;
    activityComplete(this, overlay);
}
