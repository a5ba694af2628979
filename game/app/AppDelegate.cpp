// Launch (screen fit, view, search paths, defaults, ads, first scene), background and foreground.
#include "game/app/AppDelegate.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "game/ads/SdkboxHelper.h"
#include "game/app/GameState.h"
#include "game/app/Levels.h"
#include "game/app/Loading.h"
#include "platform/sdkbox/PluginSdkboxAds.h"

#include <algorithm>

using namespace stage;

namespace {

// Starts the app and pauses and resumes it with its sound. Launch turns the window size into the
// global fit metrics before it creates the first scene.
const Size designResolutionSize(768, 1024);

}  // namespace

// For a 1080 x 1920 window r is 1.333, so iSy is 0.75, iDiffY about 170.7 and bgS 1.333. An r of 1
// or less changes iSx instead.
void computeScreenFit(float width, float height)
{
    const float r = (designResolutionSize.width * height) / (designResolutionSize.height * width);
    if (r > 1) {
        iSy = 1 / r;
        iSx = 1;
    } else {
        iSx = r;
    }
    iDiffY = designResolutionSize.height * (1 / iSy - 1) * 0.5f;
    // Buttons move out by 260 at most: at 1080 x 2400 iDiffY is about 341.3, but iDiffYBtn stays
    // 260.
    iDiffYBtn = std::min(iDiffY, 260.0f);
    bgS = 2 * iDiffY < 0 ? 1.0f : (2 * iDiffY + designResolutionSize.height) / designResolutionSize.height;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    sdkbox::PluginAdMob::init();
    sdkbox::PluginSdkboxAds::init();

    Director* director = Director::getInstance();
    const Size frame = director->getFrameSize();
    computeScreenFit(frame.width, frame.height);

    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("Solvene"));
    director->setAnimationInterval(1.0f / 60);
    // EXACT_FIT stretches each axis on its own: 1080 x 1920 gives 1.406 across and 1.875 up, and
    // 1.875 times an iSy of 0.75 is 1.406 again.
    director->getOpenGLView()->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                                       ResolutionPolicy::EXACT_FIT);

    // Added before the first scene is created, so that its files can be found there.
    for (const std::string& path : searchPaths()) FileUtils::getInstance()->addSearchPath(path);

    storeLaunchDefaults();
    SdkboxHelper::SdkBoxInit();

    isSplashScreen = true;
    director->runWithScene(Loading::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->pause();
    SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    SimpleAudioEngine::getInstance()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->resume();
    SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
    SimpleAudioEngine::getInstance()->resumeAllEffects();
}
