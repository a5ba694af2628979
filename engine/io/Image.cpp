// Image decoding with stb_image.
#include "engine/io/Image.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

namespace stage {

Image Image::decode(const std::vector<uint8_t>& bytes, std::string* error)
{
    Image image;
    if (bytes.empty()) {
        if (error) *error = "no data";
        return image;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason();
        return image;
    }
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255);
    }
    return image;
}

Image Image::load(const std::string& name)
{
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(name);
    if (bytes.empty()) return {};
    std::string error;
    Image image = decode(bytes, &error);
    if (image.empty()) log::warnOnce("undecodable:" + name, "cannot decode image \"" + name + "\": " + error);
    return image;
}

}  // namespace stage
