// The desktop host: an SDL2 window shaped like the phone, mouse as the finger, real sound.
#pragma once

#include "hosts/common/HostOptions.h"

#include <iosfwd>

namespace hosts {

// Runs until the window closes or the app ends; returns the exit status.
int runDesktop(const HostOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hosts
