// Render textures: offscreen drawing through whatever renderer the Director has.
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// A file name is data: it may name a file in the writable folder, never a path elsewhere.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, float scale)
{
    auto* texture = new RenderTexture();
    texture->init(width, height, scale);
    texture->autorelease();
    return texture;
}

bool RenderTexture::init(int width, int height, float scale)
{
    Sprite::init();
    if (!(scale > 0) || !std::isfinite(scale)) {
        log::warn("render texture scale " + std::to_string(scale) + " is not positive; using 1");
        scale = 1;
    }
    if (width <= 0 || height <= 0) {
        log::error("render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " has no area; it stays empty");
        width = height = 0;
    }
    _designSize = {static_cast<float>(width), static_cast<float>(height)};
    _pixelsWide = width ? std::max(1, static_cast<int>(std::lround(width * scale))) : 0;
    _pixelsHigh = height ? std::max(1, static_cast<int>(std::lround(height * scale))) : 0;
    Texture* texture = Texture::createEmpty("RenderTexture");
    texture->setSize(_pixelsWide, _pixelsHigh);
    setTexture(texture);
    setContentSize(_designSize);
    return true;
}

RenderTexture::~RenderTexture()
{
    if (_drawing) end();
}

RenderTarget* RenderTexture::target()
{
    if (_target && _target->isValid()) return _target.get();
    _target.reset();
    if (_pixelsWide == 0) return nullptr;
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer) _target = renderer->createRenderTarget(_texture.get(), _pixelsWide, _pixelsHigh, _designSize);
    if (!_target) log::warnOnce("render-texture-no-renderer", "render texture used with no GPU renderer; it stays empty");
    return _target.get();
}

void RenderTexture::begin()
{
    if (_drawing) {
        log::warn("render texture: begin() while already drawing; ignored");
        return;
    }
    RenderTarget* t = target();
    if (!t) return;
    t->begin();
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    if (_drawing) _target->clear({r, g, b, a});
}

void RenderTexture::draw(Node* node)
{
    // Without a renderer begin() has already warned; staying quiet here spares a warning per stamp.
    if (!node || !_drawing) return;
    if (node == this) {
        log::warnOnce("render-texture-into-itself", "a render texture cannot be drawn into itself; skipped");
        return;
    }
    drawTree(_target->renderer(), node, Affine::identity());
}

void RenderTexture::end()
{
    if (!_drawing) return;
    _drawing = false;
    if (_target && _target->isValid()) _target->end();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    if (RenderTarget* t = target()) t->clear({r, g, b, a});
}

Image RenderTexture::readPixels()
{
    RenderTarget* t = target();
    if (!t) return {};
    return t->readPixels();
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha)
{
    if (!isPlainFileName(fileName)) {
        log::error("render texture: \"" + fileName + "\" is not a plain file name; nothing saved");
        return false;
    }
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    if (folder.empty()) {
        log::error("render texture: no writable folder is set; \"" + fileName + "\" not saved");
        return false;
    }
    Image image = readPixels();
    if (image.empty()) {
        log::error("render texture: no pixels to save (no GPU renderer); \"" + fileName + "\" not saved");
        return false;
    }
    if (!withAlpha) {
        // Premultiplied colour is already the picture over black.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    }
    return writePng(image, folder + fileName);
}

}  // namespace stage
