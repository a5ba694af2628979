// Any bytes as a command line: split at NUL bytes into arguments.
#include "hosts/common/HostOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args{"wedding"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    const hosts::ParsedCommandLine parsed = hosts::parseCommandLine(args);
    (void)parsed;
    return 0;
}
