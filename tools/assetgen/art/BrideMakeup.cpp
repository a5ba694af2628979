// The bride's makeup: eye shadow, eyeliner and lashes, lipstick and blush.
#include "art/Bride.h"
#include "art/BrideShapes.h"

#include "kit/Blur.h"
#include "kit/Head.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// ---- makeup items ---------------------------------------------------------------------------

Rgba shadowColour(int item)
{
    // Slot 0 is a filler that keeps the index equal to the item number. The clamp below never
    // picks it: item 0 gives colour 1 and item 12 gives colour 10.
    static const uint32_t colours[11] = {0, 0xE07A9A, 0xD8A838, 0xA0622E, 0x8A4AB0, 0x1E9AA0,
                                         0x6A6A78, 0xF0A070, 0xC2186B, 0x3E9A4A, 0x2A3A9A};
    return hex(colours[std::clamp(item, 1, 10)]);
}

// Each eye gets a soft wash of colour, then for some items a darker outer corner or a sprinkle of
// shimmer dots.
void paintEyeShadow(cairo_t* cr, int item)
{
    const Rgba c = shadowColour(item);
    const bool shimmer = item == 2 || item == 8 || item == 10;
    const bool twoTone = item == 4 || item == 6 || item == 9;
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // Keeps the colour off the eye itself. The clip lasts until the restore at the end of the
        // pass; without that, the second eye would be drawn inside the first one's clip.
        clipOutside(cr, [&](cairo_t* c2) { eyePath(c2, s); });
        // Blended out to the brow and the eye's ends, with no edge on the skin.
        auto lid = [s](cairo_t* c2) {
            cairo_new_path(c2);
            cairo_move_to(c2, s * 28, 2);
            cairo_curve_to(c2, s * 38, -20, s * 80, -28, s * 100, -6);
            cairo_curve_to(c2, s * 88, -30, s * 54, -36, s * 32, -24);
            cairo_close_path(c2);
        };
        double blur = 5, unused = 0;
        // Turns 5 user units into device units, so the softness follows the scale of the drawing.
        // A mirrored context gives a negative distance, hence the fabs below.
        cairo_user_to_device_distance(cr, &blur, &unused);
        // The two boxes mirror each other: x 10 to 120 on one side, -120 to -10 on the other.
        blurred(cr, {s > 0 ? 10.0 : -120.0, -50, 110, 64}, std::fabs(blur), [&](cairo_t* c2) {
            lid(c2);
            // Strongest at the lid (y -4) and gone by y -36, near the brow.
            setLinear(c2, 0, -4, 0, -36, {{0, withAlpha(c, 0.8)}, {0.55, withAlpha(c, 0.4)}, {1, withAlpha(c, 0)}});
            cairo_fill(c2);
            if (twoTone) {
                // The fill above used up the path, so the shape has to be built again.
                lid(c2);
                // Runs outwards from the inner end. Both of the first two stops are transparent,
                // so the darkening only starts at about x 68 and reaches 0.7 at x 100.
                setLinear(c2, s * 30, 0, s * 100, 0,
                          {{0, withAlpha(white(), 0)}, {0.55, withAlpha(darker(c, 0.45), 0)}, {1, withAlpha(darker(c, 0.5), 0.7)}});
                cairo_fill(c2);
            }
        });
        cairo_new_path(cr);
        if (shimmer) {
            for (int i = 0; i < 14; ++i) {
                double x, y;
                upperLidPoint(s, 0.1 + 0.06 * i, x, y);
                // The dots cycle through three heights, 6, 10 and 14 above the lid line, and are
                // gathered in one path for a single fill.
                circle(cr, x, y - 6 - (i % 3) * 4, 1.2);
            }
            setColor(cr, withAlpha(hex(0xFFF6D0), 0.95));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

namespace {
struct Liner {
    uint32_t colour;
    double width;
    double wing;    // length of the flick at the outer corner
    bool lower;     // kajal under the eye
    int lashes;
    double lashLength;
};
// Indexed by item number, like the colour tables; row 0 only holds the place.
const Liner kLiners[11] = {
    {},                                  // 0 none
    {0x141010, 2.0, 0, false, 5, 9},     // 1 fine line, short lashes
    {0x141010, 3.5, 18, false, 6, 11},   // 2 winged
    {0x0A0808, 6.0, 30, false, 7, 13},   // 3 bold cat-eye
    {0x5A3420, 3.0, 8, true, 6, 10},     // 4 soft brown with kajal
    {0x1E4AB8, 3.5, 16, false, 6, 11},   // 5 blue
    {0xE8E4F0, 4.0, 24, true, 8, 14},    // 6 pearl-white liner all round, long lashes
    {0x9A1A3A, 3.0, 10, true, 10, 16},   // 7 burgundy with kajal, full lashes
    {0x1E7A3A, 3.5, 20, false, 5, 10},   // 8 green wing
    {0xC89A2A, 3.5, 14, false, 6, 11},   // 9 gold
    {0x6A2A9A, 4.5, 22, true, 9, 15},    // 10 purple, long lashes
};
}  // namespace

Rgba linerColour(int item) { return hex(kLiners[std::clamp(item, 1, 10)].colour); }

void paintEyeliner(cairo_t* cr, int item)
{
    const Liner& l = kLiners[std::clamp(item, 1, 10)];
    const Rgba c = hex(l.colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double s : {-1.0, 1.0}) {
        // Lashes grow from the lid line outwards and up, longer towards the outer corner.
        for (int i = 0; i < l.lashes; ++i) {
            // Spreads the lashes over t 0.35 to 0.97; five lashes land at 0.35, 0.505, 0.66, 0.815
            // and 0.97. The max avoids dividing by zero for a single lash.
            const double t = 0.35 + 0.62 * i / std::max(1, l.lashes - 1);
            double x, y;
            upperLidPoint(s, t, x, y);
            const double len = l.lashLength * (0.6 + 0.5 * t);
            // Straight up is -pi/2 because y grows downwards. The lean towards the outer corner
            // grows from about 0.57 to 1.12 radians.
            const double a = -kPi / 2 + s * (0.25 + 0.9 * t);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            // The later points are turned further outwards than the root, which gives the lash its
            // curl.
            cairo_curve_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5,
                           x + std::cos(a + s * 0.45) * len, y + std::sin(a + s * 0.45) * len * 0.9,
                           x + std::cos(a + s * 0.7) * len, y + std::sin(a + s * 0.7) * len);
            setColor(cr, hex(0x120C0A));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        // The line along the lid, thicker towards the outer corner, with its wing.
        cairo_new_path(cr);
        upperLidPath(cr, s);
        // Continues the lid path, so lid and wing are one stroke. A wing of 18 ends at x 114, y
        // -13.9.
        if (l.wing > 0) cairo_line_to(cr, s * (96 + l.wing), -4 - l.wing * 0.55);
        setColor(cr, c);
        cairo_set_line_width(cr, l.width);
        cairo_stroke(cr);
        if (l.wing > 0) {
            cairo_new_path(cr);
            // Fills the wedge between lid and flick. Its tip must match the end of the stroke
            // above.
            cairo_move_to(cr, s * 70, -15);
            cairo_line_to(cr, s * (96 + l.wing), -4 - l.wing * 0.55);
            cairo_line_to(cr, s * 90, -2);
            cairo_close_path(cr);
            setColor(cr, c);
            cairo_fill(cr);
        }
        if (l.lower) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 36, 6);
            cairo_curve_to(cr, s * 50, 12, s * 78, 10, s * 94, -2);
            setColor(cr, withAlpha(c, 0.85));
            cairo_set_line_width(cr, l.width * 0.6);
            cairo_stroke(cr);
        }
    }
}

Rgba lipColour(int item)
{
    static const uint32_t colours[11] = {0, 0xC8102E, 0x7A0F24, 0xE0457A, 0xF0644A, 0xC07A6A,
                                         0xC2186B, 0x5A2A1A, 0xF08A1A, 0x7A2A8A, 0xF49AB8};
    return hex(colours[std::clamp(item, 1, 10)]);
}

void paintLips(cairo_t* cr, int item)
{
    const bool gloss = item == 3 || item == 10 || item == 5;
    // The kit:: prefix is needed to name the kit's painter, as this function has the same name.
    kit::paintLips(cr, kCloseUpHead, lipColour(item), 0, gloss ? 1 : 0, 1);
}

Rgba blushColour(int item)
{
    static const uint32_t colours[11] = {0, 0xF27AA8, 0xF4A07A, 0xC8407E, 0xF06A5A, 0xB0683A,
                                         0xD08A5A, 0xE8C890, 0xD0283A, 0xB84A6A, 0xC890D8};
    return hex(colours[std::clamp(item, 1, 10)]);
}

void paintBlush(cairo_t* cr, int item)
{
    const Rgba c = blushColour(item);
    // Cycles with the item number: 0.28 for items 4 and 8, up to 0.40 for 3 and 7.
    const double strength = 0.28 + 0.04 * (item % 4);  // a flush, not paint
    const bool contour = item == 6 || item == 9;  // swept up towards the temples
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * 74, 52);
        // The sign follows the side, so the outer end rises on both cheeks. Rotating before
        // scaling tilts the stretched oval instead of skewing it.
        if (contour) cairo_rotate(cr, s * -0.5);
        cairo_scale(cr, contour ? 1.4 : 1.0, contour ? 0.6 : 0.8);
        cairo_new_path(cr);
        circle(cr, 0, 0, 44);
        // Fades to nothing exactly at the circle's radius, so no rim shows.
        setRadial(cr, 0, 0, 0, 44, {{0, withAlpha(c, strength)}, {0.45, withAlpha(c, strength * 0.7)}, {1, withAlpha(c, 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
        // Drawn after the restore, so these are face coordinates, free of the cheek's shift, tilt
        // and scale.
        if (item == 7 || item == 10) {  // a shimmer on the cheekbone
            cairo_new_path(cr);
            ellipse(cr, s * 82, 32, 14, 5);
            setColor(cr, withAlpha(white(), 0.35));
            cairo_fill(cr);
        }
    }
}

}  // namespace assetgen::art::bride
