// Small helpers every scene uses: sprites, the sound effects, press feedback, touch locking.
#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <string>

namespace stage {
class Node;
class Sprite;
class EventListener;
class Touch;
}  // namespace stage

stage::Sprite* createSprite(stage::Node* parent, const std::string& fileName, const stage::Vec2& position);
stage::Sprite* createSprite(stage::Node* parent, const std::string& fileName, const stage::Vec2& position,
                            int32_t zOrder);

void tapSound();
void buttonSound();
void particleSound();
void playSound(const std::string& fileName);
void appriciation();  // spelt as the described interface names it: keep it

// Press feedback: shrinks the node by 0.1 on both axes and back, 0.2 s each way.
void SimpleEffect(stage::Node* node);

// Disables `listener` now and re-enables it `delay` seconds later, as an action on `layer`.
void touchStop(stage::Node* layer, stage::EventListener* listener, float delay);

// The skeleton's conversion: a touch's view position, through GL coordinates, into `layer`'s space.
stage::Vec2 touchPointIn(const stage::Node* layer, const stage::Touch* touch);
