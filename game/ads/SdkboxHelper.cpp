// The ad bridge: which SDK placement or host method each ad operation uses.
#include "game/ads/SdkboxHelper.h"

#include "engine/base/Random.h"
#include "game/app/GameConfig.h"
#include "game/app/GameState.h"
#include "platform/host/JniHelper.h"

namespace {

// A host method that cannot be found is skipped; one that throws is reported and the game goes on.
void callHost(const char* method)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, GameConfig::kHostActivityClass, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // JNI permits very few calls while a Java exception is pending, so it is cleared before env is
    // used for anything else.
    JniHelper::clearException(info.env, method);
    // The class reference is a JNI local one. Native code that runs long without returning to Java
    // has to free these itself, or they pile up in a limited table.
    info.env->DeleteLocalRef(info.classID);
}

// Works like callHost, for a host method that takes one String. The Java string is a second local
// reference, so the path that makes the call releases two.
void callHostWithText(const char* method, const std::string& text)
{
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, GameConfig::kHostActivityClass, method, "(Ljava/lang/String;)V")) return;
    jstring argument = info.env->NewStringUTF(text.c_str());
    if (!argument) {  // out of memory in the host: nothing to hand over
        JniHelper::clearException(info.env, method);
        info.env->DeleteLocalRef(info.classID);
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument);
    JniHelper::clearException(info.env, method);
    info.env->DeleteLocalRef(argument);
    info.env->DeleteLocalRef(info.classID);
}

// The static is built on first use and lasts until the process ends, so the pointer given to the
// SDK in SdkBoxInit stays valid for later events.
IMListener& listener()
{
    static IMListener instance;
    return instance;
}

}  // namespace

void SdkboxHelper::SdkBoxInit() { sdkbox::PluginAdMob::setListener(&listener()); }

// The SDK's placement has first call; the host's banner is used only when that one is not
// available and isFbBanner is set. With neither ready, nothing is shown and the request is not
// remembered.
void SdkboxHelper::showBanner()
{
    if (sdkbox::PluginAdMob::isAvailable("home"))
        sdkbox::PluginAdMob::show("home");
    else if (isFbBanner)
        FacebookAds::showBanner();
}

// Hides both sources, not one or the other, because showBanner may have used either and keeps no
// record of which.
void SdkboxHelper::hideBanner()
{
    if (sdkbox::PluginAdMob::isAvailable("home")) sdkbox::PluginAdMob::hide("home");
    if (isFbBanner) FacebookAds::hideBanner();
}

void SdkboxHelper::showRectangle()
{
    // The ordinary banner goes first, so that it does not stay up beside the rectangle. It must
    // come before the fallback below, which shows the same host banner that this call may hide.
    hideBanner();
    if (sdkbox::PluginAdMob::isAvailable("top_banner"))
        sdkbox::PluginAdMob::show("top_banner");
    else if (isFbBanner)
        FacebookAds::showBanner();
}

void SdkboxHelper::hideRectangle()
{
    // Both possible sources are hidden before showBanner chooses again; in the other order the
    // host banner it may have just shown would vanish.
    sdkbox::PluginAdMob::hide("top_banner");
    FacebookAds::hideBanner();
    showBanner();
}

void SdkboxHelper::showInterstitial()
{
    // Two remainders out of three try the host's ad first: r = 7 leaves 1 and starts with the
    // host, r = 9 leaves 0 and starts with the SDK. The other source is the fallback either way,
    // and with neither ready nothing appears. The number is drawn on each call, so the random
    // sequence moves on even when no ad is shown.
    const uint32_t r = stage::random32();
    if (r % 3 != 0) {
        if (isFbFullAd)
            FacebookAds::showInterstitial();
        else if (sdkbox::PluginAdMob::isAvailable("gameover"))
            sdkbox::PluginAdMob::show("gameover");
    } else {
        if (sdkbox::PluginAdMob::isAvailable("gameover"))
            sdkbox::PluginAdMob::show("gameover");
        else if (isFbFullAd)
            FacebookAds::showInterstitial();
    }
}

void SdkboxHelper::OpenPlayStore() { callHost("PlayTo"); }

void SdkboxHelper::OpenShare(const std::string& fileName) { callHostWithText("ShareTo", fileName); }

void FacebookAds::showBanner() { callHost("showBanner"); }
void FacebookAds::hideBanner() { callHost("hideBanner"); }
void FacebookAds::showInterstitial() { callHost("showInterstitialAd"); }

void IMListener::adViewDidReceiveAd(const std::string& name)
{
    // Only the flag changes here. CommonClass::init reads it while building an overlay, so one
    // already on screen keeps its strip as it was.
    if (name == "home") isStrip = true;
}

void IMListener::adViewWillDismissScreen(const std::string& name)
{
    if (name == "gameover") sdkbox::PluginAdMob::cache("gameover");
}
