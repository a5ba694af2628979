// The game's side of the host seam: lifecycle, the route shortcut and the globals for dumps.
#include "game/app/HostHooks.h"

#include "game/app/AppDelegate.h"
#include "game/app/GameState.h"
#include "game/app/NextScene.h"

#include <cstdio>
#include <sstream>

namespace hooks {
namespace {

AppDelegate app;

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char* boolean(bool b) { return b ? "true" : "false"; }

std::string number(float f)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", f);
    return buffer;
}

}  // namespace

bool launch() { return app.applicationDidFinishLaunching(); }
void enterBackground() { app.applicationDidEnterBackground(); }
void enterForeground() { app.applicationWillEnterForeground(); }
void route(int code) { NextScene(code); }

std::string globalsJson()
{
    std::ostringstream out;
    out << "{\"isSound\": " << boolean(isSound) << ", \"isSplashScreen\": " << boolean(isSplashScreen)
        << ", \"isMainScreen\": " << boolean(isMainScreen) << ", \"FirstTimeLevel\": " << boolean(FirstTimeLevel)
        << ", \"ViewNo\": " << ViewNo << ", \"SelectedMehndi\": " << SelectedMehndi << ", \"tempNext\": " << tempNext
        << ", \"iSx\": " << number(iSx) << ", \"iSy\": " << number(iSy) << ", \"iDiffY\": " << number(iDiffY)
        << ", \"iDiffYBtn\": " << number(iDiffYBtn) << ", \"bgS\": " << number(bgS)
        << ", \"isHandMehndi\": " << boolean(isHandMehndi) << ", \"isFullAd\": " << boolean(isFullAd)
        << ", \"isStrip\": " << boolean(isStrip) << ", \"isFbBanner\": " << boolean(isFbBanner)
        << ", \"isFbFullAd\": " << boolean(isFbFullAd) << ", \"SetItem\": [";
    for (int i = 0; i < 100; ++i) out << (i ? ", " : "") << SetItem[i];
    out << "], \"editName\": [";
    for (int i = 0; i < 10; ++i) out << (i ? ", " : "") << quoted(editName[i]);
    out << "]}";
    return out.str();
}

}  // namespace hooks
