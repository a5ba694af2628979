// SDL's simple message box, with a log line when no window system can show it.
#include "platform/desktop/SdlMessageBox.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace platform::desktop {

void showSdlMessageBox(const std::string& text, const std::string& title)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow()) !=
        0)
        stage::log::warn("message box \"" + title + "\": " + text + " (cannot show it: " + SDL_GetError() + ")");
}

}  // namespace platform::desktop
