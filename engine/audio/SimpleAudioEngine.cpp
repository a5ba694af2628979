// Each call looks the backend up afresh, so a host may swap backends at any time.
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/AudioEngine.h"

namespace stage {

// Passes each audio call straight to the object that AudioEngine::getInstance() returns at that
// moment, and hands back its answer unchanged. Nothing is stored here: volumes, effect ids and the
// music state all live behind that pointer, and no argument is clamped or resolved on the way. An
// id kept while the backend is swapped therefore reaches the new one as it stands. The pointer is
// used at once, so it must be valid whenever a call is made. The single forwarding object is a
// function-local static, built on first use; callers must not delete it.
SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    static SimpleAudioEngine engine;
    return &engine;
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    return AudioEngine::getInstance()->playEffect(file, loop, pitch, pan, gain);
}

void SimpleAudioEngine::stopEffect(unsigned id) { AudioEngine::getInstance()->stopEffect(id); }
void SimpleAudioEngine::stopAllEffects() { AudioEngine::getInstance()->stopAllEffects(); }
void SimpleAudioEngine::pauseAllEffects() { AudioEngine::getInstance()->pauseAllEffects(); }
void SimpleAudioEngine::resumeAllEffects() { AudioEngine::getInstance()->resumeAllEffects(); }
void SimpleAudioEngine::setEffectsVolume(float volume) { AudioEngine::getInstance()->setEffectsVolume(volume); }
float SimpleAudioEngine::getEffectsVolume() const { return AudioEngine::getInstance()->getEffectsVolume(); }

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}
void SimpleAudioEngine::stopBackgroundMusic() { AudioEngine::getInstance()->stopBackgroundMusic(); }
void SimpleAudioEngine::pauseBackgroundMusic() { AudioEngine::getInstance()->pauseBackgroundMusic(); }
void SimpleAudioEngine::resumeBackgroundMusic() { AudioEngine::getInstance()->resumeBackgroundMusic(); }
void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
}
float SimpleAudioEngine::getBackgroundMusicVolume() const
{
    return AudioEngine::getInstance()->getBackgroundMusicVolume();
}
bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    return AudioEngine::getInstance()->isBackgroundMusicPlaying();
}

}  // namespace stage
