// Records audio calls and the resulting state, and writes them as the dump's "audio" object.
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Volume.h"
#include "engine/base/Json.h"

namespace stage {
namespace {

// Turns audio calls into a log and a mirrored state, and renders both as JSON. A call first
// appends an entry through record() with the arguments as asked for. It then updates the loops,
// music status, pause flag or volumes, and passes the call on if there is a playback backend.
// playEffect forwards before it touches the loops, because the id comes from that backend. The
// state follows the calls made, not what is actually heard.
const char* musicStateName(MusicState state)
{
    switch (state) {
    case MusicState::Playing: return "playing";
    case MusicState::Paused: return "paused";
    case MusicState::Stopped: break;
    }
    return "stopped";
}

// Writes just the fields the operation uses; the rest of an entry holds defaults that would
// mislead a reader of the dump. Pause, resume and stop-all entries therefore have only "t" and
// "op".
void writeEntry(json::Writer& out, const AudioLogEntry& entry)
{
    out.beginObject().field("t", entry.t).field("op", audioOpName(entry.op));
    switch (entry.op) {
    case AudioOp::PlayEffect:
    case AudioOp::PlayBackgroundMusic:
        out.field("file", entry.file).field("loop", entry.loop);
        if (entry.op == AudioOp::PlayEffect)
            out.field("id", entry.id).field("pitch", entry.pitch).field("pan", entry.pan).field("gain", entry.gain);
        break;
    case AudioOp::StopEffect: out.field("id", entry.id); break;
    case AudioOp::SetEffectsVolume:
    case AudioOp::SetBackgroundMusicVolume: out.field("value", entry.value); break;
    default: break;
    }
    out.endObject();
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
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "unknown";
}

AudioRecorder::AudioRecorder(std::unique_ptr<AudioBackend> playback) : _playback(std::move(playback))
{
    // Starts from the backend's own volumes, so the getters agree with it before any volume call
    // is made.
    if (_playback) {
        _effectsVolume = _playback->getEffectsVolume();
        _musicVolume = _playback->getBackgroundMusicVolume();
    }
}

// The reference points into _log, and the next entry may reallocate the vector, so a caller must
// be done with it before anything else is recorded.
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
    entry.pitch = pitch;
    entry.pan = pan;
    entry.gain = gain;
    if (_playback) {
        // The playback backend resolves (and warns about) the file itself.
        entry.id = _playback->playEffect(file, loop, pitch, pan, gain);
    } else {
        // The path is discarded; the call is made for its missing-file warning, so a run without
        // playback reports the same names. The counter is raised before use, so the first id is 1.
        AudioEngine::resolveSoundFile(file);
        entry.id = ++_lastId;
    }
    // One-shot effects are not tracked, as nothing tells the recorder when they end.
    if (loop) _loops.push_back({entry.id, file});
    return entry.id;
}

void AudioRecorder::stopEffect(unsigned id)
{
    record(AudioOp::StopEffect).id = id;
    // An unknown id matches no loop and leaves the list as it was, but the call is still logged
    // and forwarded.
    std::erase_if(_loops, [id](const LoopingEffect& loop) { return loop.id == id; });
    if (_playback) _playback->stopEffect(id);
}

void AudioRecorder::stopAllEffects()
{
    record(AudioOp::StopAllEffects);
    _loops.clear();
    if (_playback) _playback->stopAllEffects();
}

void AudioRecorder::pauseAllEffects()
{
    record(AudioOp::PauseAllEffects);
    _effectsPaused = true;
    if (_playback) _playback->pauseAllEffects();
}

void AudioRecorder::resumeAllEffects()
{
    record(AudioOp::ResumeAllEffects);
    _effectsPaused = false;
    if (_playback) _playback->resumeAllEffects();
}

void AudioRecorder::setEffectsVolume(float volume)
{
    // The log and the playback backend get the raw value, while the getter reports the clamped
    // one: 1.5 is logged as 1.5 and kept as 1.
    record(AudioOp::SetEffectsVolume).value = volume;
    _effectsVolume = clampVolume(volume);
    if (_playback) _playback->setEffectsVolume(volume);
}

void AudioRecorder::playBackgroundMusic(const std::string& file, bool loop)
{
    AudioLogEntry& entry = record(AudioOp::PlayBackgroundMusic);
    entry.file = file;
    entry.loop = loop;
    // Set to Playing even if the file turns out to be missing.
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
    // Only playing music can become paused. Pausing stopped music leaves it Stopped, so a later
    // resume does not mark it as playing.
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

std::string AudioRecorder::toJson(size_t fromLog) const
{
    json::Writer out(json::Layout::Spaced);
    out.beginObject().field("effectsVolume", _effectsVolume).field("musicVolume", _musicVolume);
    out.key("music").beginObject().field("file", _music.file).field("loop", _music.loop);
    out.field("state", musicStateName(_music.state)).endObject();
    out.field("effectsPaused", _effectsPaused);
    out.key("loopingEffects").beginArray();
    for (const LoopingEffect& loop : _loops)
        out.beginObject().field("id", loop.id).field("file", loop.file).endObject();
    out.endArray();
    out.key("log").beginArray();
    for (size_t i = std::min(fromLog, _log.size()); i < _log.size(); ++i) writeEntry(out, _log[i]);
    out.endArray().endObject();
    return out.str();
}

}  // namespace stage
