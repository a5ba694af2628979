// The shapes the bride's topic files share, in her local frame (see Bride.h): the face, the
// almond eyes and their upper lids, the hairline, and the gems and beads of her jewellery.
#pragma once

#include "art/Bride.h"

#include <functional>

namespace assetgen::art::bride {

kit::Rgba skinTone();
kit::Rgba outline();

// The face from the forehead round the chin.
void facePath(cairo_t* cr);
// One almond eye; s = +1 the viewer's right, -1 the left.
void eyePath(cairo_t* cr, double s);
void eyesPath(cairo_t* cr);
// The upper lid's edge as an open path, and a point on it (t = 0 inner corner .. 1 outer).
void upperLidPath(cairo_t* cr, double s);
void upperLidPoint(double s, double t, double& x, double& y);
// Where hair must not go: the face below the hairline, and the ears.
void faceWindow(cairo_t* cr, double partX);
void earWindow(cairo_t* cr, double s);
// Clips to everything but the face below the hairline and the ears.
void clipOutsideFaceAndEars(cairo_t* cr, double partX);
// Clips to everything outside `path`.
void clipOutside(cairo_t* cr, const std::function<void(cairo_t*)>& path);

void gem(cairo_t* cr, double x, double y, double r, kit::Rgba c);
void pearl(cairo_t* cr, double x, double y, double r);
void goldBead(cairo_t* cr, double x, double y, double r);
void silverFill(cairo_t* cr, double x0, double y0, double x1, double y1);
// Beads along a sagging curve from (x0, y0) to (x1, y1).
void beadChain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, int count,
               bool pearls);

}  // namespace assetgen::art::bride
