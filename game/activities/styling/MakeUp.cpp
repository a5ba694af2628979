// The makeup level: category tabs at the right, the item strip at the bottom, the bride between.
#include "game/activities/styling/MakeUp.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "game/activities/styling/StylingOverlay.h"
#include "game/activities/styling/StylingPanels.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace stage;
using stage::ui::Button;
using stage::ui::ScrollView;
using stage::ui::Widget;

namespace {

// Builds the makeup screen and turns taps into a finished look. A tab tap changes currentCategory
// and sends the item strip off to the side, where its thumbnails are reloaded before it returns.
// An item tap then swaps the texture of that category's layer on the bride, records the choice in
// SetItem and sparkles at the positions listed for the category. Each accepted choice also
// schedules a completion check two seconds later, which passes once all eleven categories have
// been used.
struct CategoryLook {
    Vec2 iconPosition;
    float iconRotation;
    std::vector<Vec2> particles;
};

// By category 1..11 (index k - 1): the icon on its tab and where a choice sparkles.
const CategoryLook kCategories[MakeUp::kCategoryCount] = {
    {{60, 49}, 45, {{394, 894}}},
    {{62, 33}, 28, {{332, 739}, {453, 739}}},
    {{64, 49}, 0, {{298, 662}, {487, 662}}},
    {{60, 55}, 0, {{328, 755}, {460, 755}}},
    {{60, 40}, 0, {{325, 775}, {464, 775}}},
    {{60, 55}, 0, {{394, 646}}},
    {{60, 55}, 0, {{320, 678}, {475, 678}}},
    {{60, 68}, 0, {{396, 523}}},
    {{60, 32}, 0, {{397, 762}}},
    {{60, 44}, 0, {{425, 670}}},
    {{65, 40}, 0, {{398, 837}}},
};

}  // namespace

Scene* MakeUp::createScene() { return createSceneWith<MakeUp>(); }

bool MakeUp::init()
{
    if (!Layer::init()) return false;
    currentCategory = 1;

    overlay = addStylingOverlay(this);

    const Size visible = Director::getInstance()->getVisibleSize();
    createSprite(this, "MVbg.jpg", {visible.width / 2, visible.height / 2})->setScaleY(bgS);

    // The item strip sits lower on screens with room to spare below the design area.
    panelOffset = bgS != 1 ? 50 - std::min(static_cast<int32_t>(iDiffY), 230) : 0;

    createBody();
    createCategoryPanel();
    // Reads panelOffset, so it has to come after the offset is worked out above.
    createItemPanel();

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void MakeUp::createBody()
{
    bodyLayer = Layer::create();
    addChild(bodyLayer);
    // The returned layers are kept because SelectItem later retextures them by category number.
    model = makeupface::addModel(bodyLayer, {413, 516}, {330, 311});
}

void MakeUp::createCategoryPanel()
{
    categoryPanel =
        styling::addPanelView(this, {{130, 700}, {930, 306}, {130, 1900}, ScrollView::Direction::VERTICAL, true});
    for (int k = 1; k <= kCategoryCount; ++k) {
        Button* tab =
            styling::addPanelButton(categoryPanel, "MakeUpPanel.png", {65, 1805.0f - 172.0f * (k - 1)}, k,
                                    [this](Ref* sender, Widget::TouchEventType type) { MainItemSelect(sender, type); });
        const CategoryLook& look = kCategories[k - 1];
        Sprite* icon = createSprite(tab, "MVtool" + std::to_string(k) + ".png", look.iconPosition);
        icon->setRotation(look.iconRotation);
    }
    // Slide in from the right showing the last tabs, then glide up to the first ones.
    styling::slideInToTheFirstTabs(categoryPanel, -300);
}

void MakeUp::createItemPanel()
{
    const float P = static_cast<float>(panelOffset);
    const Size window = Director::getInstance()->getVisibleSize();

    Sprite* backdrop = createSprite(this, "MVpanel1.png", {0, 0});
    const Size panelSize = backdrop->getContentSize();
    backdrop->setAnchorPoint({0.5f, 1});
    backdrop->setPosition({384, P + 111 + panelSize.height / 2});
    // Taller than the image: on tall screens it reaches down to the bottom edge.
    backdrop->setTextureRect({0, 0, panelSize.width, panelSize.height + 2 * iDiffY});
    Sprite* backdrop2 = createSprite(this, "MVpanel1.png", {window.width / 2, P + 111});
    const float panelHeight = backdrop2->getContentSize().height;

    itemPanel = ScrollView::create();
    addChild(itemPanel, 0);
    itemPanel->setPosition({window.width, P + 120});
    itemPanel->setDirection(ScrollView::Direction::HORIZONTAL);
    itemPanel->setContentSize({window.width, panelHeight});
    itemPanel->setInnerContainerSize({2.4f * window.width, panelHeight});
    itemPanel->setBounceEnabled(true);
    itemPanel->setScrollBarEnabled(false);
    itemPanel->setTouchEnabled(false);
    // On screens without room below the design area the strip's empty top overlaps the lowest
    // category tabs: a tap there must still reach the tab the player sees.
    itemPanel->setSwallowTouches(false);
    itemPanel->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, {-window.width, 0})));

    for (int n = 1; n <= kItemCount; ++n) {
        thumbnails[n] =
            styling::addPanelButton(itemPanel, styling::thumbnailImage("MVthumb", 1, n), {100.0f + 180.0f * (n - 1), 0},
                                    n, [this](Ref* sender, Widget::TouchEventType type) { SelectItem(sender, type); });
        thumbnails[n]->setAnchorPoint({0.5f, 0});
    }
}

void MakeUp::refillItemPanel()
{
    itemPanel->scrollToLeft(0.1f, false);
    styling::showCategory(thumbnails, "MVthumb", currentCategory);
}

void MakeUp::MainItemSelect(Ref* sender, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED) return;
    auto* tab = dynamic_cast<Button*>(sender);
    if (!tab || tab->getNumberOfRunningActions() > 0 || tab->getTag() == currentCategory) return;
    SimpleEffect(tab);
    tapSound();

    currentCategory = tab->getTag();
    itemPanel->setTouchEnabled(false);
    itemPanel->runAction(Sequence::create(MoveBy::create(0.3f, {768, 0}),
                                          CallFunc::create([this] { refillItemPanel(); }), DelayTime::create(0.1f),
                                          MoveBy::create(0.3f, {-768, 0}), CallFunc::create([this] {
                                              // Category 1's items all fit the view: its strip never scrolls.
                                              if (currentCategory != 1) itemPanel->setTouchEnabled(true);
                                          })));
}

void MakeUp::SelectItem(Ref* sender, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED) return;
    auto* thumbnail = dynamic_cast<Button*>(sender);
    if (!thumbnail || thumbnail->getNumberOfRunningActions() > 0) return;
    // While the strip slides after a tab, its thumbnails may still show the previous category
    // although the new one is current: a tap then would apply an item nobody picked.
    if (itemPanel->getNumberOfRunningActions() > 0) return;
    const int n = thumbnail->getTag();
    const int k = currentCategory;
    if (k < 1 || k > kCategoryCount) return;
    buttonSound();
    SimpleEffect(thumbnail);

    // Counts a category on its first choice only. Trying three items in one category adds 1, so
    // usedCount reaches 11 only when every category has a choice.
    if (!categoryUsed[k]) {
        categoryUsed[k] = true;
        ++usedCount;
    }
    Sprite* applied = model.applied[k];
    applied->setTexture(makeupface::appliedImage(k, n));
    applied->setVisible(true);
    // makeupface::addModel picks its images from SetItem, so a model built later shows this
    // choice.
    SetItem[k] = n;

    playParticle();
    // Scheduled after every choice; ViewDone itself turns away calls that come too early or after
    // completion.
    scheduleOnce([this](float) { ViewDone(); }, 2.0f, "ViewDone");
}

void MakeUp::playParticle()
{
    for (const Vec2& position : kCategories[currentCategory - 1].particles) addStepParticle(this, position);
    appriciation();
    particleSound();
}

void MakeUp::ViewDone()
{
    // Passes only for counts from 11 to 99. Raising the count to 100 right afterwards shuts out
    // later calls, although the player may go on changing items.
    if (usedCount >= kCompleteCount || usedCount < kCategoryCount) return;
    usedCount = kCompleteCount;
    overlay->ViewComplete();
    playSound("FullParticle.mp3");
    const Size visible = Director::getInstance()->getVisibleSize();
    for (const char* file : {"Flowerpart1.plist", "Flowerpart2.plist"}) {
        ParticleSystemQuad* flowers = ParticleSystemQuad::create(file);
        // The high z order puts the flowers above the panels, which were added at 0.
        addChild(flowers, 100);
        flowers->setPosition({visible.width / 2, visible.height / 2});
        flowers->setAutoRemoveOnFinish(true);
    }
}

bool MakeUp::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // Claiming the touch is what lets the move and end handlers receive the rest of it.
    return true;
}

void MakeUp::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void MakeUp::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
