// Colour arithmetic in plain sRGB; good enough for flat-vector art.
#include "kit/Color.h"

#include <algorithm>

namespace assetgen::kit {

// Unpacks 0xRRGGBB values into doubles of 0..1 and derives new colours channel by channel. Colours
// stay unpremultiplied throughout, which is the form cairo_set_source_rgba() takes in setColor().
Rgba hex(uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

Rgba mix(Rgba a, Rgba b, double t)
{
    // t is not clamped here, unlike the amounts below, so a value outside 0..1 runs past a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighter(Rgba c, double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    return {c.r + (1 - c.r) * a, c.g + (1 - c.g) * a, c.b + (1 - c.b) * a, c.a};
}

Rgba darker(Rgba c, double amount)
{
    const double k = 1 - std::clamp(amount, 0.0, 1.0);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace assetgen::kit
