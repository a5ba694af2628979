// Texture bookkeeping (the GPU side lives in the renderer).
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

namespace stage {
namespace {
std::function<void(uint32_t)>& releaser()
{
    static std::function<void(uint32_t)> fn;
    return fn;
}

bool allOpaque(const Image& image)
{
    if (image.empty()) return false;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}
}  // namespace

void Texture::setGpuReleaser(std::function<void(uint32_t)> fn) { releaser() = std::move(fn); }

Texture* Texture::createWithImage(Image image, const std::string& name)
{
    auto* texture = new Texture();
    texture->_name = name;
    texture->setImage(std::move(image));
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromFile(const std::string& name)
{
    return createFromDecodedFile(Image::load(name), name);
}

Texture* Texture::createFromDecodedFile(Image image, const std::string& name)
{
    Texture* texture = createWithImage(std::move(image), name);
    texture->_fromFile = !texture->isEmpty();
    return texture;
}

Texture* Texture::createEmpty(const std::string& name) { return createWithImage(Image{}, name); }

void Texture::setImage(Image image)
{
    _width = image.width;
    _height = image.height;
    _opaque = allOpaque(image);
    _image = std::move(image);
}

bool Texture::ensureImage()
{
    if (!_image.empty()) return true;
    if (!_fromFile) return false;
    Image image = Image::load(_name);
    if (image.width != _width || image.height != _height) {
        log::warnOnce("texture-reload:" + _name, "texture \"" + _name + "\" changed on disk or cannot be read again; it draws nothing");
        return false;
    }
    _image = std::move(image);
    return true;
}

void Texture::imageUploaded()
{
    if (_fromFile) _image = Image{};
}

Texture::~Texture()
{
    if (_gpuHandle && releaser()) releaser()(_gpuHandle);
}

}  // namespace stage
