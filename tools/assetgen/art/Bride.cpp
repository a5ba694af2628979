// The makeup bride: face, eyes and body, and the eleven kinds of makeup and jewellery on them.
#include "art/Bride.h"

#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::art::bride {

using namespace kit;
using namespace kit::palette;

// The head painters below share one set of local coordinates, with the face round (0, 0) and y
// growing downwards. The two frames place that same drawing with different origins and a different
// last argument, 1.0 against 0.5, so the numbers in the painters are written once and serve both.
void makeupFrame(cairo_t* cr) { localFrame(cr, kMakeupOriginX, kMakeupOriginY, 1.0); }
void dressupFrame(cairo_t* cr) { localFrame(cr, kDressupOriginX, kDressupOriginY, 0.5); }

namespace {

Rgba skinTone() { return skin(); }
Rgba outline() { return withAlpha(skinLine(), 0.85); }

// ---- the head's shapes ------------------------------------------------------------------

// The face from the forehead round the chin (right half mirrored).
void facePath(cairo_t* cr)
{
    // Forehead at y = -152, chin at 154, widest near x = 124. The left half repeats the right
    // half's control points negated and in reverse order, so an edit to one side needs the same
    // edit on the other. The ears, the hair window and the neck are placed by hand against these
    // numbers and do not follow a change made here.
    cairo_move_to(cr, 0, -152);
    cairo_curve_to(cr, 72, -152, 118, -112, 122, -42);
    cairo_curve_to(cr, 126, 8, 122, 48, 108, 84);
    cairo_curve_to(cr, 88, 124, 42, 152, 0, 154);
    cairo_curve_to(cr, -42, 152, -88, 124, -108, 84);
    cairo_curve_to(cr, -122, 48, -126, 8, -122, -42);
    cairo_curve_to(cr, -118, -112, -72, -152, 0, -152);
    cairo_close_path(cr);
}

// One almond eye; s = +1 the viewer's right, -1 the left.
void eyePath(cairo_t* cr, double s)
{
    // Mirroring is done by multiplying x alone, so the inner corner is at (s * 28, 3) and the
    // outer one at (s * 96, -4). The first curve is the upper lid. upperLidPath and upperLidPoint
    // repeat its four points, and liner, lashes and shimmer leave the eye's edge if the three
    // copies stop agreeing.
    cairo_move_to(cr, s * 28, 3);
    cairo_curve_to(cr, s * 40, -15, s * 78, -19, s * 96, -4);
    cairo_curve_to(cr, s * 80, 10, s * 46, 13, s * 28, 3);
    cairo_close_path(cr);
}
// Two closed outlines in one path. paintFace adds them to the face outline to cut holes, while
// paintEyeWhites fills them directly.
void eyesPath(cairo_t* cr)
{
    eyePath(cr, 1);
    eyePath(cr, -1);
}
// The upper lid's edge as an open path.
void upperLidPath(cairo_t* cr, double s)
{
    // Left open on purpose: a stroke must not run back along the lower lid, and paintEyeliner
    // continues from the outer corner with a line for the wing.
    cairo_move_to(cr, s * 28, 3);
    cairo_curve_to(cr, s * 40, -15, s * 78, -19, s * 96, -4);
}
// A point on the upper lid, t = 0 inner corner .. 1 outer corner (the same cubic).
void upperLidPoint(double s, double t, double& x, double& y)
{
    // The cubic Bézier formula with the lid's control points (28, 3), (40, -15), (78, -19), (96,
    // -4). At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, which gives x = s * 59.75 and y =
    // -12.875. Here t is the curve's parameter, not a distance, so equal steps in t are not
    // exactly equal steps along the lid.
    const double u = 1 - t;
    x = s * (u * u * u * 28 + 3 * u * u * t * 40 + 3 * u * t * t * 78 + t * t * t * 96);
    y = u * u * u * 3 + 3 * u * u * t * -15 + 3 * u * t * t * -19 + t * t * t * -4;
}

// Where hair must not go: the face below the hairline, and the ears.
void faceWindow(cairo_t* cr, double partX)
{
    // The window opens at the parting, so its top point and the neighbouring control points move
    // with partX while the sides stay fixed. For partX = -30 it starts at (-30, -124) with a
    // control point at (30, -126). The sides step out to about x = 140 between y = -22 and 48 to
    // leave the ears free, and the bottom reaches 158, just below the chin at 154.
    cairo_move_to(cr, partX, -124);
    cairo_curve_to(cr, partX + 60, -126, 116, -92, 121, -26);
    cairo_line_to(cr, 140, -22);
    cairo_line_to(cr, 142, 48);
    cairo_line_to(cr, 110, 84);
    cairo_curve_to(cr, 88, 126, 42, 156, 0, 158);
    cairo_curve_to(cr, -42, 156, -88, 126, -110, 84);
    cairo_line_to(cr, -142, 48);
    cairo_line_to(cr, -140, -22);
    cairo_line_to(cr, -121, -26);
    cairo_curve_to(cr, -116, -92, partX - 60, -126, partX, -124);
    cairo_close_path(cr);
}

// Limits later drawing to everything except `path`. The clip intersects the one already in force
// and cannot be undone from here, so callers wrap the call in cairo_save and cairo_restore. Any
// path under construction is lost.
void clipOutside(cairo_t* cr, const std::function<void(cairo_t*)>& path)
{
    cairo_new_path(cr);
    // A point inside `path` lies in two outlines, this big square and the path itself, and the
    // even-odd rule counts two as outside. The square is in user units and has to cover the whole
    // drawing, because whatever lies beyond it is clipped away too.
    cairo_rectangle(cr, -3000, -3000, 6000, 6000);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule is part of cairo's state and would otherwise stay even-odd for the caller's
    // later fills, where overlapping outlines would turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}

// Three layers, back to front: gold setting, stone, glint. The setting extends beyond r, so a gem
// takes more room than its radius says: r = 6 gives a setting of 7.8, and for small stones the
// minimum rim of 0.8 applies, so r = 2.6 gives 3.4. The inner circle of the gradient sits up and
// to the left, matching the glint.
void gem(cairo_t* cr, double x, double y, double r, Rgba c)
{
    cairo_new_path(cr);
    circle(cr, x, y, r + std::max(0.8, r * 0.3));
    setGold(cr, x - r, y - r, x + r, y + r);
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r, {{0, lighter(c, 0.6)}, {0.5, c}, {1, darker(c, 0.45)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    circle(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    setColor(cr, withAlpha(white(), 0.8));
    cairo_fill(cr);
}

// Unlike gem, there is no rim outside r, so r is the full visible size. The gradient starts off
// centre towards the upper left, which keeps the light on the same side as in gem and goldBead.
void pearl(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, white()}, {0.7, hex(0xF1E8DA)}, {1, hex(0xC9B89E)}});
    cairo_fill(cr);
}

void goldBead(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    circle(cr, x, y, r);
    setRadial2(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, goldLight()}, {0.6, gold()}, {1, goldDark()}});
    cairo_fill(cr);
}

// Sets the source and draws nothing; the caller fills or strokes afterwards. It takes its place
// beside setGold with the same corner arguments, which lets hoop in paintNoseRing switch metal
// with one test.
void silverFill(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    setLinear(cr, x0, y0, x1, y1,
              {{0, hex(0xF4F6F8)}, {0.35, hex(0xB8C0C8)}, {0.55, hex(0xFFFFFF)}, {1, hex(0x7E8790)}});
}

// Beads along a sagging curve from (x0, y0) to (x1, y1).
void beadChain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double r, int count,
               bool pearls)
{
    // The loop includes both ends, so `count` is the number of gaps and count + 1 beads are drawn;
    // it must be at least 1 because it divides. The factor 4 * t * (1 - t) is 0 at the ends and 1
    // in the middle, which makes `sag` the exact drop there. From (0, -122) to (110, -50) with sag
    // 10 and count 16, bead 8 lands at (55, -76).
    for (int i = 0; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        if (pearls) pearl(cr, x, y, r);
        else goldBead(cr, x, y, r);
    }
}

// ---- hair -----------------------------------------------------------------------------------

struct HairStyle {
    uint32_t colour;
    // How the hair below the cap is built in paintHair. Straight, Wavy and Bob add their locks to
    // the main outline, Curly is stamped on top of it while the face is still clipped out, and the
    // two braid kinds are drawn after that clip has been lifted.
    enum Fall { Straight, Wavy, Curly, Braid, TwoBraids, Bob } fall;
    // The two buns are painted before the cap and so lie behind it. Puff has no shape of its own:
    // it raises the top of the cap from -240 to -262 and brings a flower cluster above one ear.
    enum Top { Plain, HighBun, SideBun, Puff } top;
    // Moves the top of the face window and the lower end of the drawn parting line together; the
    // line's upper end stays at x = 0.
    double partX;       // where the parting is
    // Also decides between long and short hair: paintHair treats more than 200 as long, adding the
    // hair behind the neck and, for Straight and Wavy, the hanging locks. With the short bun
    // styles the value still sets the end of the gradient and of the side strands.
    double length;      // where the falls end (local y)
    // The code is handed to flowerAt unchanged, and braid also uses it to choose the tassel's
    // colour.
    int flowers;        // 0 none, 1 jasmine, 2 red roses, 3 gold pins, 4 pink roses
};

// Indexed directly by the hair item, with item 0 a real style. A further row needs a larger array
// size and a higher limit in both std::clamp calls, in hairColour and in paintHair; without that
// the extra item would be drawn as style 10.
const HairStyle kHair[11] = {
    {0x231511, HairStyle::Straight, HairStyle::Plain, 0, 430, 0},     // 0 long, centre parting
    {0x1C1210, HairStyle::Straight, HairStyle::SideBun, 0, 150, 1},   // 1 side bun with jasmine
    {0x2E1A12, HairStyle::Braid, HairStyle::Plain, 0, 470, 1},        // 2 long braid with jasmine
    {0x4A2A18, HairStyle::Wavy, HairStyle::Plain, -30, 420, 0},       // 3 brown side-parted waves
    {0x1A1010, HairStyle::Straight, HairStyle::HighBun, 0, 120, 2},   // 4 high bun with roses
    {0x7A3318, HairStyle::Curly, HairStyle::Plain, 0, 380, 0},        // 5 auburn curls
    {0x2B1810, HairStyle::TwoBraids, HairStyle::Plain, 0, 430, 3},    // 6 two braids, gold pins
    {0x5E2A20, HairStyle::Wavy, HairStyle::Puff, 35, 400, 4},         // 7 burgundy waves, pink roses
    {0x1E1412, HairStyle::Bob, HairStyle::Plain, -25, 150, 0},        // 8 sleek bob
    {0x3A2216, HairStyle::Straight, HairStyle::HighBun, 0, 140, 3},   // 9 bun with gold pins
    {0x8A5A2E, HairStyle::Wavy, HairStyle::Plain, 0, 400, 2},         // 10 honey-brown, roses
};

Stops hairStops(Rgba c) { return {{0, lighter(c, 0.22)}, {0.45, c}, {1, darker(c, 0.35)}}; }

// Petal centres lie at 0.55 r with a radius of 0.5 r, so neighbouring petals overlap and the
// flower reaches 1.05 r. The yellow heart comes last because it covers the place where the petals
// meet.
void jasmine(cairo_t* cr, double x, double y, double r)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_new_path(cr);
        ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
        setColor(cr, hex(0xFFFDF6));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    circle(cr, x, y, r * 0.3);
    setColor(cr, hex(0xF2D27A));
    cairo_fill(cr);
}

// Kinds are the values of HairStyle::flowers. Kind 0 matches no branch and draws nothing, which is
// why paintHair can call this in its loops without testing for flowers first. Note that rose(cr,
// ...) draws a flower while rose() with no arguments is a colour.
void flowerAt(cairo_t* cr, int kind, double x, double y, double r)
{
    if (kind == 1) jasmine(cr, x, y, r * 0.8);
    else if (kind == 2) rose(cr, x, y, r, red());
    else if (kind == 4) rose(cr, x, y, r, rose());
    else if (kind == 3) {
        goldBead(cr, x, y, r * 0.45);
        gem(cr, x, y, r * 0.25, red());
    }
}

// The part over the top of the head and the side locks down to the ears.
void hairCap(cairo_t* cr, double top)
{
    // Both curves end at (0, top), so `top` is the actual height of the crown and not just a
    // control point. Closing the path draws a straight edge across the face at y = 50; the clip
    // made from faceWindow is what keeps that part from being painted.
    cairo_move_to(cr, -150, 50);
    cairo_curve_to(cr, -172, -110, -110, top, 0, top);
    cairo_curve_to(cr, 110, top, 172, -110, 150, 50);
    cairo_close_path(cr);
}

// Catmull-Rom through `points` as cubic curves (the path continues from the current point).
void smoothThrough(cairo_t* cr, const std::vector<std::pair<double, double>>& points)
{
    // The current point must already be points[0], since each step emits a curve from points[i] to
    // points[i + 1]. At the ends the missing neighbour is replaced by the end point itself.
    // Writing the test as i + 1 < size also makes an empty list draw nothing, where size() - 1
    // would wrap round.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const auto p3 = points[std::min(i + 2, points.size() - 1)];
        // The control points lie a sixth of the distance between the two neighbours away from the
        // joint, on opposite sides of it, so curves meet without a kink. For (0, 0), (6, 0), (12,
        // 6) the offset at the middle point is (2, 1): the first curve arrives from (4, -1) and
        // the second leaves towards (8, 1).
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
}

// Hair hanging down one side (s = +-1) from the cap to `length`, waving by `wave`.
void hairFall(cairo_t* cr, double s, double length, double wave)
{
    // The lock is one closed outline: down the outer edge, round the tip, up the inner edge.
    // `length` has to exceed 120, where the outer edge begins, for the points to run downwards;
    // paintHair calls this only above 200.
    const int n = 8;
    std::vector<std::pair<double, double>> outer, inner;
    for (int i = 0; i <= n; ++i) {
        const double y = 120 + (length - 120) * i / n;
        // The edge drifts outwards by 0.06 for each unit of y, and the inner edge by 0.03, so a
        // lock widens towards its tip. With length 430 and no wave the outer edge goes from 164 to
        // 182.6 and the inner one from 108 to 117.6.
        outer.push_back({s * (164 + wave * std::sin(i * 1.6) + (y - 120) * 0.06), y});
    }
    // Counts down so that the points continue from the tip back to the head. The different phase
    // and smaller swing of the sine stop the two edges from waving in parallel, which varies the
    // thickness of the lock.
    for (int i = n; i >= 0; --i) {
        const double y = 100 + (length - 110) * i / n;
        inner.push_back({s * (108 + wave * 0.8 * std::sin(i * 1.6 + 0.4) + (y - 100) * 0.03), y});
    }
    cairo_move_to(cr, s * 112, -60);
    cairo_curve_to(cr, s * 150, -40, s * 166, 40, outer.front().first, outer.front().second);
    smoothThrough(cr, outer);
    // Rounds off the tip. Its control points lie 20 and 14 below `length`, and it ends on
    // inner.front(), the lowest inner point, which is the starting position smoothThrough expects.
    cairo_curve_to(cr, outer.back().first, length + 20, inner.front().first, length + 14, inner.front().first,
                   inner.front().second);
    smoothThrough(cr, inner);
    cairo_line_to(cr, s * 128, 60);
    cairo_line_to(cr, s * 136, -20);
    cairo_close_path(cr);
}

// Thin lines fanning from the crown, and with `sides` also down the hanging locks. Nothing here
// keeps them on the hair, so the caller must have clipped to the hair's shape. The round line cap
// is left set, and paintHair's cairo_restore undoes it.
void strands(cairo_t* cr, Rgba c, double top, double length, bool sides)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -5; i <= 5; ++i) {
        if (i == 0) continue;
        const double x0 = i * 9.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 * 0.3, top + 10);
        // Each line starts close to the middle, at 0.3 * x0, and copysign sends its end to the
        // matching side. For i = -5, x0 is -45, so the line runs from x = -13.5 to x = -138. An
        // odd negative i gives i % 2 == -1, which still counts as true, so light and dark
        // alternate on both sides.
        cairo_curve_to(cr, x0 * 4, top + 20, x0 * 13, -90, std::copysign(128 + std::abs(i) * 2.0, x0), -10);
        setColor(cr, withAlpha(i % 2 ? lighter(c, 0.35) : darker(c, 0.4), 0.55));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    if (!sides) return;
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            const double x = s * (120 + i * 12);
            cairo_move_to(cr, x, 20);
            cairo_curve_to(cr, x + s * 6, 150, x + s * 2, length - 120, x + s * (8 + i * 4), length - 20);
            setColor(cr, withAlpha(i % 2 ? lighter(c, 0.3) : darker(c, 0.4), 0.5));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
}

// Nine rows of two leaning ellipses, painted from top to bottom so that a row overlaps the one
// above it. The width shrinks with t, from about 0.98 of `width` in the first row to 0.67 in the
// last.
void braid(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double width, int flowers)
{
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        const double w = width * (1 - 0.35 * t);
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The rotation is needed only while the ellipse is added. In cairo the path is not
            // part of the saved state, so the tilted shape survives cairo_restore, while the
            // gradient and the outline set afterwards use the unrotated coordinates and run
            // straight across both halves of the braid.
            cairo_save(cr);
            cairo_translate(cr, x + side * w * 0.22, y);
            cairo_rotate(cr, side * 0.5);
            // Half the height is 0.7 of a row, so an ellipse is 1.4 rows tall before tilting and
            // covers the gap to its neighbours.
            ellipse(cr, 0, 0, w * 0.42, (y1 - y0) / n * 0.7);
            cairo_restore(cr);
            setLinear(cr, x - w, y, x + w, y, hairStops(c));
            fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.2);
        }
        // Even rows carry a flower, five out of the nine. Drawing it inside the loop means that
        // the next row may partly cover it, which tucks it into the braid.
        if (flowers && i % 2 == 0) flowerAt(cr, flowers, x, y, width * 0.22);
    }
    // The tassel.
    cairo_new_path(cr);
    teardrop(cr, x1, y1 + 14, width * 0.18, 18);
    setColor(cr, flowers == 3 ? gold() : red());
    cairo_fill(cr);
}

// Nine rows of two circles on one side, evenly spread from y = 40 to `length`. Odd rows move 10
// outwards so that the circles interlock, and the radius falls from 20 to 15.2 towards the tips.
// paintHair calls it while the face is clipped out, because the inner column alone would overlap
// the ears.
void curls(cairo_t* cr, double s, double length, Rgba c)
{
    for (int i = 0; i < 9; ++i) {
        const double y = 40 + (length - 40) * i / 8.0;
        for (int j = 0; j < 2; ++j) {
            const double x = s * (128 + j * 24 + (i % 2) * 10);
            cairo_new_path(cr);
            circle(cr, x, y, 20 - i * 0.6);
            setRadial2(cr, x - 6, y - 6, 2, x, y, 22, hairStops(c));
            fillOutlined(cr, withAlpha(darker(c, 0.5), 0.6), 1.2);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 10, 0.5, 4.5);
            setColor(cr, withAlpha(lighter(c, 0.4), 0.6));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

}  // namespace

// Uses the same table and the same clamp as paintHair, so the two agree for any item: -3 gives
// style 0 and 42 gives style 10.
Rgba hairColour(int item) { return hex(kHair[std::clamp(item, 0, 10)].colour); }

// Works from back to front: bun, hair behind the neck, main outline, sheen and strands, curls,
// then the parting, braids and flowers. The outer save and restore protect the caller's state; an
// inner pair holds the face clip, and a third one the clip to the hair itself.
void paintHair(cairo_t* cr, int item)
{
    const HairStyle& h = kHair[std::clamp(item, 0, 10)];
    const Rgba c = hex(h.colour);
    const double top = h.top == HairStyle::Puff ? -262 : -240;
    cairo_save(cr);
    // Buns and puffs sit behind the top of the head.
    if (h.top == HairStyle::HighBun) {
        cairo_new_path(cr);
        ellipse(cr, 0, -240, 70, 42);
        setRadial2(cr, -20, -258, 5, 0, -240, 76, hairStops(c));
        fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.5);
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, -240, 18 + i * 6, kPi * 1.05, kPi * 1.95);
            setColor(cr, withAlpha(lighter(c, 0.35), 0.35));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 7; ++i) flowerAt(cr, h.flowers, -66 + i * 22, -212 - 14 * std::sin(i * kPi / 6), 13);
    }
    if (h.top == HairStyle::SideBun) {
        cairo_new_path(cr);
        circle(cr, 152, -176, 58);
        setRadial2(cr, 136, -196, 4, 152, -176, 62, hairStops(c));
        fillOutlined(cr, withAlpha(darker(c, 0.5), 0.8), 1.5);
        for (int i = 0; i < 10; ++i) {
            // The flowers go from -162 degrees, through the top and the right, to about 97
            // degrees, just past straight down. The arc left empty is at the lower left, where the
            // bun meets the head.
            const double a = -kPi * 0.9 + i * kPi * 0.16;
            flowerAt(cr, h.flowers, 152 + 62 * std::cos(a), -176 + 62 * std::sin(a), 12);
        }
    }

    // Cap, falls and the rest, never over the face.
    cairo_save(cr);
    // In force until the matching cairo_restore after the curls. It allows the cap and locks to be
    // simple shapes that pass over the face, because nothing drawn meanwhile can reach the face or
    // the ears.
    clipOutside(cr, [&](cairo_t* c2) { faceWindow(c2, h.partX); });
    // The table has a clear gap here: loose and braided styles have lengths from 380 to 470, the
    // bob and the buns from 120 to 150. A value between those groups would fall on one side of
    // this test and of the same comparison inside `shape`.
    const bool longHair = h.length > 200;
    if (longHair) {
        // The hair behind the neck, in shadow, down to the shoulders on both sides of the neck.
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 150, 20);
            cairo_line_to(cr, s * 48, 20);
            cairo_line_to(cr, s * 50, 170);
            cairo_curve_to(cr, s * 52, 206, s * 60, 224, s * 80, 238);
            cairo_line_to(cr, s * 156, 238);
            cairo_close_path(cr);
            setLinear(cr, 0, 20, 0, 238, {{0, darker(c, 0.25)}, {1, darker(c, 0.5)}});
            cairo_fill(cr);
        }
    }
    // Kept as a lambda because the outline is needed twice, once to fill and stroke it and once as
    // the clip for the sheen. Curly and braided styles add only the cap here, since their hanging
    // parts are painted separately.
    auto shape = [&](cairo_t* c2) {
        hairCap(c2, top);
        if (h.fall == HairStyle::Straight || h.fall == HairStyle::Wavy) {
            if (h.length > 200) {
                hairFall(c2, 1, h.length, h.fall == HairStyle::Wavy ? 14 : 0);
                hairFall(c2, -1, h.length, h.fall == HairStyle::Wavy ? 14 : 0);
            }
        } else if (h.fall == HairStyle::Bob) {
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(c2, s * 150, 0);
                cairo_curve_to(c2, s * 170, 80, s * 164, 140, s * 126, h.length);
                cairo_curve_to(c2, s * 116, h.length + 6, s * 106, 130, s * 104, 100);
                cairo_line_to(c2, s * 140, -20);
                cairo_close_path(c2);
            }
        }
    };
    cairo_new_path(cr);
    shape(cr);
    setLinear(cr, 0, top, 0, std::max(h.length, 60.0) + 20, hairStops(c));
    // The path is kept for the stroke that follows, so filling and outlining use the same shape.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(darker(c, 0.55), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Sheen and strands stay on the hair.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -60, 150, kPi * 1.15, kPi * 1.85);
    setColor(cr, withAlpha(lighter(c, 0.55), 0.35));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    strands(cr, c, top, h.length, h.fall == HairStyle::Straight || h.fall == HairStyle::Wavy);
    // Drops the clip to the hair but leaves the face clip active. The curls need exactly that:
    // they bulge beyond the cap's outline and must still stay off the face.
    cairo_restore(cr);
    if (h.fall == HairStyle::Curly) {
        curls(cr, 1, h.length, c);
        curls(cr, -1, h.length, c);
    }
    // From here on the face is no longer clipped out. The parting starts on the very edge of the
    // window, where the clip would cut its stroke in half lengthwise at the lower end, and the
    // braids and flowers lie in front of the rest.
    cairo_restore(cr);

    // The parting line.
    cairo_new_path(cr);
    cairo_move_to(cr, h.partX, -124);
    // Runs from the top point of the face window to 12 below the crown. For partX = -30 it bends
    // from x = -30 back to 0; with a centre parting all the x values are 0 and it is a straight
    // line.
    cairo_curve_to(cr, h.partX, -170, h.partX * 0.5, -210, 0, top + 12);
    setColor(cr, withAlpha(skinShadow(), 0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    if (h.fall == HairStyle::Braid) braid(cr, -150, 40, -176, h.length, c, 62, h.flowers);
    if (h.fall == HairStyle::TwoBraids) {
        braid(cr, -148, 30, -170, h.length, c, 52, h.flowers);
        braid(cr, 148, 30, 170, h.length, c, 52, h.flowers);
    }
    // Puff always gets here, and other styles only when they have flowers, a plain top and no
    // braids. Braids carry their flowers along their length and buns have their own, so this
    // avoids decorating the same style twice.
    if (h.top == HairStyle::Puff || (h.flowers && h.top == HairStyle::Plain && h.fall != HairStyle::Braid &&
                                     h.fall != HairStyle::TwoBraids)) {
        // A flower cluster above one ear.
        for (int i = 0; i < 4; ++i) flowerAt(cr, h.flowers, 122 + i * 9, -110 + i * 20, 15 - i);
    }
    if (h.flowers == 3 && h.fall == HairStyle::TwoBraids) {
        for (int i = 0; i < 3; ++i) flowerAt(cr, 3, -60 + i * 60, -200 - (i == 1 ? 12 : 0), 14);
    }
    cairo_restore(cr);
}

// ---- eyes ---------------------------------------------------------------------------------

void paintEyeWhites(cairo_t* cr)
{
    // Both eyes go into one path and share a gradient from y = -18 to 12, darker at the top where
    // the lid shades the eyeball.
    cairo_new_path(cr);
    eyesPath(cr);
    setLinear(cr, 0, -18, 0, 12, {{0, hex(0xE4D8D2)}, {0.45, hex(0xFFFDFB)}, {1, hex(0xF4ECE8)}});
    cairo_fill(cr);
}

// Item 0 is a real colour here, unlike in the shadow, lip and blush tables, so the clamp starts at
// 0.
Rgba irisColour(int item)
{
    static const uint32_t colours[11] = {0x6A4020, 0x3A2214, 0x8A6A2E, 0xB07A1E, 0x3E8A4A, 0x2F74C0,
                                         0x7E8C98, 0x7A4AA8, 0x1AA4A8, 0xC8922E, 0x1A1414};
    return hex(colours[std::clamp(item, 0, 10)]);
}

// Each eye is clipped to its own almond, because the iris is a full circle of radius 15 round (s *
// 61, -1) and the lids have to cut off its top and bottom. The layers depend on their order: iris,
// fibres, pupil, highlights, and last the lid's shadow, which must darken them all.
void paintIrises(cairo_t* cr, int item)
{
    const Rgba c = irisColour(item);
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_new_path(cr);
        eyePath(cr, s);
        cairo_clip(cr);
        const double x = s * 61, y = -1;
        cairo_new_path(cr);
        circle(cr, x, y, 15);
        setRadial2(cr, x, y + 4, 2, x, y, 15, {{0, lighter(c, 0.45)}, {0.55, c}, {0.9, darker(c, 0.45)}, {1, darker(c, 0.7)}});
        cairo_fill(cr);
        // Fibres round the pupil.
        for (int i = 0; i < 16; ++i) {
            // Sixteen spokes, 22.5 degrees apart, from radius 6 to 13. They begin exactly at the
            // pupil's edge, and the pupil is painted afterwards to cover their inner ends.
            const double a = i * kPi / 8;
            cairo_new_path(cr);
            cairo_move_to(cr, x + 6 * std::cos(a), y + 6 * std::sin(a));
            cairo_line_to(cr, x + 13 * std::cos(a), y + 13 * std::sin(a));
            setColor(cr, withAlpha(lighter(c, 0.55), 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        circle(cr, x, y, 6);
        setColor(cr, hex(0x120A08));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The highlights use x - 5 and x + 5 without the factor s, so they fall on the same side
        // in both eyes. Mirroring them would look like two separate lights.
        circle(cr, x - 5, y - 5, 3.2);
        setColor(cr, withAlpha(white(), 0.95));
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, x + 5, y + 4, 1.4);
        setColor(cr, withAlpha(white(), 0.7));
        cairo_fill(cr);
        // The lid's shadow on the top of the eye.
        cairo_new_path(cr);
        eyePath(cr, s);
        setLinear(cr, 0, -18, 0, -4, {{0, withAlpha(hex(0x5A2A20), 0.35)}, {1, withAlpha(hex(0x5A2A20), 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// ---- face ---------------------------------------------------------------------------------

void paintNeckAndShoulders(cairo_t* cr, double bottom)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 100);
    cairo_curve_to(cr, -50, 170, -56, 210, -80, 236);
    cairo_curve_to(cr, -140, 256, -200, 262, -226, 300);
    cairo_line_to(cr, -240, bottom);
    cairo_line_to(cr, 240, bottom);
    cairo_line_to(cr, 226, 300);
    cairo_curve_to(cr, 200, 262, 140, 256, 80, 236);
    cairo_curve_to(cr, 56, 210, 50, 170, 50, 100);
    cairo_close_path(cr);
    setLinear(cr, -240, 0, 240, 0, {{0, skinShadow()}, {0.25, skinTone()}, {0.75, skinTone()}, {1, skinShadow()}});
    fillOutlined(cr, outline(), 1.5);
    // The chin's shadow and the collarbones.
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 150, 62, 34);
    setRadial(cr, 0, 140, 10, 64, {{0, withAlpha(skinShadow(), 0.9)}, {1, withAlpha(skinShadow(), 0)}});
    cairo_fill(cr);
    cairo_restore(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 22, 262);
        cairo_curve_to(cr, s * 60, 256, s * 100, 262, s * 130, 270);
        setColor(cr, withAlpha(skinLine(), 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void paintFace(cairo_t* cr)
{
    // Ears first: the face covers their inner half.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * 122, 16, 14, 28);
        setColor(cr, skinTone());
        fillOutlined(cr, outline(), 1.5);
        cairo_new_path(cr);
        // The ear's inner line is an arc of 2.8 radians that bulges away from the head: -1.4 to
        // 1.4 on the viewer's right, 1.7 to 4.5 on the left, which is roughly the same arc turned
        // by pi.
        cairo_arc(cr, s * 124, 14, 7, s > 0 ? -1.4 : 1.7, s > 0 ? 1.4 : 4.5);
        setColor(cr, withAlpha(skinLine(), 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    facePath(cr);
    eyesPath(cr);
    // The path now holds the face and both eyes. Even-odd filling leaves the eyes unpainted, so
    // the whites and irises are not covered by skin, and the stroke below outlines the eyes along
    // with the face. cairo_restore brings back the previous fill rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setRadial2(cr, -10, -30, 20, 0, 0, 170, {{0, lighter(skinTone(), 0.25)}, {0.6, skinTone()}, {1, skinShadow()}});
    cairo_fill_preserve(cr);
    setColor(cr, outline());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Soft shading under the cheekbones and on the temples.
    cairo_save(cr);
    cairo_new_path(cr);
    facePath(cr);
    // The shading ellipses are centred near the edge of the face, at x = s * 118 with a half-width
    // of 40, so about half of each lies outside it. Without the clip they would darken the ears
    // and whatever is behind the head.
    cairo_clip(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * 118, 60, 40, 70);
        setRadial(cr, s * 124, 60, 5, 55, {{0, withAlpha(skinShadow(), 0.55)}, {1, withAlpha(skinShadow(), 0)}});
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Lid creases and the lower lid line.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 34, -12);
        cairo_curve_to(cr, s * 46, -28, s * 80, -30, s * 96, -14);
        setColor(cr, withAlpha(skinLine(), 0.55));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 32, 5);
        cairo_curve_to(cr, s * 48, 13, s * 78, 11, s * 94, -2);
        setColor(cr, withAlpha(skinLine(), 0.45));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The nose: one soft ridge line and the nostrils.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -6);
    cairo_curve_to(cr, -6, 18, -14, 40, -10, 54);
    setColor(cr, withAlpha(skinLine(), 0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, 58);
    cairo_curve_to(cr, -14, 68, 14, 68, 22, 58);
    setColor(cr, withAlpha(skinLine(), 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * 11, 60, 5, 2.6);
        setColor(cr, withAlpha(hex(0x8A5040), 0.55));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 48, 7, 5);
    setColor(cr, withAlpha(white(), 0.25));
    cairo_fill(cr);
}

// The brow is a closed shape between two curves, thin at both ends. The gradient runs from the
// inner to the outer end through s, so both brows shade the same way seen from the nose.
void paintBrows(cairo_t* cr)
{
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 26, -30);
        cairo_curve_to(cr, s * 46, -44, s * 82, -50, s * 104, -32);
        cairo_curve_to(cr, s * 84, -42, s * 50, -38, s * 28, -24);
        cairo_close_path(cr);
        setLinear(cr, s * 26, 0, s * 104, 0, {{0, hex(0x4A2E22)}, {0.5, hex(0x2E1A12)}, {1, hex(0x3A2418)}});
        cairo_fill(cr);
    }
}

// ---- makeup items ---------------------------------------------------------------------------

Rgba shadowColour(int item)
{
    static const uint32_t colours[11] = {0, 0xE07A9A, 0xD8A838, 0xA0622E, 0x8A4AB0, 0x1E9AA0,
                                         0x6A6A78, 0xF0A070, 0xC2186B, 0x3E9A4A, 0xB8602A};
    // Entry 0 is a filler so that items 1 to 10 index the table directly. The clamp starts at 1,
    // so item 0 gives the first colour and not black; a caller who wants no eye shadow has to skip
    // the painter, as paintEyeCloseUp does.
    return hex(colours[std::clamp(item, 1, 10)]);
}

void paintEyeShadow(cairo_t* cr, int item)
{
    const Rgba c = shadowColour(item);
    const bool shimmer = item == 2 || item == 8 || item == 10;
    const bool twoTone = item == 4 || item == 6 || item == 9;
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // The eye itself is clipped out, so the colour can start right at the lid, and below it,
        // without tinting the eyeball. The clip belongs to one eye and is removed at the end of
        // its pass, since a second one would be intersected with it.
        clipOutside(cr, [&](cairo_t* c2) { eyePath(c2, s); });
        cairo_new_path(cr);
        cairo_move_to(cr, s * 26, 4);
        cairo_curve_to(cr, s * 36, -22, s * 80, -30, s * 104, -6);
        cairo_curve_to(cr, s * 90, -34, s * 54, -40, s * 30, -26);
        cairo_close_path(cr);
        setLinear(cr, 0, -4, 0, -38, {{0, withAlpha(c, 0.85)}, {0.6, withAlpha(c, 0.45)}, {1, withAlpha(c, 0)}});
        cairo_fill_preserve(cr);
        // The second colour is a layer over the first, using the same preserved path. It stays
        // fully transparent up to 0.55 of the way from inner to outer corner and then deepens to
        // an alpha of 0.8, leaving the inner part in the base colour.
        if (twoTone) {
            setLinear(cr, s * 30, 0, s * 104, 0,
                      {{0, withAlpha(white(), 0)}, {0.55, withAlpha(darker(c, 0.45), 0)}, {1, withAlpha(darker(c, 0.5), 0.8)}});
            cairo_fill_preserve(cr);
        }
        cairo_new_path(cr);
        if (shimmer) {
            for (int i = 0; i < 14; ++i) {
                double x, y;
                // Fourteen specks at t = 0.1 to 0.88, lifted 6, 10 or 14 above the lid in turn by
                // i % 3, which gives a scattered look while every run produces the same picture.
                upperLidPoint(s, 0.1 + 0.06 * i, x, y);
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
    // Zero means no flick; then both the extension of the lid line and the filled triangle are
    // left out.
    double wing;    // length of the flick at the outer corner
    bool lower;     // kajal under the eye
    int lashes;
    // A base value: paintEyeliner multiplies it by 0.6 + 0.5 * t, so the actual lashes go from
    // about 0.78 to 1.09 times this length.
    double lashLength;
};
const Liner kLiners[11] = {
    {0x141010, 2.0, 0, false, 5, 9},     // 1 fine line, short lashes
    {0x141010, 3.5, 18, false, 6, 11},   // 2 winged
    {0x0A0808, 6.0, 30, false, 7, 13},   // 3 bold cat-eye
    {0x5A3420, 3.0, 8, true, 6, 10},     // 4 soft brown with kajal
    {0x1E4AB8, 3.5, 16, false, 6, 11},   // 5 blue
    {0x141010, 4.0, 24, true, 8, 14},    // 6 kohl all round, long lashes
    {0x141010, 2.5, 0, true, 10, 16},    // 7 full lashes, kajal
    {0x1E7A3A, 3.5, 20, false, 5, 10},   // 8 green wing
    {0xC89A2A, 3.5, 14, false, 6, 11},   // 9 gold
    {0x6A2A9A, 4.5, 22, true, 9, 15},    // 10 purple, long lashes
};
}  // namespace

void paintEyeliner(cairo_t* cr, int item)
{
    const Liner& l = kLiners[std::clamp(item, 1, 10)];
    const Rgba c = hex(l.colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double s : {-1.0, 1.0}) {
        // Lashes grow from the lid line outwards and up, longer towards the outer corner.
        for (int i = 0; i < l.lashes; ++i) {
            // Spreads the lashes from t = 0.35 to 0.97, leaving the inner corner bare. The
            // std::max keeps the division valid for a single lash, which then stands at 0.35.
            const double t = 0.35 + 0.62 * i / std::max(1, l.lashes - 1);
            double x, y;
            upperLidPoint(s, t, x, y);
            const double len = l.lashLength * (0.6 + 0.5 * t);
            // -pi/2 points straight up, and the second term leans the lash outwards, to either
            // side through s. The lean grows from about 32 degrees at t = 0.35 to 64 degrees at
            // 0.97. Adding s * 0.45 and s * 0.7 to the angle further along the curve makes the
            // lash curl outwards.
            const double a = -kPi / 2 + s * (0.25 + 0.9 * t);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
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
        // Continues the lid's open path, so line and wing are one stroke with a round join at the
        // corner. For a wing of 18 the tip is at x = s * 114, y = -13.9.
        if (l.wing > 0) cairo_line_to(cr, s * (96 + l.wing), -4 - l.wing * 0.55);
        setColor(cr, c);
        cairo_set_line_width(cr, l.width);
        cairo_stroke(cr);
        if (l.wing > 0) {
            cairo_new_path(cr);
            // Fills the wedge between lid and wing so that the flick tapers to its tip. The tip
            // uses the same expression as the stroke above, and the two have to be changed
            // together.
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
                                         0xC2186B, 0x6A1A48, 0xE8601A, 0x9A1A4A, 0xF07A9A};
    return hex(colours[std::clamp(item, 1, 10)]);
}

// The lower lip's upper edge lies at 98.25 in the middle and the upper lip reaches down to 99, so
// the two overlap slightly and no skin shows between them. The dark mouth line repeats the lower
// lip's upper curve and is drawn last to cover the seam.
void paintLips(cairo_t* cr, int item)
{
    const Rgba c = lipColour(item);
    const bool gloss = item == 3 || item == 10 || item == 5;
    auto upper = [](cairo_t* c2) {
        cairo_move_to(c2, -34, 96);
        cairo_curve_to(c2, -22, 86, -12, 80, -4, 84);
        cairo_line_to(c2, 0, 86);
        cairo_line_to(c2, 4, 84);
        cairo_curve_to(c2, 12, 80, 22, 86, 34, 96);
        cairo_curve_to(c2, 18, 98, 8, 97, 0, 99);
        cairo_curve_to(c2, -8, 97, -18, 98, -34, 96);
        cairo_close_path(c2);
    };
    auto lower = [](cairo_t* c2) {
        cairo_move_to(c2, -34, 96);
        cairo_curve_to(c2, -18, 99, 18, 99, 34, 96);
        cairo_curve_to(c2, 26, 114, 12, 120, 0, 120);
        cairo_curve_to(c2, -12, 120, -26, 114, -34, 96);
        cairo_close_path(c2);
    };
    cairo_new_path(cr);
    upper(cr);
    setLinear(cr, 0, 80, 0, 99, {{0, lighter(c, 0.1)}, {1, darker(c, 0.25)}});
    fillOutlined(cr, withAlpha(darker(c, 0.4), 0.7), 1);
    cairo_new_path(cr);
    lower(cr);
    setLinear(cr, 0, 96, 0, 120, {{0, darker(c, 0.15)}, {0.5, c}, {1, darker(c, 0.3)}});
    fillOutlined(cr, withAlpha(darker(c, 0.4), 0.7), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -34, 96);
    cairo_curve_to(cr, -18, 99, 18, 99, 34, 96);
    setColor(cr, withAlpha(darker(c, 0.6), 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, 4, 108, gloss ? 12 : 8, gloss ? 4 : 2.5);
    setColor(cr, withAlpha(white(), gloss ? 0.7 : 0.4));
    cairo_fill(cr);
}

Rgba blushColour(int item)
{
    static const uint32_t colours[11] = {0, 0xF07A8A, 0xF4A07A, 0xC8407E, 0xF06A5A, 0xA03A5A,
                                         0xD08A5A, 0xF08AB0, 0xD0482E, 0xB84A6A, 0xF0906A};
    return hex(colours[std::clamp(item, 1, 10)]);
}

void paintBlush(cairo_t* cr, int item)
{
    const Rgba c = blushColour(item);
    // Varies with the item in four steps from 0.35 to 0.5: item 7 gives 7 % 4 = 3 and so 0.5, item
    // 8 gives 0.35.
    const double strength = 0.35 + 0.05 * (item % 4);
    const bool contour = item == 6 || item == 9;  // swept up towards the temples
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, s * 74, 52);
        // Order matters: the scale is applied inside the rotated frame, so the patch is stretched
        // along the slanted cheek line. The circle of radius 44 becomes 61.6 by 26.4 for contour
        // items and 44 by 35.2 for the others. The gradient is set under the same transform and
        // fades out at the stretched edge.
        if (contour) cairo_rotate(cr, s * -0.5);
        cairo_scale(cr, contour ? 1.4 : 1.0, contour ? 0.6 : 0.8);
        cairo_new_path(cr);
        circle(cr, 0, 0, 44);
        setRadial(cr, 0, 0, 4, 44, {{0, withAlpha(c, strength)}, {0.6, withAlpha(c, strength * 0.6)}, {1, withAlpha(c, 0)}});
        cairo_fill(cr);
        cairo_restore(cr);
        if (item == 7 || item == 10) {  // a shimmer on the cheekbone
            cairo_new_path(cr);
            ellipse(cr, s * 82, 32, 14, 5);
            setColor(cr, withAlpha(white(), 0.35));
            cairo_fill(cr);
        }
    }
}

// Declared early because paintNecklace and paintNecklaceAlone call it before its definition. The
// `shadow` flag is the one thing in which they differ.
void paintNecklaceWith(cairo_t* cr, int item, bool shadow);

// ---- jewellery -----------------------------------------------------------------------------

namespace {


// An earring hanging from (0, 0), about 80 long.
void earring(cairo_t* cr, int item)
{
    switch (std::clamp(item, 1, 10)) {
    case 1: {  // gold jhumka with ruby and pearls
        gem(cr, 0, 4, 5, red());
        cairo_new_path(cr);
        cairo_move_to(cr, -4, 10);
        cairo_line_to(cr, 4, 10);
        cairo_line_to(cr, 3, 24);
        cairo_line_to(cr, -3, 24);
        cairo_close_path(cr);
        setGold(cr, -4, 0, 4, 0);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 22);
        cairo_curve_to(cr, -18, 26, -24, 50, -26, 62);
        cairo_line_to(cr, 26, 62);
        cairo_curve_to(cr, 24, 50, 18, 26, 0, 22);
        setGold(cr, -26, 0, 26, 0);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, 0, 46, 4, red());
        for (int i = 0; i < 7; ++i) pearl(cr, -22 + i * 7.3, 66, 3.4);
        break;
    }
    case 2: {  // chandbali: a gold crescent with pearls
        cairo_new_path(cr);
        // Since y grows downwards, an arc from 0 to pi is the lower half of a circle. The second
        // arc goes back the other way round a smaller circle 6 higher, so the band is widest at
        // the bottom, from y = 40 to 56, where the emerald sits at 46.
        cairo_arc(cr, 0, 30, 26, 0, kPi);
        cairo_arc_negative(cr, 0, 24, 16, kPi, 0);
        cairo_close_path(cr);
        setGold(cr, -26, 0, 26, 0);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, 0, 46, 4, emerald());
        gem(cr, 0, 6, 4, emerald());
        for (int i = 0; i < 9; ++i) {
            const double a = kPi * (0.05 + 0.9 * i / 8.0);
            pearl(cr, 29 * std::cos(a), 30 + 29 * std::sin(a), 3);
        }
        break;
    }
    case 3:  // a pearl drop on a small stud
        pearl(cr, 0, 4, 5);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 8);
        cairo_line_to(cr, 0, 24);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, 0, 36, 11, 16);
        setRadial2(cr, -4, 32, 1, 0, 36, 14, {{0, white()}, {0.7, hex(0xEFE6D8)}, {1, hex(0xBFAE94)}});
        cairo_fill(cr);
        break;
    case 4:  // ruby stud and a chain of three rubies
        gem(cr, 0, 4, 7, red());
        for (int i = 1; i <= 3; ++i) gem(cr, 0, 4 + i * 16, 6 - i, red());
        break;
    case 5: {  // emerald drop in gold
        gem(cr, 0, 4, 4, emerald());
        cairo_new_path(cr);
        teardrop(cr, 0, 40, 15, 20);
        setGold(cr, -15, 0, 15, 0);
        cairo_fill(cr);
        cairo_new_path(cr);
        teardrop(cr, 0, 40, 11, 15);
        setRadial2(cr, -3, 34, 1, 0, 40, 14, {{0, lighter(emerald(), 0.5)}, {1, emeraldDark()}});
        cairo_fill(cr);
        pearl(cr, 0, 58, 4);
        break;
    }
    case 6:  // long chandelier: three tiers under a stud
        goldBead(cr, 0, 3, 4);
        for (int t = 0; t < 3; ++t) {
            // Tiers are 24 apart and grow by 7 to each side: half-widths 10, 17 and 24 at y = 8,
            // 32 and 56. The triangles are 16 tall, which leaves a gap of 8 before the next one.
            const double y = 8 + t * 24, w = 10 + t * 7;
            cairo_new_path(cr);
            cairo_move_to(cr, -w, y);
            cairo_line_to(cr, w, y);
            cairo_line_to(cr, 0, y + 16);
            cairo_close_path(cr);
            setGold(cr, -w, 0, w, 0);
            cairo_fill(cr);
            gem(cr, 0, y + 6, 3, t == 1 ? emerald() : red());
            pearl(cr, -w, y + 2, 2.5);
            pearl(cr, w, y + 2, 2.5);
        }
        pearl(cr, 0, 86, 4);
        break;
    case 7:  // big gold hoop
        cairo_new_path(cr);
        circle(cr, 0, 30, 26);
        setGold(cr, -26, 0, 26, 0);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        goldBead(cr, 0, 56, 5);
        break;
    case 8: {  // round kundan disc with a pink border, hung from a pearl stud
        pearl(cr, 0, 3, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, 0, 10);
        setColor(cr, gold());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, 0, 30, 22);
        setGold(cr, -22, 0, 22, 0);
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            gem(cr, 15 * std::cos(a), 30 + 15 * std::sin(a), 3, magenta());
        }
        gem(cr, 0, 30, 6, white());
        for (int i = 0; i < 5; ++i) pearl(cr, -14 + i * 7, 56, 3);
        break;
    }
    case 9: {  // oxidised silver jhumka
        pearl(cr, 0, 4, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 14);
        cairo_curve_to(cr, -20, 18, -24, 46, -26, 58);
        cairo_line_to(cr, 26, 58);
        cairo_curve_to(cr, 24, 46, 20, 18, 0, 14);
        silverFill(cr, -26, 0, 26, 0);
        fillOutlined(cr, hex(0x4A525A), 1.2);
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            circle(cr, -16 + i * 8, 46, 2);
            setColor(cr, hex(0x3A4048));
            cairo_fill(cr);
        }
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            circle(cr, -22 + i * 7.3, 62, 3);
            silverFill(cr, -3, 0, 3, 0);
            cairo_fill(cr);
        }
        break;
    }
    default: {  // peacock: turquoise fan with gold
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 10);
        for (int i = 0; i <= 6; ++i) {
            // Angles from 27 to 153 degrees, pointing downwards. The second loop uses the same
            // angles with smaller radii, 22 and 32 against 28 and 40, so the stones lie just
            // inside the points of the fan.
            const double a = kPi * (0.15 + 0.7 * i / 6.0);
            cairo_line_to(cr, 28 * std::cos(a), 14 + 40 * std::sin(a));
        }
        cairo_close_path(cr);
        setGold(cr, -28, 0, 28, 0);
        cairo_fill(cr);
        for (int i = 0; i <= 6; ++i) {
            const double a = kPi * (0.15 + 0.7 * i / 6.0);
            gem(cr, 22 * std::cos(a), 14 + 32 * std::sin(a), 3.5, turquoise());
        }
        gem(cr, 0, 6, 4.5, turquoise());
        gem(cr, 0, 28, 5, emerald());
        break;
    }
    }
}

}  // namespace

void paintOneEarring(cairo_t* cr, int item) { earring(cr, item); }

void paintEarrings(cairo_t* cr, int item)
{
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        // The lobe: the ears reach down to y = 44, so the hook at 40 sits just above their lower
        // edge. The earring is moved and not mirrored. One plain ellipse stands in for its outline
        // in the shadow, whichever item is drawn on top.
        cairo_translate(cr, s * 124, 40);
        dropShadow(cr, [&](cairo_t* c) { ellipse(c, 0, 36, 24, 36); }, 4, 2, 3, withAlpha(ink(), 0.25));
        earring(cr, item);
        cairo_restore(cr);
    }
}

void paintNecklace(cairo_t* cr, int item) { paintNecklaceWith(cr, item, true); }
void paintNecklaceAlone(cairo_t* cr, int item) { paintNecklaceWith(cr, item, false); }

// Lies on the neck painted by paintNeckAndShoulders, in the same head coordinates. Most pieces
// string beads along `curve`; the collar, the long gold layers and the heart chain have paths of
// their own.
void paintNecklaceWith(cairo_t* cr, int item, bool shadow)
{
    const int k = std::clamp(item, 1, 10);
    // Choker round the neck (about y 200..225), longer strands to y 330.
    auto curve = [](double t, double depth, double top, double& x, double& y) {
        // Half a turn mapped to a hanging line: t = 0 and 1 are the ends at x = -62 and 62 on
        // height `top`, and t = 0.5 is the lowest point at top + depth. With depth 36 and top 205
        // the middle bead of the first choker lies at y = 241.
        const double a = kPi * t;
        x = -std::cos(a) * 62;
        y = top + std::sin(a) * depth;
    };
    cairo_save(cr);
    if (shadow) dropShadow(cr, [&](cairo_t* c) { ellipse(c, 0, 250, 70, 70); }, 8, 0, 4, withAlpha(ink(), 0.15));
    switch (k) {
    case 1: {  // gold choker with rubies and a drop
        for (int i = 0; i <= 12; ++i) {
            double x, y;
            curve(i / 12.0, 36, 205, x, y);
            goldBead(cr, x, y, 6);
            if (i % 2 == 0) gem(cr, x, y + 8, 3, red());
        }
        gem(cr, 0, 258, 7, red());
        pearl(cr, 0, 272, 4);
        break;
    }
    case 2:  // three pearl strands
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i <= 24; ++i) {
                double x, y;
                // Each strand hangs deeper and a little wider than the one before: the middles are
                // at y = 245, 271 and 297, and the ends at x = 62, about 65.7 and about 69.4.
                // Without the widening the strands would meet at the sides.
                curve(i / 24.0, 40 + s * 22, 205 + s * 4, x, y);
                pearl(cr, x * (1 + s * 0.06), y, 3.6);
            }
        break;
    case 3: {  // emerald kundan collar
        cairo_new_path(cr);
        cairo_arc(cr, 0, 190, 84, kPi * 0.22, kPi * 0.78);
        cairo_arc_negative(cr, 0, 190, 56, kPi * 0.78, kPi * 0.22);
        cairo_close_path(cr);
        setGold(cr, -60, 0, 60, 0);
        fillOutlined(cr, goldDark(), 1);
        for (int i = 0; i < 9; ++i) {
            // The stones run along radius 70, halfway between the collar's edges at 56 and 84, and
            // their angles stay 0.04 pi inside its ends so that no setting hangs over. The green
            // drops start beyond the outer edge.
            const double a = kPi * (0.26 + 0.48 * i / 8.0);
            gem(cr, 70 * std::cos(a), 190 + 70 * std::sin(a), 6, emerald());
            teardrop(cr, 86 * std::cos(a), 190 + 86 * std::sin(a) + 6, 3.5, 6);
            setRadial(cr, 86 * std::cos(a), 196 + 86 * std::sin(a), 1, 6, {{0, lighter(emerald(), 0.4)}, {1, emeraldDark()}});
            cairo_fill(cr);
        }
        break;
    }
    case 4: {  // rani haar: long gold layers with a big pendant
        for (int s = 0; s < 3; ++s) {
            cairo_new_path(cr);
            cairo_move_to(cr, -58 - s * 6, 200);
            cairo_curve_to(cr, -60 - s * 6, 260 + s * 22, -30, 300 + s * 16, 0, 304 + s * 16);
            cairo_curve_to(cr, 30, 300 + s * 16, 60 + s * 6, 260 + s * 22, 58 + s * 6, 200);
            setGold(cr, -60, 0, 60, 0);
            cairo_set_line_width(cr, 4.5);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        teardrop(cr, 0, 346, 16, 20);
        setGold(cr, -16, 320, 16, 360);
        fillOutlined(cr, goldDark(), 1.2);
        gem(cr, 0, 344, 8, red());
        break;
    }
    case 5: {  // temple coins
        for (int i = 0; i <= 10; ++i) {
            double x, y;
            curve(i / 10.0, 50, 200, x, y);
            cairo_new_path(cr);
            circle(cr, x, y + 10, 9);
            setGold(cr, x - 9, y, x + 9, y + 20);
            fillOutlined(cr, goldDark(), 1.2);
            cairo_new_path(cr);
            circle(cr, x, y + 10, 4.5);
            setColor(cr, withAlpha(goldDark(), 0.8));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        break;
    }
    case 6: {  // diamond choker in silver
        for (int i = 0; i <= 14; ++i) {
            double x, y;
            curve(i / 14.0, 34, 206, x, y);
            cairo_new_path(cr);
            circle(cr, x, y, 5.5);
            silverFill(cr, x - 5, y - 5, x + 5, y + 5);
            cairo_fill(cr);
            gem(cr, x, y + 9, 2.6, hex(0xE8F4FF));
        }
        gem(cr, 0, 256, 7, hex(0xDDEEFF));
        break;
    }
    case 7:  // fine chain with a ruby heart
        cairo_new_path(cr);
        cairo_move_to(cr, -60, 200);
        cairo_curve_to(cr, -56, 270, -20, 296, 0, 298);
        cairo_curve_to(cr, 20, 296, 56, 270, 60, 200);
        setGold(cr, -60, 0, 60, 0);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        heart(cr, 0, 312, 22);
        setRadial2(cr, -4, 306, 1, 0, 312, 14, {{0, lighter(red(), 0.5)}, {1, deepRed()}});
        fillOutlined(cr, gold(), 2);
        break;
    case 8:  // gold bead layers
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i <= 18; ++i) {
                double x, y;
                curve(i / 18.0, 48 + s * 40, 204, x, y);
                goldBead(cr, x * (1 + s * 0.08), y, 5 - s);
            }
        break;
    case 9: {  // polki with green drops and pink stones
        for (int i = 0; i <= 10; ++i) {
            double x, y;
            curve(i / 10.0, 44, 204, x, y);
            cairo_new_path(cr);
            roundedRect(cr, x - 7, y - 7, 14, 14, 4);
            setGold(cr, x - 7, y - 7, x + 7, y + 7);
            cairo_fill(cr);
            gem(cr, x, y, 4, magenta());
            cairo_new_path(cr);
            teardrop(cr, x, y + 18, 4, 6);
            setColor(cr, emerald());
            cairo_fill(cr);
        }
        break;
    }
    default: {  // mangalsutra: black beads and a gold pendant
        for (int i = 0; i <= 30; ++i) {
            double x, y;
            // The string's lowest point is 204 + 90 = 294, exactly the top edge of the two gold
            // ovals, which are centred at 306 with a half-height of 12. Changing the depth means
            // moving the pendant as well.
            curve(i / 30.0, 90, 204, x, y);
            cairo_new_path(cr);
            circle(cr, x, y, 2.6);
            setColor(cr, i % 5 == 0 ? gold() : hex(0x141010));
            cairo_fill(cr);
        }
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            ellipse(cr, s * 9, 306, 8, 12);
            setGold(cr, s * 9 - 8, 294, s * 9 + 8, 318);
            fillOutlined(cr, goldDark(), 1);
        }
        break;
    }
    }
    cairo_restore(cr);
}

void paintBindi(cairo_t* cr, int item)
{
    const double x = 2.5, y = -26;
    switch (std::clamp(item, 1, 10)) {
    case 1: gem(cr, x, y, 6, red()); break;
    case 2:  // a long maroon line under a crystal
        cairo_new_path(cr);
        roundedRect(cr, x - 2.6, y - 8, 5.2, 26, 2.6);
        setLinear(cr, x, y - 8, x, y + 18, {{0, hex(0xB01030)}, {1, maroon()}});
        cairo_fill(cr);
        gem(cr, x, y - 12, 3.2, white());
        break;
    case 3:  // a crystal with a gold ring
        cairo_new_path(cr);
        star(cr, x, y, 8, 9, 5);
        setGold(cr, x - 9, y - 9, x + 9, y + 9);
        cairo_fill(cr);
        gem(cr, x, y, 4, white());
        break;
    case 4:  // a red drop, point up
        cairo_new_path(cr);
        teardrop(cr, x, y + 2, 6, 12);
        setRadial(cr, x - 2, y, 1, 8, {{0, lighter(red(), 0.4)}, {1, deepRed()}});
        cairo_fill(cr);
        break;
    case 5:  // a small star
        cairo_new_path(cr);
        star(cr, x, y, 5, 9, 4);
        setColor(cr, magenta());
        fillOutlined(cr, gold(), 1.2);
        break;
    case 6:  // dot with an arch of white dots
        gem(cr, x, y, 4.5, red());
        for (int i = 0; i < 7; ++i) {
            // From 1.1 pi to 1.9 pi is the upper half of a circle, as y grows downwards, so the
            // white dots arch over the red one.
            const double a = kPi * (1.1 + 0.8 * i / 6.0);
            cairo_new_path(cr);
            circle(cr, x + 13 * std::cos(a), y + 6 + 13 * std::sin(a), 1.8);
            setColor(cr, white());
            cairo_fill(cr);
        }
        break;
    case 7:  // green and gold
        gem(cr, x, y, 5, emerald());
        for (int i = 0; i < 6; ++i) goldBead(cr, x + 9 * std::cos(i * kPi / 3), y + 9 * std::sin(i * kPi / 3), 2);
        break;
    case 8:  // a crescent over a dot
        cairo_new_path(cr);
        cairo_arc(cr, x, y - 4, 9, kPi * 0.1, kPi * 0.9);
        cairo_arc_negative(cr, x, y - 7, 7, kPi * 0.85, kPi * 0.15);
        cairo_close_path(cr);
        setGold(cr, x - 9, y, x + 9, y);
        cairo_fill(cr);
        gem(cr, x, y + 2, 3.5, red());
        break;
    case 9:  // three stones in a line
        gem(cr, x, y - 12, 2.6, red());
        gem(cr, x, y - 2, 3.6, red());
        gem(cr, x, y + 9, 2.6, red());
        break;
    default:  // a pearl cluster
        for (int i = 0; i < 6; ++i) pearl(cr, x + 7 * std::cos(i * kPi / 3), y + 7 * std::sin(i * kPi / 3), 2.6);
        gem(cr, x, y, 3.5, magenta());
        break;
    }
}

// The lambdas share cx and cy: `through` sets the centre, and `hoop`, `chain` and the stones use
// it, so it must be called first. The two studs, items 2 and 9, sit directly on the nostril and do
// without it.
void paintNoseRing(cairo_t* cr, int item)
{
    const int k = std::clamp(item, 1, 10);
    // Every ring passes through the left nostril (viewer's right) at (16, 58) and hangs below
    // and outwards from it.
    double cx = 0, cy = 0;
    auto through = [&](double r) {
        // The offsets 0.45 and 0.89 form a direction of length about 0.997, so the centre is
        // almost exactly r away from the nostril and the ring passes through it. For r = 18 the
        // centre is (24.1, 74.02), at a distance of 17.95.
        cx = 16 + 0.45 * r;
        cy = 58 + 0.89 * r;
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A ring of radius r round the current centre (the nostril stays on it for r = its own).
    auto hoop = [&](double r, double width, bool silver) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        if (silver) silverFill(cr, cx - r, cy - r, cx + r, cy + r);
        else setGold(cr, cx - r, cy - r, cx + r, cy + r);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    auto chain = [&](bool pearls) {
        const double x0 = cx + 14, y0 = cy - 10, x1 = 134, y1 = -16;
        if (pearls) beadChain(cr, x0, y0, x1, y1, 26, 2.4, 18, true);
        else {
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, 70, 74, 118, 30, x1, y1);
            setColor(cr, gold());
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            for (int i = 1; i < 6; ++i) {
                const double t = i / 6.0, u = 1 - t;
                // Evaluates the same cubic as the cairo_curve_to above, with control points (70,
                // 74) and (118, 30), to set five beads on the chain at t = 1/6 to 5/6. The numbers
                // appear in both places and must match, or the beads float beside the line.
                const double x = u * u * u * x0 + 3 * u * u * t * 70 + 3 * u * t * t * 118 + t * t * t * x1;
                const double y = u * u * u * y0 + 3 * u * u * t * 74 + 3 * u * t * t * 30 + t * t * t * y1;
                goldBead(cr, x, y, 2.2);
            }
        }
    };
    switch (k) {
    case 1:  // gold nath with a fine chain
        through(18);
        hoop(18, 2.6, false);
        pearl(cr, cx - 6, cy + 17, 3);
        gem(cr, cx + 6, cy + 17, 2.5, red());
        chain(false);
        break;
    case 2:  // just a diamond stud
        gem(cr, 16, 58, 3.5, white());
        break;
    case 3:  // large hoop strung with pearls
        through(24);
        hoop(24, 2.2, false);
        for (int i = 0; i < 9; ++i) {
            const double a = kPi * (0.05 + 0.9 * i / 8.0);
            pearl(cr, cx + 24 * std::cos(a), cy + 24 * std::sin(a), 2.6);
        }
        chain(true);
        break;
    case 4:  // hoop with a ruby drop
        through(16);
        hoop(16, 2.6, false);
        cairo_new_path(cr);
        teardrop(cr, cx, cy + 22, 5, 8);
        setRadial(cr, cx - 1, cy + 20, 1, 6, {{0, lighter(red(), 0.4)}, {1, deepRed()}});
        cairo_fill(cr);
        break;
    case 5:  // silver hoop
        through(17);
        hoop(17, 3, true);
        break;
    case 6:  // hoop with emerald beads and a chain
        through(20);
        hoop(20, 2.4, false);
        for (int i = 0; i < 5; ++i) {
            const double a = kPi * (0.2 + 0.6 * i / 4.0);
            gem(cr, cx + 20 * std::cos(a), cy + 20 * std::sin(a), 2.8, emerald());
        }
        chain(false);
        break;
    case 7:  // two thin rings
        through(12);
        hoop(12, 1.8, false);
        // Moving the centre for the second ring keeps both on the nostril; they touch there and
        // spread apart below.
        through(19);
        hoop(19, 1.8, false);
        break;
    case 8:  // pink stones and a pearl chain
        through(18);
        hoop(18, 2.4, false);
        for (int i = 0; i < 3; ++i) gem(cr, cx - 8 + i * 8, cy + 18, 2.8, magenta());
        chain(true);
        break;
    case 9:  // a flower stud
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            circle(cr, 16 + 4.5 * std::cos(i * kPi / 3), 58 + 4.5 * std::sin(i * kPi / 3), 2.8);
            setGold(cr, 10, 52, 22, 64);
            cairo_fill(cr);
        }
        gem(cr, 16, 58, 2.6, red());
        break;
    default: {  // the big bridal nath: wide ring, beads, drops and a chain
        through(30);
        hoop(30, 3, false);
        for (int i = 0; i < 11; ++i) {
            // Half a turn, ends included, along the lower half of the ring: eleven places, with
            // rubies at the even ones and pearls between, so that a ruby sits at either end.
            const double a = kPi * (0.0 + 1.0 * i / 10.0);
            if (i % 2) pearl(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 2.6);
            else gem(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 2.6, red());
        }
        gem(cr, cx + 16, cy + 26, 5, red());
        chain(true);
        break;
    }
    }
    cairo_restore(cr);
}

// Painted in order: the chain down from the crown, the side chains of item 7, a round shadow
// shared by all items, then the pendant. The pendant covers the chain's lower end, and heights are
// given relative to `at`, so the pendant moves as a whole.
void paintTikka(cairo_t* cr, int item)
{
    const int k = std::clamp(item, 1, 10);
    const double top = -238, at = -104;  // the chain starts at the crown; the pendant on the forehead
    const bool silver = k == 8;
    cairo_save(cr);
    // The chain down the parting.
    if (k == 3 || k == 10) beadChain(cr, 0, top, 0, at - 16, 0, 2.6, 20, true);
    else {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, top);
        cairo_line_to(cr, 0, at - 14);
        if (silver) silverFill(cr, -2, 0, 2, 0);
        else setGold(cr, -2, 0, 2, 0);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            if (silver) {
                cairo_new_path(cr);
                // Eight beads 15 apart, from y = -224 to -119. The line ends at at - 14 = -118, so
                // the last bead sits right at its lower end; a different top or `at` needs a new
                // spacing.
                circle(cr, 0, top + 14 + i * 15, 2.2);
                silverFill(cr, -2, 0, 2, 0);
                cairo_fill(cr);
            } else goldBead(cr, 0, top + 14 + i * 15, 2.2);
        }
    }
    if (k == 7) {  // matha patti: chains along the hairline
        for (double s : {-1.0, 1.0}) {
            beadChain(cr, 0, at - 18, s * 110, -50, 10, 2.4, 16, false);
            beadChain(cr, 0, at - 30, s * 100, -96, 8, 2.0, 12, true);
        }
    }
    dropShadow(cr, [&](cairo_t* c) { circle(c, 0, at, 18); }, 4, 1, 3, withAlpha(ink(), 0.25));
    switch (k) {
    case 1:  // round gold with a ruby
        cairo_new_path(cr);
        circle(cr, 0, at, 14);
        setGold(cr, -14, at - 14, 14, at + 14);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, 0, at, 7, red());
        pearl(cr, 0, at + 19, 3.5);
        break;
    case 2:  // emerald teardrop
        cairo_new_path(cr);
        teardrop(cr, 0, at + 4, 13, 20);
        setGold(cr, -13, at - 16, 13, at + 16);
        cairo_fill(cr);
        cairo_new_path(cr);
        teardrop(cr, 0, at + 4, 9, 14);
        setRadial(cr, -2, at, 1, 12, {{0, lighter(emerald(), 0.5)}, {1, emeraldDark()}});
        cairo_fill(cr);
        break;
    case 3:  // pearl drops
        for (int i = -1; i <= 1; ++i) pearl(cr, i * 9, at + (i == 0 ? 6 : 0), i == 0 ? 7 : 5);
        break;
    case 4:  // crescent with a ruby
        cairo_new_path(cr);
        cairo_arc(cr, 0, at - 2, 17, kPi * 0.05, kPi * 0.95);
        cairo_arc_negative(cr, 0, at - 8, 12, kPi * 0.9, kPi * 0.1);
        cairo_close_path(cr);
        setGold(cr, -17, 0, 17, 0);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, 0, at - 6, 5, red());
        for (int i = 0; i < 5; ++i) pearl(cr, -12 + i * 6, at + 18, 2.4);
        break;
    case 5:  // big kundan square turned as a diamond
        cairo_new_path(cr);
        polygon(cr, {{0, at - 20}, {20, at}, {0, at + 20}, {-20, at}});
        setGold(cr, -20, 0, 20, 0);
        fillOutlined(cr, goldDark(), 1);
        gem(cr, 0, at, 8, white());
        for (int i = 0; i < 4; ++i) gem(cr, 12 * std::cos(i * kPi / 2), at + 12 * std::sin(i * kPi / 2), 2.6, magenta());
        break;
    case 6:  // borla: a gold bell dome
        cairo_new_path(cr);
        cairo_arc(cr, 0, at + 4, 15, kPi, 2 * kPi);
        cairo_close_path(cr);
        setGold(cr, -15, 0, 15, 0);
        fillOutlined(cr, goldDark(), 1);
        for (int i = 0; i < 6; ++i) goldBead(cr, -12.5 + i * 5, at + 8, 2.4);
        break;
    case 7:  // small round with the side chains
        gem(cr, 0, at, 8, red());
        break;
    case 8:  // silver with a blue stone
        cairo_new_path(cr);
        circle(cr, 0, at, 14);
        silverFill(cr, -14, at - 14, 14, at + 14);
        fillOutlined(cr, hex(0x4A525A), 1);
        gem(cr, 0, at, 6.5, hex(0x2A5AC8));
        break;
    case 9:  // long drop with three tiers
        for (int t = 0; t < 3; ++t) gem(cr, 0, at - 14 + t * 14, 5 - t, t == 1 ? emerald() : red());
        pearl(cr, 0, at + 22, 3.5);
        break;
    default:  // a gold flower with a pearl string
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            petal(cr, 0, at, i * kPi / 4, 16, 9);
            setGold(cr, -16, at - 16, 16, at + 16);
            cairo_fill(cr);
        }
        gem(cr, 0, at, 5, magenta());
        break;
    }
    cairo_restore(cr);
}

// ---- the veil and the bust (makeup) ------------------------------------------------------------

namespace {
// Shared by the shadow, the red fill and the clip for the dots, which keeps all three on the same
// edge.
void veilOutline(cairo_t* cr)
{
    cairo_move_to(cr, -250, 800);
    cairo_line_to(cr, -246, -20);
    cairo_curve_to(cr, -246, -210, -140, -300, 0, -302);
    cairo_curve_to(cr, 140, -300, 246, -210, 246, -20);
    cairo_line_to(cr, 250, 800);
    cairo_close_path(cr);
}
}  // namespace

void paintVeilBehind(cairo_t* cr)
{
    dropShadow(cr, veilOutline, 14, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    veilOutline(cr);
    setLinear(cr, -250, 0, 250, 0, {{0, deepRed()}, {0.3, red()}, {0.7, red()}, {1, deepRed()}});
    cairo_fill(cr);
    // The lining behind the head, in shadow.
    cairo_new_path(cr);
    cairo_move_to(cr, -205, 800);
    cairo_line_to(cr, -202, -10);
    cairo_curve_to(cr, -202, -180, -120, -262, 0, -264);
    cairo_curve_to(cr, 120, -262, 202, -180, 202, -10);
    cairo_line_to(cr, 205, 800);
    cairo_close_path(cr);
    setRadial(cr, 0, -40, 40, 300, {{0, hex(0x5A0A18)}, {1, hex(0x7E0E22)}});
    cairo_fill(cr);
    // Gold buti dots on the veil.
    cairo_save(cr);
    cairo_new_path(cr);
    veilOutline(cr);
    cairo_clip(cr);
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 18; ++col) {
            // Odd rows move by 15, half the column spacing, giving a staggered pattern. The grid
            // is larger than the veil, with x from -260 to 265, and the clip trims it to the
            // outline. The dots also fall on the dark lining, which was painted before them.
            const double x = -260 + col * 30 + (row % 2) * 15, y = -300 + row * 36;
            cairo_new_path(cr);
            circle(cr, x, y, 2.4);
            setColor(cr, withAlpha(goldLight(), 0.55));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // The gold border along the edge, with beads.
    cairo_new_path(cr);
    cairo_move_to(cr, -226, 800);
    cairo_line_to(cr, -224, -16);
    cairo_curve_to(cr, -224, -196, -130, -282, 0, -284);
    cairo_curve_to(cr, 130, -282, 224, -196, 224, -16);
    // Not closed, so the gold stroke follows the two sides and the crown without a line across the
    // bottom.
    cairo_line_to(cr, 226, 800);
    setGold(cr, -240, 0, 240, 0);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    for (int i = 0; i < 60; ++i) {
        const double a = kPi * (1.0 + i / 59.0);
        // Half an ellipse round (0, -16) with half-axes 224 and 268. It has the same ends as the
        // curved part of the border and the same crown at y = -284, so the pearls follow the gold
        // closely without evaluating its curves.
        const double x = 224 * std::cos(a), y = -16 + 268 * std::sin(a);
        if (y > -16) continue;
        pearl(cr, x, y, 3);
    }
}

// The skin comes first and reaches y = 780, and the blouse over it goes down to 790, so no skin
// shows below the cloth. The opening of the neckline leaves neck and collarbones visible.
void paintBust(cairo_t* cr)
{
    paintNeckAndShoulders(cr, 780);
    // The blouse: sleeves over the shoulders, a rounded neckline.
    auto blouse = [](cairo_t* c) {
        cairo_move_to(c, -96, 250);
        cairo_curve_to(c, -150, 254, -214, 264, -236, 310);
        cairo_line_to(c, -262, 520);
        cairo_line_to(c, -250, 790);
        cairo_line_to(c, 250, 790);
        cairo_line_to(c, 262, 520);
        cairo_line_to(c, 236, 310);
        cairo_curve_to(c, 214, 264, 150, 254, 96, 250);
        cairo_curve_to(c, 90, 330, 50, 392, 0, 396);
        cairo_curve_to(c, -50, 392, -90, 330, -96, 250);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    blouse(cr);
    setLinear(cr, -262, 0, 262, 0,
              {{0, hex(0x7E0A1E)}, {0.2, hex(0xB8102A)}, {0.5, hex(0xD01834)}, {0.8, hex(0xB8102A)}, {1, hex(0x7E0A1E)}});
    fillOutlined(cr, withAlpha(maroon(), 0.9), 2);
    // Embroidery: gold paisleys over the blouse.
    cairo_save(cr);
    cairo_new_path(cr);
    blouse(cr);
    // The paisleys lie on a plain grid, and the folds run down to the hem; this clip keeps both
    // from spilling onto the skin or the background.
    cairo_clip(cr);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 9; ++col) {
            const double x = -240 + col * 60 + (row % 2) * 30, y = 300 + row * 64;
            paisley(cr, x, y, 22, -kPi / 2, withAlpha(goldLight(), 0.7), withAlpha(gold(), 0.35), 1.4, false);
        }
    // Folds under the sleeves.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 190, 330);
        cairo_curve_to(cr, s * 175, 420, s * 180, 520, s * 170, 790);
        setColor(cr, withAlpha(maroon(), 0.35));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The neckline's border.
    cairo_new_path(cr);
    // Repeats the neckline curves of `blouse` as an open path so that the gold runs along the
    // opening only. Both sets of points have to change together.
    cairo_move_to(cr, -96, 250);
    cairo_curve_to(cr, -90, 330, -50, 392, 0, 396);
    cairo_curve_to(cr, 50, 392, 90, 330, 96, 250);
    setGold(cr, -96, 250, 96, 396);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0, u = 1 - t;
        // The left half of the neckline as a cubic; the missing last term is t * t * t * 0, as the
        // curve ends at x = 0. At t = 0.5 it gives (-64.5, 351.5), and the pearls go to (-64.5,
        // 359.5) and (64.5, 359.5). At t = 1 both pearls of the pair fall on the same spot.
        const double x = u * u * u * -96 + 3 * u * u * t * -90 + 3 * u * t * t * -50;
        const double y = u * u * u * 250 + 3 * u * u * t * 330 + 3 * u * t * t * 392 + t * t * t * 396;
        pearl(cr, x, y + 8, 2.6);
        pearl(cr, -x, y + 8, 2.6);
    }
}

void paintSkinPatch(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_new_path(cr);
    ellipse(cr, cx, cy, rx, ry);
    // The gradient is sized by the longer half-axis, so the darker rim shows mainly at the far
    // ends. For the 58 by 40 patch of the close-up, shading starts about 47 from the centre,
    // beyond the upper and lower edges at 40.
    setRadial(cr, cx, cy, 2, std::max(rx, ry), {{0, lighter(skinTone(), 0.2)}, {0.8, skinTone()}, {1, skinShadow()}});
    cairo_fill(cr);
}

// A single eye from the shared painters, for use without a face. The patch supplies the skin, and
// since paintFace is not called, the white of the eye and the lid crease are drawn here with the
// same numbers as in paintEyeWhites and paintFace.
void paintEyeCloseUp(cairo_t* cr, int irisItem, int linerItem, int shadowItem)
{
    paintSkinPatch(cr, 61, -6, 58, 40);
    cairo_save(cr);
    cairo_new_path(cr);
    eyePath(cr, 1);
    setLinear(cr, 0, -18, 0, 12, {{0, hex(0xE4D8D2)}, {0.45, hex(0xFFFDFB)}, {1, hex(0xF4ECE8)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Only the right eye's pieces: clip to the right half.
    cairo_save(cr);
    cairo_new_path(cr);
    // The painters called below draw both eyes. This rectangle, x from 10 to 150 and y from -80 to
    // 60, keeps the viewer's right one and removes the other.
    cairo_rectangle(cr, 10, -80, 140, 140);
    cairo_clip(cr);
    paintIrises(cr, irisItem);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, -12);
    cairo_curve_to(cr, 46, -28, 80, -30, 96, -14);
    setColor(cr, withAlpha(skinLine(), 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Zero means none for shadow and liner. The test has to be made here because the painters
    // themselves clamp 0 up to item 1. For the iris there is no such case, and 0 is an ordinary
    // colour.
    if (shadowItem) paintEyeShadow(cr, shadowItem);
    if (linerItem) paintEyeliner(cr, linerItem);
    paintBrows(cr);
    cairo_restore(cr);
}

}  // namespace assetgen::art::bride
