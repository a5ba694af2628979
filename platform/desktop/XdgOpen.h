// Opening URLs on a Linux desktop with xdg-open, started directly (no shell ever sees the URL).
#pragma once

#include <string>
#include <vector>

namespace platform::desktop {

// True for an http, https or mailto URL without control characters or spaces. Anything else (a bare
// word, "-flag", a local path, another scheme) could be taken as an option or open something unintended.
bool isOpenableUrl(const std::string& url);
// {"xdg-open", url}: the URL is one argument of its own. Empty when the URL is not openable.
std::vector<std::string> xdgOpenArgv(const std::string& url);
// Starts the program in the background and does not wait for it; false (with a warning) when it
// cannot be started.
bool spawnDetached(const std::vector<std::string>& argv);
// isOpenableUrl, then spawnDetached(xdgOpenArgv(url)); false with a warning when refused.
bool openUrlWithXdgOpen(const std::string& url);

}  // namespace platform::desktop
