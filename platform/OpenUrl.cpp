// Open-URL requests: recorded always, acted on by whatever the host installed.
#include "platform/OpenUrl.h"

#include "platform/CallLog.h"

namespace platform {
namespace {

UrlOpener& installedOpener()
{
    static UrlOpener opener;
    return opener;
}

}  // namespace

bool openURL(const std::string& url)
{
    CallLog::instance().record("url", "open", {url});
    return installedOpener() ? installedOpener()(url) : true;
}

void setUrlOpener(UrlOpener opener) { installedOpener() = std::move(opener); }

}  // namespace platform
