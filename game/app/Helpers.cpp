// Sprites, sound effects and press feedback shared by every scene.
#include "game/app/Helpers.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Sprite.h"

using namespace stage;

// Wraps the engine's sprite, sound, action and touch calls in short forms. Both createSprite forms
// add the sprite to its parent, so positions are in the parent's coordinates, and the sound
// helpers all end in playSound, which plays an effect once. SimpleEffect and touchStop return at
// once and finish later, as actions on the node or layer they are given.
Sprite* createSprite(Node* parent, const std::string& fileName, const Vec2& position)
{
    return createSprite(parent, fileName, position, 0);
}

Sprite* createSprite(Node* parent, const std::string& fileName, const Vec2& position, int32_t zOrder)
{
    Sprite* sprite = Sprite::create(fileName);
    parent->addChild(sprite, zOrder);
    sprite->setPosition(position);
    return sprite;
}

void playSound(const std::string& fileName)
{
    SimpleAudioEngine::getInstance()->playEffect(fileName.c_str(), false, 1.0f, 0.0f, 1.0f);
}

void tapSound() { playSound("tap button.mp3"); }
void buttonSound() { playSound("Other button.mp3"); }

void particleSound()
{
    // The low two bits pick one of four sounds: r = 6 gives 2, plus 1, so particleSound3.mp3.
    const uint32_t r = random32();
    playSound("particleSound" + std::to_string((r & 3u) + 1) + ".mp3");
}

void appriciation()
{
    static const char* const kPraise[7] = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                           "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    playSound(kPraise[random32() % 7]);
}

void SimpleEffect(Node* node)
{
    // The scale read here is the one restored at the end, so call this on a node at its resting
    // scale.
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(Sequence::create(ScaleTo::create(0.2f, sx - 0.1f, sy - 0.1f), ScaleTo::create(0.2f, sx, sy)));
}

void touchStop(Node* layer, EventListener* listener, float delay)
{
    listener->setEnabled(false);
    // The callback holds a reference, so the listener still exists when the delay ends.
    RefPtr<EventListener> keep = listener;
    layer->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([keep] { keep->setEnabled(true); })));
}

Vec2 touchPointIn(const Node* layer, const Touch* touch)
{
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    return layer->convertToNodeSpace(gl);
}
