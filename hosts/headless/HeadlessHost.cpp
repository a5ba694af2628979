// Headless run: parse the script, start the app on an offscreen GL context, play, clean up.
#include "hosts/headless/HeadlessHost.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/director/Director.h"
#include "engine/io/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "hosts/common/AppBootstrap.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/headless/DemoScript.h"
#include "hosts/headless/DiscardingRenderer.h"
#include "hosts/headless/ScriptPlayer.h"
#include "hosts/headless/StateDump.h"

#include <GLES2/gl2.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace hosts {
namespace {

std::optional<ParsedScript> loadScript(const HostOptions& options, std::ostream& err)
{
    if (!options.script) return parseScript(kDemoScript, "demo.script");
    if (*options.script == "-") {
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        return parseScript(text, "<stdin>");
    }
    std::ifstream in(*options.script, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(*options.script, ec)) {
        err << "wedding: cannot read the script \"" << *options.script << "\"\n";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseScript(text, *options.script);
}

// Draws the scene as it stands, as the last frame showed it, and returns the window as a phone shows it:
// opaque, whatever alpha the drawing left behind.
stage::Image screenshotPixels(stage::GLRenderer& screen, stage::Renderer& frameRenderer)
{
    auto* director = stage::Director::getInstance();
    screen.setDesignSize(director->getDesignSize());
    screen.beginFrame();
    director->setRenderer(&screen);
    director->drawScene();
    director->setRenderer(&frameRenderer);
    stage::Image image = screen.readScreen();
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace

int runHeadless(const HostOptions& options, std::ostream& out, std::ostream& err)
{
    const std::optional<ParsedScript> parsed = loadScript(options, err);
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
    config.audio = std::make_unique<stage::AudioRecorder>();
    std::string error;
    if (!prepareApp(config, error)) {
        err << "wedding: " << error << "\n";
        return kExitHostFailure;
    }
    const WrittenFiles written(config.writableDir);

    auto context = stage::HeadlessContext::create(screen.width, screen.height);
    if (!context->ok()) {
        err << "wedding: " << context->error() << "\n";
        shutDownApp();
        return kExitHostFailure;
    }
    auto* director = stage::Director::getInstance();
    int status = kExitOk;
    {
        stage::GLRendererOptions rendererOptions;
        rendererOptions.viewportWidth = screen.width;
        rendererOptions.viewportHeight = screen.height;
        rendererOptions.designSize = director->getDesignSize();
        rendererOptions.screenFramebuffer = context->getFramebuffer();
        stage::GLRenderer renderer(rendererOptions);
        if (!renderer.ok()) {
            err << "wedding: " << renderer.error() << "\n";
            shutDownApp();
            return kExitHostFailure;
        }
        // Render textures draw through the GL renderer; the screen is only drawn for shots.
        DiscardingRenderer frameRenderer(&renderer);
        director->setRenderer(&frameRenderer);

        if (!launchApp()) {
            err << "wedding: the game failed to launch\n";
            status = kExitHostFailure;
        } else {
            PlayerHost host;
            host.stepFrame = [] {
                stepApp();
                // The frame's end, as a swap would be: the driver runs what render textures queued.
                glFlush();
            };
            host.shotPng = [&](std::string& shotError) {
                return stage::encodePng(screenshotPixels(renderer, frameRenderer), &shotError);
            };
            // PNG encoding runs on worker threads while the script plays on.
            host.shotPixels = [&](std::string&) { return screenshotPixels(renderer, frameRenderer); };
            host.dumpJson = [&] { return stateDumpJson({screen, &written}); };
            ScriptPlayer player(std::move(host), options.outDir, out, err);
            status = player.play(parsed->script);
        }

        // Textures and the scene go while their GL context still exists.
        director->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        shutDownApp();
    }
    return status;
}

}  // namespace hosts
