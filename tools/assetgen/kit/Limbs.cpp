// Arms and hands: smooth outlines through joints, shaded skin, fingers with nails.
#include "kit/Limbs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen::kit {

using namespace palette;

namespace {

struct P {
    double x, y;
};

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }

P unit(P v)
{
    const double n = std::hypot(v.x, v.y);
    return n > 0 ? P{v.x / n, v.y / n} : P{0, 1};
}

// Catmull-Rom through points[1..] as cubics, from the current point points[0].
void smoothThrough(cairo_t* cr, const std::vector<P>& points)
{
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const P p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const P p3 = points[i + 2 < n ? i + 2 : n - 1];
        const P c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
}

void clipOutsideOf(cairo_t* cr, const PathFn& path)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, -5000, -5000, 10000, 10000);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
}

// The hand's pieces in its own frame: wrist at the origin, fingers along +y, thumb on +x, the
// middle finger's tip at y = 1.
struct Finger {
    double baseX, baseY, angle, length, width;
};
constexpr Finger kHandFingers[4] = {
    {-0.175, 0.50, -0.13, 0.33, 0.095},   // little
    {-0.065, 0.53, -0.045, 0.43, 0.108},  // ring
    {0.05, 0.54, 0.015, 0.46, 0.112},     // middle
    {0.16, 0.52, 0.08, 0.41, 0.106},      // index
};

// How much more than the others each finger bends when the hand curls: the little finger most.
constexpr double kCurlShare[4] = {1.3, 1.1, 1.0, 0.85};

// The finger as the viewer sees it: `curl` foreshortens the segments past the middle knuckle
// (they bend away from the viewer).
std::vector<Joint> fingerJoints(Finger f, const HandPose& pose, int i)
{
    const double c = pose.curl * kCurlShare[i];
    f.angle -= (pose.spread - 1) * 0.09 * (i - 1.5);  // fanned apart: the little finger towards -x
    const P dir{std::sin(-f.angle), std::cos(f.angle)};
    const P bent = dir;
    const P base{f.baseX, f.baseY};
    // A slight curl: the middle knuckle sits a little towards the palm side of the line.
    const P side{dir.y, -dir.x};
    const P mid = base + dir * (f.length * (0.5 - 0.06 * c)) + side * (f.width * 0.08);
    const P tip = mid + bent * (f.length * 0.5 * (1 - 0.38 * c));
    return {{base.x, base.y - 0.04, f.width * 1.05},
            {mid.x, mid.y, f.width * (0.95 + 0.03 * c)},
            {tip.x, tip.y, f.width * 0.78}};
}

std::vector<Joint> thumbJoints()
{
    return {{0.13, 0.10, 0.16}, {0.25, 0.28, 0.13}, {0.31, 0.44, 0.11}, {0.325, 0.53, 0.095}};
}

void palmPiece(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.19, -0.02);
    cairo_curve_to(cr, -0.21, 0.14, -0.25, 0.32, -0.225, 0.50);
    cairo_curve_to(cr, -0.12, 0.58, 0.10, 0.60, 0.215, 0.53);
    cairo_curve_to(cr, 0.25, 0.40, 0.25, 0.20, 0.20, -0.02);
    cairo_close_path(cr);
}

void fingerPieces(cairo_t* cr, const HandPose& pose)
{
    for (int i = 0; i < 4; ++i) limbPath(cr, fingerJoints(kHandFingers[i], pose, i));
}

void handFrame(cairo_t* cr, const HandPose& h)
{
    cairo_translate(cr, h.x, h.y);
    cairo_rotate(cr, h.angle);
    cairo_scale(cr, h.length * h.breadth * h.thumbSide, h.length);
}

}  // namespace

void limbPath(cairo_t* cr, const std::vector<Joint>& joints)
{
    const size_t n = joints.size();
    if (n < 2) return;
    std::vector<P> left, right;
    std::vector<P> normals;
    for (size_t i = 0; i < n; ++i) {
        const P prev{joints[i == 0 ? 0 : i - 1].x, joints[i == 0 ? 0 : i - 1].y};
        const P next{joints[i + 1 < n ? i + 1 : n - 1].x, joints[i + 1 < n ? i + 1 : n - 1].y};
        const P t = unit(next - prev);
        const P nrm{-t.y, t.x};
        const P c{joints[i].x, joints[i].y};
        normals.push_back(nrm);
        left.push_back(c + nrm * (joints[i].width / 2));
        right.push_back(c - nrm * (joints[i].width / 2));
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    smoothThrough(cr, left);
    const double aEnd = std::atan2(normals[n - 1].y, normals[n - 1].x);
    cairo_arc_negative(cr, joints[n - 1].x, joints[n - 1].y, joints[n - 1].width / 2, aEnd, aEnd - kPi);
    std::vector<P> back(right.rbegin(), right.rend());
    smoothThrough(cr, back);
    const double aStart = std::atan2(normals[0].y, normals[0].x);
    cairo_arc_negative(cr, joints[0].x, joints[0].y, joints[0].width / 2, aStart + kPi, aStart);
    cairo_close_path(cr);
}

void paintSkinShape(cairo_t* cr, const PathFn& path, double line)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Outline: the whole shape stroked twice as wide, then the skin over it, so pieces that
    // overlap share one silhouette.
    cairo_new_path(cr);
    path(cr);
    setColor(cr, skinLine());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    path(cr);
    setColor(cr, skin());
    cairo_fill(cr);
    // Rounded form: the edges darker, inside the outline.
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    for (const auto& [width, alpha] : {std::pair{line * 9, 0.16}, std::pair{line * 4, 0.22}}) {
        cairo_new_path(cr);
        path(cr);
        setColor(cr, withAlpha(skinShadow(), alpha));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void paintArm(cairo_t* cr, double sx, double sy, double ex, double ey, double wx, double wy, double width)
{
    const P s{sx, sy}, e{ex, ey}, w{wx, wy};
    const P bicep = s + (e - s) * 0.45, forearm = e + (w - e) * 0.28;
    const std::vector<Joint> joints = {{s.x, s.y, width},
                                       {bicep.x, bicep.y, width * 0.93},
                                       {e.x, e.y, width * 0.76},
                                       {forearm.x, forearm.y, width * 0.82},
                                       {w.x, w.y, width * 0.62}};
    const double line = std::max(1.2, width * 0.025);
    paintSkinShape(
        cr, [&](cairo_t* c) { limbPath(c, joints); }, line);
    // The elbow: a soft crease where the arm bends, a faint dimple where it is straight.
    const P d1 = unit(e - s), d2 = unit(w - e);
    const double bend = d1.x * d2.y - d1.y * d2.x;  // > 0: turns clockwise (y down)
    const P inner = e + P{-d1.y, d1.x} * (bend > 0 ? width * 0.22 : -width * 0.22);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    const P along = unit(d1 + d2) * (width * 0.16);
    cairo_move_to(cr, inner.x - along.x, inner.y - along.y);
    cairo_line_to(cr, inner.x + along.x, inner.y + along.y);
    setColor(cr, withAlpha(skinLine(), std::fabs(bend) > 0.3 ? 0.45 : 0.2));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void handPath(cairo_t* cr, const HandPose& pose)
{
    cairo_save(cr);
    handFrame(cr, pose);
    palmPiece(cr);
    fingerPieces(cr, pose);
    limbPath(cr, thumbJoints());
    cairo_restore(cr);
}

void paintHand(cairo_t* cr, const HandPose& h)
{
    const double line = std::max(1.0, h.length * 0.018);
    paintSkinShape(
        cr, [&](cairo_t* c) { handPath(c, h); }, line);
    cairo_save(cr);
    if (h.wristWidth > 0) {
        // Skin over the seam where the palm's edge crosses the arm's end, inside both outlines.
        cairo_translate(cr, h.x, h.y);
        cairo_rotate(cr, h.angle);
        const double w = std::min(h.wristWidth, h.length * h.breadth * 0.39) - line * 5;
        const double into = h.wristWidth * 0.5 + line * 2;
        cairo_new_path(cr);
        roundedRect(cr, -w / 2, -h.length * 0.12, w, h.length * 0.12 + into, w * 0.3);
        setColor(cr, skin());
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_save(cr);
    }
    handFrame(cr, h);
    const double unitLine = line / h.length;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Where the fingers meet, and the thumb against the palm: each finger's own edge, off the palm.
    cairo_save(cr);
    clipOutsideOf(cr, palmPiece);
    cairo_new_path(cr);
    fingerPieces(cr, h);
    setColor(cr, withAlpha(skinLine(), 0.85));
    cairo_set_line_width(cr, unitLine * 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -1, 0.3, 2, 2);
    cairo_clip(cr);
    cairo_new_path(cr);
    limbPath(cr, thumbJoints());
    setColor(cr, withAlpha(skinLine(), 0.7));
    cairo_set_line_width(cr, unitLine * 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Creases across the finger joints: knuckle folds on the back, joint lines on the palm.
    setColor(cr, withAlpha(skinLine(), h.back ? 0.35 : 0.45));
    cairo_set_line_width(cr, unitLine * 0.9);
    for (int i = 0; i < 4; ++i) {
        const Finger& f = kHandFingers[i];
        const auto j = fingerJoints(f, h, i);
        for (double t : {0.45, 0.72}) {
            // Along the finger as drawn: base to the middle knuckle, then on to the tip.
            const double u = t * 2 < 1 ? t * 2 : t * 2 - 1;
            const Joint& a = t * 2 < 1 ? j[0] : j[1];
            const Joint& b = t * 2 < 1 ? j[1] : j[2];
            const double segX = b.x - a.x, segY = b.y - a.y, segLength = std::hypot(segX, segY);
            const double dirX = segX / segLength, dirY = segY / segLength;
            const double x = a.x + segX * u, y = a.y + segY * u;
            const double half = f.width * 0.28;
            cairo_new_path(cr);
            cairo_move_to(cr, x - dirY * half, y + dirX * half);
            cairo_curve_to(cr, x - dirY * half * 0.3, y + dirX * half * 0.3 + (h.back ? -0.012 : 0.012),
                           x + dirY * half * 0.3, y - dirX * half * 0.3 + (h.back ? -0.012 : 0.012), x + dirY * half,
                           y - dirX * half);
            cairo_stroke(cr);
        }
    }
    if (h.back) {
        // Knuckles, and nails near every tip.
        setColor(cr, withAlpha(skinShadow(), 0.5));
        for (const Finger& f : kHandFingers) {
            cairo_new_path(cr);
            ellipse(cr, f.baseX + std::sin(-f.angle) * 0.02, f.baseY + 0.01, f.width * 0.22, f.width * 0.14);
            cairo_fill(cr);
        }
        const bool polished = h.nails.a > 0;
        auto nail = [&](double x, double y, double angle, double width) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_new_path(cr);
            ellipse(cr, 0, 0, width * 0.32, width * 0.5);
            if (polished)
                setLinear(cr, 0, -width * 0.4, 0, width * 0.4,
                          {{0, darker(h.nails, 0.25)}, {1, lighter(h.nails, 0.15)}});
            else
                setLinear(cr, 0, -width * 0.4, 0, width * 0.4, {{0, hex(0xF2C4B4)}, {1, hex(0xFBE2D6)}});
            // An outline only where the nail is big enough to carry one.
            if (h.length >= 80) {
                cairo_fill_preserve(cr);
                setColor(cr, withAlpha(polished ? darker(h.nails, 0.5) : skinLine(), polished ? 0.7 : 0.35));
                cairo_set_line_width(cr, unitLine * 0.8);
                cairo_stroke(cr);
            } else
                cairo_fill(cr);
            cairo_new_path(cr);
            ellipse(cr, -width * 0.1, width * 0.1, width * 0.07, width * 0.14);
            setColor(cr, withAlpha(white(), 0.55));
            cairo_fill(cr);
            cairo_restore(cr);
        };
        for (int i = 0; i < 4; ++i) {
            const Finger& f = kHandFingers[i];
            const auto j = fingerJoints(f, h, i);
            const double segX = j[2].x - j[1].x, segY = j[2].y - j[1].y, segLength = std::hypot(segX, segY);
            const double back = f.width * 0.48;
            nail(j[2].x - segX / segLength * back, j[2].y - segY / segLength * back, -std::atan2(segX, segY),
                 f.width * 0.8);
        }
        const auto th = thumbJoints();
        const double ta = std::atan2(th[3].x - th[2].x, th[3].y - th[2].y);
        nail(th[3].x - std::sin(ta) * 0.035, th[3].y - std::cos(ta) * 0.035, -ta, th[3].width * 0.95);
    }
    cairo_restore(cr);
}

}  // namespace assetgen::kit
