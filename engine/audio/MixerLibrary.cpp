// SDL2_mixer's functions: from the library opened at first use, or linked in (the browser).
#include "engine/audio/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace stage {
namespace {

#ifdef __EMSCRIPTEN__

const MixerLibrary kLinked = {
    Mix_Init,
    Mix_Quit,
    Mix_OpenAudio,
    Mix_CloseAudio,
    Mix_AllocateChannels,
    Mix_LoadWAV_RW,
    Mix_FreeChunk,
    Mix_PlayChannelTimed,
    Mix_Playing,
    Mix_HaltChannel,
    Mix_Volume,
    Mix_SetPanning,
    Mix_Pause,
    Mix_Resume,
    Mix_LoadMUS,
    Mix_FreeMusic,
    Mix_PlayMusic,
    Mix_HaltMusic,
    Mix_PauseMusic,
    Mix_ResumeMusic,
    Mix_VolumeMusic,
    Mix_PlayingMusic,
    Mix_PausedMusic,
    SDL_WasInit,
    SDL_InitSubSystem,
    SDL_QuitSubSystem,
    SDL_GetError,
    SDL_RWFromFile,
};

#else

// The name the system's package installs the library under, as the linker would have recorded it.
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

template <typename Function>
void find(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && error.empty()) error = std::string(kLibraryFile) + " has no " + name;
}

struct Loaded {
    MixerLibrary functions{};
    std::string error;
    bool ok = false;
};

Loaded load()
{
    Loaded loaded;
    void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kLibraryFile + (why ? std::string(": ") + why : "");
        return loaded;
    }
    MixerLibrary& f = loaded.functions;
    std::string& e = loaded.error;
    // Every one is looked up; the error names the first missing.
    find(library, "Mix_Init", f.Init, e);
    find(library, "Mix_Quit", f.Quit, e);
    find(library, "Mix_OpenAudio", f.OpenAudio, e);
    find(library, "Mix_CloseAudio", f.CloseAudio, e);
    find(library, "Mix_AllocateChannels", f.AllocateChannels, e);
    find(library, "Mix_LoadWAV_RW", f.LoadWAV_RW, e);
    find(library, "Mix_FreeChunk", f.FreeChunk, e);
    find(library, "Mix_PlayChannelTimed", f.PlayChannelTimed, e);
    find(library, "Mix_Playing", f.Playing, e);
    find(library, "Mix_HaltChannel", f.HaltChannel, e);
    find(library, "Mix_Volume", f.Volume, e);
    find(library, "Mix_SetPanning", f.SetPanning, e);
    find(library, "Mix_Pause", f.Pause, e);
    find(library, "Mix_Resume", f.Resume, e);
    find(library, "Mix_LoadMUS", f.LoadMUS, e);
    find(library, "Mix_FreeMusic", f.FreeMusic, e);
    find(library, "Mix_PlayMusic", f.PlayMusic, e);
    find(library, "Mix_HaltMusic", f.HaltMusic, e);
    find(library, "Mix_PauseMusic", f.PauseMusic, e);
    find(library, "Mix_ResumeMusic", f.ResumeMusic, e);
    find(library, "Mix_VolumeMusic", f.VolumeMusic, e);
    find(library, "Mix_PlayingMusic", f.PlayingMusic, e);
    find(library, "Mix_PausedMusic", f.PausedMusic, e);
    // The mixer's own dependency: looked up through its library, which brought it in.
    find(library, "SDL_WasInit", f.WasInit, e);
    find(library, "SDL_InitSubSystem", f.InitSubSystem, e);
    find(library, "SDL_QuitSubSystem", f.QuitSubSystem, e);
    find(library, "SDL_GetError", f.GetError, e);
    find(library, "SDL_RWFromFile", f.RWFromFile, e);
    // The library stays loaded for the process: the mixer's threads and callbacks live in it.
    loaded.ok = e.empty();
    return loaded;
}

#endif

}  // namespace

const MixerLibrary* mixerLibrary(std::string& error)
{
#ifdef __EMSCRIPTEN__
    return &kLinked;
#else
    static const Loaded loaded = load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
#endif
}

}  // namespace stage
