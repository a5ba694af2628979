// The operations every audio backend provides: effects with ids, and one background music track.
#pragma once

#include <string>

namespace stage {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts an effect and returns its id (never 0), even when the file is missing or cannot play.
    // `pan` runs from -1 (left) to 1 (right); `gain` scales the effects volume for this effect only.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    // An unknown or already finished id is ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // Volumes are clamped to 0..1.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    // Replaces whatever music was playing.
    virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
};

}  // namespace stage
