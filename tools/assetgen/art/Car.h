// The car scene's shared geometry and painters: the cars (CarModels.cpp) and the decorations
// (CarDecorations.cpp) share the wheels, the belt line and the ends, so every decoration fits
// every car.
#pragma once

#include "kit/Color.h"
#include "kit/Thumbnail.h"

#include <cairo.h>

namespace assetgen::car {

// Shared geometry, design units, y down from the top edge: every car keeps its wheels, belt line
// (the top of the doors) and ends here, so every decoration sits on every car.
constexpr double kGround = 1024 - 144;
constexpr double kWheelR = 60;
constexpr double kWheelY = kGround - kWheelR;
constexpr double kFrontWheelX = 172, kRearWheelX = 598;
// The profiles below are authored against a belt line at 600 and pressed down towards the sill
// by sy(), which keeps the bodies long and low.
constexpr double kSill = 802;
constexpr double kSquash = 0.74;
constexpr double sy(double y) { return kSill - (kSill - y) * kSquash; }
constexpr double kBelt = sy(600);
constexpr double kNose = 36, kTail = 736;

// The body's outline of car model 0..4, with the wheel arches cut out.
void bodyPath(cairo_t* cr, int model);
// Car `item` (1..5) in design units, y down.
void drawCar(cairo_t* cr, int item);
// Decoration `item` (1..5) on the belt line.
void drawDecoration(cairo_t* cr, int item);
// Where decoration `item` lies, so its thumbnail shows it large.
kit::Box decorationBounds(int item);
// A pale car under a decoration's thumbnail.
void ghostCar(cairo_t* cr);
// A satin bow of `size` centred at (x, y).
void bow(cairo_t* cr, double x, double y, double size, kit::Rgba colour);

}  // namespace assetgen::car
