// Step and activity celebrations, shared by every level.
#include "game/app/Completion.h"

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "game/app/CommonClass.h"
#include "game/app/Helpers.h"

using namespace stage;

// Celebrates a finished step or a finished activity with particles and sound. A step gets one
// burst and two randomly picked sounds; an activity gets a fixed sound and two flower showers,
// after which the overlay brings up its next button. The particle systems leave the scene by
// themselves, so a burst's returned pointer is good only while it runs, unless the caller retains
// it.
ParticleSystemQuad* addStepParticle(Node* parent, const Vec2& position)
{
    ParticleSystemQuad* burst = ParticleSystemQuad::create("ToolComplate1.plist");
    parent->addChild(burst, 100000);
    burst->setPosition(position);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}

void stepComplete(Node* parent, const Vec2& position)
{
    addStepParticle(parent, position);
    particleSound();
    appriciation();
}

void activityComplete(Node* layer, CommonClass* overlay)
{
    playSound("FullParticle.mp3");
    const Size visible = Director::getInstance()->getVisibleSize();
    for (const char* file : {"Flowerpart1.plist", "Flowerpart2.plist"}) {
        ParticleSystemQuad* flowers = ParticleSystemQuad::create(file);
        layer->addChild(flowers, 100);
        flowers->setPosition({visible.width / 2, visible.height / 2});
        flowers->setAutoRemoveOnFinish(true);
    }
    // A null overlay is allowed: the sound and the flowers still play.
    if (overlay) overlay->ViewComplete();
}
