// The invitation card's ten borders, each drawn round the card rectangle at (x, y).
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

namespace {

using namespace kit;
using namespace kit::palette;

// Runs `body` in a frame turned to each corner in turn: origin at the corner, x and y pointing inwards.
void eachCorner(cairo_t* cr, double x, double y, double inset, const std::function<void()>& body)
{
    // With inset 30 the corners fall at x + 30 and x + 670, y + 30 and y + 580. Index i picks left
    // or right and j picks top or bottom, which the flips below rely on.
    const double xs[2] = {x + inset, x + kCardW - inset}, ys[2] = {y + inset, y + kCardH - inset};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            scoped(cr, [&] {
                // The move comes before the flip so that the corner is placed in the card's own
                // units; flipped first, the offset itself would be mirrored.
                cairo_translate(cr, xs[i], ys[j]);
                // The negative scale mirrors the frame rather than rotating it, so angles run the
                // other way in the top-right and bottom-left corners. A body has to look right as
                // a reflection, which rules out lettering.
                cairo_scale(cr, i ? -1 : 1, j ? -1 : 1);
                body();
            });
}

// Points along the card's edge, `inset` in, about `step` apart, corners included.
std::vector<std::pair<double, double>> edgePoints(double x, double y, double inset, double step)
{
    std::vector<std::pair<double, double>> out;
    const double w = kCardW - 2 * inset, h = kCardH - 2 * inset;
    // Rounding to a whole number of steps spaces the points evenly at close to the wanted
    // distance. Inset 16 and step 21 give sides of 668 and 578, hence 32 and 28 steps of about
    // 20.9 and 20.6. The floor of 1 keeps the divisions below from dividing by zero when the step
    // is longer than the side.
    const int nx = std::max(1, static_cast<int>(std::round(w / step))), ny = std::max(1, static_cast<int>(std::round(h / step)));
    // The four loops run clockwise from the top left. Each stops one point short of its far
    // corner, which the next loop supplies, so a corner appears once and the total is 2 * (nx +
    // ny).
    for (int i = 0; i < nx; ++i) out.push_back({x + inset + w * i / nx, y + inset});
    for (int i = 0; i < ny; ++i) out.push_back({x + inset + w, y + inset + h * i / ny});
    for (int i = 0; i < nx; ++i) out.push_back({x + inset + w - w * i / nx, y + inset + h});
    for (int i = 0; i < ny; ++i) out.push_back({x + inset, y + inset + h - h * i / ny});
    return out;
}

// Strokes whatever path is current and uses it up, so callers build the path first. The two points
// set the span of the gold gradient, in the frame current at the call, and the line width stays
// set afterwards.
void goldStroke(cairo_t* cr, double width, double x0, double y0, double x1, double y1)
{
    setGold(cr, x0, y0, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Double gold rule with stepped corner brackets
void goldRule(cairo_t* cr, double x, double y)
{
    // The outer rule, 5 wide, covers 11.5 to 16.5 in from the edge, and the inner one, 2 wide,
    // covers 23 to 25. Both share one gradient span over the whole card, so their shine lines up.
    for (double inset : {14.0, 24.0}) {
        cairo_new_path(cr);
        cardPath(cr, x, y, inset);
        goldStroke(cr, inset < 20 ? 5 : 2, x, y, x + kCardW, y + kCardH);
    }
    // The origin is 30 in, just past the inner rule. The bracket's arms run 70 along both sides,
    // with a 12-unit step cut out of the outer corner and the star set in the angle at (24, 24).
    eachCorner(cr, x, y, 30, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 70);
        cairo_line_to(cr, 0, 12);
        cairo_line_to(cr, 12, 12);
        cairo_line_to(cr, 12, 0);
        cairo_line_to(cr, 70, 0);
        goldStroke(cr, 4, 0, 0, 70, 70);
        cairo_new_path(cr);
        star(cr, 24, 24, 8, 12, 5);
        setGold(cr, 12, 12, 36, 36);
        fillOutlined(cr, goldDark(), 1);
    });
}

// Roses and leaves in the corners, joined by a thin gold line
void cornerRoses(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    cardPath(cr, x, y, 20);
    // The rule goes down before the flowers, which then cover it where they meet at the corners.
    goldStroke(cr, 2.5, x, y, x + kCardW, y + kCardH);
    eachCorner(cr, x, y, 22, [&] {
        // Odd leaves sit 8 further in and tilt to -0.3 instead of 0.2, which makes the row zigzag.
        // With arguments leaf is the painter; without, it is the colour.
        for (int k = 0; k < 5; ++k) leaf(cr, 18 + k * 16, 6 + (k % 2) * 8, 0.2 - (k % 2) * 0.5, 24, leaf());
        // The same row reflected across the corner's diagonal: a reflected angle is pi/2 less the
        // first, so 0.2 and -0.3 become roughly 1.4 and 1.9.
        for (int k = 0; k < 5; ++k) leaf(cr, 6 + (k % 2) * 8, 18 + k * 16, 1.4 + (k % 2) * 0.5, 24, leaf());
        rose(cr, 16, 16, 20, hex(0xD81B4A));
        rose(cr, 52, 8, 12, hex(0xF06292));
        rose(cr, 8, 52, 12, hex(0xF06292));
    });
}

// A string of marigolds all round, a fine gold rule inside it, and a posy of marigolds, a rose
// and mango leaves tied in each corner
void marigoldString(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    cardPath(cr, x, y, 31);
    goldStroke(cr, 1.8, x, y, x + kCardW, y + kCardH);
    // The colour comes from the position, in bands 21 wide along px + py. With the card at (15,
    // 20) the first flower sums to 67, band 3, and takes the marigold colour; the next sums to 87,
    // band 4, and is yellow. A step far from 21 would break up the alternation.
    for (const auto& [px, py] : edgePoints(x, y, 16, 21)) marigold(cr, px, py, 9.5, (static_cast<int>(px + py) / 21) % 2 ? marigold() : yellow());
    // The inset matches the string's, so the large marigold at the origin lands on the string's
    // own corner flower and hides it. The leaves go first, 0.35 either side of the diagonal, and
    // the flowers cover their bases.
    eachCorner(cr, x, y, 16, [&] {
        leaf(cr, 20, 20, kPi / 4 - 0.35, 42, palette::leaf());
        leaf(cr, 20, 20, kPi / 4 + 0.35, 42, emerald());
        marigold(cr, 0, 0, 17, marigoldDeep());
        marigold(cr, 26, 4, 11, yellow());
        marigold(cr, 4, 26, 11, yellow());
        rose(cr, 20, 20, 9, hex(0xD81B4A));
    });
}

// A toran: marigold swags and mango leaves along the top, strings down the sides
void toran(cairo_t* cr, double x, double y)
{
    const double top = y + 14;
    for (int i = 0; i < 6; ++i) {
        // The 652 units between the margins split into six spans of about 108.7, and one swag's
        // end is the next one's start.
        const double x0 = x + 24 + i * (kCardW - 48) / 6.0, x1 = x + 24 + (i + 1) * (kCardW - 48) / 6.0;
        // Shallow swags and short leaves: the invitation text starts 41 units below the top.
        for (int k = 0; k < 5; ++k) leaf(cr, x0 + 14 + k * 16, top + 4, kPi / 2 + (k - 2) * 0.25, 22, leaf());
        garlandSwag(cr, x0, top, x1, top, 16, 7);
    }
    // The strings share the x of the outermost swag ends, so top and sides read as one garland.
    for (double sx : {x + 24, x + kCardW - 24}) garlandString(cr, sx, top, kCardH - 60, 7.5);
    cairo_new_path(cr);
    // The bar comes last, over the points from which the garlands hang. Its 5-unit width covers
    // top - 4.5 to top + 0.5, and the gradient's box just encloses that.
    cairo_move_to(cr, x + 16, top - 2);
    cairo_line_to(cr, x + kCardW - 16, top - 2);
    goldStroke(cr, 5, x, top - 5, x + kCardW, top + 1);
}

// Pearls with a ruby at every corner
void pearls(cairo_t* cr, double x, double y)
{
    // The sides of 670 and 580 take 45 and 39 steps of about 14.9, so pearls 10.4 across leave
    // gaps of about 4.5.
    for (const auto& [px, py] : edgePoints(x, y, 15, 15)) {
        cairo_new_path(cr);
        circle(cr, px, py, 5.2);
        // The highlight sits up and to the left of the centre. The outer circle is slightly larger
        // than the pearl, so the darkest stop falls just outside its rim.
        setRadial2(cr, px - 1.8, py - 1.8, 0.5, px, py, 5.5, {{0, white()}, {0.7, hex(0xEDE6DA)}, {1, hex(0xB8AC98)}});
        cairo_fill(cr);
    }
    // A ruby is centred on the pearl that edgePoints put at the corner and covers it, so this has
    // to follow the loop. Because the frame is mirrored, the highlight at (-3, -3) leans towards
    // the card's outer corner in all four places.
    eachCorner(cr, x, y, 15, [&] {
        cairo_new_path(cr);
        circle(cr, 0, 0, 11);
        setRadial2(cr, -3, -3, 1, 0, 0, 11, {{0, hex(0xFF7A90)}, {0.6, hex(0xC8102E)}, {1, hex(0x6B0F1A)}});
        fillOutlined(cr, goldDark(), 2);
    });
}

// A jharokha: an arched window in gold over the card
void jharokha(cairo_t* cr, double x, double y)
{
    const double l = x + 22, r = x + kCardW - 22, b = y + kCardH - 22, spring = y + 96, crown = y + 18;  // kept above the text
    // Only adds the outline to the path; the caller clears the path first and strokes it after.
    // The inset moves the sides, foot and crown but not the spring height, so both outlines begin
    // to curve at y + 96.
    auto arch = [&](cairo_t* c, double inset) {
        cairo_move_to(c, l + inset, b - inset);
        cairo_line_to(c, l + inset, spring);
        // The first control point is straight above the start, so the side runs into the curve
        // without a kink. The second lies 4 below the crown, which leaves a slight point at the
        // top.
        cairo_curve_to(c, l + inset, crown + 24, (l + r) / 2 - 120, crown + inset + 4, (l + r) / 2, crown + inset);
        cairo_curve_to(c, (l + r) / 2 + 120, crown + inset + 4, r - inset, crown + 24, r - inset, spring);
        cairo_line_to(c, r - inset, b - inset);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    arch(cr, 0);
    goldStroke(cr, 6, l, crown, r, b);
    cairo_new_path(cr);
    arch(cr, 10);
    goldStroke(cr, 2, l, crown, r, b);
    // The bosses sit on the outer outline where its straight sides end, and are painted over both
    // lines.
    for (double px : {l, r}) {
        cairo_new_path(cr);
        circle(cr, px, spring, 9);
        setGold(cr, px - 9, spring - 9, px + 9, spring + 9);
        fillOutlined(cr, goldDark(), 1.5);
    }
    cairo_new_path(cr);
    // Centred at y + 16 with a reach of 14, the star spans y + 2 to y + 30 and so stays inside the
    // card's top edge.
    star(cr, (l + r) / 2, crown - 2, 8, 14, 6);
    setGold(cr, (l + r) / 2 - 14, crown - 16, (l + r) / 2 + 14, crown + 12);
    fillOutlined(cr, goldDark(), 1.5);
}

// A chain of paisleys, heads turned along the edge
void paisleyChain(cairo_t* cr, double x, double y)
{
    const auto points = edgePoints(x, y, 22, 44);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [px, py] = points[i];
        // The modulo makes the last paisley turn towards the first. A corner point belongs to the
        // side that starts there, so along the top the angle is 0 and from the top-right corner
        // down it is pi/2.
        const auto [qx, qy] = points[(i + 1) % points.size()];
        paisley(cr, px, py, 22, std::atan2(qy - py, qx - px), goldDark(), withAlpha(gold(), 0.85), 1.4, false);
    }
}

// Henna lace: a quarter mandala in each corner, dotted lines between
void hennaLace(cairo_t* cr, double x, double y)
{
    // With inset 0 the mandala is centred on the card's corner itself, and the clip keeps only the
    // quadrant pointing into the card. The clip's 160 exceeds the size of 130, leaving room on the
    // inner sides.
    eachCorner(cr, x, y, 0, [&] {
        scoped(cr, [&] {
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, 160, 160);
            cairo_clip(cr);
            MandalaStyle m;
            m.line = hex(0xFFE9A6);
            m.fill = withAlpha(hex(0xE9B949), 0.25);
            m.lineWidth = 2.2;
            m.petals = 16;
            mandala(cr, 0, 0, 130, m);
        });
    });
    for (const auto& [px, py] : edgePoints(x, y, 14, 14)) {
        cairo_new_path(cr);
        circle(cr, px, py, 2.2);
        setColor(cr, withAlpha(goldLight(), 0.9));
        cairo_fill(cr);
    }
}

// Peacock feathers fanning from the corners
void peacockFeathers(cairo_t* cr, double x, double y)
{
    eachCorner(cr, x, y, 12, [&] {
        for (int k = 0; k < 3; ++k) {
            // The angles 0.25, 0.77 and 1.29 spread the feathers about evenly round the corner's
            // diagonal, at roughly 0.785.
            const double a = 0.25 + k * 0.52;
            const double fx = std::cos(a) * 78, fy = std::sin(a) * 78;
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, fx, fy);
            setColor(cr, hex(0xC9B26A));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            scoped(cr, [&] {
                cairo_translate(cr, fx, fy);
                // After this turn the local upward direction points outwards along the quill. The
                // inner rings, at y 2, 4 and 6, are therefore shifted back towards the corner,
                // more so the smaller they are.
                cairo_rotate(cr, a + kPi / 2);
                cairo_new_path(cr);
                ellipse(cr, 0, 0, 17, 24);
                setColor(cr, hex(0x1E9E6A));
                cairo_fill(cr);
                cairo_new_path(cr);
                ellipse(cr, 0, 2, 11, 15);
                setColor(cr, hex(0x1CB5C4));
                cairo_fill(cr);
                cairo_new_path(cr);
                ellipse(cr, 0, 4, 6, 8);
                setColor(cr, hex(0x1A2E7A));
                cairo_fill(cr);
                cairo_new_path(cr);
                circle(cr, 0, 6, 2.5);
                setColor(cr, hex(0xE9B949));
                cairo_fill(cr);
            });
        }
    });
    cairo_new_path(cr);
    cardPath(cr, x, y, 16);
    setColor(cr, withAlpha(hex(0x1CB5C4), 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A zardozi band: red velvet edged in gold, studded
void zardozi(cairo_t* cr, double x, double y)
{
    cairo_new_path(cr);
    // Both outlines go into one path, and the even-odd rule then fills only the band between them.
    // With the winding rule two outlines running the same way would fill the whole card.
    cardPath(cr, x, y, 6);
    cardPath(cr, x, y, 34);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setLinear(cr, x, y, x, y + kCardH, {{0, hex(0xB0102A)}, {1, hex(0x7A0A1C)}});
    cairo_fill(cr);
    // The fill rule stays in the context until changed, so it is put back before the studs and
    // whatever the caller draws next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double inset : {6.0, 34.0}) {
        cairo_new_path(cr);
        cardPath(cr, x, y, inset);
        goldStroke(cr, 3.5, x, y, x + kCardW, y + kCardH);
    }
    // Inset 20 is the middle of the band, which runs from 6 to 34.
    for (const auto& [px, py] : edgePoints(x, y, 20, 24)) {
        cairo_new_path(cr);
        star(cr, px, py, 4, 6, 2.5, kPi / 4);
        setGold(cr, px - 6, py - 6, px + 6, py + 6);
        cairo_fill(cr);
    }
}

using BorderPainter = void (*)(cairo_t* cr, double x, double y);
// The position here is the border's public number less one, so reordering changes which border a
// number draws. drawBorder's limit of 10 is written out separately and has to match the length.
const BorderPainter kBorders[] = {goldRule, cornerRoses, marigoldString, toran, pearls, jharokha, paisleyChain, hennaLace, peacockFeathers, zardozi};

}  // namespace

// Round caps and joins are set here once for all the painters, which do not set their own, and
// they remain set on return. A number outside 1 to 10 draws nothing.
void drawBorder(cairo_t* cr, double x, double y, int t)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (t >= 1 && t <= 10) kBorders[t - 1](cr, x, y);
}

}  // namespace assetgen::card
