// SDL2, opened when the window or a message box first needs it. A headless run never loads it,
// nor the sound servers, display clients and codecs it brings (about 45 libraries, a few
// milliseconds of every launch). The SDL functions the desktop calls are defined here under
// their own names and go to the library's; without it they fail as SDL would, and SDL_GetError
// says why.
#include <SDL.h>

#include <dlfcn.h>

#include <string>

namespace {

// The name the system's package installs the library under, as the linker would have recorded it.
constexpr const char* kLibraryFile = "libSDL2-2.0.so.0";

struct Library {
    void* handle = nullptr;
    std::string error;
};

const Library& library()
{
    // Kept for the process: SDL's threads and callbacks live in it.
    static const Library loaded = [] {
        Library opened;
        opened.handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (!opened.handle) {
            const char* why = dlerror();
            opened.error = std::string("cannot load ") + kLibraryFile + (why ? std::string(": ") + why : "");
        }
        return opened;
    }();
    return loaded;
}

template <typename Function>
Function* lookUp(const char* name)
{
    const Library& opened = library();
    return opened.handle ? reinterpret_cast<Function*>(dlsym(opened.handle, name)) : nullptr;
}

}  // namespace

// The library's function of the same name, looked up once; `otherwise` where it is missing.
#define SDL_FORWARD(name, otherwise, ...)                                                                              \
    static const auto real = lookUp<decltype(name)>(#name);                                                            \
    return real ? real(__VA_ARGS__) : (otherwise)
#define SDL_FORWARD_VOID(name, ...)                                                                                    \
    static const auto real = lookUp<decltype(name)>(#name);                                                            \
    if (real) real(__VA_ARGS__)

extern "C" {

int SDL_Init(Uint32 flags) { SDL_FORWARD(SDL_Init, -1, flags); }
void SDL_Quit(void) { SDL_FORWARD_VOID(SDL_Quit); }
Uint32 SDL_WasInit(Uint32 flags) { SDL_FORWARD(SDL_WasInit, 0u, flags); }
void SDL_QuitSubSystem(Uint32 flags) { SDL_FORWARD_VOID(SDL_QuitSubSystem, flags); }
const char* SDL_GetError(void) { SDL_FORWARD(SDL_GetError, library().error.c_str()); }
char* SDL_getenv(const char* name) { SDL_FORWARD(SDL_getenv, nullptr, name); }
void SDL_free(void* memory) { SDL_FORWARD_VOID(SDL_free, memory); }
const char* SDL_GetCurrentVideoDriver(void) { SDL_FORWARD(SDL_GetCurrentVideoDriver, nullptr); }
int SDL_GetDisplayUsableBounds(int display, SDL_Rect* rect)
{
    SDL_FORWARD(SDL_GetDisplayUsableBounds, -1, display, rect);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
{
    SDL_FORWARD(SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { SDL_FORWARD_VOID(SDL_DestroyWindow, window); }
void SDL_SetWindowTitle(SDL_Window* window, const char* title) { SDL_FORWARD_VOID(SDL_SetWindowTitle, window, title); }
void SDL_SetWindowMinimumSize(SDL_Window* window, int w, int h)
{
    SDL_FORWARD_VOID(SDL_SetWindowMinimumSize, window, w, h);
}
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) { SDL_FORWARD_VOID(SDL_GetWindowSize, window, w, h); }

int SDL_GL_SetAttribute(SDL_GLattr attribute, int value) { SDL_FORWARD(SDL_GL_SetAttribute, -1, attribute, value); }
SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) { SDL_FORWARD(SDL_GL_CreateContext, nullptr, window); }
void SDL_GL_DeleteContext(SDL_GLContext context) { SDL_FORWARD_VOID(SDL_GL_DeleteContext, context); }
int SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context)
{
    SDL_FORWARD(SDL_GL_MakeCurrent, -1, window, context);
}
SDL_Window* SDL_GL_GetCurrentWindow(void) { SDL_FORWARD(SDL_GL_GetCurrentWindow, nullptr); }
int SDL_GL_SetSwapInterval(int interval) { SDL_FORWARD(SDL_GL_SetSwapInterval, -1, interval); }
void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h)
{
    SDL_FORWARD_VOID(SDL_GL_GetDrawableSize, window, w, h);
}
void SDL_GL_SwapWindow(SDL_Window* window) { SDL_FORWARD_VOID(SDL_GL_SwapWindow, window); }

int SDL_PollEvent(SDL_Event* event) { SDL_FORWARD(SDL_PollEvent, 0, event); }
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) { SDL_FORWARD(SDL_WaitEventTimeout, 0, event, timeout); }
int SDL_PushEvent(SDL_Event* event) { SDL_FORWARD(SDL_PushEvent, -1, event); }
void SDL_StartTextInput(void) { SDL_FORWARD_VOID(SDL_StartTextInput); }
void SDL_StopTextInput(void) { SDL_FORWARD_VOID(SDL_StopTextInput); }
SDL_bool SDL_IsTextInputActive(void) { SDL_FORWARD(SDL_IsTextInputActive, SDL_FALSE); }
SDL_bool SDL_HasClipboardText(void) { SDL_FORWARD(SDL_HasClipboardText, SDL_FALSE); }
char* SDL_GetClipboardText(void) { SDL_FORWARD(SDL_GetClipboardText, nullptr); }

Uint64 SDL_GetPerformanceCounter(void) { SDL_FORWARD(SDL_GetPerformanceCounter, 0u); }
Uint64 SDL_GetPerformanceFrequency(void) { SDL_FORWARD(SDL_GetPerformanceFrequency, 1u); }
void SDL_Delay(Uint32 ms) { SDL_FORWARD_VOID(SDL_Delay, ms); }

int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window)
{
    SDL_FORWARD(SDL_ShowSimpleMessageBox, -1, flags, title, message, window);
}

}  // extern "C"
