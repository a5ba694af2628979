// The platform's open-URL operation: every request is recorded, then handed to the installed opener.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Returns false when the URL could not be opened.
using UrlOpener = std::function<bool(const std::string& url)>;

// Recorded as {"to": "url", "name": "open", "args": [url]}. Without an opener (headless) only recorded,
// and true.
bool openURL(const std::string& url);
// Null goes back to record-only.
void setUrlOpener(UrlOpener opener);

}  // namespace platform
