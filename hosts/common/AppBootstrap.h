// Start-up shared by both hosts: the engine state the game reads at launch, the launch, and one frame.
#pragma once

#include "hosts/common/HostOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace stage {
class AudioBackend;
}

namespace hosts {

struct AppConfig {
    ScreenSize screen;
    std::string resourceDir;
    std::string writableDir;
    uint64_t seed = kHeadlessDefaultSeed;
    std::set<std::string> adPlacements;
    std::unique_ptr<stage::AudioBackend> audio;  // null keeps a plain recorder
    std::function<void()> onEnd;                 // the app ended (exit popup's yes)
};

// The compiled-in folder of the generated resources (build/resources).
std::string defaultResourceDir();

// A fresh engine set up for `config`: device screen, resource root, writable folder (created),
// random seed, audio backend and clock, ad SDK fill, end handler. The host then adds its
// renderer and calls launchApp(). False (with `error`) when the writable folder cannot be made.
bool prepareApp(AppConfig& config, std::string& error);

// The game's launch handler; false when it reports failure.
bool launchApp();

// Both hosts advance the game in fixed steps of 1/60 s, one per frame.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

// One frame: the engine's main loop, then the ad SDK's tick.
void stepApp();

// The engine clock as the dump and every record stamp it: frames so far / 60, correctly rounded.
double appClock();

// Ends the run: the scene and every cached texture go (call while the GL context still exists),
// then what prepareApp installed that points at the host (end handler, renderer, audio device).
void shutDownApp();

}  // namespace hosts
