// The ceremony: garlands, the offering, two pictures at the fire, the mark rubbed on, the necklace.
#include "game/activities/story/WeddingView.h"

#include "engine/action/Animate.h"
#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/render/RenderTexture.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/ToolStates.h"

#include <cmath>
#include <string>
#include <vector>

using namespace stage;

namespace {

// A tool's opacity is its state (game/app/ToolStates.h). The tap tools (3, 4, 5) stay chosen
// once used; only the dragged ones are marked done.

Size windowSize() { return Director::getInstance()->getWinSize(); }
Vec2 windowCentre() { return {windowSize().width / 2, windowSize().height / 2}; }

CallFunc* call(std::function<void()> f) { return CallFunc::create(std::move(f)); }

}  // namespace

Scene* WeddingView::createScene() { return createSceneWith<WeddingView>(); }

// The scene contents and tools must exist before the first hintShow, which reads a tool's and a
// target's position. The listener must be stored before EnableTouch, because EnableTouch,
// DisableTouch and TouchMethod all work through that field.
bool WeddingView::init()
{
    if (!Layer::init()) return false;

    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Without extra height the banner strip would cut off the groom's turban.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
    }

    addSceneContents();
    addTools();
    addPicturePopup();

    // The five emitters are made once, stopped and hidden, and reused: openPicture restarts them
    // for each of its two pictures.
    for (int i = 0; i < 5; ++i) {
        flowers[i] = ParticleSystemQuad::create("FeraFlower" + std::to_string(i + 1) + ".plist");
        addChild(flowers[i], 10);
        flowers[i]->setPosition({365, iDiffY + 1100});
        flowers[i]->stopSystem();
        flowers[i]->setVisible(false);
    }

    // Both garlands share one sprite in hand, just as they share a tool. It must therefore stay
    // usable after the groom's garland is given.
    groomGarland.inHand = brideGarland.inHand = createSprite(this, "WVUse1.png", kParked, 10);
    knot.inHand = createSprite(this, "WVUse2.png", kParked, 10);
    mangalsutra.inHand = createSprite(this, "WVUse6.png", kParked, 10);

    const Size window = windowSize();
    // The canvas hangs on this layer, not on the popup, so it neither scales nor closes with the
    // popup. rub() has to clear it before the popup shrinks.
    canvas.create(this, {std::floor(window.width), std::floor(window.height)}, windowCentre(), 15);
    probe = createProbe(this, 1.5f);

    hintHand = createSprite(this, "commonHint.png", kParked, 90);
    hintShow(kGroomGarlandHint);

    setScale(iSx, iSy);
    touchListener = addTouchListener(this);
    // A touch the system takes away ends like a lifted finger: the item goes back to the panel
    // instead of staying in hand with its tool locked.
    touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    EnableTouch();
    return true;
}

// Creation order sets the stacking: the fire is added between the two HomeKund images, so it burns
// behind the front one. The targets are placed at their final spots now but kept unseen, since
// hintShow and reached() need their positions before the gift is given.
void WeddingView::addSceneContents()
{
    createSprite(this, "Homebg.jpg", windowCentre())->setScale(bgS);
    createSprite(this, "HomeCharacter.png", {384, 563});
    createSprite(this, "HomeBoyHead.png", {221, 801});
    createSprite(this, "HomeGirlHead.png", {537, 848});

    Sprite* groomBlink = createSprite(this, "HomeBoyEB.png", {216, 813});
    groomBlink->setVisible(false);
    groomBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.5f), Blink::create(0.2f, 1))));
    Sprite* brideBlink = createSprite(this, "HomeGirlEB.png", {536, 800});
    brideBlink->setVisible(false);
    brideBlink->runAction(RepeatForever::create(Sequence::create(DelayTime::create(3), Blink::create(0.2f, 1))));

    createSprite(this, "HomeKund1.png", {369, 309});
    knot.target = createSprite(this, "WVUse2.png", {376, 574});
    knot.target->setScale(0);
    headMark = createSprite(this, "WVUse5.png", {537, 854});
    headMark->setScale(0.1f);
    headMark->setVisible(false);
    mangalsutra.target = createSprite(this, "WVUse6.png", {536, 635});
    mangalsutra.target->setScale(0.75f, 0.85f);
    mangalsutra.target->setVisible(false);
    groomGarland.target = createSprite(this, "WVUse1.png", {216, 563});
    // Scale 0 means "not given yet" for the garlands. onTouchBegan and onTouchMoved test this
    // value to tell whose turn it is, so hiding the garland some other way would break the order
    // of the two.
    groomGarland.target->setScale(0);
    brideGarland.target = createSprite(this, "WVUse11.png", {539, 579});
    brideGarland.target->setScale(0);

    Sprite* fire = createSprite(this, "HomeFire1.png", {353, 567});
    std::vector<std::string> frames;
    for (int i = 1; i <= 25; ++i) frames.push_back("HomeFire" + std::to_string(i) + ".png");
    // 25 frames at 0.1 s each make a loop of 2.5 s.
    fire->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
    createSprite(this, "HomeKund2.png", {369, 309});

    // The backdrop reaches down past the bottom of the visible area on tall screens.
    Sprite* backdrop = createSprite(this, "MVpanel1.png", {384, 0});
    backdrop->setAnchorPoint({0.5f, 1});
    const Size panelSize = backdrop->getContentSize();
    // With the anchor on the top edge, the added height grows downwards only. For a panel 200 high
    // the top lies at 100 + 146 = 246, the same as for the centred copy below; with iDiffY = 100
    // the height becomes 400 and the bottom edge drops from 46 to -154.
    backdrop->setPosition({384, panelSize.height / 2 + 146});
    backdrop->setTextureRect(Rect(0, 0, panelSize.width, panelSize.height + 2 * iDiffY));
    createSprite(this, "MVpanel1.png", {384, 146});
}

// The waiting tools share x = W + 384, so one slide by -W brings the next tool to 384. With W =
// 768 it goes from 1152 to 384, while the used one goes from 384 to -384.
void WeddingView::addTools()
{
    const float W = windowSize().width;
    // The first tool starts on the panel, each next one a window's width to the right.
    groomGarland.tool = brideGarland.tool = createSprite(this, "WVTool2.png", {384, 213});
    // The icons are children of their tool and slide along with it. An icon carries two separate
    // states: invisible means the item is in hand for now, scale 0 means it has been given for
    // good.
    groomGarland.icon = createSprite(groomGarland.tool, "WVTool11.png", {152, 106});
    brideGarland.icon = createSprite(brideGarland.tool, "WVTool11.png", {107, 106});
    knot.tool = createSprite(this, "WVTool2.png", {W + 384, 213});
    knot.icon = createSprite(knot.tool, "WVTool21.png", {140, 106});
    knot.icon->setRotation(30);
    offeringTool = createSprite(this, "WVTool3.png", {W + 384, 229});
    pheraTool = createSprite(this, "WVTool4.png", {W + 384, 224});
    sindoorTool = createSprite(this, "WVTool5.png", {W + 384, 211});
    mangalsutra.tool = createSprite(this, "WVTool6.png", {W + 384, 234});
    mangalsutra.icon = createSprite(mangalsutra.tool, "WVTool61.png", {80, 87});
}

// The popup is built once and reused for both pictures and the close-up. Scale 0 is its closed
// state; opening and closing are ScaleTo actions to 1 and back to 0.
void WeddingView::addPicturePopup()
{
    popup = Layer::create();
    addChild(popup, 10);
    popupBackdrop = createSprite(popup, "LoadingBg.jpg", windowCentre());
    popupBackdrop->setColor({0, 0, 0});
    popupBackdrop->setOpacity(150);
    popupBackdrop->setScale(2);
    picture = createSprite(popup, "WVUse51.png", {384, 512});
    picture->setScale(bgS);
    pictureOverlay = createSprite(popup, "WVUse41.png", {384, 512});
    pictureOverlay->setVisible(false);

    title = Label::createWithTTF("Mangal Fera", "DroidSans-Bold.ttf", 80);
    popup->addChild(title);
    title->setDimensions(500, 300);
    title->setHorizontalAlignment(TextHAlignment::CENTER);
    title->setTextColor(Color4B{255, 255, 255, 255});
    title->enableOutline(Color4B{0, 0, 0, 255}, 3);
    title->setPosition({384, 250});
    title->setVisible(false);

    closeUpMark = createSprite(popup, "WVUse5.png", {404, 738});
    closeUpMark->setVisible(false);
    popup->setScale(0);
}

void WeddingView::EnableTouch() { touchListener->setEnabled(true); }
void WeddingView::DisableTouch() { touchListener->setEnabled(false); }

// Switches the listener off at once and back on by a timer. The callers pick a time that covers
// their own animation, so a change to an action's length may need a change here too.
void WeddingView::TouchMethod(float seconds)
{
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, seconds, "EnableTouch");
}

// The state lives in the tool, not in the gift. Both garlands therefore report chosen together,
// and code that needs to know which one is in hand looks at the target or icon scale.
bool WeddingView::Gift::chosen() const { return tool->getOpacity() == kChosen; }

// The bride's garland needs no test of its own, because it shares the groom's tool.
bool WeddingView::itemInHand() const { return groomGarland.chosen() || knot.chosen() || mangalsutra.chosen(); }

// Finds the gift with this number and loops the hand from its tool to its target: one second of
// travel, then a jump back to the start. The positions are read once, at the call, so a tool that
// slides in must have arrived before its hint is asked for.
void WeddingView::hintShow(int hint)
{
    // A hint due while the player already holds an item waits: the return shows it again.
    if (itemInHand()) return;
    hintHand->stopAllActions();
    struct Path {
        Vec2 from, to;
    };
    Path path;
    const Gift* gift = nullptr;
    for (const Gift* g : {&groomGarland, &brideGarland, &knot, &mangalsutra})
        if (g->hint == hint) gift = g;
    if (gift) {
        path = {gift->tool->getPosition(), gift->target->getPosition()};
    } else if (hint == kSindoorHint) {
        path = {{432, 766}, {432, 648}};  // down the parting on the close-up
    } else {
        hintHand->setVisible(true);
        return;
    }
    hintHand->runAction(RepeatForever::create(Sequence::create(Place::create(path.from), MoveTo::create(1, path.to))));
    hintHand->setVisible(true);
}

void WeddingView::slideTools(Sprite* used, Sprite* next)
{
    const float W = windowSize().width;
    used->runAction(MoveBy::create(0.3f, {-W, 0}));
    next->runAction(MoveBy::create(0.3f, {-W, 0}));
}

// A tool reacts only while its opacity is kOffered, so a used or held one ignores taps. The result
// is true even when nothing was hit, so that the moves of a rubbing finger, which starts on no
// tool, still arrive.
bool WeddingView::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    auto offered = [this](const Sprite* tool) {
        return tool->getBoundingBox().containsPoint(touchPoint) && tool->getOpacity() == kOffered;
    };

    if (offered(knot.tool)) {
        pickUp(knot);
        knot.icon->setVisible(false);
    } else if (offered(groomGarland.tool)) {
        pickUp(groomGarland);
        // The icon to hide is that of the garland being taken: the groom's while his target is
        // still at scale 0, afterwards the bride's.
        if (groomGarland.target->getScale() == 0)
            groomGarland.icon->setVisible(false);
        else if (brideGarland.target->getScale() == 0)
            brideGarland.icon->setVisible(false);
    } else if (offered(sindoorTool)) {
        // The pictures before this one were shown at scale bgS. The close-up goes back to 1, as
        // the mark and the rubbing checkpoints have fixed positions that do not follow bgS.
        picture->setScale(1);
        picture->setTexture("WVUse51.png");
        sindoorTool->setOpacity(kChosen);
        tapSound();
        // The lock of 0.4 s outlasts the opening of 0.2 s, so startRubbing has taken its snapshot
        // before a finger can rub.
        TouchMethod(0.4f);
        SimpleEffect(sindoorTool);
        popup->runAction(Sequence::create(ScaleTo::create(0.2f, 1), call([this] { startRubbing(); })));
    } else if (offered(mangalsutra.tool)) {
        pickUp(mangalsutra);
        mangalsutra.icon->setVisible(false);
    }

    if (offered(offeringTool))
        openPicture(offeringTool, 3, pheraTool);
    else if (offered(pheraTool))
        openPicture(pheraTool, 4, sindoorTool);
    return true;
}

// Needs touchPoint to be set for the current touch. It is kept as startPoint too, the place
// returnItem sends the item back to. Hiding the icon is left to the caller, because tool 1 has two
// of them.
void WeddingView::pickUp(const Gift& gift)
{
    hintHand->setVisible(false);
    gift.tool->setOpacity(kChosen);
    tapSound();
    SimpleEffect(gift.tool);
    gift.inHand->setPosition(touchPoint);
    startPoint = touchPoint;
}

// Runs a whole tap step on a timeline: the popup opens in 0.2 s, the flowers fall until second 6,
// the popup closes by 6.2, and at 6.5 the tools change. The input lock of 6.5 s has to match the
// two delays, 6 + 0.5.
void WeddingView::openPicture(Sprite* tool, int pictureNumber, Sprite* nextTool)
{
    if (tool == pheraTool) {
        pictureOverlay->setVisible(true);
        title->setVisible(true);
    }
    picture->setTexture("WVUse" + std::to_string(pictureNumber) + ".jpg");
    tool->setOpacity(kChosen);
    tapSound();
    SimpleEffect(tool);
    popup->runAction(ScaleTo::create(0.2f, 1));
    playSound("FullParticle.mp3");
    for (ParticleSystemQuad* f : flowers) {
        f->resetSystem();
        f->setVisible(true);
    }
    TouchMethod(6.5f);
    runAction(Sequence::create(DelayTime::create(6), call([this] {
                                   for (ParticleSystemQuad* f : flowers) {
                                       f->stopSystem();
                                       f->setVisible(false);
                                   }
                                   popup->runAction(ScaleTo::create(0.2f, 0));
                               }),
                               DelayTime::create(0.5f), call([this, tool, nextTool] {
                                   // The extras go only now, after the popup has shrunk to
                                   // nothing; hidden at second 6 they would vanish from a picture
                                   // still in view.
                                   pictureOverlay->setVisible(false);
                                   title->setVisible(false);
                                   slideTools(tool, nextTool);
                               })));
}

// Runs as the last step of the popup's opening, since the snapshot must show the popup at full
// size. The mark is made visible after the snapshot, otherwise it would be part of the picture
// that covers it.
void WeddingView::startRubbing()
{
    // The canvas gets the close-up as it is now, without the mark and the dark backdrop; the
    // stamps then clear it where the player rubs, and the mark under it shows through.
    popupBackdrop->setVisible(false);
    canvas.snapshot(this, {popup});
    closeUpMark->setVisible(true);
    popupBackdrop->setVisible(true);
    // Four points down the parting, from y = 787 to 658. The step ends once the probe has covered
    // all of them, in whatever order.
    checkpoints.fill({{407, 787}, {406, 739}, {406, 698}, {403, 658}});
    hintShow(kSindoorHint);
}

void WeddingView::carry(const Gift& gift) { gift.inHand->setPosition(touchPoint); }

// Item and target are both children of this layer, so the box and the point are in the same
// coordinates.
bool WeddingView::reached(const Gift& gift) const
{
    return gift.inHand->getBoundingBox().containsPoint(gift.target->getPosition());
}

void WeddingView::celebrateGift(const Gift& gift)
{
    // Scale 0 rather than invisible: returnItem's callback makes both garland icons visible again,
    // and a given one must stay gone.
    gift.icon->setScale(0);
    hintHand->setVisible(false);
    TouchMethod(1);
    gift.inHand->setPosition(kParked);
    addStepParticle(this, gift.target->getPosition());
    particleSound();
}

// At most one branch runs per move. Giving an item takes its tool out of kChosen, so later moves
// of the same finger no longer carry it and onTouchEnded has nothing to return.
void WeddingView::onTouchMoved(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    touchLocation = touch->getLocation();
    previousTouchLocation = touch->getPreviousLocation();

    if (mangalsutra.chosen()) {
        carry(mangalsutra);
        if (reached(mangalsutra)) {
            // The last step: the jewel box moves away and the celebration follows.
            mangalsutra.tool->setOpacity(kDone);
            // This sprite has no further use and can turn transparent. The garland branch leaves
            // its sprite opaque, as the bride's garland uses it next.
            mangalsutra.inHand->setOpacity(0);
            mangalsutra.target->setVisible(true);
            celebrateGift(mangalsutra);
            runAction(Sequence::create(DelayTime::create(1), call([this] {
                                           mangalsutra.tool->runAction(MoveBy::create(0.3f, {-500, 0}));
                                       }),
                                       DelayTime::create(1), call([this] { ceremonyDone(); })));
        }
    } else if (knot.chosen()) {
        carry(knot);
        if (reached(knot)) {
            knot.tool->setOpacity(kDone);
            knot.inHand->setOpacity(0);
            knot.target->setScale(1);
            celebrateGift(knot);
            // No hint for the tap steps that follow.
            runAction(Sequence::create(DelayTime::create(1), call([this] { slideTools(knot.tool, offeringTool); })));
        }
    } else if (groomGarland.chosen()) {
        // Tool 1 holds both garlands: the groom's is given first, the bride's only after it.
        carry(groomGarland);
        // The groom's icon scale separates the two halves: not 0 means his garland is still due, 0
        // opens the bride's branch. Holding the first garland over the bride therefore does
        // nothing.
        if (reached(groomGarland) && groomGarland.target->getScale() == 0 && groomGarland.icon->getScale() != 0) {
            groomGarland.target->setScale(1);
            // Back to kOffered, not kDone: the same tool must be picked up again for the bride's
            // garland.
            groomGarland.tool->setOpacity(kOffered);
            celebrateGift(groomGarland);
            runAction(Sequence::create(DelayTime::create(1), call([this] { hintShow(brideGarland.hint); })));
        } else if (reached(brideGarland) && brideGarland.target->getScale() == 0 &&
                   groomGarland.icon->getScale() == 0) {
            brideGarland.target->setScale(1);
            brideGarland.tool->setOpacity(kDone);
            celebrateGift(brideGarland);
            // The slide starts at 1 s and takes 0.3 s; the hint follows at 1.4 s, when the knot's
            // tool stands still and its position can be read.
            runAction(Sequence::create(DelayTime::create(1), call([this] { slideTools(brideGarland.tool, knot.tool); }),
                                       DelayTime::create(0.4f), call([this] { hintShow(knot.hint); })));
        }
    } else if (closeUpMark->isVisible() && closeUpMark->getOpacity() == kOffered) {
        rub();
    }
}

// Draws the stamps for one move, then tests the checkpoints. A move of (3, 4) has length 5 and
// gives 5 stamps; a length of 2.3 is rounded up to 3. All stamps of a move land on the same
// touchPoint and differ only in rotation.
void WeddingView::rub()
{
    // Counted in screen units: on a tall screen the same design-space move draws fewer stamps.
    const float dx = touchLocation.x - previousTouchLocation.x;
    const float dy = touchLocation.y - previousTouchLocation.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    canvas.beginStamps();
    if (d > 0) {
        const int stamps = static_cast<int>(std::ceil(d));
        for (int i = 0; i < stamps; ++i) {
            // The remainder is 0 to 210, so the angle lies between 150 and 360 degrees.
            const float rotation = static_cast<float>(random32() % 211 + 150);
            probe->setPosition(touchPoint);
            canvas.stamp(touchPoint, 2, rotation);
        }
    }
    canvas.endStamps();

    // A still finger tests the probe where it last was.
    if (checkpoints.removeAllInside(probe->getBoundingBox()) > 0) hintHand->setVisible(false);
    if (!checkpoints.empty()) return;

    // The mark appears on the bride while the popup still hides her, ready for when it closes.
    headMark->setVisible(true);
    canvas.clear();
    addStepParticle(this, closeUpMark->getPosition());
    particleSound();
    // Ends the rubbing: onTouchMoved calls rub() only while this opacity is kOffered, so the
    // finish cannot run twice.
    closeUpMark->setOpacity(kChosen);
    // Covers the chain below: the popup is closed at 1.2 s, the tools have changed by 1.5 s and
    // the hint shows at 1.7 s.
    TouchMethod(2);
    popup->runAction(Sequence::create(DelayTime::create(1), ScaleTo::create(0.2f, 0),
                                      call([this] { slideTools(sindoorTool, mangalsutra.tool); }),
                                      DelayTime::create(0.5f), call([this] { hintShow(mangalsutra.hint); })));
}

// The tool stays kChosen during the flight of 0.25 s, which keeps other hints back, and the lock
// of 0.32 s stops a new touch. whenBack must set the tool to kOffered before it calls hintShow, or
// hintShow returns without showing anything.
void WeddingView::returnItem(const Gift& gift, const std::function<void()>& whenBack)
{
    TouchMethod(0.32f);
    gift.inHand->runAction(Sequence::create(MoveTo::create(0.25f, startPoint), Place::create(kParked), call(whenBack)));
}

void WeddingView::onTouchEnded(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // An item let go short of its target goes back to where the drag began.
    if (knot.chosen()) {
        returnItem(knot, [this] {
            knot.tool->setOpacity(kOffered);
            knot.icon->setVisible(true);
            hintShow(knot.hint);
        });
    } else if (groomGarland.chosen()) {
        returnItem(groomGarland, [this] {
            groomGarland.tool->setOpacity(kOffered);
            groomGarland.icon->setVisible(true);
            brideGarland.icon->setVisible(true);
            // The next hint depends on how far tool 1 has got: an icon scale of 0 means the groom
            // has his garland and the bride's is due.
            hintShow(groomGarland.icon->getScale() != 0 ? groomGarland.hint : brideGarland.hint);
        });
    } else if (mangalsutra.chosen()) {
        returnItem(mangalsutra, [this] {
            mangalsutra.tool->setOpacity(kOffered);
            mangalsutra.icon->setVisible(true);
            hintShow(mangalsutra.hint);
        });
    }
}

void WeddingView::ceremonyDone() { activityComplete(this, overlay); }
