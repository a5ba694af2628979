// What the hosts (desktop window, headless player) may ask of the game, and nothing more.
#pragma once

#include <string>

namespace hooks {

// The engine's three lifecycle calls. Before `launch`, the host sets the device's screen size
// (stage::GLView::setDeviceFrameSize), the resource root and the writable folder.
bool launch();
void enterBackground();
void enterForeground();

// The test shortcut of the headless script: the game routes as a scene would (NextScene).
void route(int code);

// Every global of the game state as one JSON object, for state dumps.
std::string globalsJson();

}  // namespace hooks
