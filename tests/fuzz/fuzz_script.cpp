// Any bytes as a headless script.
#include "hosts/headless/Script.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const hosts::ParsedScript script = hosts::parseScript({reinterpret_cast<const char*>(data), size}, "fuzz.script");
    (void)script;
    return 0;
}
