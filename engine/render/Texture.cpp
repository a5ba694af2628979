// Texture bookkeeping (the GPU side lives in the renderer).
#include "engine/render/Texture.h"

namespace stage {
namespace {
std::function<void(uint32_t)>& releaser()
{
    static std::function<void(uint32_t)> fn;
    return fn;
}
}  // namespace

void Texture::setGpuReleaser(std::function<void(uint32_t)> fn) { releaser() = std::move(fn); }

Texture* Texture::createWithImage(Image image, const std::string& name)
{
    auto* texture = new Texture();
    texture->_name = name;
    texture->_width = image.width;
    texture->_height = image.height;
    texture->_image = std::move(image);
    texture->autorelease();
    return texture;
}

Texture* Texture::createEmpty(const std::string& name) { return createWithImage(Image{}, name); }

Texture::~Texture()
{
    if (_gpuHandle && releaser()) releaser()(_gpuHandle);
}

}  // namespace stage
