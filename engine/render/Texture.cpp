// Texture bookkeeping (the GPU side lives in the renderer).
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>

namespace stage {
namespace {
// One function shared by all textures, empty until setGpuReleaser() installs it. Being a local
// static, it is built on first use, whatever order other statics are initialised in.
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

// The box of the pixels that are not fully transparent, grown by one pixel on each side (a
// linearly filtered sample reaches one pixel out), clamped to the image; empty when none shows.
Rect visibleBox(const Image& image)
{
    const int w = image.width, h = image.height;
    // The cast comes before the multiplication, so the offset is computed in size_t and does not
    // overflow int on a large image.
    auto alpha = [&](int x, int y) { return image.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
    auto rowShows = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (alpha(x, y)) return true;
        return false;
    };
    int top = 0;
    while (top < h && !rowShows(top)) ++top;
    if (top == h) return {};
    // This loop needs no lower bound: row `top` is known to show something, so it stops there at
    // the latest.
    int bottom = h - 1;
    while (!rowShows(bottom)) --bottom;
    int left = w, right = -1;
    // Each row is searched only outside the span found so far. In an image 8 wide, once a row gave
    // 3 to 5, the next one looks at columns 0 to 2 and 7 to 6 and no further.
    for (int y = top; y <= bottom; ++y) {
        int x = 0;
        while (x < left && !alpha(x, y)) ++x;
        left = std::min(left, x);
        x = w - 1;
        while (x > right && !alpha(x, y)) --x;
        right = std::max(right, x);
    }
    const int x0 = std::max(left - 1, 0), y0 = std::max(top - 1, 0);
    // Of the 2 added, one is the filtering margin and one makes the end exclusive: columns 3 to 5
    // of 8 give x0 = 2 and x1 = 7, a width of 5.
    const int x1 = std::min(right + 2, w), y1 = std::min(bottom + 2, h);
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
}
uint64_t nextSerial()
{
    static std::atomic<uint64_t> serial{0};
    // Counting starts at 1, and the atomic increment keeps serials distinct when textures are made
    // on several threads.
    return ++serial;
}

}  // namespace

Texture::Texture() : _serial(nextSerial()) {}

void Texture::setGpuReleaser(std::function<void(uint32_t)> fn) { releaser() = std::move(fn); }

PixelFacts PixelFacts::of(const Image& image)
{
    PixelFacts facts;
    facts.opaque = allOpaque(image);
    // An opaque image shows everywhere, so the search for its box is skipped.
    facts.visible = facts.opaque ? Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height))
                                 : (image.empty() ? Rect() : visibleBox(image));
    return facts;
}

Texture* Texture::make(Image image, const std::string& name, const PixelFacts& facts)
{
    auto* texture = new Texture();
    texture->_name = name;
    texture->setImage(std::move(image), facts);
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithImage(Image image, const std::string& name)
{
    // The facts must be found before the image is moved from.
    const PixelFacts facts = PixelFacts::of(image);
    return make(std::move(image), name, facts);
}

Texture* Texture::createFromFile(const std::string& name)
{
    Image image = Image::load(name);
    const PixelFacts facts = PixelFacts::of(image);
    return createFromDecodedFile(std::move(image), name, facts);
}

Texture* Texture::createFromDecodedFile(Image image, const std::string& name, const PixelFacts& facts)
{
    Texture* texture = make(std::move(image), name, facts);
    // Stays false when decoding gave nothing, so ensureImage() does not try a missing file again
    // on every call.
    texture->_fromFile = !texture->isEmpty();
    return texture;
}

Texture* Texture::createEmpty(const std::string& name) { return createWithImage(Image{}, name); }

void Texture::setImage(Image image, const PixelFacts& facts)
{
    _width = image.width;
    _height = image.height;
    _opaque = facts.opaque;
    _visibleKnown = !image.empty();
    _visible = facts.visible;
    _image = std::move(image);
}

bool Texture::ensureImage()
{
    if (!_image.empty()) return true;
    if (!_fromFile) return false;
    Image image = Image::load(_name);
    // The size recorded at load stays in force, so a file that now decodes to another size is
    // refused and the texture keeps no pixels.
    if (image.width != _width || image.height != _height) {
        log::warnOnce("texture-reload:" + _name,
                      "texture \"" + _name + "\" changed on disk or cannot be read again; it draws nothing");
        return false;
    }
    _image = std::move(image);
    return true;
}

void Texture::imageUploaded()
{
    // Only a file texture can get its pixels back through ensureImage(); for any other this is the
    // sole CPU copy, so it stays.
    if (_fromFile) _image = Image{};
}

Texture::~Texture()
{
    // Handle 0 means nothing was uploaded, and with no releaser installed there is nothing to
    // call.
    if (_gpuHandle && releaser()) releaser()(_gpuHandle);
}

}  // namespace stage
