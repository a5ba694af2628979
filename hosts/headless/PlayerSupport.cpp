// Script reading, shots and the memory line, shared by the headless and the desktop host.
#include "hosts/headless/PlayerSupport.h"

#include "engine/director/Director.h"
#include "engine/render/gl/GLRenderer.h"
#include "hosts/headless/DemoScript.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace hosts {

std::optional<ParsedScript> loadScript(const std::string& file, std::ostream& err)
{
    if (file.empty()) return parseScript(kDemoScript, "demo.script");
    if (file == "-") {
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        return parseScript(text, "<stdin>");
    }
    // The system's reason is the player's clue: no such file, permission denied, a folder.
    std::error_code ec;
    const bool folder = fs::is_directory(file, ec);
    errno = 0;
    std::FILE* in = folder ? nullptr : std::fopen(file.c_str(), "rb");
    if (!in) {
        const int reason = folder || errno == 0 ? EISDIR : errno;
        err << "wedding: cannot read the script \"" << file << "\": " << std::strerror(reason) << "\n";
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
    const int readError = std::ferror(in) ? errno : 0;
    std::fclose(in);
    if (readError) {
        err << "wedding: cannot read the script \"" << file << "\": " << std::strerror(readError) << "\n";
        return std::nullopt;
    }
    return parseScript(text, file);
}

namespace {

// The screen as a phone shows it: opaque, whatever alpha the drawing left behind.
stage::OpaqueRows readOpaqueScreen(stage::GLRenderer& screen, std::string& error)
{
    stage::OpaqueRows rows = screen.readOpaqueScreen();
    if (rows.empty()) error = "the window could not be read";
    return rows;
}

}  // namespace

// Draws the scene as it stands, as the last frame showed it, and returns the window as a phone shows it:
// opaque, whatever alpha the drawing left behind.
stage::OpaqueRows drawAndReadScreen(stage::GLRenderer& screen, stage::Renderer& frameRenderer, std::string& error,
                                    const std::function<void()>& betweenDrawAndRead)
{
    auto* director = stage::Director::getInstance();
    const bool discarded = screen.isScreenDiscarded();
    screen.setScreenDiscarded(false);
    screen.setDesignSize(director->getDesignSize());
    screen.beginFrame();
    director->setRenderer(&screen);
    director->drawScene();
    director->setRenderer(&frameRenderer);
    if (betweenDrawAndRead) betweenDrawAndRead();
    stage::OpaqueRows rows = readOpaqueScreen(screen, error);
    screen.setScreenDiscarded(discarded);
    return rows;
}

stage::OpaqueRows drawFrameAndReadScreen(stage::GLRenderer& screen, std::string& error)
{
    auto* director = stage::Director::getInstance();
    screen.setDesignSize(director->getDesignSize());
    screen.beginFrame();
    director->drawFrameNow();
    return readOpaqueScreen(screen, error);
}

std::string memoryInUse()
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    if (statm >> pages >> resident)
        text << "resident " << static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6
             << " MB, ";
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    text << "peak " << static_cast<double>(usage.ru_maxrss) / 1e3 << " MB";
    return text.str();
}

}  // namespace hosts
