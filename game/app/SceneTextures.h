// The pictures each route's scene loads while it is built, so the loading pass before it can
// decode them on worker threads and the build finds them ready.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Empty for a code without a scene. tests/game/scene_textures_test.cpp keeps the lists true.
const std::vector<std::string>& sceneTexturesOfRoute(int32_t code);

// The invitation card, reached from the details popup without a loading pass: the popup decodes
// its pictures while the player types.
const std::vector<std::string>& cardSceneTextures();
