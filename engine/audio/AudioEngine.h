// The process-wide audio access point: the installed backend, the file resolver and the clock it records with.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace stage {

class AudioRecorder;

class AudioEngine {
public:
    using FileResolver = std::function<std::string(const std::string&)>;
    using Clock = std::function<double()>;

    // The installed backend; a plain recorder until the host installs another.
    static AudioBackend* getInstance();
    // Replaces (and destroys) the installed backend; null installs a fresh plain recorder.
    static void setInstance(std::unique_ptr<AudioBackend> backend);
    // The installed backend when it is a recorder (the headless and desktop hosts), else null.
    static AudioRecorder* getRecorder();

    // Maps a file name to a full path; "" means not found. Default (also after null): the search paths.
    static void setFileResolver(FileResolver resolver);
    // The time stamped on recorded calls. Default (also after null): the director's total time.
    static void setClock(Clock clock);

    // Full path of a sound file, or "" after one warning per missing name.
    static std::string resolveSoundFile(const std::string& file);
    static double now();
};

}  // namespace stage
