// Engine messages.
#include "engine/base/Log.h"

#include <cstdio>
#include <set>

namespace stage::log {
namespace {

// A function-local static is built on first use, so messages logged during static initialization
// already find it.
Sink& currentSink()
{
    static Sink sink;
    return sink;
}

std::set<std::string>& seenKeys()
{
    static std::set<std::string> keys;
    return keys;
}

void emit(Level level, const std::string& message)
{
    if (currentSink()) {
        currentSink()(level, message);
        return;
    }
    const char* prefix = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "[stage] %s: %s\n", prefix, message.c_str());
}

}  // namespace

Sink setSink(Sink sink)
{
    // The moved-from sink is in an unspecified state until the next line assigns it.
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void info(const std::string& message) { emit(Level::Info, message); }
void warn(const std::string& message) { emit(Level::Warning, message); }
void error(const std::string& message) { emit(Level::Error, message); }

void warnOnce(const std::string& key, const std::string& message)
{
    // insert() reports true only for a new key, so a later message under the same key is dropped
    // even if its text differs.
    if (seenKeys().insert(key).second) warn(message);
}

void resetOnce() { seenKeys().clear(); }

}  // namespace stage::log
