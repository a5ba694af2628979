// Keeps the shared libraries loaded so far mapped until the process exits.
#pragma once

namespace hosts {

// The window's GL driver is loaded by SDL at run time and unloaded again when the window closes,
// before the leak checker runs at exit: what the driver keeps until then is reported from an
// unknown module, which no suppression of system libraries can name. Under the sanitizers, call
// once the GL context exists; it keeps every library loaded at that point (driver included)
// resident. Elsewhere it does nothing.
void keepLibrariesResidentUnderSanitizers();

}  // namespace hosts
