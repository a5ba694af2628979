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
// isOpenableUrl, then xdg-open started in the background with its own output silenced; false with a
// warning when refused or when it cannot start. Whether it then found a program to open the address
// is known when it ends: see collectFailedOpens.
bool openUrlWithXdgOpen(const std::string& url);

// An address whose opener ended in failure (no browser could start, say).
struct FailedOpen {
    std::string url;
    std::string reason;
};
// The openers that ended in failure since the last call, each logged once as a warning; openers still
// running (a browser that stays open) are looked at again on the next call. Never waits.
std::vector<FailedOpen> collectFailedOpens();

}  // namespace platform::desktop
