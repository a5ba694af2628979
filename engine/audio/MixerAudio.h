// Real playback through SDL2_mixer; silent (ids still given out) when no audio device opens.
// On the desktop the device opens with the first sound, not at launch: finding it (a sound
// server, or ALSA's devices one by one) took about as long as opening the window, and the first
// picture waited for it. The browser opens it at launch.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace stage {

struct MixerLibrary;

// Only one may exist at a time: SDL_mixer keeps a single global device.
class MixerAudio : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kEffectChannels = 32;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the device unless that was tried already; false when it could not open and every
    // call is silent.
    bool isDeviceOpen();

    // SDL_mixer cannot resample per channel, so `pitch` is ignored.
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    bool isBackgroundMusicPlaying() const override;

    // True while the effect with this id is still sounding (paused counts); false once finished or stopped.
    bool isEffectPlaying(unsigned id) const;

private:
    bool openDevice();
    Mix_Chunk* effectFor(const std::string& path);
    int freeChannel() const;
    int channelOf(unsigned id) const;
    void applyChannelVolume(int channel);

    const MixerLibrary* _mix = nullptr;  // SDL2_mixer's functions, once the device was looked for
    bool _tried = false;                 // to open the device: once
    bool _open = false;
    bool _ownsAudioSubsystem = false;
    std::map<std::string, Mix_Chunk*> _effects;  // by full path; null once a file failed to decode
    std::vector<unsigned> _channelOwner;         // id of the effect last started on each channel
    std::vector<float> _channelGain;
    _Mix_Music* _music = nullptr;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
    unsigned _lastId = 0;
};

}  // namespace stage
