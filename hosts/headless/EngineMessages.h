// The engine's warnings and errors of a headless run: still printed on stderr, and kept for the dump.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace hosts {

class EngineMessages {
public:
    struct Message {
        double time;  // the app's clock when it was logged
        stage::log::Level level;
        std::string text;
    };

    // Takes over the engine's log for as long as it lives.
    EngineMessages();
    ~EngineMessages();
    EngineMessages(const EngineMessages&) = delete;
    EngineMessages& operator=(const EngineMessages&) = delete;

    const std::vector<Message>& all() const { return _messages; }

private:
    std::vector<Message> _messages;
    stage::log::Sink _previous;
};

const char* levelName(stage::log::Level level);

}  // namespace hosts
