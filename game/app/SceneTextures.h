// The pictures each route's scene loads while it is built, so the loading pass before it can
// decode them on worker threads and the build finds them ready.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The lists are measured at build time by tools/scenetextures, which builds every routed scene
// of the levels table (game/app/Levels.h) once, and read from "SceneTextures.txt" among the
// resources. Without that file (a warning) nothing is decoded ahead: scenes load as they build.
inline constexpr const char* kSceneTexturesFile = "SceneTextures.txt";

// Empty for a code without a scene.
std::vector<std::string> sceneTexturesOfRoute(int32_t code);

// The invitation card, reached from the details popup without a loading pass: the popup decodes
// its pictures while the player types.
std::vector<std::string> cardSceneTextures();
