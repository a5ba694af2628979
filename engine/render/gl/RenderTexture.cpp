// Render textures: an RGBA8 texture as the colour buffer of a framebuffer object.
#include "engine/render/gl/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PngWriter.h"
#include "engine/render/gl/FramebufferPixels.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/DrawOrder.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace stage {
namespace {

// A file name is data: it may name a file in the writable folder, never a path elsewhere.
bool isPlainFileName(const std::string& name)
{
    // Both slash kinds are refused on every platform. An embedded NUL is refused because a C file
    // call would stop reading the path there. "shot.png" passes, "a/shot.png" does not.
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
    // Written as a negated comparison so that NaN is caught as well, since every comparison with
    // NaN is false. Infinity needs the second test.
    if (!(scale > 0) || !std::isfinite(scale)) {
        log::warn("render texture scale " + std::to_string(scale) + " is not positive; using 1");
        scale = 1;
    }
    // One bad side zeroes both, so target() can recognise an empty texture by its width alone.
    if (width <= 0 || height <= 0) {
        log::error("render texture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " has no area; it stays empty");
        width = height = 0;
    }
    _designSize = {static_cast<float>(width), static_cast<float>(height)};
    // lround() rounds halves away from zero: 101 at scale 0.5 gives 50.5 and so 51 pixels. The
    // lower bound of 1 keeps a tiny texture drawable, as with width 1 at scale 0.25, which would
    // round to 0.
    _pixelsWide = width ? std::max(1, static_cast<int>(std::lround(width * scale))) : 0;
    _pixelsHigh = height ? std::max(1, static_cast<int>(std::lround(height * scale))) : 0;
    Texture* texture = Texture::createEmpty("RenderTexture");
    texture->setSize(_pixelsWide, _pixelsHigh);
    setTexture(texture);
    // The node is measured in design units and the texture in pixels: 100 units at scale 2 are
    // backed by 200 pixels.
    setContentSize(_designSize);
    return true;
}

RenderTexture::~RenderTexture()
{
    // A begin() left open is closed first, so the renderer does not keep a target whose
    // framebuffer is about to be deleted.
    if (_drawing) end();
    releaseFramebuffer();
}

// Returns the current renderer with a framebuffer ready for it, or null when there is nothing to
// draw into. The GL objects are made here on demand, so creating a render texture needs no GL
// context.
GLRenderer* RenderTexture::target()
{
    GLRenderer* renderer = GLRenderer::current();
    if (!renderer) {
        log::warnOnce("render-texture-no-renderer", "render texture used with no GL renderer; it stays empty");
        return nullptr;
    }
    if (_pixelsWide == 0 || !renderer->ok()) return nullptr;
    // The pointer alone is not enough, because a new renderer can be allocated at the address of
    // the old one. The serial tells them apart.
    const bool sameRenderer = renderer == _owner && renderer->getSerial() == _ownerSerial;
    if (sameRenderer && _framebuffer && _texture->getGpuHandle()) return renderer;

    // First use, or the renderer (and with it the context) was replaced: start from transparent.
    releaseFramebuffer();
    _owner = renderer;
    _ownerSerial = renderer->getSerial();
    const uint32_t colour = renderer->createTargetTexture(_texture.get(), _pixelsWide, _pixelsHigh);
    if (!colour) return nullptr;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Stored before the status is judged, so that releaseFramebuffer() can delete it on the
    // failure path.
    _framebuffer = framebuffer;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render texture " + std::to_string(_pixelsWide) + "x" + std::to_string(_pixelsHigh) +
                   ": framebuffer incomplete (status " + std::to_string(status) + ")");
        releaseFramebuffer();
        return nullptr;
    }
    // Memory of a new target has no defined content, so it is cleared before anyone draws into it
    // or samples it.
    renderer->pushTarget({_framebuffer, _pixelsWide, _pixelsHigh, _designSize});
    renderer->clearTarget({0, 0, 0, 0});
    renderer->popTarget();
    return renderer;
}

void RenderTexture::releaseFramebuffer()
{
    GLRenderer* renderer = GLRenderer::current();
    // A framebuffer of a replaced renderer died with its context.
    if (_framebuffer && renderer && renderer == _owner && renderer->getSerial() == _ownerSerial) {
        const GLuint framebuffer = _framebuffer;
        glDeleteFramebuffers(1, &framebuffer);
    }
    _framebuffer = 0;
}

void RenderTexture::begin()
{
    if (_drawing) {
        log::warn("render texture: begin() while already drawing; ignored");
        return;
    }
    GLRenderer* renderer = target();
    if (!renderer) return;
    renderer->pushTarget({_framebuffer, _pixelsWide, _pixelsHigh, _designSize});
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    // Tests the state and not whether this call opened the target: after an ignored second begin()
    // the open target is still cleared.
    if (_drawing) _owner->clearTarget({r, g, b, a});
}

void RenderTexture::draw(Node* node)
{
    // Without a renderer begin() has already warned; staying quiet here spares a warning per stamp.
    if (!node || !_drawing) return;
    if (node == this) {
        log::warnOnce("render-texture-into-itself", "a render texture cannot be drawn into itself; skipped");
        return;
    }
    // The identity stands in for the parent transform, so the node's own position counts from this
    // texture's origin and its real ancestors have no effect.
    drawTree(*_owner, node, Affine::identity());
}

void RenderTexture::end()
{
    if (!_drawing) return;
    _drawing = false;
    GLRenderer* renderer = GLRenderer::current();
    // If the renderer was replaced between begin() and end(), the pushed target belonged to the
    // old one, and popping here would remove somebody else's.
    if (renderer == _owner && renderer->getSerial() == _ownerSerial) renderer->popTarget();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Inside begin() and end() the target is already on the renderer's stack. Otherwise it is
    // pushed just for the clear.
    if (_drawing) {
        _owner->clearTarget({r, g, b, a});
        return;
    }
    GLRenderer* renderer = target();
    if (!renderer) return;
    renderer->pushTarget({_framebuffer, _pixelsWide, _pixelsHigh, _designSize});
    renderer->clearTarget({r, g, b, a});
    renderer->popTarget();
}

Image RenderTexture::readPixels()
{
    GLRenderer* renderer = target();
    if (!renderer) return {};
    // Draws still queued in the renderer must reach the framebuffer before its pixels are read.
    renderer->flush();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return readFramebufferPixels(_pixelsWide, _pixelsHigh, RowOrder::TopFirst);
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
    // Empty when target() found no usable renderer or the texture has no area.
    Image image = readPixels();
    if (image.empty()) {
        log::error("render texture: no pixels to save (no GL renderer); \"" + fileName + "\" not saved");
        return false;
    }
    if (!withAlpha) {
        // Premultiplied colour is already the picture over black.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    }
    return writePng(image, folder + fileName);
}

}  // namespace stage
