// Every kind of change to what a frame shows, for tests that check each one reaches the screen.
#pragma once

#include "RenderFixture.h"

#include "engine/render/RenderTexture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rendertest {

struct SceneChange {
    std::string name;
    std::function<void()> apply;
};

// The changes, in an order that can be applied one after another: made to `target` (a sprite
// showing an opaque 32 x 32 texture), to `canvas` (an empty render texture already shown), by
// adding and removing `extra` (a sprite not yet in the scene) under `parent`, and to the screen.
inline std::vector<SceneChange> everyKindOfChange(stage::Sprite* target, stage::RenderTexture* canvas,
                                                  stage::Sprite* extra, stage::Node* parent,
                                                  stage::GLRenderer* renderer)
{
    using namespace stage;
    auto drawDot = [canvas](Color4B color, const std::string& name) {
        Sprite* dot = Sprite::createWithTexture(solidTexture(8, 8, color, name));
        dot->setPosition({32, 32});
        canvas->begin();
        canvas->draw(dot);
        canvas->end();
    };
    return {
        {"position",
         [=] {
             target->setPosition(target->getPosition() + Vec2{10, 0});
         }},
        {"scale", [=] { target->setScale(1.5f); }},
        {"rotation", [=] { target->setRotation(30); }},
        {"hidden (a blinking caret)", [=] { target->setVisible(false); }},
        {"shown again", [=] { target->setVisible(true); }},
        {"opacity", [=] { target->setOpacity(128); }},
        {"colour",
         [=] {
             target->setColor({0, 255, 0});
         }},
        {"z order", [=] { target->setLocalZOrder(-1); }},
        {"child added", [=] { parent->addChild(extra); }},
        {"child removed", [=] { extra->removeFromParent(); }},
        {"new texture", [=] { target->setTexture(solidTexture(32, 32, kWhite, "badge2")); }},
        {"pixels changed in place",
         [=] {
             Image& pixels = target->getTexture()->mutableImage();
             for (size_t i = 0; i < pixels.rgba.size(); i += 4) pixels.rgba[i + 1] = 0;
             target->getTexture()->markImageChanged();
         }},
        {"drawn into the render texture", [=] { drawDot(kWhite, "dot"); }},
        {"render texture cleared", [=] { canvas->clear(1, 0, 0, 1); }},
        // Its shown part stays as it was: only its pixels tell the frames apart.
        {"drawn into the render texture again", [=] { drawDot(kBlue, "dot2"); }},
        {"told to redraw (window uncovered)", [] { Director::getInstance()->setNeedsRedraw(); }},
        {"design size",
         [=] {
             renderer->setDesignSize({768, 1000});
         }},
    };
}

}  // namespace rendertest
