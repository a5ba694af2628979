// The ten henna designs of each body part, drawn in one ink for both hands or both feet, in the
// application scene's design units (see HennaBody.h). The same call in the fresh and in the
// stained colour gives two pictures that register exactly.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::henna {

constexpr int kDesignCount = 10;

// Design n (1..10), not yet clipped to the skin; `bold` thickens the lines (for thumbnails).
void handDesign(cairo_t* cr, int n, kit::Rgba ink, double bold = 1);
void footDesign(cairo_t* cr, int n, kit::Rgba ink, double bold = 1);

}  // namespace assetgen::henna
