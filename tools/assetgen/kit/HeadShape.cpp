// The head's numbers and the paths built from them.
#include "kit/Head.h"

#include "kit/Blur.h"
#include "kit/Paint.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace assetgen::kit {

using namespace palette;

// Adds one closed outline to the current path and paints nothing. The crown (point 0) and the chin
// (point 9) are used unmirrored and shared by both halves, so their x must stay 0 for the face to
// be symmetric.
void facePath(cairo_t* cr, const HeadShape& head)
{
    const auto& f = head.faceHalf;
    cairo_move_to(cr, f[0].x, f[0].y);
    // Each step takes two controls and an end, so the segments end at points 3, 6 and 9. A change
    // to the point count has to keep one start plus groups of three.
    for (int i = 1; i < 10; i += 3) cairo_curve_to(cr, f[i].x, f[i].y, f[i + 1].x, f[i + 1].y, f[i + 2].x, f[i + 2].y);
    // The left half runs back up from the chin, so each segment's controls swap order: 8, 7 to end
    // 6, then 5, 4 to 3, then 2, 1 to 0.
    for (int i = 8; i > 0; i -= 3)
        cairo_curve_to(cr, -f[i].x, f[i].y, -f[i - 1].x, f[i - 1].y, -f[i - 2].x, f[i - 2].y);
    cairo_close_path(cr);
}

namespace {

// A point of the right eye's outline, grown by `grow` away from the eye's middle, for side s.
Pt2 eyePoint(const HeadShape& head, int i, double s, double grow)
{
    // Growth is applied before mirroring, so "outwards" means away from the nose on both sides.
    // With kHead, grow 2 and s = -1, the outer corner is -(61 + 35 + 2) = -98. Corners move only
    // sideways and controls only vertically; as controls pull the curve by three quarters at its
    // middle, grow 4 raises the lid there by 3.
    Pt2 p = head.eye[static_cast<std::size_t>(i)];
    if (i == 0) p.x -= grow;
    if (i == 3) p.x += grow;
    if (i == 1 || i == 2) p.y -= grow;
    if (i == 4 || i == 5) p.y += grow;
    return {s * (head.eyeX + p.x), p.y};
}

}  // namespace

void eyePath(cairo_t* cr, const HeadShape& head, double s, double grow)
{
    Pt2 p[6];
    for (int i = 0; i < 6; ++i) p[i] = eyePoint(head, i, s, grow);
    cairo_move_to(cr, p[0].x, p[0].y);
    cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    cairo_curve_to(cr, p[4].x, p[4].y, p[5].x, p[5].y, p[0].x, p[0].y);
    cairo_close_path(cr);
}

void upperLidPath(cairo_t* cr, const HeadShape& head, double s)
{
    Pt2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = eyePoint(head, i, s, 0);
    cairo_move_to(cr, p[0].x, p[0].y);
    cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
}

Pt2 upperLidPoint(const HeadShape& head, double s, double t)
{
    Pt2 p[4];
    // Taken for the right eye whatever s is; the mirroring happens once, on return.
    for (int i = 0; i < 4; ++i) p[i] = eyePoint(head, i, 1, 0);
    const double u = 1 - t;
    const double x = u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x;
    const double y = u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y;
    return {s * x, y};
}

void browPath(cairo_t* cr, const HeadShape& head, double s)
{
    const auto& b = head.brow;
    auto x = [&](std::size_t i) { return s * (head.eyeX + b[i].x); };
    cairo_move_to(cr, x(0), b[0].y);
    cairo_curve_to(cr, x(1), b[1].y, x(2), b[2].y, x(3), b[3].y);
    cairo_curve_to(cr, x(4), b[4].y, x(5), b[5].y, x(6), b[6].y);
    // The lower edge ends at point 6, not at point 0, so closing draws the short straight edge of
    // the brow's inner end.
    cairo_close_path(cr);
}

namespace {

// An open cubic through four offsets from the eye's centre, mirrored for s = -1.
void eyeCurve(cairo_t* cr, const HeadShape& head, const std::array<Pt2, 4>& c, double s)
{
    auto x = [&](std::size_t i) { return s * (head.eyeX + c[i].x); };
    cairo_move_to(cr, x(0), c[0].y);
    cairo_curve_to(cr, x(1), c[1].y, x(2), c[2].y, x(3), c[3].y);
}

Pt2 mirror(Pt2 p) { return {-p.x, p.y}; }
void moveTo(cairo_t* cr, Pt2 p) { cairo_move_to(cr, p.x, p.y); }
void lineTo(cairo_t* cr, Pt2 p) { cairo_line_to(cr, p.x, p.y); }
void curveTo(cairo_t* cr, Pt2 a, Pt2 b, Pt2 c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); }

// y grows downwards, so subtracting lifts the corner. Only the corners follow the smile; the bow,
// the middle and the controls stay put, and the lip curves stretch to meet them. The three lip
// paths all take their corners from here so that they keep meeting.
Pt2 corner(const HeadShape& head, double smile) { return {head.mouthCorner.x, head.mouthCorner.y - smile}; }

}  // namespace

void creasePath(cairo_t* cr, const HeadShape& head, double s) { eyeCurve(cr, head, head.crease, s); }
void lowerLidPath(cairo_t* cr, const HeadShape& head, double s) { eyeCurve(cr, head, head.lowerLid, s); }

void upperLipPath(cairo_t* cr, const HeadShape& head, double smile)
{
    const auto& u = head.upperLip;
    const Pt2 c = corner(head, smile);
    moveTo(cr, mirror(c));
    curveTo(cr, mirror(u[0]), mirror(u[1]), mirror(u[2]));
    // The two straight lines make the bow: with kHead, from the left peak (-4, 84) down to the dip
    // (0, 86) and up to the right peak (4, 84).
    lineTo(cr, u[3]);
    lineTo(cr, u[2]);
    curveTo(cr, u[1], u[0], c);
    curveTo(cr, u[4], u[5], head.upperLipBottom);
    curveTo(cr, mirror(u[5]), mirror(u[4]), mirror(c));
    cairo_close_path(cr);
}

void lipSeamPath(cairo_t* cr, const HeadShape& head, double smile)
{
    const Pt2 c = corner(head, smile);
    moveTo(cr, mirror(c));
    curveTo(cr, mirror(head.seam), head.seam, c);
}

void lowerLipPath(cairo_t* cr, const HeadShape& head, double smile)
{
    const auto& l = head.lowerLip;
    const Pt2 c = corner(head, smile);
    // The seam doubles as the lower lip's top edge. It starts the subpath and leaves the current
    // point at the right corner, where the next curve has to begin.
    lipSeamPath(cr, head, smile);
    curveTo(cr, l[0], l[1], l[2]);
    curveTo(cr, mirror(l[1]), mirror(l[0]), mirror(c));
    cairo_close_path(cr);
}

void paintLips(cairo_t* cr, const HeadShape& head, const Rgba& c, double smile, double gloss, double line)
{
    const double top = head.upperLip[1].y, mid = head.mouthCorner.y, under = head.upperLipBottom.y;
    const double bottom = head.lowerLip[2].y, k = head.scale;
    const Rgba edge = withAlpha(darker(c, 0.4), 0.7);
    // Drops any path the caller left behind, which would otherwise be painted along with the lip.
    cairo_new_path(cr);
    upperLipPath(cr, head, smile);
    setLinear(cr, 0, top, 0, under, {{0, lighter(c, 0.1)}, {1, darker(c, 0.25)}});
    if (line > 0)
        fillOutlined(cr, edge, line);
    else
        cairo_fill(cr);
    // The lower lip goes over the upper one, whose underside dips slightly below the seam (99
    // against 98.25 at the middle of kHead, without a smile). The seam and highlight must come
    // after both.
    cairo_new_path(cr);
    lowerLipPath(cr, head, smile);
    setLinear(cr, 0, mid, 0, bottom, {{0, darker(c, 0.15)}, {0.5, c}, {1, darker(c, 0.3)}});
    if (line > 0)
        fillOutlined(cr, edge, line);
    else
        cairo_fill(cr);
    cairo_new_path(cr);
    lipSeamPath(cr, head, smile);
    setColor(cr, withAlpha(darker(c, 0.6), 0.9));
    // Without an outline there is no width to follow, so the seam takes the head's scale instead.
    cairo_set_line_width(cr, 1.6 * (line > 0 ? line : k));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Even at gloss 0 a faint highlight remains, 8 by 2.5 units at 0.4 opacity; gloss 1 makes it
    // 12 by 4 at 0.7.
    ellipse(cr, 4 * k, under + (bottom - under) * 0.43, (8 + 4 * gloss) * k, (2.5 + 1.5 * gloss) * k);
    setColor(cr, withAlpha(white(), 0.4 + 0.3 * gloss));
    cairo_fill(cr);
}

void paintNose(cairo_t* cr, const HeadShape& head, double line)
{
    const auto& r = head.ridge;
    const auto& b = head.noseBase;
    const double k = head.scale;
    // A soft shade down the side of the nose away from the light and under its tip, so the nose
    // has a form rather than only a line.
    double blur = 5 * k, unused = 0;
    // The blur is set in head units and converted to device units, so it keeps its proportion to
    // the face under the caller's transform. A mirrored transform makes the distance negative,
    // hence the fabs below.
    cairo_user_to_device_distance(cr, &blur, &unused);
    blurred(cr, {r[0].x - 20 * k, r[0].y - 6 * k, 44 * k, b[1].y - r[0].y + 16 * k}, std::fabs(blur), [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, r[0].x - 3 * k, r[0].y + 8 * k);
        cairo_curve_to(c, r[1].x - 4 * k, r[1].y, r[2].x - 5 * k, r[2].y, r[3].x - 6 * k, r[3].y);
        setColor(c, withAlpha(skinShadow(), 0.5));
        cairo_set_line_width(c, 7 * k);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
        cairo_new_path(c);
        ellipse(c, (b[0].x + b[3].x) / 2, b[1].y + 2 * k, 16 * k, 4 * k);
        setColor(c, withAlpha(skinShadow(), 0.55));
        cairo_fill(c);
    });
    cairo_new_path(cr);
    moveTo(cr, r[0]);
    curveTo(cr, r[1], r[2], r[3]);
    setColor(cr, withAlpha(skinLine(), 0.42));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_new_path(cr);
    moveTo(cr, b[0]);
    curveTo(cr, b[1], b[2], b[3]);
    setColor(cr, withAlpha(skinLine(), 0.8));
    // The base line is a ninth heavier than the ridge: 1.8 gives 2.
    cairo_set_line_width(cr, line * 10 / 9);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, s * head.nostril.x, head.nostril.y, head.nostrilRadii.x, head.nostrilRadii.y);
        setColor(cr, withAlpha(hex(0x8A5040), 0.55));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    ellipse(cr, head.noseTip.x, head.noseTip.y, 7 * head.scale, 5 * head.scale);
    setColor(cr, withAlpha(white(), 0.25));
    cairo_fill(cr);
}

void paintChinAndJaw(cairo_t* cr, const HeadShape& head, double strength)
{
    const double k = head.scale, lipBottom = head.lowerLip[2].y, chin = head.faceHalf[9].y;
    const auto& f = head.faceHalf;
    // Along the jaw, from the cheek round to the chin on both sides, blurred so it has no edge.
    double blur = 9 * k, unused = 0;
    cairo_user_to_device_distance(cr, &blur, &unused);
    const Bounds lowerFace{-f[4].x - 20 * k, f[5].y - 20 * k, 2 * f[4].x + 40 * k, f[9].y - f[5].y + 40 * k};
    blurred(cr, lowerFace, std::fabs(blur), [&](cairo_t* c) {
        cairo_new_path(c);
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(c, s * f[5].x, f[5].y);
            // Point 5 is a control, not a point on the outline. The line from it to point 6
            // follows the curve's tangent there and leads into the last jaw segment.
            cairo_line_to(c, s * f[6].x, f[6].y);
            cairo_curve_to(c, s * f[7].x, f[7].y, s * f[8].x, f[8].y, f[9].x, f[9].y);
        }
        setColor(c, withAlpha(skinShadow(), 0.5 * strength));
        cairo_set_line_width(c, 26 * k);
        // Both sides are stroked as one path, so the shade is not doubled where they meet at the
        // chin. About half the stroke's width falls outside the face, which is why the caller has
        // to clip.
        cairo_stroke(c);
    });
    // The hollow under the lower lip, and the chin lit from above: soft spots with no edge.
    glow(cr, 0, lipBottom + (chin - lipBottom) * 0.22, 26 * k, 9 * k, withAlpha(skinShadow(), 0.45 * strength));
    // Placed by the gap between lip and chin, so it follows a longer face: at y 140.4 for kHead
    // (120 to 154) and 153.6 for kBrideHead (126 to 172).
    glow(cr, 0, lipBottom + (chin - lipBottom) * 0.6, 30 * k, 14 * k, withAlpha(white(), 0.16 * strength));
}

}  // namespace assetgen::kit
