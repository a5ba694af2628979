// The activity overlay: strip, level and next buttons, the back key, and completion.
#include "game/app/CommonClass.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/Levels.h"
#include "game/app/NextScene.h"
#include "game/app/SceneSkeleton.h"

#include <algorithm>

using namespace stage;

// Lays a strip and two buttons over an activity and leads the player out of it. The level button,
// the next button and the back key all end in leaveToLevelSelection, and only the next button
// moves ViewNo on first. ViewComplete swaps the level button for the next button.
CommonClass* CommonClass::create() { return createAutoreleased<CommonClass>(); }

bool CommonClass::init()
{
    if (!Layer::init()) return false;
    isFullAd = true;

    strip = createSprite(this, "Strip.png", {384, 1024 + iDiffY}, 5000);
    // Anchored at its top edge, the strip hangs down from the top of the visible area.
    strip->setAnchorPoint({0.5f, 1});
    strip->setOpacity(isStrip ? 255 : 0);

    levelButton = createSprite(this, "uiLevel.png", {0, 0}, 100);
    const Size level = levelButton->getContentSize();
    // Placed after creation because the position depends on the image size. With iDiffYBtn at 170,
    // the button stands 50 higher than at 120.
    levelButton->setPosition({0.55f * level.width, (iDiffYBtn - 120) + 1024 - 0.55f * level.height});

    nextButton = createSprite(this, "uiNext.png", {0, 0}, 100);
    // At scale 0 the button is unseen and its bounding box shrinks to a point, which keeps taps
    // off it until ViewComplete.
    nextButton->setScale(0);
    const Size next = nextButton->getContentSize();
    nextButton->setPosition({768 - 0.55f * next.width, (iDiffYBtn - 120) + 1024 - 0.55f * next.height});

    touchListener = addTouchListener(this);

    // keyListener stays null for these two seconds, so the back key does nothing here until then.
    scheduleOnce([this](float) { keybackOn(); }, 2, "keybackOn");
    return true;
}

void CommonClass::keybackOn() { keyListener = addKeyListener(this); }

void CommonClass::ViewComplete()
{
    levelButton->setScale(0);
    nextButton->setScale(1);
    nextButton->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.9f, 0.9f), ScaleTo::create(0.5f, 1, 1))));
}

void CommonClass::leaveToLevelSelection()
{
    // The delay leaves time for the button's sound and effect before the scene changes.
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] { NextScene(0); })));
}

bool CommonClass::onTouchBegan(Touch* touch, Event*)
{
    touchPoint = touchPointIn(this, touch);
    // A level button with an action still running ignores the tap. The next button has no such
    // test, because its pulse never ends.
    if (levelButton->getBoundingBox().containsPoint(touchPoint) && levelButton->getNumberOfRunningActions() == 0) {
        strip->setOpacity(0);
        SimpleAudioEngine::getInstance()->stopAllEffects();
        buttonSound();
        SimpleEffect(levelButton);
        touchListener->setEnabled(false);
        leaveToLevelSelection();
    } else if (nextButton->getBoundingBox().containsPoint(touchPoint)) {
        SimpleAudioEngine::getInstance()->stopAllEffects();
        // On the last level ViewNo stays as it is.
        ViewNo = std::min(ViewNo + 1, lastLevel());
        touchListener->setEnabled(false);
        buttonSound();
        SimpleEffect(nextButton);
        leaveToLevelSelection();
    }
    return true;
}

void CommonClass::onTouchMoved(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }
void CommonClass::onTouchEnded(Touch* touch, Event*) { touchPoint = touchPointIn(this, touch); }

void CommonClass::onKeyReleased(KeyCode keyCode, Event*)
{
    if (keyCode != KeyCode::BACK) return;
    // Both listeners go off, so neither a second press nor a tap can start another scene change
    // during the delay.
    keyListener->setEnabled(false);
    touchListener->setEnabled(false);
    leaveToLevelSelection();
}
