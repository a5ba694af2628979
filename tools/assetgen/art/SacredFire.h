// The fire pit and its flames, painted in design space (y up) where the home screen shows
// them, so other pictures can reuse them under their own transform.
#pragma once

#include <cairo.h>

namespace assetgen::art {

constexpr int kFireFrames = 25;

void paintPitBack(cairo_t* cr);
void paintPitFront(cairo_t* cr);
void paintFlames(cairo_t* cr, int frame);  // frame 0 .. kFireFrames-1, looping

// The couple of the home screen (bodies and heads), in design space.
void paintCouple(cairo_t* cr);

}  // namespace assetgen::art
