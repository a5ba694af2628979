// Records audio calls and the resulting state, and writes them as the dump's "audio" object.
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Volume.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace stage {
namespace {

const char* musicStateName(MusicState state)
{
    switch (state) {
    case MusicState::Playing: return "playing";
    case MusicState::Paused: return "paused";
    case MusicState::Stopped: break;
    }
    return "stopped";
}

// Shortest text that reads back as the same value; JSON has no NaN or infinity.
template <typename Number>
void appendNumber(std::string& out, Number value)
{
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);  // UTF-8 passes through
            }
        }
    }
    out += '"';
}

void appendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void appendEntry(std::string& out, const AudioLogEntry& entry)
{
    out += "{\"t\": ";
    appendNumber(out, entry.t);
    out += ", \"op\": ";
    appendString(out, audioOpName(entry.op));
    switch (entry.op) {
    case AudioOp::PlayEffect:
    case AudioOp::PlayBackgroundMusic:
        out += ", \"file\": ";
        appendString(out, entry.file);
        out += ", \"loop\": ";
        appendBool(out, entry.loop);
        if (entry.op == AudioOp::PlayEffect) {
            out += ", \"id\": ";
            appendNumber(out, entry.id);
        }
        break;
    case AudioOp::StopEffect:
        out += ", \"id\": ";
        appendNumber(out, entry.id);
        break;
    case AudioOp::SetEffectsVolume:
    case AudioOp::SetBackgroundMusicVolume:
        out += ", \"value\": ";
        appendNumber(out, entry.value);
        break;
    default: break;
    }
    out += '}';
}

}  // namespace

const char* audioOpName(AudioOp op)
{
    switch (op) {
    case AudioOp::PlayEffect: return "playEffect";
    case AudioOp::StopEffect: return "stopEffect";
    case AudioOp::StopAllEffects: return "stopAllEffects";
    case AudioOp::PauseAllEffects: return "pauseAllEffects";
    case AudioOp::ResumeAllEffects: return "resumeAllEffects";
    case AudioOp::SetEffectsVolume: return "setEffectsVolume";
    case AudioOp::PlayBackgroundMusic: return "playBackgroundMusic";
    case AudioOp::StopBackgroundMusic: return "stopBackgroundMusic";
    case AudioOp::PauseBackgroundMusic: return "pauseBackgroundMusic";
    case AudioOp::ResumeBackgroundMusic: return "resumeBackgroundMusic";
    case AudioOp::SetBackgroundMusicVolume: return "setBackgroundMusicVolume";
    }
    return "unknown";
}

AudioRecorder::AudioRecorder(std::unique_ptr<AudioBackend> playback) : _playback(std::move(playback))
{
    if (_playback) {
        _effectsVolume = _playback->getEffectsVolume();
        _musicVolume = _playback->getBackgroundMusicVolume();
    }
}

AudioLogEntry& AudioRecorder::record(AudioOp op)
{
    AudioLogEntry& entry = _log.emplace_back();
    entry.t = AudioEngine::now();
    entry.op = op;
    return entry;
}

unsigned AudioRecorder::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    AudioLogEntry& entry = record(AudioOp::PlayEffect);
    entry.file = file;
    entry.loop = loop;
    if (_playback) {
        // The playback backend resolves (and warns about) the file itself.
        entry.id = _playback->playEffect(file, loop, pitch, pan, gain);
    } else {
        AudioEngine::resolveSoundFile(file);
        entry.id = ++_lastId;
    }
    return entry.id;
}

void AudioRecorder::stopEffect(unsigned id)
{
    record(AudioOp::StopEffect).id = id;
    if (_playback) _playback->stopEffect(id);
}

void AudioRecorder::stopAllEffects()
{
    record(AudioOp::StopAllEffects);
    if (_playback) _playback->stopAllEffects();
}

void AudioRecorder::pauseAllEffects()
{
    record(AudioOp::PauseAllEffects);
    if (_playback) _playback->pauseAllEffects();
}

void AudioRecorder::resumeAllEffects()
{
    record(AudioOp::ResumeAllEffects);
    if (_playback) _playback->resumeAllEffects();
}

void AudioRecorder::setEffectsVolume(float volume)
{
    record(AudioOp::SetEffectsVolume).value = volume;
    _effectsVolume = clampVolume(volume);
    if (_playback) _playback->setEffectsVolume(volume);
}

void AudioRecorder::playBackgroundMusic(const std::string& file, bool loop)
{
    AudioLogEntry& entry = record(AudioOp::PlayBackgroundMusic);
    entry.file = file;
    entry.loop = loop;
    _music = {file, loop, MusicState::Playing};
    if (_playback)
        _playback->playBackgroundMusic(file, loop);
    else
        AudioEngine::resolveSoundFile(file);
}

void AudioRecorder::stopBackgroundMusic()
{
    record(AudioOp::StopBackgroundMusic);
    _music.state = MusicState::Stopped;
    if (_playback) _playback->stopBackgroundMusic();
}

void AudioRecorder::pauseBackgroundMusic()
{
    record(AudioOp::PauseBackgroundMusic);
    if (_music.state == MusicState::Playing) _music.state = MusicState::Paused;
    if (_playback) _playback->pauseBackgroundMusic();
}

void AudioRecorder::resumeBackgroundMusic()
{
    record(AudioOp::ResumeBackgroundMusic);
    if (_music.state == MusicState::Paused) _music.state = MusicState::Playing;
    if (_playback) _playback->resumeBackgroundMusic();
}

void AudioRecorder::setBackgroundMusicVolume(float volume)
{
    record(AudioOp::SetBackgroundMusicVolume).value = volume;
    _musicVolume = clampVolume(volume);
    if (_playback) _playback->setBackgroundMusicVolume(volume);
}

std::string AudioRecorder::toJson() const
{
    std::string out = "{\"effectsVolume\": ";
    appendNumber(out, _effectsVolume);
    out += ", \"musicVolume\": ";
    appendNumber(out, _musicVolume);
    out += ", \"music\": {\"file\": ";
    appendString(out, _music.file);
    out += ", \"loop\": ";
    appendBool(out, _music.loop);
    out += ", \"state\": ";
    appendString(out, musicStateName(_music.state));
    out += "}, \"log\": [";
    for (size_t i = 0; i < _log.size(); ++i) {
        if (i) out += ", ";
        appendEntry(out, _log[i]);
    }
    out += "]}";
    return out;
}

}  // namespace stage
