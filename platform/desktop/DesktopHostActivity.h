// The host activity acted out on the desktop: sharing names the written picture, rating opens the store page.
#pragma once

#include "platform/host/HostActivity.h"

#include <string>

namespace platform::desktop {

// The app's own page in the store, opened by the rate button.
inline constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=com.solvene.wedding";

class DesktopHostActivity : public HostActivityBehaviour {
public:
    void showBanner() override;
    void hideBanner() override;
    void showInterstitialAd() override;
    void playTo() override;
    // Prints the full path of the picture in the writable folder (or warns that it is missing).
    void shareTo(const std::string& fileName) override;
};

}  // namespace platform::desktop
