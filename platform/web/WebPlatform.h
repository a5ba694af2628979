// Installs the browser behaviour of every platform stand-in at once (the browser host calls it).
#pragma once

#include <string>

namespace platform::web {

// The app's own page in the store, opened by the rate button.
inline constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=com.solvene.wedding";

// True for an http, https or mailto URL without control characters or spaces: nothing else is
// handed to the page (no javascript:, data: or relative links).
bool isOpenableUrl(const std::string& url);

// Open-URL in a new tab, message boxes as a dialog on the page, sharing through the page.
void installWebPlatform();

}  // namespace platform::web
