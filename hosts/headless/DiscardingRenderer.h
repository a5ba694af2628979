// A screen renderer that draws nothing: headless frames that no `shot` looks at cost no rasterising.
#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace hosts {

// The scene graph is still walked every frame (labels lay out, draw calls are made), so a frame
// behaves as on screen; only the screen's pixels are skipped. A shot draws the scene for real.
// Render textures still get real pixels: their targets come from, and their drawing goes to,
// the GPU renderer behind it.
class DiscardingRenderer : public stage::Renderer {
public:
    explicit DiscardingRenderer(stage::Renderer* offscreen = nullptr) : _offscreen(offscreen) {}

    void drawQuad(stage::Texture*, const stage::QuadVertex[4], const stage::BlendFunc&) override {}
    void flush() override
    {
        if (_offscreen) _offscreen->flush();
    }
    std::unique_ptr<stage::RenderTarget> createRenderTarget(stage::Texture* texture, int pixelsWide, int pixelsHigh,
                                                            const stage::Size& designSize) override
    {
        return _offscreen ? _offscreen->createRenderTarget(texture, pixelsWide, pixelsHigh, designSize) : nullptr;
    }

private:
    stage::Renderer* _offscreen;
};

}  // namespace hosts
