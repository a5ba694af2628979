// The invitation card's ten papers: a deep gradient, a printed pattern each, a gold edge and crest.
#include "art/Card.h"

#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Random.h"
#include "kit/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::card {

// Deep enough that the card's white text keeps 4.5:1 on every paper (tests/resources/text_contrast_test.cpp).
const Paper kPapers[10] = {
    {0x4A0818, 0x961A36, 0xE9B949, kDamask},     {0x5A1206, 0xA8340E, 0xFFD890, kButi},
    {0x5E0610, 0xC0182A, 0xF2C14E, kJaali},      {0x0B1646, 0x23449E, 0xFFE08A, kStars},
    {0x03281E, 0x0E6A48, 0xF6E7B0, kLotusButi},  {0x2A0C46, 0x6E2C9E, 0xE9B949, kStripes},
    {0x5A0736, 0xB8176E, 0xFFC76A, kMarigolds},  {0x032A2E, 0x0E626A, 0x9FE3C8, kFeathers},
    {0x2A1206, 0x5E3010, 0xD8A868, kVines},      {0x120C0A, 0x3A2A22, 0xE9B949, kGrandMandala},
};

namespace {

using namespace kit;
using namespace kit::palette;

// The pattern painters do not clip. Several run past the card's edge on purpose and rely on the
// clip drawPaper sets. They share one signature so that they fit the table; only stars and
// marigolds draw on rng.
void damask(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 10; ++col) {
            // Odd rows shift by 36, half the spacing, which staggers the motifs like bricks. The
            // last one in an odd row is centred at x + 719, beyond the card's 700, so the print
            // runs off the edge.
            const double cx = x + 35 + col * 72 + (row % 2) * 36, cy = y + 30 + row * 72;
            scoped(cr, [&] {
                cairo_translate(cr, cx, cy);
                for (int k = 0; k < 4; ++k) {
                    cairo_new_path(cr);
                    // Four petals a quarter turn apart, filled one by one, so where they overlap
                    // at the centre the faint tint builds up.
                    petal(cr, 0, 0, k * kPi / 2, 16, 9);
                    setColor(cr, withAlpha(print, 0.13));
                    cairo_fill(cr);
                }
                cairo_new_path(cr);
                circle(cr, 0, 0, 3);
                setColor(cr, withAlpha(print, 0.22));
                cairo_fill(cr);
            });
        }
}

void buti(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 10; ++col)
            paisley(cr, x + 30 + col * 72 + (row % 2) * 36, y + 34 + row * 70, 24, (row % 2) ? 0.9 : 2.2,
                    withAlpha(print, 0.2), withAlpha(print, 0.06), 1.2, false);
}

void jaali(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    // A lattice of pointed arches, as carved in a palace screen.
    cairo_set_line_width(cr, 2);
    // Starting at -1 fills the top and left edges, where the shifted rows would otherwise leave
    // gaps.
    for (int row = -1; row < 12; ++row)
        for (int col = -1; col < 13; ++col) {
            // For row -1 the remainder is -1, which still counts as true, so that row shifts right
            // by 30 like the other odd ones. Multiplying by the remainder would shift it left
            // instead.
            const double cx = x + col * 60 + (row % 2 ? 30 : 0), cy = y + row * 56;
            cairo_new_path(cr);
            // The arch is 60 wide and 56 high, the same as the grid steps. Its foot at (cx + 30,
            // cy + 28) is therefore the crown of an arch in the next row, 30 across and 56 - 28
            // down, and the lines join into a lattice.
            cairo_move_to(cr, cx - 30, cy + 28);
            cairo_curve_to(cr, cx - 30, cy, cx - 6, cy - 8, cx, cy - 28);
            cairo_curve_to(cr, cx + 6, cy - 8, cx + 30, cy, cx + 30, cy + 28);
            setColor(cr, withAlpha(print, 0.16));
            cairo_stroke(cr);
            cairo_new_path(cr);
            circle(cr, cx, cy + 8, 2.5);
            setColor(cr, withAlpha(print, 0.25));
            cairo_fill(cr);
        }
}

void stars(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    // The calls on rng form one sequence, so adding, removing or reordering a call moves the stars
    // that follow. About a quarter of the 140, some 35, become sparkles. The margin of 10 keeps
    // the centres off the edge.
    for (int i = 0; i < 140; ++i) {
        const double sx = x + rng.range(10, kCardW - 10), sy = y + rng.range(10, kCardH - 10);
        cairo_new_path(cr);
        if (rng.chance(0.25)) {
            sparkle(cr, sx, sy, rng.range(4, 8), withAlpha(print, 0.55));
        } else {
            circle(cr, sx, sy, rng.range(1, 2.4));
            setColor(cr, withAlpha(print, rng.range(0.2, 0.5)));
            cairo_fill(cr);
        }
    }
}

void lotusButi(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 9; ++col) {
            const double cx = x + 40 + col * 80 + (row % 2) * 40, cy = y + 40 + row * 78;
            scoped(cr, [&] {
                cairo_translate(cr, cx, cy);
                // Five petals share a root at (0, 8) and open to 0.84 radians either side of
                // upright. The middle one is 20 long, and the length drops by 3 per step outwards:
                // 14, 17, 20, 17, 14.
                for (int k = -2; k <= 2; ++k) {
                    cairo_new_path(cr);
                    petal(cr, 0, 8, -kPi / 2 + k * 0.42, 20 - std::abs(k) * 3, 8);
                    setColor(cr, withAlpha(print, 0.1));
                    cairo_fill(cr);
                }
            });
        }
}

void stripes(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    // Stripes 20 wide start at x + 26 and repeat every 64, so eleven fit and the last ends at x +
    // 686.
    for (double sx = x + 26; sx < x + kCardW; sx += 64) {
        cairo_new_path(cr);
        cairo_rectangle(cr, sx, y, 20, kCardH);
        setColor(cr, withAlpha(print, 0.09));
        cairo_fill(cr);
        for (double sy = y + 18; sy < y + kCardH; sy += 34) {
            cairo_new_path(cr);
            // The stars run down the middle of the stripe, 10 in from its side, and are more
            // opaque than the stripe so that they stand out on it.
            star(cr, sx + 10, sy, 4, 6, 2.2);
            setColor(cr, withAlpha(print, 0.28));
            cairo_fill(cr);
        }
    }
}

void marigolds(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int i = 0; i < 46; ++i) {
        const double mx = x + rng.range(20, kCardW - 20), my = y + rng.range(20, kCardH - 20);
        scoped(cr, [&] {
            // The flower is painted at full strength into a group and then faded as a whole.
            // Fading its parts separately would let overlapping petals show through one another.
            cairo_push_group(cr);
            // The flowers keep their own two colours; print is not used in this pattern.
            marigold(cr, mx, my, rng.range(7, 12), rng.chance(0.5) ? marigold() : yellow());
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.22);
        });
    }
}

void feathers(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 8; ++col) {
            // Spacing is 90 both ways, with odd rows shifted by 45. The last feather in an odd row
            // is centred at x + 719, and the clip removes what lies outside.
            const double cx = x + 44 + col * 90 + (row % 2) * 45, cy = y + 50 + row * 90;
            cairo_new_path(cr);
            ellipse(cr, cx, cy, 16, 22);
            setColor(cr, withAlpha(print, 0.14));
            cairo_fill(cr);
            cairo_new_path(cr);
            // The inner rings sit 3 and 5 lower than the outer one, which makes an off-centre eye.
            // Only the outer ring takes the paper's print colour; the other two colours are fixed.
            ellipse(cr, cx, cy + 3, 8, 11);
            setColor(cr, withAlpha(hex(0x1A3C8A), 0.35));
            cairo_fill(cr);
            cairo_new_path(cr);
            circle(cr, cx, cy + 5, 3.5);
            setColor(cr, withAlpha(hex(0xE9B949), 0.35));
            cairo_fill(cr);
        }
}

void vines(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    for (int i = 0; i < 7; ++i) {
        // The seven vines start at y + 40 to y + 580 and end 20 lower than they start. The sign of
        // the bend alternates, so neighbours sway opposite ways.
        const double vy = y + 40 + i * 90;
        vine(cr, x + 10, vy, x + kCardW - 10, vy + 20, (i % 2) ? 30 : -30, withAlpha(print, 0.22), 2, 14,
             withAlpha(print, 0.16));
    }
}

void grandMandala(cairo_t* cr, double x, double y, Rgba print, Rng& rng)
{
    MandalaStyle m;
    m.line = withAlpha(print, 0.3);
    m.lineWidth = 2;
    m.petals = 24;
    // The centre lies right of and below the middle, at (504, 378) on the card. A size of 300 from
    // there passes the right and bottom edges, and the clip trims it.
    mandala(cr, x + kCardW * 0.72, y + kCardH * 0.62, 300, m);
    // The style is reused for the inner mandala: only the line colour and petal count change, and
    // the width of 2 carries over.
    m.line = withAlpha(print, 0.2);
    m.petals = 12;
    mandala(cr, x + kCardW * 0.72, y + kCardH * 0.62, 140, m);
}

using PatternPainter = void (*)(cairo_t* cr, double x, double y, Rgba print, Rng& rng);
// In the order of Pattern.
const PatternPainter kPatternPainters[] = {damask, buti, jaali, stars, lotusButi, stripes, marigolds, feathers, vines, grandMandala};

// Call it with the card's outline set as the clip, because the painters overrun it.
void printPattern(cairo_t* cr, double x, double y, const Paper& p, int t)
{
    const Rgba print = hex(p.print);
    // The seed text depends only on the paper's number, so it is the same whenever that paper is
    // drawn and differs from paper to paper.
    Rng rng("card-paper-" + std::to_string(t));
    // The pattern value is used directly as an index, so the table must keep the order of the enum
    // and p.pattern must be one of its values.
    kPatternPainters[p.pattern](cr, x, y, print, rng);
}

// What the press adds to every paper: a double rule inside the border, a paisley in each corner,
// and a flowering vine climbing each side from the lower corners, kept in the margins beside the
// names and the motif (the text's contrast is checked over the middle).
void printedFrame(cairo_t* cr, double x, double y, Rgba print)
{
    // The 44 in the tests below only tells the two passes apart: inset 40 gets the stronger,
    // 1.6-wide line and 46 the fainter, 1-wide one.
    for (double inset : {40.0, 46.0}) {
        cairo_new_path(cr);
        cardPath(cr, x, y, inset);
        setColor(cr, withAlpha(print, inset < 44 ? 0.55 : 0.3));
        cairo_set_line_width(cr, inset < 44 ? 1.6 : 1);
        cairo_stroke(cr);
    }
    for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0}) {
            const double cx = sx > 0 ? x + 62 : x + kCardW - 62, cy = sy > 0 ? y + 62 : y + kCardH - 62;
            // The signs are 1 for left and top, so this angle points at the card's corner, and
            // adding pi turns it inwards. At the top left, atan2(-1, -1) is -3 pi/4, and the
            // paisley gets pi/4, down and to the right.
            const double angle = std::atan2(-sy, -sx);
            paisley(cr, cx, cy, 26, angle + kPi, withAlpha(print, 0.75), withAlpha(print, 0.2), 1.3, false);
        }
    // Here sx mirrors the vine: multiplied into an offset, it makes positive values point into the
    // card on both sides.
    for (double sx : {1.0, -1.0}) {
        const double edge = sx > 0 ? x + 66 : x + kCardW - 66;
        const double bottom = y + kCardH - 96, top = y + 250;
        cairo_new_path(cr);
        cairo_move_to(cr, edge, bottom);
        cairo_curve_to(cr, edge + sx * 18, bottom - 90, edge - sx * 14, bottom - 170, edge + sx * 6, top);
        setColor(cr, withAlpha(print, 0.7));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            // The + 0.5 puts the leaves at the middles of six equal parts, t = 1/12 to 11/12,
            // which keeps them off both ends of the stem.
            const double t = (i + 0.5) / 6, yy = bottom - (bottom - top) * t;
            // The leaf positions come from this formula and not from the curve above, so a change
            // to the stem has to be carried over here by hand.
            const double xx = edge + sx * (18 * std::sin(t * kPi * 1.4) - 6 * t);
            // Not multiplied by sx, so the lowest leaf points left on both vines. The angles used
            // below, -0.6 and pi + 0.6, both tilt upwards.
            const double side = i % 2 ? 1 : -1;
            cairo_new_path(cr);
            petal(cr, xx + side * 12, yy, side > 0 ? -0.6 : kPi + 0.6, 20, 9);
            setColor(cr, withAlpha(print, 0.55));
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) {
            // The blossoms sit at y + 474, 404 and 334, the middle one offset to the other side of
            // the margin line from its neighbours.
            const double yy = bottom - 40 - i * 70, xx = edge + sx * (i == 1 ? -8 : 10);
            for (int k = 0; k < 5; ++k) {
                cairo_new_path(cr);
                // Five petals 72 degrees apart; the - pi/2 makes the first one point straight up.
                petal(cr, xx, yy, k * 2 * kPi / 5 - kPi / 2, 12, 6.5);
                setColor(cr, withAlpha(print, 0.75));
                cairo_fill(cr);
            }
            cairo_new_path(cr);
            circle(cr, xx, yy, 3.2);
            setColor(cr, withAlpha(print, 0.9));
            cairo_fill(cr);
        }
    }
    // Beside the motif, across from the names: a large mango buta with a flower in its heart.
    const double bx = x + kCardW - 168, by = y + kCardH - 150;
    paisley(cr, bx, by, 120, -kPi / 2 - 0.5, withAlpha(print, 0.75), withAlpha(print, 0.16), 2.4, true);
    for (int k = 0; k < 8; ++k) {
        cairo_new_path(cr);
        // Eight petals 45 degrees apart, round the same point the buta was placed at.
        petal(cr, bx, by, k * kPi / 4, 16, 7);
        setColor(cr, withAlpha(print, 0.4));
        cairo_fill(cr);
    }
}

// Behind the names and the date, which stand in a column left of the motif: a cartouche of a
// darker tint (the white type only gains contrast on it). Its light rules keep to the gaps
// between the text's areas; the dome reaching up under the invitation text is ruled in a dark tone.
void nameCartouche(cairo_t* cr, double x, double y, Rgba deep, Rgba print)
{
    // This makes a panel 190 wide and 260.5 high, centred on x + 173. The fractional top is shared
    // by the dome's base and the panel's upper edge, so the two meet exactly.
    const double left = x + 78, right = x + 268, cx = (left + right) / 2, top = y + 273.5, bottom = y + 534;
    const Rgba shade = darker(deep, 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    cairo_curve_to(cr, left + 10, top - 24, cx - 40, top - 16, cx, top - 40);
    cairo_curve_to(cr, cx + 40, top - 16, right - 10, top - 24, right, top);
    cairo_close_path(cr);
    setColor(cr, withAlpha(shade, 0.5));
    // The path is kept so that the stroke below follows the same outline; a plain fill would
    // discard it.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(darker(deep, 0.6), 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Starts a fresh path itself, so a caller only has to fill or stroke. The inset is scaled
    // differently at the foot to fit the curve: with 5, the sides move in by 5, their lower ends
    // rise by 2.5 and the tip rises by 7, from bottom + 22 to bottom + 15.
    const auto body = [&](double in) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + in, top + in);
        cairo_line_to(cr, right - in, top + in);
        cairo_line_to(cr, right - in, bottom - in * 0.5);
        cairo_curve_to(cr, right - in, bottom + 8 - in, cx + 30, bottom + 4 - in, cx, bottom + 22 - in * 1.4);
        cairo_curve_to(cr, cx - 30, bottom + 4 - in, left + in, bottom + 8 - in, left + in, bottom - in * 0.5);
        cairo_close_path(cr);
    };
    body(0);
    // The tint is lightest behind the middle and deepens outwards. The upper corners are about 161
    // from the centre, short of the full 190, so the opacity there is about 0.64 rather than 0.68.
    setRadial2(cr, cx, (top + bottom) / 2, 10, cx, (top + bottom) / 2, 190,
               {{0, withAlpha(darker(deep, 0.2), 0.42)}, {1, withAlpha(shade, 0.68)}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(print, 0.85));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    body(5);
    setColor(cr, withAlpha(print, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A gold drop under the foot and a bud at each corner.
    const double py = bottom + 22 + 9;
    cairo_new_path(cr);
    // The drop's centre is 9 below the foot's tip and its half-height is 7, which leaves a gap of
    // 2 before the strokes are counted.
    polygon(cr, {{cx, py - 7}, {cx + 6, py}, {cx, py + 7}, {cx - 6, py}});
    setGold(cr, cx - 6, py - 7, cx + 6, py + 7);
    fillOutlined(cr, goldDark(), 0.8);
    // The buds follow the panel's strokes so that they cover the corners where the lines meet.
    for (double px : {left, right})
        for (double by : {top + 1, bottom}) {
            cairo_new_path(cr);
            circle(cr, px, by, 3.2);
            setGold(cr, px - 3, by - 3, px + 3, by + 3);
            fillOutlined(cr, goldDark(), 0.8);
        }
}

}  // namespace

// Works from the bottom up: shadow, ground, clipped print, gold edge, then frame, cartouche and
// crest. The order matters because the later layers are partly transparent and tint what lies
// beneath. The number t must be 1 to 10, as it indexes kPapers directly.
void drawPaper(cairo_t* cr, double x, double y, int t, bool withShadow)
{
    const Paper& p = kPapers[t - 1];
    const Rgba deep = hex(p.deep), rich = hex(p.rich), print = hex(p.print);
    // The shadow comes before the ground, which then covers the part lying under the card.
    if (withShadow) dropShadow(cr, [&](cairo_t* c) { cardPath(c, x, y); }, 9, 0, 7, withAlpha(ink(), 0.5));
    cairo_new_path(cr);
    cardPath(cr, x, y);
    // The bright spot lies at (315, 195) on the card, above the middle, while the outer circle is
    // centred. Its radius of 504 exceeds the 464 from centre to corner, so the whole card lies
    // within the gradient and the corners come close to the deep colour.
    setRadial2(cr, x + kCardW * 0.45, y + kCardH * 0.32, 10, x + kCardW / 2, y + kCardH / 2, kCardW * 0.72,
               {{0, lighter(rich, 0.12)}, {0.55, rich}, {1, deep}});
    cairo_fill(cr);
    scoped(cr, [&] {
        cairo_new_path(cr);
        cardPath(cr, x, y);
        // The clip holds back patterns that overrun and the outer half of the rim's stroke. It
        // belongs to this scope; the gold edge is drawn after it.
        cairo_clip(cr);
        printPattern(cr, x, y, p, t);
        // A sheen across the card stock and a darker rim, as on printed board.
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, kCardW, kCardH);
        // The white fades out by 0.35 and the ink begins only at 0.7, so the middle of the card
        // keeps its colour.
        setLinear(cr, x, y, x + kCardW, y + kCardH,
                  {{0, withAlpha(white(), 0.1)}, {0.35, withAlpha(white(), 0)}, {0.7, withAlpha(ink(), 0)}, {1, withAlpha(ink(), 0.18)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cardPath(cr, x, y);
        // The stroke is centred on the card's edge and the clip drops its outer half, so 30 gives
        // a rim 15 wide.
        cairo_set_line_width(cr, 30);
        setColor(cr, withAlpha(darker(deep, 0.3), 0.35));
        cairo_stroke(cr);
    });
    // The printed gold edge and a fine inner line.
    cairo_new_path(cr);
    // An inset of half the line's width puts the 3-unit stroke just inside the card, covering 0 to
    // 3 from the edge.
    cardPath(cr, x, y, 1.5);
    setGold(cr, x, y, x + kCardW, y + kCardH);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cardPath(cr, x, y, 9);
    setColor(cr, withAlpha(print, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    printedFrame(cr, x, y, print);
    // Follows the frame so that the panel's tint also darkens any frame ornament that reaches
    // under it.
    nameCartouche(cr, x, y, deep, print);
    // A small gold crest above the invitation text, which starts 41 units below the card's top.
    const double cx = x + kCardW / 2 - 2, cy = y + 22;
    // The two scrolls mirror each other through side. They start 14 from the centre, 5 clear of
    // the diamond's points, and run to 90, with a dot just beyond at 94.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 14, cy);
        cairo_curve_to(cr, cx + side * 40, cy - 8, cx + side * 60, cy + 8, cx + side * 90, cy);
        setColor(cr, withAlpha(print, 0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        circle(cr, cx + side * 94, cy, 2.5);
        setColor(cr, withAlpha(print, 0.8));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The diamond spans y + 13 to y + 31, which leaves 10 units before the invitation text.
    polygon(cr, {{cx, cy - 9}, {cx + 9, cy}, {cx, cy + 9}, {cx - 9, cy}});
    setGold(cr, cx - 9, cy - 9, cx + 9, cy + 9);
    fillOutlined(cr, goldDark(), 1);
}

}  // namespace assetgen::card
