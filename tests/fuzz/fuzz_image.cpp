// Any bytes as an image file.
#include "engine/io/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    const stage::Image image = stage::Image::decode(std::vector<uint8_t>(data, data + size), &error);
    if (!image.empty() && image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) __builtin_trap();
    if (image.empty() && error.empty()) __builtin_trap();  // every failure has its reason
    return 0;
}
