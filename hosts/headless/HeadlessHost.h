// The scripted headless host: EGL surfaceless GL, the audio recorder, fixed 1/60 s frames.
#pragma once

#include "hosts/common/HostOptions.h"

#include <iosfwd>

namespace hosts {

// Plays the script of `options` (or the built-in demo) and returns the exit status.
// Progress lines go to `out`, errors and warnings to `err`.
int runHeadless(const HostOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hosts
