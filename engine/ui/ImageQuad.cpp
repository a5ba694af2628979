// One textured quad.
#include "engine/ui/ImageQuad.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace stage::ui {

// Turns a pixel rectangle of a texture into texture coordinates, carries the target's corners
// through the node's transform and hands the renderer one tinted quad.
void drawImageQuad(Renderer& renderer, Texture* texture, const Rect& source, const Rect& target, const Affine& world,
                   const Color4B& tint, const BlendFunc& blend)
{
    if (!texture || texture->isEmpty() || tint.a == 0) return;
    if (source.size.width <= 0 || source.size.height <= 0 || target.size.width <= 0 || target.size.height <= 0) return;
    const float texW = static_cast<float>(texture->getPixelsWide());
    const float texH = static_cast<float>(texture->getPixelsHigh());
    const float u0 = source.getMinX() / texW, u1 = source.getMaxX() / texW;
    // Source y grows downwards and target y upwards, so the lower corners take vBottom. Source
    // rows 32 to 64 of a texture 128 high give 0.25 and 0.5.
    const float vTop = source.getMinY() / texH, vBottom = source.getMaxY() / texH;
    // Each corner is transformed by itself, so rotation and skew carry over to the quad.
    const Vec2 bl = world.apply({target.getMinX(), target.getMinY()});
    const Vec2 br = world.apply({target.getMaxX(), target.getMinY()});
    const Vec2 tl = world.apply({target.getMinX(), target.getMaxY()});
    const Vec2 tr = world.apply({target.getMaxX(), target.getMaxY()});
    const QuadVertex quad[4] = {
        {bl.x, bl.y, u0, vBottom, tint},
        {br.x, br.y, u1, vBottom, tint},
        {tl.x, tl.y, u0, vTop, tint},
        {tr.x, tr.y, u1, vTop, tint},
    };
    renderer.drawQuad(texture, quad, blend);
}

}  // namespace stage::ui
