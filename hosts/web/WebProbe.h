// What a browser test may ask of the running game (WebProbe.cpp): started by the page's host
// before the game launches, so that the state dump sees the engine's log and written files from
// the start, as the headless host's dump does.
#pragma once

#include "hosts/common/HostOptions.h"

#include <filesystem>

namespace hosts {

void startWebProbe(ScreenSize screen, const std::filesystem::path& writableDir);

}  // namespace hosts
