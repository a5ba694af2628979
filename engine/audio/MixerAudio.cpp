// SDL2_mixer playback: effects decoded once and played on a pool of channels, music streamed.
#include "engine/audio/MixerAudio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/Volume.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace stage {
namespace {

// While the sound device is looked for, the sound libraries' own complaints (ALSA prints a line for
// every device it tries) go nowhere: our one warning below says what the player needs to know.
#ifndef __EMSCRIPTEN__
class QuietStderr {
public:
    // If /dev/null cannot be opened or stderr cannot be duplicated, _saved stays -1, stderr is
    // left as it was and the destructor does nothing.
    QuietStderr()
    {
        // Text already buffered belongs to the real stderr, so it is flushed before the descriptor
        // changes; the destructor flushes again so that text buffered meanwhile goes to /dev/null.
        std::fflush(stderr);
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet < 0) return;
        _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_saved >= 0) dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    ~QuietStderr()
    {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};
#else
// The browser's sound has no such chatter.
struct QuietStderr {};
#endif

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.5 gives 64, and anything above 1
// gives 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

Uint8 panLevel(float level) { return static_cast<Uint8>(std::lround(clampVolume(level) * 255.0f)); }

}  // namespace

MixerAudio::MixerAudio()
{
#ifdef __EMSCRIPTEN__
    // The page unlocks the audio it finds at the first touch; there it is made at launch, as
    // the browser tests play it.
    isDeviceOpen();
#endif
}

bool MixerAudio::isDeviceOpen()
{
    if (!_tried) {
        // Set before the attempt, so a failure is final: later calls return false without
        // searching for a device again.
        _tried = true;
        _open = openDevice();
    }
    return _open;
}

bool MixerAudio::openDevice()
{
    std::string missing;
    _mix = mixerLibrary(missing);
    if (!_mix) {
        log::warnOnce("audio-device", "no audio device, sound is off: " + missing);
        return false;
    }
    // Held in an optional so the redirection can end early: each failure path resets it before
    // logging, or a warning written to stderr would vanish too.
    std::optional<QuietStderr> quiet(std::in_place);
    if (_mix->WasInit(SDL_INIT_AUDIO) == 0) {
        if (_mix->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            quiet.reset();
            log::warnOnce("audio-device", std::string("no audio device, sound is off: ") + _mix->GetError());
            return false;
        }
        // Remembered so that only a subsystem started here is shut down here; one that was already
        // running is left to its owner.
        _ownsAudioSubsystem = true;
    }
#ifndef __EMSCRIPTEN__
    if ((_mix->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        quiet.reset();
        log::warnOnce("audio-mp3", std::string("mp3 decoding unavailable: ") + _mix->GetError());
        // Missing mp3 support is not fatal, since other formats may still play, so the silence
        // resumes for the device search that follows.
        quiet.emplace();
    }
#else
    // The browser decodes mp3 itself; the mixer's Mix_Init there reports other flags.
    _mix->Init(MIX_INIT_MP3);
#endif
    if (_mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        quiet.reset();
        log::warnOnce("audio-device", std::string("no audio device, sound is off: ") + _mix->GetError());
        _mix->Quit();
        if (_ownsAudioSubsystem) _mix->QuitSubSystem(SDL_INIT_AUDIO);
        _ownsAudioSubsystem = false;
        return false;
    }
    // The tables take the count the mixer actually granted, so every loop over _channelOwner stays
    // within real channels. Until the device opens they are empty and those loops do nothing.
    const int channels = _mix->AllocateChannels(kEffectChannels);
    _channelOwner.assign(channels, 0);
    _channelGain.assign(channels, 1.0f);
    return true;
}

// Playback halts before the music and chunks it reads from are freed, and the device closes after
// that. When _open is false there is nothing to undo, because openDevice cleans up after its own
// failures.
MixerAudio::~MixerAudio()
{
    if (!_open) return;
    _mix->HaltChannel(-1);
    _mix->HaltMusic();
    if (_music) _mix->FreeMusic(_music);
    for (auto& [path, chunk] : _effects)
        if (chunk) _mix->FreeChunk(chunk);
    _mix->CloseAudio();
    _mix->Quit();
    if (_ownsAudioSubsystem) _mix->QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::effectFor(const std::string& path)
{
    auto it = _effects.find(path);
    if (it != _effects.end()) return it->second;
    // The 1 makes the mixer close the file handle itself. A null result is cached as well, so a
    // bad file is decoded only once; good chunks stay until the destructor, as several channels
    // may share one.
    Mix_Chunk* chunk = _mix->LoadWAV_RW(_mix->RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) log::warnOnce("undecodable:" + path, "cannot decode sound \"" + path + "\": " + _mix->GetError());
    _effects.emplace(path, chunk);
    return chunk;
}

// Asks the mixer rather than _channelOwner, which keeps the id of an effect that has finished by
// itself. A paused channel counts as playing and is not reused.
int MixerAudio::freeChannel() const
{
    for (int channel = 0; channel < static_cast<int>(_channelOwner.size()); ++channel)
        if (!_mix->Playing(channel)) return channel;
    return -1;
}

int MixerAudio::channelOf(unsigned id) const
{
    // 0 marks a channel without an owner, so searching for it would match an idle channel.
    if (id == 0) return -1;
    for (int channel = 0; channel < static_cast<int>(_channelOwner.size()); ++channel)
        if (_channelOwner[channel] == id) return channel;
    return -1;
}

// Combines both volumes: a gain of 0.5 under an effects volume of 0.5 gives 0.25, which is mixer
// volume 32. It uses _mix unchecked, so the device must be open.
void MixerAudio::applyChannelVolume(int channel)
{
    _mix->Volume(channel, mixerVolume(_channelGain[channel] * _effectsVolume));
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    // The id is taken before anything can fail, so silent effects use up ids too and no call
    // returns 0 for failure.
    const unsigned id = ++_lastId;
    const std::string path = AudioEngine::resolveSoundFile(file);
    // The path is tested first, so a file that does not resolve never triggers the device search.
    if (path.empty() || !isDeviceOpen()) return id;
    Mix_Chunk* chunk = effectFor(path);
    if (!chunk) return id;
    const int channel = freeChannel();
    if (channel < 0) {
        log::warnOnce("audio-channels", "all sound channels busy, an effect was dropped");
        return id;
    }
    // Volume and panning go on before the channel starts; a finished channel has dropped its old panning.
    _channelOwner[channel] = id;
    _channelGain[channel] = clampVolume(gain);
    applyChannelVolume(channel);
    // A NaN pan would silence both sides; treat it as centred.
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // The near side stays at full level while the far side fades: pan 0.5 gives left 128 and right
    // 255, and centre gives 255 for both.
    _mix->SetPanning(channel, panLevel(1.0f - side), panLevel(1.0f + side));
    if (_mix->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        log::warnOnce("unplayable:" + path, "cannot play sound \"" + path + "\": " + _mix->GetError());
        _channelOwner[channel] = 0;
    }
    return id;
}

// An id can outlast its sound in _channelOwner, so the mixer is asked as well.
bool MixerAudio::isEffectPlaying(unsigned id) const
{
    const int channel = channelOf(id);
    return _open && channel >= 0 && _mix->Playing(channel);
}

void MixerAudio::stopEffect(unsigned id)
{
    const int channel = channelOf(id);
    if (!_open || channel < 0) return;  // unknown, or its channel went on to a newer effect
    _mix->HaltChannel(channel);
    _channelOwner[channel] = 0;
}

void MixerAudio::stopAllEffects()
{
    if (!_open) return;
    _mix->HaltChannel(-1);
    _channelOwner.assign(_channelOwner.size(), 0);
}

void MixerAudio::pauseAllEffects()
{
    if (_open) _mix->Pause(-1);
}

void MixerAudio::resumeAllEffects()
{
    if (_open) _mix->Resume(-1);
}

void MixerAudio::setEffectsVolume(float volume)
{
    // Stored even with no device; effects started later pick it up through applyChannelVolume.
    _effectsVolume = clampVolume(volume);
    for (int channel = 0; channel < static_cast<int>(_channelOwner.size()); ++channel)
        if (_channelOwner[channel] != 0) applyChannelVolume(channel);
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop)
{
    // Comes first, so the old track ends even when the new file is missing or cannot be decoded.
    stopBackgroundMusic();
    const std::string path = AudioEngine::resolveSoundFile(file);
    if (path.empty() || !isDeviceOpen()) return;
    _music = _mix->LoadMUS(path.c_str());
    if (!_music) {
        log::warnOnce("undecodable:" + path, "cannot decode music \"" + path + "\": " + _mix->GetError());
        return;
    }
    // Applies a volume that may have been set before the device was open.
    _mix->VolumeMusic(mixerVolume(_musicVolume));
    // -1 loops inside the decoder, so the seam is gapless.
    if (_mix->PlayMusic(_music, loop ? -1 : 1) != 0)
        log::warnOnce("unplayable:" + path, "cannot play music \"" + path + "\": " + _mix->GetError());
}

void MixerAudio::stopBackgroundMusic()
{
    if (!_open) return;
    _mix->HaltMusic();
    if (_music) _mix->FreeMusic(_music);
    // Cleared so that neither the next stop nor the destructor frees the track again.
    _music = nullptr;
}

void MixerAudio::pauseBackgroundMusic()
{
    if (_open) _mix->PauseMusic();
}

void MixerAudio::resumeBackgroundMusic()
{
    if (_open) _mix->ResumeMusic();
}

void MixerAudio::setBackgroundMusicVolume(float volume)
{
    _musicVolume = clampVolume(volume);
    if (_open) _mix->VolumeMusic(mixerVolume(_musicVolume));
}

bool MixerAudio::isBackgroundMusicPlaying() const
{
    // PlayingMusic stays true for a paused track, hence the separate PausedMusic test.
    return _open && _music && _mix->PlayingMusic() && !_mix->PausedMusic();
}

}  // namespace stage
