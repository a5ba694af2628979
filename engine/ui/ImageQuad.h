// Drawing a rectangle of a texture onto a rectangle of a node: the one drawing primitive the widgets share.
#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Types.h"

namespace stage {

class Renderer;
class Texture;

namespace ui {

// `source` is in texture pixels (origin top-left); `target` in the node's space (origin bottom-left),
// mapped to the screen by `world`. Empty rectangles and empty textures draw nothing.
void drawImageQuad(Renderer& renderer, Texture* texture, const Rect& source, const Rect& target, const Affine& world,
                   const Color4B& tint, const BlendFunc& blend);

}  // namespace ui
}  // namespace stage
