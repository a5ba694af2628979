// Start-up and frame stepping common to the desktop and headless hosts.
#include "hosts/common/AppBootstrap.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/app/HostHooks.h"
#include "platform/CallLog.h"
#include "platform/MessageBox.h"
#include "platform/OpenUrl.h"
#include "platform/host/HostActivity.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hosts {

// Sets up a clean engine for the game, steps it and takes it down again. A host calls
// prepareApp(), gives the director its renderer, calls launchApp(), then stepApp() once per frame
// and shutDownApp() at the end. The director, files, call log and ad network are shared by the
// whole process, so prepareApp() resets them before it configures them. Time is the director's
// frame count over 60, and audio, call log and ad network all read it from appClock().
std::string defaultResourceDir() { return WEDDING_RESOURCE_DIR; }

double appClock()
{
    // Both hosts step whole frames; counting them avoids the ulps a sum of 1/60 collects.
    return static_cast<double>(stage::Director::getInstance()->getTotalFrames()) / kFramesPerSecond;
}

bool prepareApp(AppConfig& config, std::string& error)
{
    stage::Director* director = stage::Director::getInstance();
    director->reset();
    stage::log::resetOnce();
    platform::CallLog::instance().clear();
    platform::SimulatedAdNetwork::instance().reset();
    platform::hostActivity::reset();
    platform::setUrlOpener(nullptr);
    platform::setMessageBoxPresenter(nullptr);

    stage::GLView::setDeviceFrameSize(
        {static_cast<float>(config.screen.width), static_cast<float>(config.screen.height)});

    const std::string resources = config.resourceDir.empty() ? defaultResourceDir() : config.resourceDir;
    auto* files = stage::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(resources);
    std::error_code ec;
    // The error code is ignored here because the next test decides: a folder that already exists
    // is as good as a new one, and a plain file at that path fails.
    fs::create_directories(config.writableDir, ec);
    if (!fs::is_directory(config.writableDir, ec)) {
        error = "cannot create the writable folder \"" + config.writableDir + "\"";
        return false;
    }
    // Made absolute so that a later change of working directory does not move it.
    files->setWritablePath(fs::absolute(config.writableDir, ec).string());
    if (!fs::is_directory(resources, ec))
        stage::log::warn("resource folder \"" + resources + "\" does not exist; every image and sound will be missing");

    stage::Random::global().setSeed(config.seed);

    // Ownership of the backend is handed over here, which is why config is not const.
    stage::AudioEngine::setInstance(std::move(config.audio));
    stage::AudioEngine::setFileResolver(
        [](const std::string& name) { return stage::FileUtils::getInstance()->fullPathForFilename(name); });
    stage::AudioEngine::setClock(appClock);
    platform::CallLog::instance().setClock(appClock);

    platform::SimulatedAdNetwork::instance().configure(config.adPlacements);
    director->setEndHandler(config.onEnd);
    return true;
}

bool launchApp() { return hooks::launch(); }

void stepApp()
{
    stage::Director::getInstance()->mainLoop(kFrameSeconds);
    // Runs after the main loop, so the clock is read once the frame's work is done.
    platform::SimulatedAdNetwork::instance().tick(appClock());
}

void shutDownApp()
{
    stage::Director* director = stage::Director::getInstance();
    // The scene goes (its exit may still stop sounds), then every texture and the counts of their
    // loads: the next launch in this process may read other resources, and starts as a new process.
    director->reset();
    stage::TextureCache::getInstance()->reset();
    // Closes a sound device before the host's libraries go away.
    stage::AudioEngine::setInstance(nullptr);
}

}  // namespace hosts
