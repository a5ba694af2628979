// The ceremony's objects: garlands, the tied sash, the mangalsutra, sindoor, the thali, the kund.
#include "art/CeremonyPieces.h"

#include "kit/Blur.h"
#include "kit/Characters.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"

#include <cmath>
#include <functional>
#include <vector>

namespace assetgen::art {

namespace {

using namespace kit;
using namespace kit::palette;

struct Point {
    double x, y;
};

// Evaluates the cubic Bézier through its four Bernstein weights, which sum to 1. At t = 0 only the
// first weight is left, giving (x0, y0), and at t = 1 only the last, giving (x3, y3). Equal steps
// of t are not equal distances along the curve, which is why evenly() measures lengths instead of
// stepping t.
Point at(const Curve& c, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {a * c.x0 + b * c.x1 + d * c.x2 + e * c.x3, a * c.y0 + b * c.y1 + d * c.y2 + e * c.y3};
}

// Points `step` apart along the curve, both ends included when the length allows.
std::vector<Point> evenly(const Curve& c, double step)
{
    // The curve is treated as a polyline of 401 samples; length and positions are both measured
    // along that polyline, so they agree with each other.
    std::vector<Point> dense;
    for (int i = 0; i <= 400; ++i) dense.push_back(at(c, i / 400.0));
    double length = 0;
    for (size_t i = 1; i < dense.size(); ++i) length += std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
    // The gap is adjusted so that a whole number of them fills the length: a length of 100 with a
    // step of 12 gives 8 gaps of 12.5. At least one gap is kept, so a curve shorter than half a
    // step does not divide by zero below. `step` itself must not be zero.
    const int n = std::max(1, static_cast<int>(std::round(length / step)));
    const double spacing = length / n;
    std::vector<Point> out{dense.front()};
    double walked = 0, next = spacing;
    // The size check caps the result at n + 1 points, the starting point plus one per gap.
    for (size_t i = 1; i < dense.size() && static_cast<int>(out.size()) <= n; ++i) {
        const double seg = std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
        // A loop rather than a test, since one sample segment can hold several points when the
        // spacing is small. `walked` stays at the segment's start until the loop ends, because f
        // is measured from there: walked 10, seg 4 and next 12.5 give f = 0.625.
        while (walked + seg >= next && static_cast<int>(out.size()) <= n) {
            const double f = seg > 0 ? (next - walked) / seg : 0;
            out.push_back({dense[i - 1].x + f * (dense[i].x - dense[i - 1].x), dense[i - 1].y + f * (dense[i].y - dense[i - 1].y)});
            next += spacing;
        }
        walked += seg;
    }
    return out;
}

void jasmine(cairo_t* cr, double x, double y, double r)
{
    // Five petals 72 degrees apart, the first pointing straight up. Each is filled and outlined in
    // turn, so later ones overlap earlier ones, and the yellow centre goes on last to cover where
    // they meet.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        petal(cr, x, y, i * 2 * kPi / 5 - kPi / 2, r * 1.1, r * 0.7);
        setRadial(cr, x, y, 0, r * 1.2, {{0, ivory()}, {1, hex(0xEDE3CC)}});
        fillOutlined(cr, withAlpha(hex(0xB8A77E), 0.7), std::max(0.4, r * 0.08));
    }
    cairo_new_path(cr);
    circle(cr, x, y, r * 0.25);
    setColor(cr, hex(0xE8C74A));
    cairo_fill(cr);
}

// The index i picks the colour in a cycle of three, so neighbours on a string differ. For roses
// the two reds also follow i's parity, so the string repeats after six: light, dark, marigold,
// dark, light, marigold. i must not be negative, as a negative remainder would match none of the
// cases meant for it.
void bloom(cairo_t* cr, double x, double y, double r, GarlandKind kind, int i)
{
    // marigold with no arguments is the palette colour; with a context and a position it paints
    // the flower.
    if (kind == GarlandKind::Marigold)
        marigold(cr, x, y, r, i % 3 == 2 ? yellow() : (i % 3 == 1 ? marigoldDeep() : marigold()));
    else if (i % 3 == 2)
        marigold(cr, x, y, r * 0.9, marigold());  // a marigold between every two roses: bright on her red
    else
        rose(cr, x, y, r * 0.95, i % 2 ? hex(0xC8143A) : hex(0xE0245A));
}

// A dangling string of flowers ending in leaves.
void tassel(cairo_t* cr, double x, double y, double length, double r, GarlandKind kind)
{
    // Flowers sit about 1.5 radii apart, and there are at least two however short the string. A
    // length of 41 with r = 6.8 gives 4 flowers at 0, 10.25, 20.5 and 30.75; the last step is left
    // free, so the leaves at 41 hang below the last flower.
    const int n = std::max(2, static_cast<int>(length / (r * 1.5)));
    for (int i = 0; i < n; ++i) {
        const double yy = y + i * length / n;
        if (kind == GarlandKind::Marigold)
            marigold(cr, x, yy, r, i % 2 ? yellow() : marigold());
        else
            jasmine(cr, x, yy, r);
    }
    for (double a : {kPi / 2 - 0.35, kPi / 2 + 0.35}) leaf(cr, x, y + length, a, r * 2.4, leaf());
}

}  // namespace

void jaimala(cairo_t* cr, double neckHalf, double chestHalf, double depth, GarlandKind kind)
{
    const double r = kind == GarlandKind::Marigold ? 8.5 : 8;
    // Soft shadow on the clothes under the loop.
    dropShadow(
        cr,
        [&](cairo_t* c) {
            // These control points repeat those of `outer` below. Change both together, or the
            // shadow no longer follows the flowers.
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(c, s * neckHalf, 0);
                cairo_curve_to(c, s * chestHalf * 1.2, depth * 0.3, s * chestHalf * 0.9, depth * 0.85, 0, depth);
            }
            cairo_set_line_width(c, r * 2.2);
            // A plain stroke would clear the path. Preserving it leaves the shape on the context
            // when the callback returns, as the other dropShadow callbacks do.
            cairo_stroke_preserve(c);
        },
        4, 1, 3, withAlpha(ink(), 0.3));
    for (double s : {-1.0, 1.0}) {
        const Curve outer{s * neckHalf, 0, s * chestHalf * 1.2, depth * 0.3, s * chestHalf * 0.9, depth * 0.85, 0, depth};
        // The right half starts one colour later, so the two sides are not mirror images of each
        // other.
        int i = s > 0 ? 1 : 0;
        for (const Point& p : evenly(outer, r * 1.45)) bloom(cr, p.x, p.y, r, kind, i++);
        // An inner strand of jasmine buds on the groom's; the bride's stays one rope of roses, so
        // her necklace and mangalsutra read beside it.
        if (kind != GarlandKind::Marigold) continue;
        // The inner strand starts 2 further out and 1.6 radii lower than the rope, then stops 1.4
        // radii above its lowest point, which keeps the buds inside the loop.
        const Curve inner{s * (neckHalf + 2), r * 1.6, s * chestHalf * 0.95, depth * 0.32, s * chestHalf * 0.62,
                          depth * 0.8, 0, depth - r * 1.4};
        for (const Point& p : evenly(inner, r * 1.0)) jasmine(cr, p.x, p.y, r * 0.52);
    }
    // The meeting point: a big rose, then a tassel.
    tassel(cr, -r * 0.9, depth + r, depth * 0.2, r * 0.8, kind);
    tassel(cr, r * 0.9, depth + r, depth * 0.2, r * 0.8, kind);
    // Both halves of the loop end at (0, depth), so two flowers land on the same spot. This rose
    // is drawn after them and after the tassels, whose tops it covers; the marigold then overlaps
    // its lower edge.
    rose(cr, 0, depth, r * 1.7, kind == GarlandKind::Marigold ? hex(0xC8102E) : hex(0x9E0F28));
    marigold(cr, 0, depth + r * 2, r * 0.9, kind == GarlandKind::Marigold ? yellow() : marigold());
}

void garlandRing(cairo_t* cr, double radius, GarlandKind kind)
{
    const double r = radius * 0.2;
    dropShadow(
        cr,
        [&](cairo_t* c) {
            circle(c, 0, 0, radius + r);
        },
        4, 1, 3, withAlpha(ink(), 0.35));
    // r is a fixed share of the radius, so the count does not depend on size: 2π / 0.29 is 21.67,
    // cut to 21. That is a multiple of three, so the marigold in every third place carries on
    // unbroken where the ring closes. The radius must not be zero.
    const int n = static_cast<int>(2 * kPi * radius / (r * 1.45));
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * kPi / n;
        bloom(cr, std::cos(a) * radius, std::sin(a) * radius, r, kind, i);
    }
    for (int i = 0; i < n; ++i) {
        // Half a step round from the flowers, so each bud faces the gap between two of them.
        const double a = (i + 0.5) * 2 * kPi / n;
        jasmine(cr, std::cos(a) * radius * 0.68, std::sin(a) * radius * 0.68, r * 0.5);
    }
    // With y down, (0, radius) is the bottom of the ring.
    rose(cr, 0, radius, r * 1.5, kind == GarlandKind::Marigold ? hex(0xC8102E) : hex(0x9E0F28));
}

void gathbandhan(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width, double tail)
{
    // With y down, the larger y is the lower end, so the knot hangs `sag` below the lower of the
    // two. For paintKnot's ends (-98, -78) and (102, -76) with a sag of 22 it lies at (2, -54).
    const double kx = (x0 + x1) / 2, ky = std::max(y0, y1) + sag;
    auto band = [&](cairo_t* c, double fx, double fy) {
        cairo_move_to(c, fx, fy);
        // The last control point is level with the knot, so each half arrives there horizontally
        // and the two join without a kink. kx - fx changes sign between the halves, which lets one
        // formula serve both.
        cairo_curve_to(c, fx + (kx - fx) * 0.4, fy + sag * 0.9, kx - (kx - fx) * 0.25, ky, kx, ky);
    };
    auto sashes = [&](cairo_t* c) {
        band(c, x0, y0);
        band(c, x1, y1);
    };
    dropShadow(
        cr,
        [&](cairo_t* c) {
            sashes(c);
            cairo_set_line_width(c, width);
            cairo_stroke_preserve(c);
        },
        4, 0, 3, withAlpha(ink(), 0.3));
    // The save and restore confine the round caps and the dash to the sash. Without them the
    // fringe and the knot's strokes would come out dashed.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Gold edge, red cloth, a fine gold line of embroidery down the middle.
    cairo_new_path(cr);
    sashes(cr);
    // The layers are stroked from widest to narrowest, each leaving a border of the one before. At
    // width 14 the red is 10.92 wide, so 1.54 of gold shows on either side. Stroking clears the
    // path, so it is built again for each layer.
    cairo_set_line_width(cr, width);
    setColor(cr, goldDark());
    cairo_stroke(cr);
    cairo_new_path(cr);
    sashes(cr);
    cairo_set_line_width(cr, width * 0.78);
    setColor(cr, red());
    cairo_stroke(cr);
    cairo_new_path(cr);
    sashes(cr);
    cairo_set_line_width(cr, width * 0.5);
    setColor(cr, lighter(red(), 0.12));
    cairo_stroke(cr);
    cairo_new_path(cr);
    sashes(cr);
    // Round caps lengthen each dash by half the line width at both ends: a dash shows as 0.47 of
    // the width and the gap shrinks to 0.23.
    const double dash[] = {width * 0.35, width * 0.35};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width * 0.12);
    setColor(cr, goldLight());
    cairo_stroke(cr);
    cairo_restore(cr);

    // Two ends hanging from the knot, fringed with gold.
    for (double s : {-1.0, 1.0}) {
        // Both tails leave the same strip at the knot, half a width across, and spread to feet 0.9
        // of a width wide, centred 0.7 to either side.
        const double bx = kx + s * width * 0.7, by = ky + tail;
        cairo_new_path(cr);
        cairo_move_to(cr, kx - width * 0.25, ky);
        cairo_curve_to(cr, kx + s * width * 0.2, ky + tail * 0.4, bx - width * 0.45, by - tail * 0.3, bx - width * 0.45, by);
        cairo_line_to(cr, bx + width * 0.45, by);
        cairo_curve_to(cr, bx + width * 0.45, by - tail * 0.3, kx + s * width * 0.5, ky + tail * 0.4, kx + width * 0.25, ky);
        cairo_close_path(cr);
        setLinear(cr, kx, ky, bx, by, {{0, deepRed()}, {1, red()}});
        fillOutlined(cr, goldDark(), std::max(0.8, width * 0.06));
        for (int i = 0; i < 5; ++i) {
            // Five threads from -0.4 to +0.4 of the width, just inside the tail's edges. They
            // reach 0.35 of a width below it, so the whole piece ends lower than `tail` alone
            // suggests.
            const double fx = bx - width * 0.4 + i * width * 0.2;
            cairo_new_path(cr);
            cairo_move_to(cr, fx, by);
            cairo_line_to(cr, fx, by + width * 0.35);
            cairo_set_line_width(cr, std::max(0.8, width * 0.08));
            setColor(cr, gold());
            cairo_stroke(cr);
        }
    }
    // The knot itself.
    cairo_new_path(cr);
    // Drawn last to cover the place where both bands and both tails meet.
    ellipse(cr, kx, ky, width * 0.75, width * 0.6);
    setRadial(cr, kx - width * 0.2, ky - width * 0.25, 0, width * 0.8, {{0, lighter(red(), 0.25)}, {1, deepRed()}});
    fillOutlined(cr, goldDark(), std::max(0.8, width * 0.07));
    cairo_new_path(cr);
    cairo_move_to(cr, kx - width * 0.4, ky - width * 0.2);
    cairo_curve_to(cr, kx - width * 0.1, ky + width * 0.3, kx + width * 0.1, ky - width * 0.3, kx + width * 0.4, ky + width * 0.2);
    cairo_set_line_width(cr, std::max(0.8, width * 0.1));
    setColor(cr, withAlpha(goldLight(), 0.8));
    cairo_stroke(cr);
}

void mangalsutra(cairo_t* cr, double halfWidth, double depth, double bead)
{
    for (double s : {-1.0, 1.0}) {
        for (double offset : {-bead * 0.7, bead * 0.7}) {
            // The offset sets the twin strands apart at the neck, halves at the third control
            // point and is gone at the end, so the strands draw together and meet at (0, depth).
            const Curve strand{s * (halfWidth + offset), 0, s * (halfWidth * 0.95 + offset), depth * 0.5,
                               s * (halfWidth * 0.35 + offset * 0.5), depth * 0.92, 0, depth};
            int i = 0;
            // The spacing is slightly less than a bead's diameter of two, so the black beads just
            // overlap and no thread needs drawing.
            for (const Point& p : evenly(strand, bead * 1.9)) {
                cairo_new_path(cr);
                // Five black beads, then a gold one, counted afresh on each strand. Inside this
                // loop the flag hides the palette's gold().
                const bool gold = (i++ % 6) == 5;
                circle(cr, p.x, p.y, gold ? bead * 0.9 : bead);
                if (gold)
                    setGold(cr, p.x - bead, p.y - bead, p.x + bead, p.y + bead);
                else
                    setRadial(cr, p.x - bead * 0.35, p.y - bead * 0.35, 0, bead * 1.1,
                              {{0, hex(0x5A5A66)}, {0.5, hex(0x16161C)}, {1, hex(0x050507)}});
                cairo_fill(cr);
            }
        }
    }
    // Pendant: a gold link, then two cups side by side with a small ruby.
    const double cup = bead * 3.4;
    cairo_new_path(cr);
    circle(cr, 0, depth + bead * 1.2, bead * 1.1);
    setGold(cr, -bead, depth, bead, depth + bead * 2.4);
    fillOutlined(cr, goldDark(), 0.8);
    for (double s : {-1.0, 1.0}) {
        const double cx = s * cup * 0.55, cy = depth + bead * 2.4 + cup * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - cup * 0.5, cy - cup * 0.25);
        cairo_curve_to(cr, cx - cup * 0.5, cy + cup * 0.45, cx + cup * 0.5, cy + cup * 0.45, cx + cup * 0.5, cy - cup * 0.25);
        cairo_close_path(cr);
        setGold(cr, cx - cup * 0.5, cy - cup * 0.3, cx + cup * 0.5, cy + cup * 0.3);
        fillOutlined(cr, goldDark(), std::max(0.7, bead * 0.25));
        cairo_new_path(cr);
        ellipse(cr, cx, cy - cup * 0.25, cup * 0.5, cup * 0.12);
        setColor(cr, goldDark());
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, 0, depth + bead * 2.4 + cup * 0.8, bead * 0.9);
    setRadial(cr, -bead * 0.3, depth + bead * 2.2 + cup * 0.8, 0, bead, {{0, hex(0xFF5A6A)}, {1, hex(0x9E0018)}});
    cairo_fill(cr);
}

void sindoorStroke(cairo_t* cr, double width, double length, const char* seed)
{
    // The grains draw from this one generator in sequence, so adding or removing a draw shifts the
    // grains after it. `length` must not be zero, as y is divided by h below.
    Rng rng(seed);
    const double h = length / 2;
    // A soft core, densest in the middle, thinning at both ends.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -h);
    // The curve does not reach its control points: halfway down it is about 0.36 of the width from
    // the centre, while grains may lie up to 0.5 away, which gives the solid core a powdery edge.
    cairo_curve_to(cr, width * 0.45, -h * 0.6, width * 0.5, h * 0.6, 0, h);
    cairo_curve_to(cr, -width * 0.5, h * 0.6, -width * 0.45, -h * 0.6, 0, -h);
    cairo_close_path(cr);
    setLinear(cr, -width / 2, 0, width / 2, 0,
              {{0, hex(0xD8241A, 0.75)}, {0.5, hex(0xE8301C)}, {1, hex(0xC81A12, 0.75)}});
    cairo_fill(cr);
    // Powder grains scattered around the core.
    for (int i = 0; i < 260; ++i) {
        const double y = rng.range(-h * 0.96, h * 0.96);
        // The grains keep within an ellipse: half the width at the middle, 0.4 of it at y = 0.6h,
        // and narrowing towards the tips.
        const double spread = width * 0.5 * std::sqrt(std::max(0.0, 1 - (y / h) * (y / h)));
        // The second random factor, from 0.3 to 1, pulls grains inwards, so they lie thicker near
        // the centre line.
        const double x = (rng.unit() - 0.5) * 2 * spread * (0.3 + 0.7 * rng.unit());
        cairo_new_path(cr);
        circle(cr, x, y, rng.range(0.6, 1.8));
        setColor(cr, withAlpha(rng.unit() < 0.5 ? hex(0xFF4A2A) : hex(0xA80E08), rng.range(0.5, 0.95)));
        cairo_fill(cr);
    }
}

void thali(cairo_t* cr, double rx, double ry)
{
    dropShadow(
        cr, [&](cairo_t* c) { ellipse(c, 0, ry * 0.12, rx, ry); }, 6, 0, 4, withAlpha(ink(), 0.4));
    // Rim, then the dish sunk a little inside it.
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx, ry);
    setGold(cr, -rx, -ry, rx, ry);
    fillOutlined(cr, goldDark(), 1.4);
    cairo_new_path(cr);
    ellipse(cr, 0, ry * 0.04, rx * 0.8, ry * 0.78);
    // The inner circle is set up and to the left of the outer one, which moves the highlight off
    // centre.
    setRadial2(cr, -rx * 0.25, -ry * 0.3, 0, 0, 0, rx * 0.85,
               {{0, goldLight()}, {0.6, gold()}, {1, darker(gold(), 0.2)}});
    fillOutlined(cr, withAlpha(goldDark(), 0.8), 1.0);
    // Engraved rosette and a ring of coloured stones on the rim.
    cairo_save(cr);
    // Squashes the round mandala to the plate's own proportions, so rx must not be zero. The
    // transform is restored before the stones, which are placed on the ellipse by its half axes
    // and so stay round.
    cairo_scale(cr, 1, ry / rx);
    MandalaStyle style;
    style.line = withAlpha(goldDark(), 0.45);
    style.lineWidth = 1.1;
    style.petals = 12;
    style.hatched = false;
    mandala(cr, 0, 0, rx * 0.55, style);
    cairo_restore(cr);
    // Keep the count even: red and emerald alternate, and an odd number would set two alike side
    // by side where the ring closes.
    const int stones = 16;
    for (int i = 0; i < stones; ++i) {
        const double a = i * 2 * kPi / stones;
        cairo_new_path(cr);
        circle(cr, std::cos(a) * rx * 0.9, std::sin(a) * ry * 0.89, std::max(2.0, rx * 0.028));
        setColor(cr, i % 2 ? red() : emerald());
        cairo_fill(cr);
    }
}

void havanKund(cairo_t* cr, double size, bool withFire)
{
    // The base is at y = 0 and the pit rises into negative y; for a size of 100 its top is at -42.
    const double w = size, h = size * 0.42, top = -h;
    if (withFire) {
        // Glow, then three layers of tongues.
        cairo_new_path(cr);
        circle(cr, 0, top - size * 0.35, size * 0.75);
        setRadial(cr, 0, top - size * 0.3, 0, size * 0.75, {{0, hex(0xFFD36A, 0.6)}, {1, hex(0xFF8A2A, 0)}});
        cairo_fill(cr);
        // Sizes are fractions of `size`, and `width` is half the tongue's base. The order is back
        // to front: low red sides, tall orange middle, pale core. At size 100 the tallest tip is
        // at -134 and the glow reaches -152, so a canvas needs far more room above the base than
        // the pit's own height.
        const struct {
            double dx, height, width;
            Rgba from, to;
        } tongues[] = {
            {-0.22, 0.62, 0.26, hex(0xD8321A), hex(0xF57A1A)}, {0.24, 0.66, 0.26, hex(0xD8321A), hex(0xF57A1A)},
            {-0.08, 0.92, 0.3, hex(0xEE5A1A), hex(0xFFB52A)},  {0.1, 0.84, 0.28, hex(0xEE5A1A), hex(0xFFB52A)},
            {0, 0.6, 0.2, hex(0xFFC93A), hex(0xFFF2B0)},
        };
        for (const auto& t : tongues) {
            const double x = t.dx * w, fh = t.height * size, fw = t.width * size;
            cairo_new_path(cr);
            // The tongues start a little below the pit's top, and the pit is painted over them
            // afterwards, so the fire seems to rise from inside.
            cairo_move_to(cr, x - fw, top + h * 0.2);
            cairo_curve_to(cr, x - fw * 1.1, top - fh * 0.5, x - fw * 0.1, top - fh * 0.6, x + fw * 0.15, top - fh);
            cairo_curve_to(cr, x + fw * 0.35, top - fh * 0.55, x + fw * 1.1, top - fh * 0.45, x + fw, top + h * 0.2);
            cairo_close_path(cr);
            setLinear(cr, 0, top - fh, 0, top, {{0, t.from}, {1, t.to}});
            cairo_fill(cr);
        }
    }
    // The stepped pit: rim, two brick steps, the front face with its red diamonds.
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, -w / 2, top);
        cairo_line_to(c, w / 2, top);
        cairo_line_to(c, w * 0.4, 0);
        cairo_line_to(c, -w * 0.4, 0);
        cairo_close_path(c);
    };
    dropShadow(cr, body, 5, 0, 4, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    body(cr);
    setLinear(cr, -w / 2, 0, w / 2, 0, {{0, hex(0x7A3A1E)}, {0.45, hex(0xC8784A)}, {1, hex(0x6A2E16)}});
    fillOutlined(cr, hex(0x4A1E0C), 1.2);
    for (int i = 1; i <= 2; ++i) {
        // The half width follows the slanted sides, which go from 0.5w at the top to 0.4w at the
        // base: at size 100 the lines are 46.7 and 43.3 to each side.
        const double y = top + h * i / 3.0, half = w / 2 - (w * 0.1) * i / 3.0;
        cairo_new_path(cr);
        cairo_move_to(cr, -half, y);
        cairo_line_to(cr, half, y);
        cairo_set_line_width(cr, std::max(1.0, size * 0.015));
        setColor(cr, withAlpha(hex(0xF4D8A0), 0.7));
        cairo_stroke(cr);
    }
    for (int i = -2; i <= 2; ++i) {
        // At 0.55 of the height the diamonds fit between the two step lines at one third and two
        // thirds.
        const double x = i * w * 0.16, y = top + h * 0.55, d = size * 0.04;
        cairo_new_path(cr);
        polygon(cr, {{x, y - d}, {x + d, y}, {x, y + d}, {x - d, y}});
        setColor(cr, red());
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The rim goes on last to cover the pit's top edge. It is 1.12 times `size` across, so it is
    // the widest part of the pit.
    roundedRect(cr, -w * 0.56, top - size * 0.05, w * 1.12, size * 0.1, size * 0.03);
    setGold(cr, -w * 0.56, top - size * 0.05, w * 0.56, top + size * 0.05);
    fillOutlined(cr, goldDark(), 1.0);
}

void paintGroomGarland(cairo_t* cr)
{
    cairo_save(cr);
    localFrame(cr, kGroomEyesX, kGroomEyesY);
    // Moves the origin down from the eyes to where the loop starts, since jaimala() takes y = 0 as
    // the shoulders. The shift includes kBodyRaise, so the garland follows a change to that
    // constant.
    cairo_translate(cr, 0, 106 - kBodyRaise);
    jaimala(cr, 21, 60, 205, GarlandKind::Marigold);
    cairo_restore(cr);
}

void paintBrideGarland(cairo_t* cr)
{
    cairo_save(cr);
    // Her frame starts 3 to the side of her eyes, and her loop is slightly narrower and shorter
    // than his.
    localFrame(cr, kBrideEyesX + 3, kBrideEyesY);
    cairo_translate(cr, 0, 100 - kBodyRaise);
    jaimala(cr, 19, 56, 200, GarlandKind::Rose);
    cairo_restore(cr);
}

// Chest high, so the knot shows above the flames between them.
void paintKnot(cairo_t* cr)
{
    cairo_save(cr);
    // 376 is halfway between the groom's eyes at 216 and the bride's at 536. It is written out
    // here, so it does not follow if those constants change.
    localFrame(cr, 376, 574);
    gathbandhan(cr, -98, -78, 102, -76, 22, 14, 28);
    cairo_restore(cr);
}

}  // namespace assetgen::art
