// The hands and feet the henna is drawn on, in design units (768 x 1024, y up), as the
// application scene shows them: two hands fingers down, wrists under the tool panel; two feet
// toes down. Each left one is drawn here; the right one is its mirror about x = 384.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

#include <functional>

namespace assetgen::henna {

struct Digit {
    double x0, y0;  // base (inside the palm or the foot)
    double x1, y1;  // centre of the rounded tip
    double width;   // at the base; the digit tapers towards its tip
    double bow = 0;  // sideways bend at mid-length, in widths, towards the left of base -> tip
};

// Left hand: little, ring, middle, index finger, thumb.
extern const Digit kFingers[5];
// Left foot: big toe first.
extern const Digit kToes[5];

// Palm centre and wrist line of the left hand; centre of the left foot's top and its ankle line.
constexpr double kPalmX = 168, kPalmY = 600, kWristY = 760;
constexpr double kFootX = 214, kFootY = 300, kAnkleY = 480;

// Paths of one left hand or foot (several sub-paths; fill each with the winding rule).
void handPath(cairo_t* cr);
void footPath(cairo_t* cr);
// A digit from base to tip: tapering, a little wider at its joints, slightly bent.
void digitPath(cairo_t* cr, const Digit& d);
// The radius of a digit's rounded tip (its end reaches that far past (x1, y1)).
double tipRadius(const Digit& d);

// Runs `paint` for the left one, then mirrored for the right one.
void bothSides(cairo_t* cr, const std::function<void()>& paint);

// The skin of both hands / both feet with outline, shading, creases and a soft shadow.
void paintHands(cairo_t* cr);
void paintFeet(cairo_t* cr);
// Polished nails peeping past the fingertips (the hand's nail overlay).
void paintNails(cairo_t* cr);

// Paints `design` (drawn for both sides) kept inside the skin: inside both hands, and also
// inside them moved by `slack` along y, so the design stays on the hand where the scenes place
// it a few units apart. Same for the feet.
void onHands(cairo_t* cr, double slack, const std::function<void()>& design);
void onFeet(cairo_t* cr, const std::function<void()>& design);

}  // namespace assetgen::henna
