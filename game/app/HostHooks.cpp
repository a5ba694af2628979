// The game's side of the host seam: lifecycle, the route shortcut and the globals for dumps.
#include "game/app/HostHooks.h"

#include "engine/base/Json.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameState.h"
#include "game/app/NextScene.h"

namespace hooks {
namespace {

AppDelegate app;

void field(std::string& out, const char* name)
{
    out += out.size() > 1 ? ", " : "";
    stage::json::appendString(out, name);
    out += ": ";
}
void boolean(std::string& out, const char* name, bool value)
{
    field(out, name);
    stage::json::appendBool(out, value);
}
template <class Number>
void number(std::string& out, const char* name, Number value)
{
    field(out, name);
    stage::json::appendNumber(out, value);
}

}  // namespace

bool launch() { return app.applicationDidFinishLaunching(); }
void enterBackground() { app.applicationDidEnterBackground(); }
void enterForeground() { app.applicationWillEnterForeground(); }
void route(int code) { NextScene(code); }

std::string globalsJson()
{
    std::string out = "{";
    boolean(out, "isSound", isSound);
    boolean(out, "isSplashScreen", isSplashScreen);
    boolean(out, "isMainScreen", isMainScreen);
    boolean(out, "FirstTimeLevel", FirstTimeLevel);
    number(out, "ViewNo", ViewNo);
    number(out, "SelectedMehndi", SelectedMehndi);
    number(out, "tempNext", tempNext);
    number(out, "iSx", iSx);
    number(out, "iSy", iSy);
    number(out, "iDiffY", iDiffY);
    number(out, "iDiffYBtn", iDiffYBtn);
    number(out, "bgS", bgS);
    boolean(out, "isHandMehndi", isHandMehndi);
    boolean(out, "isFullAd", isFullAd);
    boolean(out, "isStrip", isStrip);
    boolean(out, "isFbBanner", isFbBanner);
    boolean(out, "isFbFullAd", isFbFullAd);
    field(out, "SetItem");
    out += "[";
    for (int i = 0; i < 100; ++i) {
        if (i) out += ", ";
        stage::json::appendNumber(out, SetItem[i]);
    }
    out += "]";
    field(out, "editName");
    out += "[";
    for (int i = 0; i < 10; ++i) {
        if (i) out += ", ";
        stage::json::appendString(out, editName[i]);
    }
    return out + "]}";
}

}  // namespace hooks
