// First versions of the invitation card scene: ten card papers, ten frames, ten motifs, the
// thumbnails (text thumbnails show the opening words of each invitation text), tabs, panel and
// background.
#include <cmath>
#include <string>
#include <vector>

#include "Registry.h"
#include "b_kit.h"

namespace {
using namespace bkit;
// Draws the artwork of an invitation card scene with Cairo and registers each picture as a recipe
// with a size, a version and a draw callback. registerAll ties the parts together: its callbacks
// set up coordinates, or leave that to the thumbnail and tab painters, and then run the same
// paper, frame and motif painters for full images and previews alike. Papers and frames share one
// screen space fixed by the card constants, while motifs are drawn around the origin and must be
// placed by the caller. Style numbers run from 1 to 10 and pick a table row or a switch case.
constexpr double kPi = 3.14159265358979323846;
const char* kFolder = "CardDecoration";
// Shared by the recipes in registerAll except CardPanel.png, which carries its own version string.
const char* kVersion = "first-b1";

// The card in screen units (y down). It backs every white label: the invitation text across the
// top, the names and the date on the left half.
constexpr double kCardCx = 395, kCardCy = 611;  // design
constexpr double kW = 700, kH = 610;
// The corner works out as x = 395 - 350 = 45 and y = 1024 - 611 - 305 = 108, so the card covers 45
// to 745 across and 108 to 718 down. Subtracting from 1024 turns the upward design y into Cairo's
// downward y.
constexpr double kX0 = kCardCx - kW / 2, kY0 = 1024 - kCardCy - kH / 2;
// The frame centre differs from the card centre by 2 units across and 1 unit in height, yet
// drawFrame draws on the same kX0 and kY0 box as the paper. The difference enters only through the
// centre that registerAll passes to frame.
constexpr double kFrameCx = 393, kFrameCy = 610, kMotifCx = 393, kMotifCy = 461;
constexpr int kMotifSize = 200;

// Adds the card outline to the path, shrunk by inset on all four sides; the caller fills, strokes
// or clips it. The corner radius shrinks at half the rate of the inset, so nested outlines look
// parallel: inset 14 gives a 672 by 582 box with radius 19. The radius reaches zero at inset 52,
// so keep insets below that.
void cardShape(cairo_t* cr, double inset = 0) { roundRect(cr, kX0 + inset, kY0 + inset, kW - 2 * inset, kH - 2 * inset, 26 - inset * 0.5); }

// ---- category 1: card papers -----------------------------------------------------------------
struct Paper {
    // In drawPaper, rich colours the middle of the card and deep its rim and the shading of the
    // lower half. The pattern tint is not stored, as it is mixed from rich.
    uint32_t deep, rich;
    int pattern;  // 0 paisley, 1 dots, 2 big mandala, 3 damask stripes, 4 buti flowers
};
// The first row is paper 1, because drawPaper reads kPapers[t - 1]. Reordering rows changes which
// picture belongs to an existing Card1 or CardThumb1 file name.
const Paper kPapers[10] = {
    {0x4A0818, 0x8A1430, 2}, {0x5A0A10, 0xB01A22, 0}, {0x0E1E5A, 0x2A4AA8, 4}, {0x063A28, 0x12805A, 2},
    {0x2E0F4A, 0x6A2A9A, 1}, {0x5A0A36, 0xB0186A, 3}, {0x053A3E, 0x137C86, 0}, {0x2E1608, 0x6A3A1A, 4},
    {0x101010, 0x3A3028, 2}, {0x5A1A04, 0xB8461A, 1},
};

// Builds one paper from the bottom up: shadow, gradient, clipped pattern, shading, then the gold
// edge and divider. It works in card screen coordinates, so the caller has to set up the transform
// with frame or fit first. t must be 1 to 10, since it indexes the table unchecked.
void drawPaper(cairo_t* cr, int t) {
    const Paper& p = kPapers[t - 1];
    const Rgb deep = hex(p.deep), rich = hex(p.rich);
    shadow(cr, [](cairo_t* c) { cardShape(c); }, 0, 6, 14, 0.5);
    cardShape(cr);
    // The glow is centred at (395, 321.5), above the middle of the card. Its outer radius of 525
    // nearly equals the distance of about 529 to the bottom corners, so the full deep colour is
    // reached only there.
    radial(cr, kX0 + kW * 0.5, kY0 + kH * 0.35, 20, kW * 0.75, {{0, light(rich, 0.1)}, {0.6, rich}, {1, deep}});
    cairo_fill(cr);
    cairo_save(cr);
    // The fill above used up the path, so the outline is built again for the clip. Until the
    // matching restore, patterns may run past the card edge and are cut off there.
    cardShape(cr);
    cairo_clip(cr);
    const Rgb pat = light(rich, 0.35);
    // Only pattern 4 draws from this generator, which means papers 3 and 8 with seeds 903 and 908.
    // Changing the seed or the order of the draws moves their flowers.
    Rng rng(900 + t);
    switch (p.pattern) {
        case 0:
            // The row index is found from y, and odd rows shift by 35, half the 70 unit step. Rows
            // at offsets 30, 100 and 170 give indexes 0, 1 and 2, so the second row starts 35
            // further right.
            for (double y = kY0 + 30; y < kY0 + kH; y += 70)
                for (double x = kX0 + 30 + (int((y - kY0) / 70) % 2) * 35; x < kX0 + kW; x += 70)
                    paisley(cr, x, y, 30, 0.7, pat, 0.22);
            break;
        case 1:
            // Same staggering as the paisleys on a finer grid: offsets 20 and 48 divide by 28 to
            // rows 0 and 1, and odd rows move 14 to the right.
            for (double y = kY0 + 20; y < kY0 + kH; y += 28)
                for (double x = kX0 + 20 + (int((y - kY0) / 28) % 2) * 14; x < kX0 + kW; x += 28) {
                    circle(cr, x, y, 2.6);
                    fill(cr, pat, 0.35);
                }
            break;
        case 2:
            // Both mandalas share the centre (591, 522.8), in the lower right of the card, which
            // keeps the densest ornament off the left half where the names and the date go.
            mandala(cr, kX0 + kW * 0.78, kY0 + kH * 0.68, 230, light(rich, 0.5), 0.3, 16);
            mandala(cr, kX0 + kW * 0.78, kY0 + kH * 0.68, 120, light(rich, 0.5), 0.25, 10);
            break;
        case 3:
            // Stripes are 22 wide and repeat every 60, leaving gaps of 38. The stars sit at x +
            // 11, the middle of their stripe.
            for (double x = kX0 + 20; x < kX0 + kW; x += 60) {
                cairo_rectangle(cr, x, kY0, 22, kH);
                fill(cr, pat, 0.12);
                for (double y = kY0 + 20; y < kY0 + kH; y += 40) {
                    star(cr, x + 11, y, 7, 3, 4);
                    fill(cr, pat, 0.3);
                }
            }
            break;
        case 4:
            for (int i = 0; i < 60; ++i) {
                const double x = kX0 + rng.uni() * kW, y = kY0 + rng.uni() * kH;
                // Each petal gets its own random turn of up to about one radian on top of the even
                // fifth-circle spacing, so the flowers look loose rather than stamped. One fill
                // then colours the whole flower.
                for (int k = 0; k < 5; ++k) petal(cr, x, y, 9, 3.5, k * 2 * kPi / 5 + rng.uni());
                fill(cr, pat, 0.3);
            }
            break;
    }
    // A soft darker band under the text so white letters always read.
    linear(cr, 0, kY0, 0, kY0 + kH, {{0, deep, 0.0}, {0.45, deep, 0.0}, {1, deep, 0.35}});
    // Paint covers the entire clip region, so this has to happen before the restore; afterwards it
    // would tint the area around the card too. The shading is clear down to 45 percent of the
    // height, y = 382.5, and starts just above the divider at y = 390.
    cairo_paint(cr);
    cairo_restore(cr);
    // With inset 3 and line width 3 the gold edge lies between 1.5 and 4.5 units inside the card
    // outline.
    cardShape(cr, 3);
    stroke(cr, tone::gold(), 3);
    // Divider line under the invitation text.
    cairo_move_to(cr, kX0 + 120, kY0 + 282);
    cairo_line_to(cr, kX0 + kW - 120, kY0 + 282);
    stroke(cr, tone::goldLight(), 1.5, 0.6);
    // The diamond marks the midpoint of the divider, which runs from x = 165 to 625 and so is
    // centred on the card at 395.
    star(cr, kX0 + kW / 2, kY0 + 282, 9, 3, 4);
    fill(cr, tone::goldLight(), 0.8);
}

// ---- category 2: frames ------------------------------------------------------------------------
void cornerFlourish(cairo_t* cr, double x, double y, double sx, double sy2, int kind) {
    // The ornament is drawn for a top-left corner, growing right and down from the local origin.
    // Scales of -1 in sx or sy2 mirror it for the other corners, and the restore at the end keeps
    // that mirroring from reaching later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy2);
    switch (kind) {
        case 1:  // roses and leaves
            // Leaves go first so that the three roses cover their stems.
            for (int i = 0; i < 5; ++i) leaf(cr, 30, 30, 40, -0.2 + i * 0.45);
            rose(cr, 30, 30, 22, tone::red());
            rose(cr, 66, 22, 13, tone::rose());
            rose(cr, 22, 66, 13, tone::rose());
            break;
        case 4:  // quarter mandala
            cairo_save(cr);
            // The mandala is centred on the corner itself, and this clip keeps only the quarter
            // that points into the card.
            cairo_rectangle(cr, 0, 0, 130, 130);
            cairo_clip(cr);
            mandala(cr, 0, 0, 120, tone::goldLight(), 0.9, 14);
            cairo_restore(cr);
            break;
        case 7:  // peacock feather
            for (int f = 0; f < 2; ++f) {
                cairo_save(cr);
                // The two angles add up to a quarter turn, 0.42 + 1.15 = 1.57, so the feathers lie
                // evenly on either side of the corner's diagonal.
                cairo_rotate(cr, f ? 1.15 : 0.42);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 110, 0);
                stroke(cr, tone::goldLight(), 2);
                // The barbs are collected in one path and stroked once after the loop. They start
                // at 20 to 86 along the shaft, and their tips end at 100, short of the eye's
                // centre at 110.
                for (int k = 0; k < 12; ++k) {
                    cairo_move_to(cr, 20 + k * 6, 0);
                    cairo_line_to(cr, 34 + k * 6, -14);
                    cairo_move_to(cr, 20 + k * 6, 0);
                    cairo_line_to(cr, 34 + k * 6, 14);
                }
                stroke(cr, hex(0x2AA86A), 1.5, 0.9);
                // The three ellipses of the eye shrink while their centres move from 110 to 114,
                // which pushes the dark core towards the feather's tip.
                ellipse(cr, 110, 0, 24, 17);
                fill(cr, hex(0x1E9A6A));
                ellipse(cr, 112, 0, 15, 11);
                fill(cr, hex(0x1BA8C8));
                ellipse(cr, 114, 0, 8, 6);
                fill(cr, hex(0x1A2A7A));
                cairo_restore(cr);
            }
            break;
        // Kinds without a case of their own end up here; frame 1 relies on this by passing 0.
        default:  // gold curl
            cairo_move_to(cr, 10, 80);
            cairo_curve_to(cr, 10, 30, 30, 10, 80, 10);
            cairo_move_to(cr, 24, 60);
            cairo_curve_to(cr, 24, 36, 36, 24, 60, 24);
            stroke(cr, tone::goldLight(), 3);
            circle(cr, 30, 30, 6);
            fill(cr, tone::goldLight());
            break;
    }
    cairo_restore(cr);
}

void eachCorner(cairo_t* cr, double inset, int kind) {
    // The sign pairs turn the drawing inward from each corner: -1 in x on the right side, -1 in y
    // along the bottom. A new kind therefore needs drawing only once, for the top left.
    cornerFlourish(cr, kX0 + inset, kY0 + inset, 1, 1, kind);
    cornerFlourish(cr, kX0 + kW - inset, kY0 + inset, -1, 1, kind);
    cornerFlourish(cr, kX0 + inset, kY0 + kH - inset, 1, -1, kind);
    cornerFlourish(cr, kX0 + kW - inset, kY0 + kH - inset, -1, -1, kind);
}

// Draws one frame as an overlay on the card box, without painting any card beneath it. Callers
// that want a backing, such as drawThumb and drawTab, fill the card shape first. Values outside 1
// to 9 take the jasmine case, which is how frame 10 is reached.
void drawFrame(cairo_t* cr, int t) {
    // Only frames 4 and 10 use the seed. Frame 4 adds offsets up to 15, so a step of 17 per frame
    // keeps seed ranges apart.
    const uint64_t seed = 1000 + t * 17;
    switch (t) {
        case 1:  // double gold rule with dots
            cardShape(cr, 14);
            goldPaint(cr, kX0, kY0, kX0 + kW, kY0 + kH);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            cardShape(cr, 26);
            stroke(cr, tone::goldLight(), 2);
            eachCorner(cr, 16, 0);
            break;
        case 2:  // floral corners
            cardShape(cr, 18);
            stroke(cr, tone::goldLight(), 2.5);
            eachCorner(cr, 6, 1);
            break;
        case 3:  // paisley chain
            // Fourteen positions need 13 gaps, so the first lands at kX0 + 30 and the last at kX0
            // + kW - 30. The angles follow the inward direction of each side: with y down, a
            // quarter turn points down from the top edge, and its negative points up from the
            // bottom.
            for (int i = 0; i < 14; ++i) {
                paisley(cr, kX0 + 30 + i * (kW - 60) / 13, kY0 + 22, 22, kPi / 2, tone::gold());
                paisley(cr, kX0 + 30 + i * (kW - 60) / 13, kY0 + kH - 22, 22, -kPi / 2, tone::gold());
            }
            // The side columns begin 60 below the top and stop 60 above the bottom, which keeps
            // them clear of the corner pieces of the horizontal rows.
            for (int i = 0; i < 10; ++i) {
                paisley(cr, kX0 + 22, kY0 + 60 + i * (kH - 120) / 9, 22, 0, tone::gold());
                paisley(cr, kX0 + kW - 22, kY0 + 60 + i * (kH - 120) / 9, 22, kPi, tone::gold());
            }
            break;
        case 4:  // marigold toran along the top with strands
            // Five swags of (700 - 20) / 5 = 136 units each; the end of one is the start of the
            // next.
            for (int i = 0; i < 5; ++i)
                garland(cr, kX0 + 10 + i * (kW - 20) / 5, kY0 + 14, kX0 + 10 + (i + 1) * (kW - 20) / 5, kY0 + 14, 16, 10,
                        Bead::Marigold, tone::marigold(), seed + i);
            // Six strands hang from the joints between swags. The outer two are 200 long and run
            // down the card's sides, while the inner four stop at 40 to leave the text area free.
            for (int i = 0; i <= 5; ++i)
                strand(cr, kX0 + 10 + i * (kW - 20) / 5, kY0 + 22, i == 0 || i == 5 ? 200 : 40, 8, Bead::Marigold,
                       tone::marigold(), seed + 10 + i);
            cardShape(cr, 12);
            stroke(cr, tone::gold(), 3);
            break;
        case 5:  // mandala corners
            cardShape(cr, 10);
            stroke(cr, tone::goldLight(), 3);
            eachCorner(cr, 10, 4);
            break;
        case 6: {  // arch top
            cairo_new_path(cr);
            const double l = kX0 + 18, r = kX0 + kW - 18, top = kY0 + 18, bot = kY0 + kH - 18, mid = kX0 + kW / 2;
            cairo_move_to(cr, l, bot);
            cairo_line_to(cr, l, top + 80);
            // The two curves mirror each other about mid and meet at the peak. Their outer ends
            // sit 80 below the peak, where the straight sides take over.
            cairo_curve_to(cr, l, top + 20, mid - 160, top + 40, mid, top);
            cairo_curve_to(cr, mid + 160, top + 40, r, top + 20, r, top + 80);
            cairo_line_to(cr, r, bot);
            cairo_close_path(cr);
            goldPaint(cr, kX0, kY0, kX0 + kW, kY0 + kH);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            for (int i = 0; i < 7; ++i) {
                cairo_new_path(cr);
                // The path is emptied first because an arc would otherwise be joined by a line to
                // any current point. With y down, going from pi to 2 pi traces the upper half, so
                // the scallops bulge into the card.
                cairo_arc(cr, l + 50 + i * (r - l - 100) / 6, bot - 4, 14, kPi, 2 * kPi);
                stroke(cr, tone::goldLight(), 2.5);
            }
            star(cr, mid, top + 2, 16, 6, 8);
            // Both ends have the same y, so the gold runs sideways across the star.
            goldPaint(cr, mid - 16, top, mid + 16, top);
            cairo_fill(cr);
            break;
        }
        case 7:  // pearls
            for (int i = 0; i < 40; ++i) {
                pearl(cr, kX0 + 20 + i * (kW - 40) / 39, kY0 + 18, 6);
                pearl(cr, kX0 + 20 + i * (kW - 40) / 39, kY0 + kH - 18, 6);
            }
            // Starting at 1 and stopping at 29 leaves out both ends of the column, whose corners
            // are already served by the horizontal rows. The spacing is 574 / 30, about 19 units.
            for (int i = 1; i < 30; ++i) {
                pearl(cr, kX0 + 18, kY0 + 18 + i * (kH - 36) / 30, 6);
                pearl(cr, kX0 + kW - 18, kY0 + 18 + i * (kH - 36) / 30, 6);
            }
            // The corner gems are drawn last so that they cover the places where pearl rows and
            // columns meet.
            for (double x : {kX0 + 18, kX0 + kW - 18})
                for (double y : {kY0 + 18, kY0 + kH - 18}) gem(cr, x, y, 13, tone::red());
            break;
        case 8:  // peacock feather corners
            cardShape(cr, 14);
            stroke(cr, hex(0x3AC8A0), 3);
            eachCorner(cr, 14, 7);
            break;
        case 9:  // ribbon band with diamonds
            cardShape(cr, 16);
            set(cr, tone::red());
            // A 16 wide stroke on the outline at inset 16 covers insets 8 to 24. The diamonds are
            // placed on that centre line, and with radius 7 they stay inside the band.
            cairo_set_line_width(cr, 16);
            cairo_stroke(cr);
            for (int i = 0; i < 24; ++i) {
                const double x = kX0 + 40 + i * (kW - 80) / 23;
                star(cr, x, kY0 + 16, 7, 3.5, 4);
                star(cr, x, kY0 + kH - 16, 7, 3.5, 4);
            }
            for (int i = 0; i < 18; ++i) {
                const double y = kY0 + 40 + i * (kH - 80) / 17;
                star(cr, kX0 + 16, y, 7, 3.5, 4);
                star(cr, kX0 + kW - 16, y, 7, 3.5, 4);
            }
            // The 48 diamonds along top and bottom and the 36 along the sides form one path,
            // coloured by this single fill.
            fill(cr, tone::goldLight());
            // The thin gold lines at insets 6 and 26 flank the red band, which ends at 8 and 24.
            cardShape(cr, 6);
            stroke(cr, tone::gold(), 2.5);
            cardShape(cr, 26);
            stroke(cr, tone::gold(), 2.5);
            break;
        default:  // jasmine strings and bells
            garland(cr, kX0 + 20, kY0 + 20, kX0 + kW - 20, kY0 + 20, 0, 7, Bead::Jasmine, Rgb{1, 1, 1}, seed);
            garland(cr, kX0 + 20, kY0 + kH - 20, kX0 + kW - 20, kY0 + kH - 20, 0, 7, Bead::Jasmine, Rgb{1, 1, 1}, seed + 1);
            // The vertical strings begin and end 10 units short of the horizontal ones, so the
            // blossoms do not pile up in the corners. Each string has its own seed so that the
            // four do not repeat one another.
            garland(cr, kX0 + 20, kY0 + 30, kX0 + 20, kY0 + kH - 30, 0, 7, Bead::Jasmine, Rgb{1, 1, 1}, seed + 2);
            garland(cr, kX0 + kW - 20, kY0 + 30, kX0 + kW - 20, kY0 + kH - 30, 0, 7, Bead::Jasmine, Rgb{1, 1, 1}, seed + 3);
            for (double x : {kX0 + 20, kX0 + kW - 20}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 14, kY0 + 60);
                cairo_curve_to(cr, x - 14, kY0 + 30, x + 14, kY0 + 30, x + 14, kY0 + 60);
                cairo_close_path(cr);
                // A horizontal gradient needs only the x range of the bell, hence the zero y
                // values.
                goldPaint(cr, x - 14, 0, x + 14, 0);
                cairo_fill(cr);
            }
            break;
    }
}

// ---- category 3: motifs (drawn around (0,0), about 180 across) ---------------------------------
void goldFill(cairo_t* cr, double r) {
    // Consumes the current path: it fills with gold, keeps the path for the dark outline, then
    // strokes it. The gradient box spans -r to r around the origin, so r should be about the reach
    // of the shape and not its exact radius.
    goldPaint(cr, -r, -r, r, r);
    cairo_fill_preserve(cr);
    stroke(cr, tone::goldDark(), 2);
}

// Draws one motif around the local origin and leaves placing and scaling to the caller. Some cases
// change the line cap or width, so callers that go on drawing should wrap the call in save and
// restore. Values outside 1 to 9 draw the bells, the tenth motif.
void drawMotifAt0(cairo_t* cr, int t) {
    switch (t) {
        case 1: {  // kalash with mango leaves and coconut
            // Leaves and coconut come before the pot, whose gold body then hides their lower ends.
            // The five leaves fan out by 0.42 radians each around straight up.
            for (int i = 0; i < 5; ++i) leaf(cr, 0, -28, 46, -kPi / 2 + (i - 2) * 0.42);
            ellipse(cr, 0, -44, 22, 26);
            linear(cr, 0, -70, 0, -20, {{0, hex(0xA8643A)}, {1, hex(0x5A3018)}});
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, -26, -24);
            cairo_line_to(cr, 26, -24);
            cairo_curve_to(cr, 70, 0, 70, 60, 30, 76);
            cairo_line_to(cr, -30, 76);
            cairo_curve_to(cr, -70, 60, -70, 0, -26, -24);
            cairo_close_path(cr);
            goldFill(cr, 70);
            cairo_rectangle(cr, -40, 14, 80, 10);
            fill(cr, tone::red());
            circle(cr, 0, 44, 10);
            fill(cr, tone::red());
            break;
        }
        case 2:  // lotus
            for (int i = -3; i <= 3; ++i) {
                // Petals shorten by 14 per step from the middle, giving lengths 68, 82, 96, 110,
                // 96, 82 and 68. They are drawn from left to right, so each one overlaps its left
                // neighbour.
                petal(cr, 0, 50, 110 - std::abs(i) * 14, 22, -kPi / 2 + i * 0.34);
                linear(cr, 0, -60, 0, 50, {{0, hex(0xFFD0E0)}, {1, hex(0xE0407A)}});
                cairo_fill_preserve(cr);
                stroke(cr, hex(0xA01850), 1.5);
            }
            ellipse(cr, 0, 60, 80, 12);
            fill(cr, hex(0x2F8A3A));
            break;
        case 3: {  // peacock
            for (int i = 0; i < 9; ++i) {
                // Nine feathers spread 1.12 radians to either side of straight up, all rooted at
                // (20, 30). The body is painted afterwards and covers part of the fan.
                const double a = -kPi / 2 + (i - 4) * 0.28;
                const double x = 20 + 80 * std::cos(a), y = 30 + 80 * std::sin(a);
                cairo_move_to(cr, 20, 30);
                cairo_line_to(cr, x, y);
                stroke(cr, hex(0x2AA86A), 3);
                ellipse(cr, x, y, 12, 15);
                fill(cr, hex(0x1E9A6A));
                ellipse(cr, x, y, 6, 8);
                fill(cr, hex(0x1A2A9A));
            }
            cairo_new_path(cr);
            cairo_move_to(cr, -10, 60);
            cairo_curve_to(cr, -40, 40, -30, 0, -20, -20);
            cairo_curve_to(cr, -14, -50, -40, -60, -30, -70);
            cairo_curve_to(cr, -16, -80, 0, -60, -6, -30);
            cairo_curve_to(cr, -10, 0, 30, 20, 40, 50);
            cairo_close_path(cr);
            linear(cr, -40, -70, 40, 60, {{0, hex(0x2A6AD8)}, {1, hex(0x0E2A8A)}});
            cairo_fill_preserve(cr);
            stroke(cr, tone::goldLight(), 2);
            circle(cr, -24, -64, 3);
            fill(cr, Rgb{1, 1, 1});
            for (int i = 0; i < 3; ++i) {
                // Three crest lines share one foot and differ only in their tips, at x = -34, -28
                // and -22.
                cairo_move_to(cr, -28, -76);
                cairo_line_to(cr, -34 + i * 6, -92);
            }
            stroke(cr, tone::goldLight(), 1.5);
            break;
        }
        case 4: {  // Ganesha silhouette
            cairo_new_path(cr);
            // Both ears are painted before the head so that the head overlaps their inner edges.
            ellipse(cr, -50, -10, 34, 44);
            ellipse(cr, 50, -10, 34, 44);
            goldFill(cr, 80);
            cairo_new_path(cr);
            ellipse(cr, 0, -14, 40, 46);
            goldFill(cr, 60);
            // Trunk curling to the side.
            cairo_new_path(cr);
            cairo_move_to(cr, -10, 10);
            cairo_curve_to(cr, -12, 50, 10, 70, 30, 60);
            cairo_curve_to(cr, 42, 54, 40, 40, 30, 40);
            // The round cap softens the ends of the thick trunk stroke. Cairo keeps this setting
            // after the stroke until it is changed or restored.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            goldPaint(cr, -20, 0, 40, 60);
            cairo_set_line_width(cr, 18);
            cairo_stroke(cr);
            // Crown.
            cairo_new_path(cr);
            cairo_move_to(cr, -30, -50);
            cairo_line_to(cr, -20, -88);
            cairo_line_to(cr, 0, -70);
            cairo_line_to(cr, 20, -88);
            cairo_line_to(cr, 30, -50);
            cairo_close_path(cr);
            goldFill(cr, 40);
            gem(cr, 0, -60, 7, tone::red());
            // Eyes, tilak, tusks.
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, s * 16, -16, 5, 3);
                fill(cr, tone::maroon());
                petal(cr, s * 14, 10, 16, 3, kPi / 2 + s * 0.6);
                fill(cr, tone::ivory());
            }
            cairo_move_to(cr, 0, -40);
            cairo_line_to(cr, 0, -26);
            stroke(cr, tone::red(), 4);
            // Body hint below.
            cairo_new_path(cr);
            // The half circle is left open: the fill closes it by itself, but the outline follows
            // only the curve, so no line is drawn along the flat base.
            cairo_arc(cr, 0, 86, 56, kPi, 2 * kPi);
            goldFill(cr, 60);
            break;
        }
        case 5: {  // diya with flame
            cairo_new_path(cr);
            cairo_move_to(cr, -70, 10);
            cairo_curve_to(cr, -50, 60, 50, 60, 70, 10);
            cairo_curve_to(cr, 40, 22, -40, 22, -70, 10);
            cairo_close_path(cr);
            goldFill(cr, 70);
            ellipse(cr, 0, 56, 30, 10);
            goldFill(cr, 30);
            petal(cr, 0, 8, 80, 22, -kPi / 2);
            radial(cr, 0, -20, 0, 60, {{0, hex(0xFFFFE0)}, {0.5, hex(0xFFC030)}, {1, hex(0xF05010)}});
            cairo_fill(cr);
            // The halo goes on last as a see-through layer over flame and lamp. Its gradient fades
            // to zero at 90, the radius of the circle, so no rim shows.
            radial(cr, 0, -20, 0, 90, {{0, hex(0xFFD060), 0.5}, {1, hex(0xFFD060), 0}});
            circle(cr, 0, -20, 90);
            cairo_fill(cr);
            break;
        }
        case 6:  // mandala
            mandala(cr, 0, 0, 88, tone::goldLight(), 1.0, 12);
            circle(cr, 0, 0, 14);
            fill(cr, tone::red());
            // Twelve dots at steps of 30 degrees match the count of 12 passed to mandala above.
            for (int i = 0; i < 12; ++i) {
                const double a = i * kPi / 6;
                circle(cr, 58 * std::cos(a), 58 * std::sin(a), 5);
                fill(cr, tone::gold());
            }
            break;
        case 7: {  // elephant
            cairo_new_path(cr);
            ellipse(cr, 10, 10, 62, 40);
            goldFill(cr, 70);
            cairo_new_path(cr);
            ellipse(cr, -50, -14, 30, 30);
            goldFill(cr, 40);
            cairo_new_path(cr);
            cairo_move_to(cr, -70, -4);
            cairo_curve_to(cr, -90, 30, -84, 60, -70, 66);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            goldPaint(cr, -90, 0, -60, 60);
            cairo_set_line_width(cr, 14);
            cairo_stroke(cr);
            // The legs follow the body and cover its lower edge; their order against the cloth
            // matters too, as the cloth is laid over both.
            for (double x : {-30.0, -6.0, 30.0, 54.0}) {
                roundRect(cr, x - 9, 36, 18, 36, 6);
                goldFill(cr, 20);
            }
            // Saddle cloth and ear.
            cairo_new_path(cr);
            cairo_move_to(cr, -10, -26);
            cairo_line_to(cr, 40, -26);
            cairo_line_to(cr, 46, 30);
            cairo_line_to(cr, -16, 30);
            cairo_close_path(cr);
            fillKeep(cr, tone::red());
            stroke(cr, tone::goldLight(), 2);
            ellipse(cr, -36, -12, 14, 20);
            fill(cr, dark(tone::gold(), 0.2));
            circle(cr, -58, -22, 3);
            fill(cr, tone::maroon());
            break;
        }
        case 8:  // two rings and a heart
            // The left ring is drawn first, so the right one passes over it at both crossings. The
            // centres are 52 apart with radius 40, which makes the rings overlap.
            for (int s = -1; s <= 1; s += 2) {
                circle(cr, s * 26, 16, 40);
                goldPaint(cr, -60, -20, 60, 60);
                cairo_set_line_width(cr, 11);
                cairo_stroke(cr);
            }
            gem(cr, -26, -30, 11, hex(0xDDEBFF));
            heart(cr, 0, -62, 46);
            linear(cr, 0, -86, 0, -40, {{0, hex(0xF04A6A)}, {1, hex(0xA80C2C)}});
            cairo_fill(cr);
            break;
        case 9:  // two swans making a heart
            for (int s = -1; s <= 1; s += 2) {
                cairo_save(cr);
                // One swan is described for the right side, and a scale of -1 gives its mirror
                // image. The save and restore inside the loop stop the second pass from inheriting
                // the flip.
                cairo_scale(cr, s, 1);
                cairo_new_path(cr);
                cairo_move_to(cr, 6, 60);
                cairo_curve_to(cr, 80, 66, 90, 20, 60, 10);
                cairo_curve_to(cr, 40, 4, 30, 20, 14, 10);
                cairo_curve_to(cr, -4, -10, 10, -60, 30, -60);
                cairo_curve_to(cr, 40, -60, 40, -50, 32, -46);
                cairo_curve_to(cr, 20, -44, 16, -20, 30, 0);
                cairo_curve_to(cr, 50, 30, 20, 50, 6, 60);
                cairo_close_path(cr);
                linear(cr, 0, -60, 0, 66, {{0, tone::ivory()}, {1, hex(0xD8D0C0)}});
                cairo_fill_preserve(cr);
                stroke(cr, tone::gold(), 2);
                petal(cr, 8, -56, 14, 4, kPi);
                fill(cr, tone::marigold());
                cairo_restore(cr);
            }
            break;
        default: {  // temple bells on a gold arch
            cairo_new_path(cr);
            cairo_arc(cr, 0, 30, 80, kPi, 2 * kPi);
            goldPaint(cr, -80, 0, 80, 0);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            for (int i = -1; i <= 1; ++i) {
                const double x = i * 46, y = i == 0 ? -10 : 14;
                // Finds the point of the arch above x from the circle of radius 80 around (0, 30),
                // where 6400 is 80 squared. The middle string starts at y = -50, and the outer
                // ones at 30 - sqrt(6400 - 2116), about -35.5. An x beyond 80 would have no point
                // on the arch.
                cairo_move_to(cr, x, 30 - std::sqrt(6400 - x * x));
                cairo_line_to(cr, x, y);
                stroke(cr, tone::red(), 3);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 22, y + 48);
                cairo_curve_to(cr, x - 22, y - 6, x + 22, y - 6, x + 22, y + 48);
                cairo_close_path(cr);
                goldFill(cr, 24);
                circle(cr, x, y + 52, 6);
                fill(cr, tone::goldDark());
            }
            break;
        }
    }
}

// ---- thumbnails, tabs, panel, background ---------------------------------------------------
const char* kTexts[10] = {
    "Solicit Your Gracious Presence & Blessings On The Auspicious Occasion",
    "Request the pleasure of the company with your beloved family",
    "''Destiny brought them together and now love will seal their bond''",
    "||Shree Ganeshaya Namah|| Cordially invite you and your family",
    "To Share Our Happiness On This Auspicious Day",
    "We would be personally obliged if you could join us",
    "Your presence at the wedding celebrations will enhance the joy",
    "''Love fills the moment and the moment begins eternity''",
    "''Marriage is meeting of hearts, joining into one soul''",
    "To Share Our Happiness On This Auspicious Day",
};

// Word-wraps into at most maxLines lines of width maxW; the last line gets an ellipsis if cut.
std::vector<std::string> wrap(cairo_t* cr, const std::string& s, double size, double maxW, size_t maxLines) {
    // Splits the text into words first, then packs them greedily. Suppose two words fit on a line
    // and there are three: the third starts line two. With maxLines 1 the loop stops at the third
    // word instead, and the first line gets the dots.
    std::vector<std::string> words, lines;
    std::string cur;
    for (char ch : s) {
        if (ch == ' ') {
            // The check drops empty words, so repeated or leading spaces leave no gaps.
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    std::string line;
    size_t i = 0;
    for (; i < words.size(); ++i) {
        const std::string tryLine = line.empty() ? words[i] : line + " " + words[i];
        // A word that is too wide on its own is still accepted when the line is empty; otherwise
        // it could never be placed.
        if (textWidth(cr, tryLine, size) > maxW && !line.empty()) {
            lines.push_back(line);
            line = words[i];
            // Stopping here leaves i on a word that has not been placed, which is what the
            // ellipsis test below looks for.
            if (lines.size() == maxLines) break;
        } else {
            line = tryLine;
        }
    }
    // Stores the unfinished line when the words ran out before the lines did. Here i is already
    // past the last word, so the extra step cannot trigger the ellipsis.
    if (lines.size() < maxLines && !line.empty()) lines.push_back(line), ++i;
    if (i < words.size() && !lines.empty()) lines.back() += "...";
    return lines;
}

void drawTextThumb(cairo_t* cr, int w, int h, int t) {
    tile(cr, w, h, hex(0xFFF1D8));
    // Leaves a margin of 4 units on either side within the tile inset and allows four lines, which
    // drawTextThumb sets 20 apart beneath the numbered badge.
    const auto lines = wrap(cr, kTexts[t - 1], 14, w - 2 * kTileInset - 8, 4);
    const double top = kTileInset + 30;
    circle(cr, w / 2.0, kTileInset + 12, 12);
    fill(cr, tone::maroon());
    text(cr, std::to_string(t), w / 2.0, kTileInset + 12, 14, Rgb{1, 1, 1});
    for (size_t i = 0; i < lines.size(); ++i) text(cr, lines[i], w / 2.0, top + 12 + i * 20, 14, tone::maroon());
}

void drawThumb(cairo_t* cr, int w, int h, int c, int t) {
    // Texts have no painter in card coordinates, so they leave early and do their own tile.
    if (c == 4) return drawTextThumb(cr, w, h, t);
    tile(cr, w, h, c == 1 ? hex(0xFFF1D8) : c == 2 ? hex(0xF2E6FF) : hex(0xE3F2E8));
    cairo_save(cr);
    roundRect(cr, kTileInset, kTileInset, w - 2 * kTileInset, h - 2 * kTileInset, 12);
    // Keeps the enlarged artwork inside the rounded tile; the restore at the end lifts it.
    cairo_clip(cr);
    const double ix = kTileInset, iw = w - 2 * kTileInset;
    if (c == 1) {
        // Maps the card box plus a margin of 6 into the preview area. Width is used for the height
        // as well, which suits the square 140 by 140 tiles registered below.
        fit(cr, kX0 - 6, kY0 - 6, kW + 12, kH + 12, ix, ix, iw, iw);
        drawPaper(cr, t);
    } else if (c == 2) {
        fit(cr, kX0 - 6, kY0 - 6, kW + 12, kH + 12, ix, ix, iw, iw);
        // Frames are overlays, so a dark card is put behind them to make the gold visible.
        cardShape(cr);
        fill(cr, hex(0x5A2A3A));
        drawFrame(cr, t);
    } else {
        circle(cr, w / 2.0, h / 2.0, iw * 0.48);
        radial(cr, w / 2.0, h / 2.0, 0, iw * 0.48, {{0, hex(0x8A1430)}, {1, hex(0x4A0818)}});
        cairo_fill(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        // The origin has just been moved to the tile's centre, where the motif painter expects it.
        // Dividing by 210 lets a 180 unit motif take about 86 percent of the width, inside the
        // disc.
        cairo_scale(cr, iw / 210.0, iw / 210.0);
        drawMotifAt0(cr, t);
    }
    cairo_restore(cr);
}

// Shows a sample of the category: paper 1, frame 2, motif 1 or a small page of text lines. i must
// be 1 to 4, as it also indexes the label table.
void drawTab(cairo_t* cr, int w, int h, int i) {
    tabButton(cr, w, h, hex(0x8A1538));
    cairo_save(cr);
    // The artwork area ends 34 units above the bottom edge, which leaves room for the label.
    const double ix = 30, iy = 14, iw = w - 60, ih = h - 48;
    if (i == 1 || i == 2) {
        fit(cr, kX0 - 6, kY0 - 6, kW + 12, kH + 12, ix, iy, iw, ih);
        if (i == 1)
            drawPaper(cr, 1);
        else {
            cardShape(cr);
            fill(cr, hex(0x5A2A3A));
            drawFrame(cr, 2);
        }
    } else if (i == 3) {
        cairo_translate(cr, w / 2.0, iy + ih / 2);
        cairo_scale(cr, ih / 190.0, ih / 190.0);
        drawMotifAt0(cr, 1);
    } else {
        roundRect(cr, ix + 14, iy, iw - 28, ih, 6);
        fill(cr, hex(0xFFF1D8));
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, ix + 26, iy + 12 + k * 13);
            // The fourth line stops 30 short, like the end of a paragraph.
            cairo_line_to(cr, ix + iw - 26 - (k == 3 ? 30 : 0), iy + 12 + k * 13);
        }
        stroke(cr, tone::maroon(), 3, 0.8);
    }
    // Undoes the fit or scale so that the label is set in plain image units.
    cairo_restore(cr);
    static const char* kNames[] = {"Card", "Frame", "Motif", "Text"};
    textOutlined(cr, kNames[i - 1], w / 2.0, h - 22, 20, Rgb{1, 1, 1}, tone::maroon(), 2.5);
}

void background(cairo_t* cr, int w, int h) {
    backdrop(cr, w, h, hex(0xF6C98A), hex(0xE77A5A), hex(0xFFFFFF), 1101, false);
    // A fixed seed of its own keeps the scattered flowers separate from the 1101 handed to
    // backdrop.
    Rng rng(1102);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        if (rng.uni() < 0.5)
            marigold(cr, x, y, rng.range(8, 14), tone::marigold(), rng.next());
        else {
            petal(cr, x, y, rng.range(12, 20), 6, rng.range(0, 2 * kPi));
            fill(cr, hex(0xD8345F), 0.7);
        }
    }
}

// Registers 76 pictures: background, panel, four tabs, 40 thumbnails and 30 full-size parts. Each
// callback copies its loop values, so it does not depend on variables that end with the loop.
void registerAll() {
    assetgen::add({kFolder, "CardBg.jpg", 768, 1024, kVersion, [](cairo_t* cr, int w, int h) { background(cr, w, h); }});
    assetgen::add({kFolder, "CardPanel.png", 768, 180, "first-b3",
                   [](cairo_t* cr, int w, int h) { stretchedPanel(cr, w, h, hex(0x8A1538), 1110, 124); }});
    for (int i = 1; i <= 4; ++i)
        assetgen::add({kFolder, "CardTool" + std::to_string(i) + ".png", 166, 124, kVersion,
                       [i](cairo_t* cr, int w, int h) { drawTab(cr, w, h, i); }});
    // The name is the category digit followed by the style, so CardThumb11 is paper 1 and
    // CardThumb110 is paper 10. The category has a single digit, which keeps the names distinct.
    for (int c = 1; c <= 4; ++c)
        for (int t = 1; t <= 10; ++t)
            assetgen::add({kFolder, "CardThumb" + std::to_string(c) + std::to_string(t) + ".png", 140, 140, kVersion,
                           [c, t](cairo_t* cr, int w, int h) { drawThumb(cr, w, h, c, t); }});
    for (int t = 1; t <= 10; ++t) {
        const std::string n = std::to_string(t);
        assetgen::add({kFolder, "Card1" + n + ".png", 730, 650, kVersion, [t](cairo_t* cr, int w, int h) {
                           // The paper is drawn in card coordinates, so frame has to come first.
                           // The 730 by 650 image is 30 wider and 40 taller than the card, leaving
                           // space around it for the shadow.
                           frame(cr, w, h, kCardCx, kCardCy);
                           drawPaper(cr, t);
                       }});
        assetgen::add({kFolder, "Card2" + n + ".png", 730, 650, kVersion, [t](cairo_t* cr, int w, int h) {
                           frame(cr, w, h, kFrameCx, kFrameCy);
                           drawFrame(cr, t);
                       }});
        assetgen::add({kFolder, "Card3" + n + ".png", kMotifSize, kMotifSize, kVersion, [t](cairo_t* cr, int w, int h) {
                           frame(cr, w, h, kMotifCx, kMotifCy);
                           // Moves the origin to the same design centre that frame was given,
                           // converted to screen y, because motifs are drawn around (0, 0).
                           cairo_translate(cr, kMotifCx, sy(kMotifCy));
                           cairo_scale(cr, 0.82, 0.82);
                           drawMotifAt0(cr, t);
                       }});
    }
}

// Constructed during static initialisation and handed registerAll, which nothing else here calls.
// It has to stay below the function it names.
assetgen::Recipes recipes(registerAll);
}  // namespace
