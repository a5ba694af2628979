// The tiles of the makeup and dress-up pickers: a gold-rimmed rounded square with a two-tone
// face, and the item drawn inside it, never past its rim.
#pragma once

#include "kit/Color.h"
#include "kit/Thumbnail.h"

#include <cairo.h>

#include <functional>

namespace assetgen::art {

// A tile of w x h pixels; `item` draws in its own y-down frame within `bounds`, fitted inside.
void stylingTile(cairo_t* cr, int w, int h, kit::Rgba top, kit::Rgba bottom, kit::Box bounds,
                 const std::function<void(cairo_t*)>& item);

// Thumbnail n of makeup category k as the makeup picker shows it (the dress-up picker reuses the
// jewellery and hair ones).
void makeupThumbnail(cairo_t* cr, int w, int h, int k, int n);

}  // namespace assetgen::art
