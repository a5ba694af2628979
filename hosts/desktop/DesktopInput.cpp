// Desktop events to phone input and lifecycle calls.
#include "hosts/desktop/DesktopInput.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "game/app/HostHooks.h"
#include "hosts/common/Letterbox.h"
#include "hosts/common/TextInput.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <algorithm>

namespace hosts {
namespace {

// The clipboard's text into the focused edit box (Ctrl+V).
void pasteClipboard()
{
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    // A std::string cannot be built from null, hence the test; SDL's copy of the text is ours to
    // free.
    if (text) pasteIntoFocusedEditBox(text);
    SDL_free(text);
}

}  // namespace

void DesktopInput::setWindowSize(int width, int height)
{
    // At least 1, because toDevicePixels() divides by these.
    _windowWidth = std::max(1, width);
    _windowHeight = std::max(1, height);
}

stage::Vec2 DesktopInput::toDevicePixels(int x, int y) const
{
    // The picture fills its part of the window; the bands around it are no part of the phone.
    const PixelRect picture = letterbox(_device, {_windowWidth, _windowHeight});
    return {static_cast<float>(x - picture.x) * _device.width / static_cast<float>(std::max(1, picture.width)),
            static_cast<float>(y - picture.y) * _device.height / static_cast<float>(std::max(1, picture.height))};
}

bool DesktopInput::onPicture(int x, int y) const
{
    const PixelRect picture = letterbox(_device, {_windowWidth, _windowHeight});
    return x >= picture.x && y >= picture.y && x < picture.x + picture.width && y < picture.y + picture.height;
}

void DesktopInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
        // A mouse moving with no button down is a finger in the air, so the game hears nothing.
        if (_touch.isDown()) _touch.move(toDevicePixels(event.motion.x, event.motion.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT:
        if (hasFocusedEditBox()) typeIntoFocusedEditBox(event.text.text);
        break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: break;
    }
}

void DesktopInput::handleMouseButton(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT) return;
    const stage::Vec2 at = toDevicePixels(button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONUP) {
        _touch.up(at);
        return;
    }
    // A press on a band misses the phone; a drag that leaves the picture still ends as above.
    if (!onPicture(button.x, button.y)) return;
    // A full-screen ad covers the game: the click closes it and reaches nothing else.
    auto& ads = platform::SimulatedAdNetwork::instance();
    if (ads.isInterstitialShowing()) {
        ads.closeInterstitial();
        return;
    }
    _touch.down(at);
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key)
{
    const bool pressed = key.type == SDL_KEYDOWN;
    const SDL_Keycode code = key.keysym.sym;
    if (hasFocusedEditBox()) {
        if (!pressed) return;
        if (code == SDLK_BACKSPACE)
            deleteBackwardInFocusedEditBox();
        else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL))
            pasteClipboard();
        else if (code == SDLK_TAB)
            tabFromFocusedEditBox((key.keysym.mod & KMOD_SHIFT) != 0);
        else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
            enterInFocusedEditBox();
        else if (code == SDLK_ESCAPE)
            closeKeyboard();
        return;
    }
    if ((code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK) && !key.repeat)
        stage::Director::getInstance()->getEventDispatcher()->dispatchKey(stage::KeyCode::BACK, pressed);
}

void DesktopInput::handleWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: _minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        // The button may come up outside the window, where we never hear of it.
        _touch.cancel();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: setWindowSize(window.data1, window.data2); break;
    case SDL_WINDOWEVENT_CLOSE: _quit = true; break;
    default: break;
    }
    updateLifecycle();
}

void DesktopInput::updateLifecycle()
{
    // A phone app is in the background while it cannot be used: minimised or without focus.
    const bool background = _minimised || !_focused;
    if (background == _inBackground) return;
    _inBackground = background;
    if (background)
        hooks::enterBackground();
    else
        hooks::enterForeground();
}

}  // namespace hosts
