// A quad drawn with blending off replaces everything below it, so the parts of earlier quads it
// covers are never seen; trimming them saves their fill (most of a frame's cost on a software
// rasterizer). Only axis-aligned quads are looked at: backgrounds and panels.
#pragma once

#include "engine/render/Renderer.h"

namespace stage {

// True for a quad whose edges run along the axes, with its texture running along them too.
bool isAxisAligned(const QuadVertex quad[4]);

// Shrinks the axis-aligned quad `under` to what the axis-aligned `cover` leaves of it, when that
// is one rectangle (`cover` reaching across it); one hidden whole becomes empty (zero area).
// Returns true when `under` changed. Texture coordinates follow the edges, so what shows of
// `under` samples the same texels.
bool trimUnder(QuadVertex under[4], const QuadVertex cover[4]);

// Cuts the axis-aligned `quad` to the target's area, 0 to `width` across and 0 to `height` up (what
// lies outside is never drawn), so that a cover reaching across the target reaches across it too.
// False when nothing of it is inside.
bool keepInside(QuadVertex quad[4], float width, float height);

}  // namespace stage
