// A screen renderer that draws nothing: headless frames that no `shot` looks at cost no rasterising.
#pragma once

#include "engine/render/Renderer.h"

namespace hosts {

// The scene graph is still walked every frame (labels lay out, draw calls are made), so a frame
// behaves as on screen; only the pixels are skipped. A shot draws the scene for real.
class DiscardingRenderer : public stage::Renderer {
public:
    void drawQuad(stage::Texture*, const stage::QuadVertex[4], const stage::BlendFunc&) override {}
    void flush() override {}
};

}  // namespace hosts
