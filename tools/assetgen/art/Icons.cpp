// Each glyph is one filled path, so the kit's icon fill gives it the same white and shadow.
#include "art/Icons.h"

#include "kit/Paint.h"
#include "kit/Ui.h"

#include <cmath>

namespace assetgen::art {

using namespace kit;

// Builds the button glyphs from path geometry alone: each public function hands iconFill a lambda
// that adds outlines, and leaves all painting to it. Coordinates have y pointing down and stay
// near -1..1, so a glyph's weight depends only on its own numbers. Where shapes overlap, as in the
// cross, the plus and the joined nodes, they are meant to merge, so they must wind the same way;
// the shield instead selects the even-odd rule to cut its keyhole. The two sound glyphs share one
// speaker outline, which they shift left to make room for waves or a cross.
void levelIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        // A pitch of 0.6 less a side of 0.5 leaves gaps of 0.1. Columns and rows start at -0.86,
        // -0.26 and 0.34, so the grid ends at 0.84.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) roundedRect(c, -0.86 + i * 0.6, -0.86 + j * 0.6, 0.5, 0.5, 0.12);
    });
}

// A single outline mirrored about y = 0. A point moved above the axis needs its partner below
// moved by the same amount, or the arrow looks bent.
void nextIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        cairo_move_to(c, -0.85, -0.28);
        cairo_line_to(c, 0.05, -0.28);
        cairo_line_to(c, 0.05, -0.72);
        cairo_curve_to(c, 0.05, -0.82, 0.14, -0.86, 0.22, -0.8);
        cairo_line_to(c, 0.9, -0.1);
        cairo_curve_to(c, 0.97, -0.04, 0.97, 0.04, 0.9, 0.1);
        cairo_line_to(c, 0.22, 0.8);
        cairo_curve_to(c, 0.14, 0.86, 0.05, 0.82, 0.05, 0.72);
        cairo_line_to(c, 0.05, 0.28);
        cairo_line_to(c, -0.85, 0.28);
        // Rounds the tail: with both control points at x = -0.95 the curve bulges only to -0.925.
        cairo_curve_to(c, -0.95, 0.28, -0.95, -0.28, -0.85, -0.28);
        cairo_close_path(c);
    });
}

// Roof and walls are separate closed outlines; the gap between them, 0.18 at the centre, is what
// makes the roof readable in one colour.
void homeIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        // Roof.
        cairo_move_to(c, 0, -0.95);
        cairo_line_to(c, 0.95, -0.05);
        cairo_line_to(c, 0.72, 0.1);
        cairo_line_to(c, 0, -0.58);
        cairo_line_to(c, -0.72, 0.1);
        cairo_line_to(c, -0.95, -0.05);
        cairo_close_path(c);
        // Walls with a door.
        cairo_move_to(c, -0.58, 0.06);
        cairo_line_to(c, 0, -0.40);
        cairo_line_to(c, 0.58, 0.06);
        cairo_line_to(c, 0.58, 0.82);
        // The doorway is a notch in the wall outline, 0.36 wide and reaching up to y = 0.32, so it
        // needs no hole and no special fill rule.
        cairo_line_to(c, 0.18, 0.82);
        cairo_line_to(c, 0.18, 0.32);
        cairo_line_to(c, -0.18, 0.32);
        cairo_line_to(c, -0.18, 0.82);
        cairo_line_to(c, -0.58, 0.82);
        cairo_close_path(c);
    });
}

void closeIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        for (double a : {kPi / 4, -kPi / 4}) {
            // Restoring undoes the rotation but not the path, which cairo keeps outside the saved
            // state, so both bars end up in one path.
            cairo_save(c);
            cairo_rotate(c, a);
            roundedRect(c, -0.95, -0.2, 1.9, 0.4, 0.2);
            cairo_restore(c);
        }
    });
}

void shareIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        const double pts[3][2] = {{0.5, -0.62}, {-0.55, 0}, {0.5, 0.62}};
        for (auto& p : pts) circle(c, p[0], p[1], 0.3);
        for (int i : {0, 2}) {
            // Each bar runs from the left node to a right one. For the upper node dx = 1.05 and dy
            // = -0.62, a length of about 1.22, so the normal scaled to 0.09 is about (0.046,
            // 0.077) and the bar is 0.18 wide. Its ends lie at the circle centres, hidden by the
            // radius of 0.3.
            const double dx = pts[i][0] - pts[1][0], dy = pts[i][1] - pts[1][1];
            double nx = -dy / std::hypot(dx, dy) * 0.09, ny = dx / std::hypot(dx, dy) * 0.09;
            // Wind the bar the same way as the circles, so the union has no holes.
            if (dx * ny - dy * nx < 0) {
                nx = -nx;
                ny = -ny;
            }
            cairo_move_to(c, pts[1][0] - nx, pts[1][1] - ny);
            cairo_line_to(c, pts[i][0] - nx, pts[i][1] - ny);
            cairo_line_to(c, pts[i][0] + nx, pts[i][1] + ny);
            cairo_line_to(c, pts[1][0] + nx, pts[1][1] + ny);
            cairo_close_path(c);
        }
    });
}

namespace {

void speaker(cairo_t* c)
{
    cairo_move_to(c, -0.9, -0.3);
    cairo_line_to(c, -0.5, -0.3);
    cairo_line_to(c, -0.05, -0.75);
    cairo_curve_to(c, 0.02, -0.8, 0.1, -0.77, 0.1, -0.68);
    cairo_line_to(c, 0.1, 0.68);
    cairo_curve_to(c, 0.1, 0.77, 0.02, 0.8, -0.05, 0.75);
    cairo_line_to(c, -0.5, 0.3);
    cairo_line_to(c, -0.9, 0.3);
    cairo_close_path(c);
}

void arcBand(cairo_t* c, double r, double w)
{
    // Without a new sub-path, cairo_arc would draw a line from the speaker's last point to the
    // start of the band.
    cairo_new_sub_path(c);
    cairo_arc(c, 0.05, 0, r + w / 2, -0.75, 0.75);
    // The inner edge runs backwards so the outline goes round the band once. For r = 0.42 and w =
    // 0.14 the edges lie at 0.35 and 0.49.
    cairo_arc_negative(c, 0.05, 0, r - w / 2, 0.75, -0.75);
    cairo_close_path(c);
}

}  // namespace

void soundOnIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -0.12, 0);
        speaker(c);
        arcBand(c, 0.42, 0.14);
        arcBand(c, 0.72, 0.14);
        cairo_restore(c);
    });
}

void soundOffIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -0.2, 0);
        speaker(c);
        cairo_restore(c);
        for (double a : {kPi / 4, -kPi / 4}) {
            cairo_save(c);
            // Moving before rotating makes both bars turn about (0.52, 0), clear of the speaker,
            // which ends at -0.1 after its shift.
            cairo_translate(c, 0.52, 0);
            cairo_rotate(c, a);
            roundedRect(c, -0.48, -0.13, 0.96, 0.26, 0.13);
            cairo_restore(c);
        }
    });
}

void rateIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) { star(c, 0, 0.06, 5, 0.98, 0.44); });
}

void moreIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        roundedRect(c, -0.2, -0.85, 0.4, 1.7, 0.2);
        roundedRect(c, -0.85, -0.2, 1.7, 0.4, 0.2);
    });
}

void privacyIcon(cairo_t* cr)
{
    iconFill(cr, [](cairo_t* c) {
        // With even-odd, the keyhole is cut out of the shield whichever way either outline winds.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_move_to(c, 0, -0.95);
        cairo_curve_to(c, 0.3, -0.75, 0.55, -0.7, 0.8, -0.7);
        cairo_curve_to(c, 0.8, 0.05, 0.6, 0.6, 0, 0.95);
        cairo_curve_to(c, -0.6, 0.6, -0.8, 0.05, -0.8, -0.7);
        cairo_curve_to(c, -0.55, -0.7, -0.3, -0.75, 0, -0.95);
        cairo_close_path(c);
        // Keyhole: one outline, a round head open into its stem.
        cairo_new_sub_path(c);
        // Angles grow clockwise with y down, so the arc leaves 0.9 radians open around the bottom.
        // It ends at about (0.09, 0.04), from where the stem widens to 0.15.
        cairo_arc(c, 0, -0.15, 0.21, kPi / 2 + 0.45, kPi / 2 - 0.45 + 2 * kPi);
        cairo_line_to(c, 0.15, 0.42);
        cairo_line_to(c, -0.15, 0.42);
        cairo_close_path(c);
    });
}

}  // namespace assetgen::art
