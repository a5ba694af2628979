// The command line of `wedding`, shared by the desktop and headless hosts.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hosts {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The simulated phone when --screen is not given.
inline constexpr ScreenSize kHeadlessDefaultScreen{1080, 1920};
inline constexpr ScreenSize kDesktopDefaultScreen{540, 960};
// The most plays --repeat allows.
inline constexpr int kMaxRepeat = 1000;
// Fixed so headless runs repeat without --seed.
inline constexpr uint64_t kHeadlessDefaultSeed = 20180101;

struct HostOptions {
    bool headless = false;
    bool help = false;
    std::optional<ScreenSize> screen;
    std::optional<uint64_t> seed;
    std::optional<std::string> script;  // "-" is standard input; in a window, played in real time
    std::string outDir = "out";
    std::optional<std::string> writableDir;  // default: <out>/writable
    std::set<std::string> adPlacements{"home", "top_banner", "gameover"};
    std::string resourceDir;  // default: the generated resources of the build
    int repeat = 1;           // headless: how many times the app is launched and the script played, in one process
    std::optional<std::string> frameTimes;  // window: each frame's time and scene, written there at exit
    bool drawFrames = false;     // headless: every frame drawn on the screen as a window draws it, shots read from it
    bool drawAllLayers = false;  // window: every layer drawn every frame, no kept picture of still ones

    ScreenSize screenOrDefault() const
    {
        return screen.value_or(headless ? kHeadlessDefaultScreen : kDesktopDefaultScreen);
    }
    std::string writableOrDefault() const;
};

struct ParsedCommandLine {
    HostOptions options;
    std::string error;  // empty when the command line is valid
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Accepts "--opt value" and "--opt=value".
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string usageText();

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectFailed = 1;
inline constexpr int kExitUsage = 2;
// The host could not do its work: no GL context, an output file that cannot be written.
inline constexpr int kExitHostFailure = 3;

}  // namespace hosts
