// The audio calls as the game makes them, forwarded to whichever backend the host installed.
#pragma once

#include <string>

namespace stage {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();

    // The id (never 0) names the effect for stopEffect; a missing file still gets one, and stays silent.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;
    bool isBackgroundMusicPlaying() const;

private:
    SimpleAudioEngine() = default;
};

}  // namespace stage
