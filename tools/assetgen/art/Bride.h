// The made-up bride of the makeup and dress-up levels, layer by layer. Every painter draws in
// one local frame: origin between the eyes, y down, 1 unit = 1 design unit of the makeup scene
// (the eyes are 121 apart). The makeup scene shows the frame at scale 1 with its origin at
// design (392.5, 739); the dress-up scene at scale 0.5 with its origin at (354.25, 805.5).
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::art::bride {

constexpr double kMakeupOriginX = 392.5, kMakeupOriginY = 739;
constexpr double kDressupOriginX = 354.25, kDressupOriginY = 805.5;
constexpr double kEyeX = 60.5;  // eye centres at (+-kEyeX, 0)

// Puts the local frame in place inside a design-space painter (y up).
void makeupFrame(cairo_t* cr);
void dressupFrame(cairo_t* cr);

// The fixed layers.
void paintVeilBehind(cairo_t* cr);   // the veil over the head, behind everything (makeup)
void paintBust(cairo_t* cr);         // neck, shoulders and blouse (makeup)
void paintEyeWhites(cairo_t* cr);
void paintFace(cairo_t* cr);         // skin with open eyes, ears, nose, lid creases
void paintBrows(cairo_t* cr);
void paintNeckAndShoulders(cairo_t* cr, double bottom);  // skin under the clothes

// The items: category painters, item 1..10 (0 too for hair and eye colour).
void paintHair(cairo_t* cr, int item);
void paintIrises(cairo_t* cr, int item);
void paintEarrings(cairo_t* cr, int item);
void paintEyeliner(cairo_t* cr, int item);
void paintEyeShadow(cairo_t* cr, int item);
void paintLips(cairo_t* cr, int item);
void paintBlush(cairo_t* cr, int item);
void paintNecklace(cairo_t* cr, int item);
void paintBindi(cairo_t* cr, int item);
void paintNoseRing(cairo_t* cr, int item);
void paintTikka(cairo_t* cr, int item);

// A necklace without its shadow on the chest, for icons.
void paintNecklaceAlone(cairo_t* cr, int item);
// One earring alone, hanging from (0, 0), for thumbnails.
void paintOneEarring(cairo_t* cr, int item);
// The eye on the viewer's right with its makeup as the face shows it, for close-up thumbnails.
void paintEyeCloseUp(cairo_t* cr, int irisItem, int linerItem, int shadowItem);
// Skin around the lips or a cheek, for close-ups.
void paintSkinPatch(cairo_t* cr, double cx, double cy, double rx, double ry);

// Colours shared with the thumbnails.
kit::Rgba hairColour(int item);
kit::Rgba lipColour(int item);
kit::Rgba blushColour(int item);
kit::Rgba shadowColour(int item);
kit::Rgba irisColour(int item);

}  // namespace assetgen::art::bride
