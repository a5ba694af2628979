// Engine messages: warnings and errors go to stderr (or a sink a test installs).
#pragma once

#include <functional>
#include <string>

namespace stage::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

// Replaces where messages go; an empty sink restores stderr. Returns the previous sink.
Sink setSink(Sink sink);

void info(const std::string& message);
void warn(const std::string& message);
void error(const std::string& message);
// Warns only the first time `key` is seen (e.g. one warning per missing file name).
void warnOnce(const std::string& key, const std::string& message);
// Forgets the keys of warnOnce (tests).
void resetOnce();

}  // namespace stage::log
