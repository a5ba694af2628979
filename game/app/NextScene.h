// The scene router: every change of top-level scene goes through the loading scene.
#pragma once

#include <cstdint>

// Stores the route code and shows a new loading scene at once.
void NextScene(int32_t code);
// Builds the scene that `tempNext` names; an unknown code does nothing.
void NextScene1();

// Route codes that are not levels (levels are routed by their number, game/app/Levels.h).
constexpr int32_t kRouteLevelSelection = 0;
constexpr int32_t kRouteDetails = 50;  // the invitation details again, as route 3
constexpr int32_t kRouteHome = 100;
