// The chat: two half-scenes that slide, thirteen lines typed into their bubbles, the arrows.
#include "game/activities/story/ChatView.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/text/Utf8.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/Completion.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/SceneSkeleton.h"

using namespace stage;

// Plays a fixed dialogue between two half-scenes, each 768 wide, that slide past one shared text
// label. ChatAction takes the next line, LabelAction types it into the speaker's bubble, and
// endOfLine then shows the arrow whose touch slides the sides and schedules ChatAction again.
// lineCounter drives it all: its parity selects the speaker, so the lines must alternate, starting
// with the boy. After the last line the activity is completed and no arrow appears.
const char* const ChatView::kDialogue[kLineCount] = {
    "Hey\u2026",
    "Hello, How are you?",
    "Am fine. And what about you?",
    "Am also fine.",
    "What will do in the evening time?",
    "Nothing special.",
    "Can you join our office party with me?",
    "Ok. But I don\u2019t know anyone in  this party. So am not interested.",
    "Actually, my office employs want to meet you.  So they organize a party for you.",
    "Ok. Can you pick up me at home in the party time.",
    "Why not.",
    "see you in the evening.",
    "ok. Bye take care.",
};

Scene* ChatView::createScene() { return createSceneWith<ChatView>(); }

bool ChatView::init()
{
    if (!Layer::init()) return false;

    lineCounter = 0;
    overlay = CommonClass::create();
    addChild(overlay, 1000);
    // Without extra height the banner strip would cut off the top of the boy's bubble.
    if (iDiffY < 100) {
        SdkboxHelper::hideBanner();
        overlay->getBannerStrip()->setOpacity(0);
    }

    boySide = Layer::create();
    boySide->setPosition({0, 0});
    addChild(boySide);
    createSprite(boySide, "ChatBg.jpg", {384, 512})->setScaleY(bgS);
    createSprite(boySide, "ChatBoy.png", {150, 86 - iDiffY});
    boyBubble = createSprite(boySide, "ChatPopup.png", {414, 821 - iDiffY});
    boyBubble->setFlippedX(true);
    boyBubble->setScale(0.75f);

    girlSide = Layer::create();
    // The girl's side waits one width to the right; a slide by -768 brings it to 0 and takes the
    // boy's side to -768.
    girlSide->setPosition({768, 0});
    addChild(girlSide);
    createSprite(girlSide, "ChatBg2.jpg", {384, 512})->setScaleY(bgS);
    createSprite(girlSide, "ChatGirl.png", {631, 180 - iDiffY});
    girlBubble = createSprite(girlSide, "ChatPopup.png", {370, 755 - iDiffY});
    girlBubble->setScale(0.75f);

    // Arrows and label belong to the scene and not to a side, so they stay in place during a
    // slide.
    rightArrow = createSprite(this, "uiNext.png", {710, 850 - iDiffY});
    leftArrow = createSprite(this, "uiNext.png", {58, 682 - iDiffY});
    leftArrow->setFlippedX(true);
    for (Sprite* arrow : {rightArrow, leftArrow})
        arrow->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 0.9f), ScaleTo::create(0.8f, 1))));

    // Opacity also decides whether an arrow works: onTouchBegan accepts it at 255 alone.
    for (Sprite* hidden : {rightArrow, leftArrow, boyBubble, girlBubble}) hidden->setOpacity(0);

    textLabel = Label::createWithTTF("", "DroidSans-Bold.ttf", 30);
    addChild(textLabel);
    textLabel->setDimensions(315, 120);
    // A long line gets smaller letters instead of running out of its 315 by 120 box.
    textLabel->setOverflow(Label::Overflow::SHRINK);
    textLabel->setAlignment(TextHAlignment::CENTER, TextVAlignment::TOP);
    textLabel->setTextColor(Color4B{0, 0, 0, 255});

    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { ChatAction(); })));

    touchListener = addTouchListener(this);
    setScale(iSx, iSy);
    return true;
}

void ChatView::ChatAction()
{
    const int32_t i = lineCounter;
    // Counted up before the line is typed, because LabelAction and endOfLine expect the number of
    // lines begun, this one included.
    ++lineCounter;
    if (i >= 0 && i < kLineCount) LabelAction(kDialogue[i]);
}

void ChatView::LabelAction(const std::string& lineText)
{
    Side side;
    // The first line makes the counter 1 and goes to the boy, the second makes it 2 and goes to
    // the girl; the thirteenth is the boy's again.
    if (lineCounter % 2 == 1) {
        boyBubble->setOpacity(255);
        textLabel->setPosition({412, 830 - iDiffY});
        side = Side::Boy;
    } else {
        girlBubble->setOpacity(255);
        textLabel->setPosition({367, 768 - iDiffY});
        side = Side::Girl;
    }

    // The successive partial texts, cut at whole UTF-8 characters.
    prefixes.clear();
    const size_t characters = utf8::length(lineText);
    // "Hey…" has four characters but six bytes in UTF-8. It gives four prefixes, typed in about
    // 0.2 seconds, and no cut falls inside the last character.
    for (size_t k = 1; k <= characters; ++k) prefixes.push_back(utf8::prefix(lineText, k));
    step = 0;
    auto* typeOne = Sequence::create(DelayTime::create(0.05f), CallFunc::create([this] {
                                         if (step < static_cast<int32_t>(prefixes.size()))
                                             textLabel->setString(prefixes[step]);
                                         ++step;
                                     }));
    // The arrow appears after the last prefix, so the next line can't refill prefixes and reset
    // step while this one is still being typed.
    runAction(Sequence::create(Repeat::create(typeOne, static_cast<uint32_t>(prefixes.size())),
                               CallFunc::create([this, side] { endOfLine(side); })));
}

void ChatView::endOfLine(Side side)
{
    if (lineCounter == kLineCount) {
        activityComplete(this, overlay);
    } else {
        (side == Side::Boy ? rightArrow : leftArrow)->setOpacity(255);
    }
}

// Moves both sides by the same distance and schedules the next line. The arrow's opacity drops at
// once, so a second touch can't slide the sides twice; the wait of one second outlasts the
// half-second slide, so typing starts with the sides at rest.
void ChatView::slideSides(Sprite* arrow, float dx)
{
    textLabel->setString("");
    tapSound();
    arrow->setOpacity(0);
    boySide->runAction(MoveBy::create(0.5f, {dx, 0}));
    girlSide->runAction(MoveBy::create(0.5f, {dx, 0}));
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { ChatAction(); })));
}

bool ChatView::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    if (rightArrow->getBoundingBox().containsPoint(touchPoint) && rightArrow->getOpacity() == 255)
        slideSides(rightArrow, -768);
    else if (leftArrow->getBoundingBox().containsPoint(touchPoint) && leftArrow->getOpacity() == 255)
        slideSides(leftArrow, 768);
    return true;
}

void ChatView::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void ChatView::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
