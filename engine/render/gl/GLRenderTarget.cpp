// Framebuffer-object render targets of the GL renderer.
#include "engine/render/gl/GLRenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/gl/FramebufferPixels.h"
#include "engine/render/gl/GLRenderer.h"

#include <GLES2/gl2.h>

namespace stage {

std::unique_ptr<GLRenderTarget> GLRenderTarget::create(GLRenderer& renderer, Texture* texture, int pixelsWide,
                                                       int pixelsHigh, const Size& designSize)
{
    if (!renderer.ok() || pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    const uint32_t colour = renderer.createTargetTexture(texture, pixelsWide, pixelsHigh);
    if (!colour) return nullptr;
    // Owned from here on, so the early return below deletes the framebuffer through the
    // destructor; that needs _framebuffer stored before the status check.
    std::unique_ptr<GLRenderTarget> target(new GLRenderTarget(renderer, pixelsWide, pixelsHigh, designSize));
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    target->_framebuffer = framebuffer;
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render texture " + std::to_string(pixelsWide) + "x" + std::to_string(pixelsHigh) +
                   ": framebuffer incomplete (status " + std::to_string(status) + ")");
        return nullptr;
    }
    // New texture storage has undefined contents, so the target starts out transparent.
    target->clear({0, 0, 0, 0});
    return target;
}

GLRenderTarget::GLRenderTarget(GLRenderer& renderer, int pixelsWide, int pixelsHigh, const Size& designSize)
    : _renderer(&renderer),
      _rendererSerial(renderer.getSerial()),
      _pixelsWide(pixelsWide),
      _pixelsHigh(pixelsHigh),
      _designSize(designSize)
{
}

GLRenderTarget::~GLRenderTarget()
{
    // A framebuffer of a replaced renderer died with its context.
    if (!isValid()) return;
    // Takes this target off the renderer's stack before its framebuffer is deleted, or later
    // drawing would bind a dead name.
    if (_begun) end();
    const GLuint framebuffer = _framebuffer;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

bool GLRenderTarget::isValid() const
{
    // A new renderer may be allocated at the old one's address, so the serial must match too. With
    // no live renderer the pointer comparison fails first and nothing is dereferenced.
    const GLRenderer* live = GLRenderer::current();
    return live == _renderer && live->getSerial() == _rendererSerial;
}

Renderer& GLRenderTarget::renderer() { return *_renderer; }

void GLRenderTarget::begin()
{
    // A repeated begin() pushes nothing, so a single end() balances it.
    if (_begun) return;
    _renderer->pushTarget({_framebuffer, _pixelsWide, _pixelsHigh, _designSize});
    _begun = true;
}

void GLRenderTarget::end()
{
    if (!_begun) return;
    _begun = false;
    _renderer->popTarget();  // flushes
}

void GLRenderTarget::clear(const Color4F& color)
{
    // Between begin() and end() the target is already on the stack; otherwise it is pushed just
    // for this clear and the previous target comes back.
    if (_begun) {
        _renderer->clearTarget(color);
        return;
    }
    _renderer->pushTarget({_framebuffer, _pixelsWide, _pixelsHigh, _designSize});
    _renderer->clearTarget(color);
    _renderer->popTarget();
}

Image GLRenderTarget::readPixels()
{
    // Quads still queued would be missing from the picture. The framebuffer stays bound
    // afterwards, which is fine for the renderer because flush() and clearNow() bind their own
    // target.
    _renderer->flush();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return readFramebufferPixels(_pixelsWide, _pixelsHigh, RowOrder::TopFirst);
}

}  // namespace stage
