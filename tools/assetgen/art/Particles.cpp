// Particle textures: small white or light shapes the emitters tint (dot, star, petal, water
// drop, bubble). Named by the texture keys of the particle files.
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;

// The gradient's radius is half the width, so the glow reaches zero alpha at the left and right
// edges. The corners lie beyond the last stop and stay clear, so painting the whole surface leaves
// no visible square.
void dot(cairo_t* cr, int w, int h)
{
    setRadial(cr, w / 2.0, h / 2.0, 0, w / 2.0,
              {{0, white()}, {0.35, withAlpha(white(), 0.85)}, {1, withAlpha(white(), 0)}});
    cairo_paint(cr);
}

void starShape(cairo_t* cr, int w, int h)
{
    // Half the width serves as the centre on both axes, so the picture must be square.
    const double c = w / 2.0;
    setRadial(cr, c, c, 0, c, {{0, withAlpha(white(), 0.7)}, {0.4, withAlpha(white(), 0.18)}, {1, withAlpha(white(), 0)}});
    cairo_paint(cr);
    blurred(cr, {0, 0, static_cast<double>(w), static_cast<double>(h)}, 1.2, [&](cairo_t* t) {
        cairo_new_path(t);
        // At 64 px the outer radius is about 25 round y = 33.5, leaving at least 5.5 px for the
        // blur to fade before the edge.
        star(t, c, c + 1.5, 5, c * 0.78, c * 0.34);
        setColor(t, white());
        cairo_fill(t);
    });
}

void petalShape(cairo_t* cr, int w, int h)
{
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.5, h * 0.94);
    cairo_curve_to(cr, w * 0.08, h * 0.7, w * 0.06, h * 0.22, w * 0.36, h * 0.08);
    // This curve dips between the two lobes to make the notch: at 48 px they peak near y = 3.8 and
    // its middle lies near 6.7.
    cairo_curve_to(cr, w * 0.44, h * 0.16, w * 0.56, h * 0.16, w * 0.64, h * 0.08);
    cairo_curve_to(cr, w * 0.94, h * 0.22, w * 0.92, h * 0.7, w * 0.5, h * 0.94);
    cairo_close_path(cr);
    setRadial2(cr, w * 0.42, h * 0.35, 1, w * 0.5, h * 0.5, w * 0.55,
               {{0, white()}, {0.7, hex(0xF7F0F2)}, {1, hex(0xE4D6DA)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The vein stops at 0.22 of the height, below the notch's 0.14, so the stroke stays inside the
    // petal.
    cairo_move_to(cr, w * 0.5, h * 0.9);
    cairo_curve_to(cr, w * 0.48, h * 0.6, w * 0.5, h * 0.4, w * 0.5, h * 0.22);
    setColor(cr, withAlpha(hex(0xD8C6CC), 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, int w, int h)
{
    cairo_new_path(cr);
    teardrop(cr, w / 2.0, h * 0.58, w * 0.3, h * 0.5);
    setRadial2(cr, w * 0.4, h * 0.58, 1, w * 0.5, h * 0.62, w * 0.4,
               {{0, withAlpha(white(), 0.95)}, {0.6, withAlpha(hex(0xDDF3FF), 0.85)}, {1, withAlpha(hex(0xB8E4FA), 0.75)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The highlight is opaque and must follow the translucent body, which would otherwise veil it.
    ellipse(cr, w * 0.42, h * 0.6, w * 0.06, h * 0.1);
    setColor(cr, white());
    cairo_fill(cr);
}

void bubble(cairo_t* cr, int w, int h)
{
    // The 2 px margin keeps the bright rim from being cut at the edge; at 64 px the radius is 30.
    const double c = w / 2.0, r = w / 2.0 - 2;
    cairo_new_path(cr);
    circle(cr, c, c, r);
    setRadial(cr, c, c, r * 0.2, r, {{0, withAlpha(white(), 0.06)}, {0.75, withAlpha(white(), 0.22)}, {1, withAlpha(white(), 0.85)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y down, 3.6 to 4.6 radians is the upper left, opposite the small glint below.
    cairo_arc(cr, c, c, r * 0.72, 3.6, 4.6);
    setColor(cr, withAlpha(white(), 0.9));
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    circle(cr, c + r * 0.42, c + r * 0.42, r * 0.07);
    setColor(cr, withAlpha(white(), 0.7));
    cairo_fill(cr);
}

const Recipes recipes([] {
    addPicture("Common", "ParticleDot.png", 32, 32, dot);
    addPicture("Common", "ParticleStar.png", 64, 64, starShape);
    addPicture("Common", "ParticlePetal.png", 48, 48, petalShape);
    addPicture("Common", "ParticleDrop.png", 32, 32, drop);
    addPicture("Common", "ParticleBubble.png", 64, 64, bubble);
});

}  // namespace

}  // namespace assetgen
