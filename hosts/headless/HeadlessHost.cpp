// Headless run: parse the script, start the app on an offscreen GL context, play, clean up.
#include "hosts/headless/HeadlessHost.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/director/Director.h"
#include "engine/io/PngWriter.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "game/app/GameState.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/SoftwareRasterizer.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/headless/EngineMessages.h"
#include "hosts/headless/PlayerSupport.h"
#include "hosts/headless/ScriptPlayer.h"
#include "hosts/headless/StateDump.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace hosts {

int runHeadless(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    const std::optional<ParsedScript> parsed = loadScript(options.script.value_or(""), err);
    if (!parsed) return kExitUsage;
    if (!parsed->ok()) {
        err << parsed->error << "\n";
        return kExitUsage;
    }

    const ScreenSize screen = options.screenOrDefault();
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (!fs::is_directory(options.outDir, ec)) {
        err << "wedding: cannot create the output folder \"" << options.outDir << "\"\n";
        return kExitHostFailure;
    }

    AppConfig config;
    config.screen = screen;
    config.resourceDir = options.resourceDir;
    config.writableDir = options.writableOrDefault();
    config.seed = options.seed.value_or(kHeadlessDefaultSeed);
    config.adPlacements = options.adPlacements;
    auto prepare = [&] {
        config.audio = std::make_unique<stage::AudioRecorder>();
        std::string error;
        if (prepareApp(config, error)) return true;
        err << "wedding: " << error << "\n";
        return false;
    };
    // The engine's warnings are kept too, so a dump can show them (a missing resource).
    std::optional<EngineMessages> messages;
    messages.emplace();
    if (!prepare()) return kExitHostFailure;

    spreadSoftwareRasterizer();
    auto context = stage::HeadlessContext::create(screen.width, screen.height);
    if (!context->ok()) {
        err << "wedding: " << context->error() << "\n";
        shutDownApp();
        return kExitHostFailure;
    }
    auto* director = stage::Director::getInstance();
    int status = kExitOk;
    stage::GLRendererOptions rendererOptions;
    rendererOptions.viewportWidth = screen.width;
    rendererOptions.viewportHeight = screen.height;
    rendererOptions.designSize = director->getDesignSize();
    rendererOptions.screenFramebuffer = context->getFramebuffer();
    // Frames nobody looks at need no shader: it is compiled for the first shot or render texture.
    rendererOptions.programWhenFirstDrawn = !options.drawFrames;
    stage::GLRenderer renderer(rendererOptions);
    if (!renderer.ok()) {
        err << "wedding: " << renderer.error() << "\n";
        shutDownApp();
        return kExitHostFailure;
    }
    // Frames are laid out and counted but the screen is only rasterised for shots; render textures
    // are drawn for real. Drawing frames, the screen gets each one as a window's would.
    renderer.setScreenDiscarded(!options.drawFrames);
    // Nor is the screen's memory held between shots then: at 1440 x 3120 it is 18 MB.
    if (!options.drawFrames) context->holdFrame(false);

    for (int round = 1; round <= options.repeat && status == kExitOk; ++round) {
        if (round > 1) {
            // A fresh start, as a new process would make it: the globals' load values, an empty log.
            resetGameStateToLoadValues();
            messages.emplace();
            if (!prepare()) return kExitHostFailure;
        }
        const WrittenFiles written(config.writableDir);
        director->setRenderer(&renderer);
        director->setDrawOnlyChanges(true);
        director->setKeepStillLayers(options.drawFrames);
        if (!launchApp()) {
            err << "wedding: the game failed to launch\n";
            status = kExitHostFailure;
        } else {
            PlayerHost host;
            host.stepFrame = [&] {
                if (options.drawFrames) {
                    renderer.setDesignSize(stage::Director::getInstance()->getDesignSize());
                    renderer.beginFrame();
                }
                stepApp();
                // The frame's end, as a swap would be: the driver runs what render textures queued.
                glFlush();
            };
            host.screenshot = [&](std::string& shotError) {
                if (options.drawFrames) return drawFrameAndReadScreen(renderer, shotError);
                if (!context->holdFrame(true)) {
                    shotError = "the offscreen frame could not be made again";
                    return stage::OpaqueRows{};
                }
                // The pictures go once drawn, before the shot's rows are made: headless frames draw
                // nothing, so between shots the run holds no pixels its files can give again.
                stage::OpaqueRows shot =
                    drawAndReadScreen(renderer, renderer, shotError, [&] { renderer.releaseFileTextures(); });
                context->holdFrame(false);
                // A GL that cannot compile the shader says so at the first picture it draws.
                if (!renderer.ok()) {
                    shotError = renderer.error();
                    return stage::OpaqueRows{};
                }
                return shot;
            };
            DumpMarks marks;
            host.dumpJson = [&](bool sinceLast) {
                return stateDumpJson({screen, &written, &*messages, &marks, sinceLast});
            };
            ScriptPlayer player(std::move(host), options.outDir, out, err);
            status = player.play(parsed->script);
        }

        // Textures and the scene go while their GL context still exists.
        shutDownApp();
#ifdef __GLIBC__
        // Freed memory goes back to the system, so what stays resident is what the run still holds.
        if (options.repeat > 1) malloc_trim(0);
#endif
        if (options.repeat > 1) out << "play " << round << "/" << options.repeat << ": " << memoryInUse() << "\n";
    }
    return status;
}

}  // namespace hosts
