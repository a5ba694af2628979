// The loading pass: splash on the first pass, then the label, the rectangle ad and the interstitial.
#include "game/app/Loading.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Helpers.h"
#include "game/app/NextScene.h"
#include "game/app/SceneSkeleton.h"
#include "game/app/SceneTextures.h"

using namespace stage;

// Shows a waiting screen between scenes, starts preloading the pictures of the route in tempNext,
// and hands over to NextScene1, which builds that route's scene. The splash pass clears
// isSplashScreen, waits two seconds and sets the route to home itself. Other passes show an
// animated label and the rectangle ad, then end in endOfPass, where isFullAd decides whether an
// interstitial comes before the handover.
Scene* Loading::createScene() { return createSceneWith<Loading>(); }

bool Loading::init()
{
    if (!Layer::init()) return false;
    // The pass shows for seconds anyway: the next scene's pictures decode meanwhile.
    TextureCache::getInstance()->preload(sceneTexturesOfRoute(tempNext));

    Sprite* background = createSprite(this, "LoadingBg.jpg", {384, 512});
    background->setScaleY(bgS);

    Sprite* icon = createSprite(this, "GameIcon.png", {384, 262});
    icon->setScale(0.85f);
    // The count is the largest 32-bit value; at two seconds a round the pulse outlasts any run of
    // the scene.
    icon->runAction(Repeat::create(Sequence::create(ScaleTo::create(1, 0.8f), ScaleTo::create(1, 0.85f)), 4294967295u));

    if (isSplashScreen) {
        isSplashScreen = false;
        runAction(Sequence::create(DelayTime::create(2), CallFunc::create([] {
                                       tempNext = 100;
                                       NextScene1();
                                   })));
    } else {
        Label* label = Label::createWithTTF("Loading.", "DroidSans-Bold.ttf", 100);
        label->setPosition({200, 512});
        addChild(label);
        label->runAction(RepeatForever::create(
            Sequence::create(CallFunc::create([label] { label->setString("Loading."); }), DelayTime::create(0.4f),
                             CallFunc::create([label] { label->setString("Loading.."); }), DelayTime::create(0.4f),
                             CallFunc::create([label] { label->setString("Loading..."); }), DelayTime::create(0.4f))));
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        label->setTextColor(Color4B{255, 251, 59, 255});
        label->enableOutline(Color4B{255, 19, 29, 255}, 5);
        label->enableShadow(Color4B{0, 0, 0, 255}, Size(2, -2), 0);
        // Anchored at its left edge, the text keeps its start at x = 200 while the dots are added;
        // a centred anchor would make it jump at each step.
        label->setAnchorPoint({0, 0.5f});
        label->setScaleY(0.9f);

        // A pass with an interstitial waits half a second more in endOfPass, so both kinds take 4
        // seconds: 3.5 + 0.5 or 4.0.
        const float d = isFullAd ? 3.5f : 4.0f;
        SdkboxHelper::showRectangle();
        // True only when the pass leads to the home screen.
        isMainScreen = tempNext == 100;
        runAction(Sequence::create(DelayTime::create(d), CallFunc::create([this] { endOfPass(); })));
    }

    ParticleSystemQuad* stars = ParticleSystemQuad::create("BgStar.plist");
    addChild(stars, 100);
    stars->setPosition({384, 712});

    setScale(iSx, iSy);
    return true;
}

void Loading::endOfPass()
{
    // The rectangle goes first, so it is told to hide before the interstitial or the next scene is
    // asked for.
    SdkboxHelper::hideRectangle();
    if (isFullAd) {
        SdkboxHelper::showInterstitial();
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                       // Cleared after use: the next pass shows an interstitial
                                       // only if a scene sets the flag again.
                                       isFullAd = false;
                                       NextScene1();
                                   })));
    } else {
        NextScene1();
    }
}
