// An audio backend that keeps every call with its clock time, optionally forwarding to a playback backend.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {

enum class AudioOp {
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    SetEffectsVolume,
    PlayBackgroundMusic,
    StopBackgroundMusic,
    PauseBackgroundMusic,
    ResumeBackgroundMusic,
    SetBackgroundMusicVolume,
};

// "playEffect", "stopEffect", ... as they appear in the state dump.
const char* audioOpName(AudioOp op);

struct AudioLogEntry {
    double t = 0;
    AudioOp op = AudioOp::PlayEffect;
    std::string file;  // the name the caller gave, not the resolved path
    bool loop = false;
    unsigned id = 0;                     // effect id returned (playEffect) or asked for (stopEffect)
    float value = 0;                     // volume asked for (set*Volume), before clamping
    float pitch = 1, pan = 0, gain = 1;  // as asked for (playEffect)
};

// An effect started with loop = true and not stopped yet: it sounds until someone stops it.
struct LoopingEffect {
    unsigned id = 0;
    std::string file;
};

enum class MusicState { Stopped, Playing, Paused };

struct MusicStatus {
    std::string file;  // the last track asked for; kept after it stops
    bool loop = false;
    MusicState state = MusicState::Stopped;
};

class AudioRecorder : public AudioBackend {
public:
    // With a playback backend every call is recorded first, then forwarded, and its effect ids are used.
    explicit AudioRecorder(std::unique_ptr<AudioBackend> playback = nullptr);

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
    // The recorded state, so headless runs and desktop runs answer alike.
    bool isBackgroundMusicPlaying() const override { return _music.state == MusicState::Playing; }

    const std::vector<AudioLogEntry>& log() const { return _log; }
    const MusicStatus& music() const { return _music; }
    const std::vector<LoopingEffect>& loopingEffects() const { return _loops; }
    // Between pauseAllEffects and resumeAllEffects.
    bool areEffectsPaused() const { return _effectsPaused; }
    AudioBackend* playback() const { return _playback.get(); }
    // Forgets the log (state and volumes stay).
    void clearLog() { _log.clear(); }

    // {"effectsVolume", "musicVolume", "music": {"file","loop","state"}, "effectsPaused",
    //  "loopingEffects": [{"id","file"}], "log": [...]} as one JSON object; the log from entry
    //  `fromLog` on.
    std::string toJson(size_t fromLog = 0) const;

private:
    AudioLogEntry& record(AudioOp op);

    std::unique_ptr<AudioBackend> _playback;
    std::vector<AudioLogEntry> _log;
    MusicStatus _music;
    std::vector<LoopingEffect> _loops;
    bool _effectsPaused = false;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
    unsigned _lastId = 0;
};

}  // namespace stage
