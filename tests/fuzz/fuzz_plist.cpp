// Any bytes as a particle file: the property-list parser, then the emitter settings.
#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/particles/EmitterConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser installs the silent log sink once per process, on the first input;
    // the comma expression only supplies a value to store.
    static const bool quiet = (stage::log::setSink([](stage::log::Level, const std::string&) {}), true);
    (void)quiet;
    std::string error;
    const stage::PlistValue value = stage::parsePlist({reinterpret_cast<const char*>(data), size}, &error);
    // Only a dictionary at the root reaches the emitter settings; other results end with the
    // parser.
    if (value.type == stage::PlistValue::Type::Dict) {
        const stage::EmitterConfig config = stage::EmitterConfig::fromPlist(value);
        (void)config.blendFunc();
    }
    return 0;
}
