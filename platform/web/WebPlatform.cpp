// The platform stand-ins acted out by the page around the canvas (hosts/web/shell.html's `weddingPage`).
#include "platform/web/WebPlatform.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "platform/MessageBox.h"
#include "platform/OpenUrl.h"
#include "platform/host/HostActivity.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// Text crosses as UTF-8 and is shown as plain text (textContent), never as markup.
EM_JS(int, wedding_page_open_url, (const char* url),
      { return window.weddingPage && weddingPage.openUrl(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, wedding_page_message, (const char* text, const char* title), {
    if (window.weddingPage) weddingPage.showMessage(UTF8ToString(text), UTF8ToString(title));
});
// slice copies the bytes out of WebAssembly memory, so the page can keep them for an asynchronous
// share after the C++ buffer is gone. A subarray would only be a view of that memory.
EM_JS(void, wedding_page_share, (const char* name, const unsigned char* bytes, int size), {
    if (window.weddingPage) weddingPage.share(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

namespace platform::web {

bool isOpenableUrl(const std::string& url)
{
    // The bytes are read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and
    // count as control characters.
    for (const unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

namespace {

bool openInNewTab(const std::string& url)
{
    if (!isOpenableUrl(url)) {
        stage::log::warn("open-URL: \"" + url + "\" is not an http, https or mailto URL; not opened");
        return false;
    }
    // The result is also 0 when the page has no weddingPage object, so that case takes the warning
    // path too.
    if (wedding_page_open_url(url.c_str())) return true;
    stage::log::warn("open-URL: the browser blocked the new tab for \"" + url + "\"");
    return false;
}

void showPageDialog(const std::string& text, const std::string& title)
{
    wedding_page_message(text.c_str(), title.c_str());
}

// Overrides every host method, so each call either acts through the page or leaves a log line.
class WebHostActivity : public HostActivityBehaviour {
public:
    void showBanner() override { stage::log::info("host activity: showBanner (no fallback ads in the browser)"); }
    void hideBanner() override { stage::log::info("host activity: hideBanner"); }
    void showInterstitialAd() override
    {
        stage::log::info("host activity: showInterstitialAd (no fallback ads in the browser)");
    }
    // The result can be ignored because openInNewTab logs its own failures.
    void playTo() override { openInNewTab(kStorePageUrl); }

    // The picture leaves the in-memory file system for the page: Web Share, or a download.
    void shareTo(const std::string& fileName) override
    {
        const std::filesystem::path path =
            std::filesystem::path(stage::FileUtils::getInstance()->getWritablePath()) / fileName;
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened yields no bytes, so missing and empty files both end in the
        // warning below and nothing reaches the page.
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.empty()) {
            stage::log::warn("share: \"" + path.string() + "\" was not written");
            return;
        }
        // Only the last path component is passed, so a file name with folders in it is offered to
        // the player without them.
        wedding_page_share(path.filename().string().c_str(), bytes.data(), static_cast<int>(bytes.size()));
    }
};

}  // namespace

// Call it before the game first opens a URL, shows a message or calls the host, since earlier
// calls do not reach these handlers.
void installWebPlatform()
{
    setUrlOpener(openInNewTab);
    setMessageBoxPresenter(showPageDialog);
    hostActivity::setBehaviour(std::make_unique<WebHostActivity>());
}

}  // namespace platform::web
