// What a render texture needs of the renderer: an offscreen target its drawing can go into.
#pragma once

#include "engine/base/Types.h"
#include "engine/io/Image.h"

namespace stage {

class Renderer;

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // False once the renderer (and its GPU context) that made it is gone: the pixels are lost.
    virtual bool isValid() const = 0;
    // The renderer that draws into this target between begin() and end().
    virtual Renderer& renderer() = 0;
    // Later quads of renderer() land in this target, on top of what it holds.
    virtual void begin() = 0;
    // Back to the previous target, with everything queued sent to the GPU at once.
    virtual void end() = 0;
    // Fills the target with a premultiplied colour, whether or not it is begun.
    virtual void clear(const Color4F& color) = 0;
    // The pixels, top row first, premultiplied.
    virtual Image readPixels() = 0;
};

}  // namespace stage
