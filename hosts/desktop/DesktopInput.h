// The desktop window's events as a phone's input: the mouse is the finger, Escape and Backspace the
// back key, typing goes into the focused edit box, and a window that cannot be used is in the background.
#pragma once

#include "hosts/common/HostOptions.h"
#include "hosts/common/TouchInput.h"

#include <SDL.h>

namespace hosts {

class DesktopInput {
public:
    // `device` is the simulated phone's screen, which the window shows as large as fits, centred.
    explicit DesktopInput(ScreenSize device) : _device(device) {}

    // The window's size in the mouse's coordinates (SDL_GetWindowSize).
    void setWindowSize(int width, int height);
    void handle(const SDL_Event& event);

    bool quitRequested() const { return _quit; }
    bool minimised() const { return _minimised; }
    bool inBackground() const { return _inBackground; }

private:
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);
    void updateLifecycle();
    stage::Vec2 toDevicePixels(int x, int y) const;
    bool onPicture(int x, int y) const;

    ScreenSize _device;
    int _windowWidth = 1, _windowHeight = 1;
    TouchInput _touch;
    bool _quit = false;
    bool _minimised = false;
    bool _focused = true;
    bool _inBackground = false;
};

}  // namespace hosts
