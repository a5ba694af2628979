// Pictures for checking the art by eye, written outside the game's resources: each scene's
// layers composed at their in-game positions, and a contact sheet per resource folder.
#pragma once

#include "Registry.h"

#include <string>
#include <vector>

namespace assetgen {

bool writePreviews(const std::string& resourceDir, const std::string& previewDir,
                   const std::vector<const Asset*>& assets, std::string* error);

}  // namespace assetgen
