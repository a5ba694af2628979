// Desktop stand-ins for what the phone's host activity would do.
#include "platform/desktop/DesktopHostActivity.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/desktop/XdgOpen.h"

#include <cstdio>
#include <filesystem>

namespace platform::desktop {

// The host's own ad fallbacks have no desktop counterpart; saying so keeps the calls visible.
void DesktopHostActivity::showBanner() { stage::log::info("host activity: showBanner (no fallback ads on desktop)"); }
void DesktopHostActivity::hideBanner() { stage::log::info("host activity: hideBanner"); }
void DesktopHostActivity::showInterstitialAd()
{
    stage::log::info("host activity: showInterstitialAd (no fallback ads on desktop)");
}

void DesktopHostActivity::playTo() { openUrlWithXdgOpen(kStorePageUrl); }

void DesktopHostActivity::shareTo(const std::string& fileName)
{
    const std::filesystem::path path =
        std::filesystem::path(stage::FileUtils::getInstance()->getWritablePath()) / fileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        stage::log::warn("share: \"" + path.string() + "\" was not written");
        return;
    }
    std::printf("share: %s\n", std::filesystem::absolute(path, error).string().c_str());
    std::fflush(stdout);
}

}  // namespace platform::desktop
