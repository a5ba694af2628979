// A render target on OpenGL ES 2: an RGBA8 texture as the colour buffer of a framebuffer object.
#pragma once

#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <memory>

namespace stage {

class GLRenderer;
class Texture;

class GLRenderTarget : public RenderTarget {
public:
    // Null (logged) when the framebuffer cannot be made.
    static std::unique_ptr<GLRenderTarget> create(GLRenderer& renderer, Texture* texture, int pixelsWide,
                                                  int pixelsHigh, const Size& designSize);
    ~GLRenderTarget() override;

    bool isValid() const override;
    Renderer& renderer() override;
    void begin() override;
    void end() override;
    void clear(const Color4F& color) override;
    Image readPixels() override;

private:
    GLRenderTarget(GLRenderer& renderer, int pixelsWide, int pixelsHigh, const Size& designSize);

    GLRenderer* _renderer;
    uint64_t _rendererSerial;
    uint32_t _framebuffer = 0;
    int _pixelsWide;
    int _pixelsHigh;
    Size _designSize;
    bool _begun = false;
};

}  // namespace stage
