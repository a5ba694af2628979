// Installs the desktop behaviour of every platform stand-in at once (the headless host installs none).
#pragma once

namespace platform::desktop {

// Open-URL through xdg-open, message boxes through SDL, and the host activity acted out.
void installDesktopPlatform();

}  // namespace platform::desktop
