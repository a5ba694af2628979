// The invitation card's geometry and its layers' painters, one topic file each: the papers
// (CardPapers.cpp), the borders (CardBorders.cpp) and the motifs (CardMotifs.cpp).
#pragma once

#include "kit/Paint.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace assetgen::card {

// The card: 700 x 610 units. In the paper's image (730 x 650 at (395, 611)) its top-left is at
// (15, 20); the border image (730 x 650 at (393, 610)) sees it 2 units further right and 1 lower.
constexpr int kLayerW = 730, kLayerH = 650;
constexpr double kCardW = 700, kCardH = 610, kCardR = 22;
constexpr double kPaperX = 15, kPaperY = 20;
constexpr double kFrameX = 17, kFrameY = 19;
constexpr int kMotifSize = 200;  // at (393, 461): the date text ends left of x 300, so motifs stay right of it

inline void cardPath(cairo_t* cr, double x, double y, double inset = 0)
{
    kit::roundedRect(cr, x + inset, y + inset, kCardW - 2 * inset, kCardH - 2 * inset, std::max(4.0, kCardR - inset * 0.6));
}

struct Paper {
    uint32_t deep, rich, print;  // gradient edge and centre, the colour of the printed pattern
    int pattern;
};

enum Pattern { kDamask, kButi, kJaali, kStars, kLotusButi, kStripes, kMarigolds, kFeathers, kVines, kGrandMandala };

// Deep enough that the card's white text keeps 4.5:1 on every paper (tests/resources/text_contrast_test.cpp).
extern const Paper kPapers[10];

// Paper t (1..10) with its card's top-left at (x, y); the shadow under it only on the layer.
void drawPaper(cairo_t* cr, double x, double y, int t, bool withShadow = true);
// Border t (1..10) round the card whose top-left is at (x, y).
void drawBorder(cairo_t* cr, double x, double y, int t);
// Motif t (1..10), centred on (0, 0) within +-85.
void drawMotif(cairo_t* cr, int t);

}  // namespace assetgen::card
