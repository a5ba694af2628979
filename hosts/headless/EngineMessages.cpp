// Engine messages of a headless run, on stderr as the engine prints them and in order for the dump.
#include "hosts/headless/EngineMessages.h"

#include "hosts/common/AppBootstrap.h"

#include <cstdio>

namespace hosts {

const char* levelName(stage::log::Level level)
{
    switch (level) {
    case stage::log::Level::Info: return "info";
    case stage::log::Level::Warning: return "warning";
    case stage::log::Level::Error: return "error";
    }
    return "info";
}

EngineMessages::EngineMessages()
{
    _previous = stage::log::setSink([this](stage::log::Level level, const std::string& text) {
        _messages.push_back({appClock(), level, text});
        std::fprintf(stderr, "[stage] %s: %s\n", levelName(level), text.c_str());
    });
}

EngineMessages::~EngineMessages() { stage::log::setSink(std::move(_previous)); }

}  // namespace hosts
