// One call for the desktop host to switch the stand-ins from recording only to acting.
#include "platform/desktop/DesktopPlatform.h"

#include "platform/MessageBox.h"
#include "platform/OpenUrl.h"
#include "platform/desktop/DesktopHostActivity.h"
#include "platform/desktop/SdlMessageBox.h"
#include "platform/desktop/XdgOpen.h"

#include <memory>

namespace platform::desktop {

void installDesktopPlatform()
{
    setUrlOpener(openUrlWithXdgOpen);
    setMessageBoxPresenter(showSdlMessageBox);
    hostActivity::setBehaviour(std::make_unique<DesktopHostActivity>());
}

}  // namespace platform::desktop
