// The game's side of the host seam: lifecycle, the route shortcut and the globals for dumps.
#include "game/app/HostHooks.h"

#include "engine/base/Json.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameState.h"
#include "game/app/NextScene.h"

namespace hooks {
namespace {

// Passes the host's calls on to one application object private to this file, so launch and both
// background transitions reach the same instance. A route request bypasses that object and goes
// straight to the router, which stores the code and puts up a loading scene. The dump reads the
// globals as they stand at the moment of the call and changes none of them.
AppDelegate app;

}  // namespace

bool launch() { return app.applicationDidFinishLaunching(); }
void enterBackground() { app.applicationDidEnterBackground(); }
void enterForeground() { app.applicationWillEnterForeground(); }
void route(int code) { NextScene(code); }

std::string globalsJson()
{
    stage::json::Writer out(stage::json::Layout::Spaced);
    out.beginObject();
    out.field("isSound", isSound).field("isSplashScreen", isSplashScreen).field("isMainScreen", isMainScreen);
    out.field("FirstTimeLevel", FirstTimeLevel);
    out.field("ViewNo", ViewNo).field("SelectedMehndi", SelectedMehndi).field("tempNext", tempNext);
    out.field("iSx", iSx).field("iSy", iSy).field("iDiffY", iDiffY).field("iDiffYBtn", iDiffYBtn).field("bgS", bgS);
    out.field("isHandMehndi", isHandMehndi).field("isFullAd", isFullAd).field("isStrip", isStrip);
    out.field("isFbBanner", isFbBanner).field("isFbFullAd", isFbFullAd);
    // SetItem and editName are written in index order, so a reader of the dump identifies an entry
    // by its position alone.
    out.key("SetItem").beginArray();
    for (int32_t item : SetItem) out.value(item);
    out.endArray();
    out.key("editName").beginArray();
    for (const std::string& name : editName) out.value(name);
    out.endArray();
    out.endObject();
    return out.str();
}

}  // namespace hooks
