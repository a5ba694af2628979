// The installed audio backend and the host-supplied resolver and clock.
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"

#include <filesystem>

namespace stage {
namespace {

std::unique_ptr<AudioBackend>& installed()
{
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

AudioEngine::FileResolver& resolver()
{
    static AudioEngine::FileResolver fn;
    return fn;
}

AudioEngine::Clock& clock()
{
    static AudioEngine::Clock fn;
    return fn;
}

}  // namespace

AudioBackend* AudioEngine::getInstance()
{
    if (!installed()) installed() = std::make_unique<AudioRecorder>();
    return installed().get();
}

void AudioEngine::setInstance(std::unique_ptr<AudioBackend> backend)
{
    // Destroy the old backend first so a mixer device is closed before a new one opens.
    installed().reset();
    installed() = backend ? std::move(backend) : std::make_unique<AudioRecorder>();
}

AudioRecorder* AudioEngine::getRecorder() { return dynamic_cast<AudioRecorder*>(getInstance()); }

void AudioEngine::setFileResolver(FileResolver fn) { resolver() = std::move(fn); }

void AudioEngine::setClock(Clock fn) { clock() = std::move(fn); }

std::string AudioEngine::resolveSoundFile(const std::string& file)
{
    std::string path = resolver() ? resolver()(file) : FileUtils::getInstance()->fullPathForFilename(file);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        // Same key as the file lookup's own warning, so a name missing there is reported once in all.
        log::warnOnce("missing:" + file, "missing sound file \"" + file + "\"");
        return {};
    }
    return path;
}

double AudioEngine::now() { return clock() ? clock()() : Director::getInstance()->getTotalTime(); }

}  // namespace stage
