// The ceremony's objects, each drawn in a y-down local frame at the current transform, so the
// targets on the couple, the items in hand, the panel icons and the pictures share one drawing.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::art {

// A cubic curve, for strings of beads and flowers.
struct Curve {
    double x0, y0, x1, y1, x2, y2, x3, y3;
};

// The jaimala around a neck: the front loop from the shoulders (±neckHalf, 0) to a tassel at
// (0, depth), widening to ±chestHalf. Marigolds for the groom's, roses for the bride's.
enum class GarlandKind { Marigold, Rose };
void jaimala(cairo_t* cr, double neckHalf, double chestHalf, double depth, GarlandKind kind);

// The same garland closed into a ring of `radius`, as it lies on the tray.
void garlandRing(cairo_t* cr, double radius, GarlandKind kind);

// The gathbandhan: a red, gold-edged sash from (x0, y0) to (x1, y1) sagging by `sag`, tied in a
// knot at its lowest point with two fringed ends hanging `tail` below it.
void gathbandhan(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width, double tail);

// The mangalsutra: twin strands of black and gold beads from (±halfWidth, 0) meeting at
// (0, depth), with the gold pendant of two small cups below.
void mangalsutra(cairo_t* cr, double halfWidth, double depth, double bead);

// A soft, powdery vertical stroke of sindoor, `length` long and `width` wide, centred on the origin.
void sindoorStroke(cairo_t* cr, double width, double length, const char* seed);

// Gold thali seen a little from above: an ellipse of half axes (rx, ry) at the origin.
void thali(cairo_t* cr, double rx, double ry);

// A small havan kund with its fire, about `size` wide, base centre at the origin.
void havanKund(cairo_t* cr, double size, bool withFire);

// The items as given to the home screen's couple, painted in design space (y up): the garlands
// on the groom and the bride, and the sash from his stole to her dupatta.
constexpr double kGroomEyesX = 216, kGroomEyesY = 813;
constexpr double kBrideEyesX = 536, kBrideEyesY = 800;
void paintGroomGarland(cairo_t* cr);
void paintBrideGarland(cairo_t* cr);
void paintKnot(cairo_t* cr);

}  // namespace assetgen::art
