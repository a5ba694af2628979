// The scene router: every change of top-level scene goes through the loading scene.
#pragma once

#include <cstdint>

// Stores the route code and shows a new loading scene at once.
void NextScene(int32_t code);
// Builds the scene that `tempNext` names; an unknown code does nothing.
void NextScene1();
