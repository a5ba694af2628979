// Showing a message box on the desktop with SDL.
#pragma once

#include <string>

namespace platform::desktop {

// Blocks until the player closes it, as a phone's alert would hold the game; text and title are plain text.
void showSdlMessageBox(const std::string& text, const std::string& title);

}  // namespace platform::desktop
