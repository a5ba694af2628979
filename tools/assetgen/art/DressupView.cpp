// The dress-up level's pictures: ten lehengas as a back layer (veil, body, arms, blouse and
// skirt down past the image's bottom edge) and a front layer (dupatta and veil edges), ten sets
// of bangles on both wrists, the room, the category tabs and the thumbnails. Everything is drawn
// in the makeup bride's frame at half size, so the dress meets the half-size face exactly.
#include "art/Bride.h"
#include "art/StylingTiles.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Limbs.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

using namespace kit;
using namespace kit::palette;
namespace b = art::bride;

namespace {

constexpr const char* kFolder = "DressupView";

// Where the figure's skirt ends, local units: beyond the bottom of the dress images (scene y
// -330, local 2271), so the bride stands on the screen's bottom edge on every screen.
constexpr double kHem = 2400;

// Colours are plain 0xRRGGBB numbers, except that two fields double as switches. A border of
// exactly 0xE9B949 selects the gold gradient in borderFill and trimColour, and a kali of 0 means
// no alternate panels, so pure black panels cannot be asked for. The silver flag is looked at only
// when the border is not that gold value.
struct Outfit {
    uint32_t skirt, skirtDark, blouse, border, dupatta;
    bool silver;
    enum Motif { Dots, Paisley, Flowers } motif;
    double flare;               // the hem's half-width
    uint32_t kali;              // alternate panels in this colour (0: one colour)
    // Each value is the top edge of a band in local units, where the waist is at 640 and the hem
    // at kHem. The band's thickness is not stored here but chosen from its height in
    // paintDressBack.
    std::vector<double> bands;  // heights of the border bands across the skirt
    bool sash;                  // the dupatta across the body, else only the veil
};

const Outfit kOutfits[11] = {
    {},
    {0xC8102E, 0x7E0A1E, 0xB00E28, 0xE9B949, 0xD01834, false, Outfit::Dots, 600, 0, {1240, 1560, 1940}, true},  // 1 bridal red
    {0x7A0F24, 0x420812, 0x8E1430, 0xE9B949, 0xE0457A, false, Outfit::Paisley, 690, 0xE9B949, {1900}, true},  // 2 maroon, gold panels, pink veil
    {0xF06292, 0xB8305E, 0xE04A80, 0xD8DEE4, 0xF8BBD0, true, Outfit::Flowers, 560, 0, {1100, 1940}, true},  // 3 rose pink, silver
    {0xF39A1E, 0xC0600E, 0xE0661A, 0x1E9E6A, 0xFFD23F, false, Outfit::Dots, 640, 0x1E9E6A, {1500, 1940}, true},  // 4 marigold, green panels
    {0x1E9E6A, 0x0F6B47, 0x178A5C, 0xE9B949, 0xC2185B, false, Outfit::Paisley, 560, 0, {1300, 1420, 1940}, false},  // 5 emerald, magenta veil
    {0x2A4AB0, 0x141F66, 0x23409A, 0xE9B949, 0xF2DFA8, false, Outfit::Flowers, 720, 0, {1200, 1600, 2000}, true},  // 6 royal blue
    {0x7A3AA8, 0x4A1A70, 0x6A2A98, 0xF06292, 0xD8B4F0, false, Outfit::Dots, 560, 0xF06292, {1500, 1940}, true},  // 7 purple, pink panels
    {0xE8B820, 0xB08010, 0xD8A818, 0xC8102E, 0xC8102E, false, Outfit::Paisley, 620, 0, {1050, 1600}, true},  // 8 golden yellow, red
    {0x1CA4A8, 0x0E6A70, 0x18908F, 0xF4A07A, 0xF8C8A8, false, Outfit::Flowers, 660, 0xF4A07A, {1480, 1940}, true},  // 9 teal and peach panels
    {0xF7EBD3, 0xD8C4A0, 0xF2E2C2, 0xC8102E, 0xC8102E, false, Outfit::Dots, 600, 0, {1200, 1320, 1440, 1940}, false},  // 10 ivory, red veil
};

// Only sets the cairo source and draws nothing: the caller must fill or stroke afterwards. The two
// points give the gradient's direction, so callers pass equal x values for a band shaded from top
// to bottom and equal y values for one shaded from side to side.
void borderFill(cairo_t* cr, const Outfit& o, double x0, double y0, double x1, double y1)
{
    if (o.border == 0xE9B949) setGold(cr, x0, y0, x1, y1);
    else if (o.silver)
        setLinear(cr, x0, y0, x1, y1, {{0, hex(0xF4F6F8)}, {0.4, hex(0xB8C0C8)}, {0.6, white()}, {1, hex(0x8A939C)}});
    else setLinear(cr, x0, y0, x1, y1, {{0, lighter(hex(o.border), 0.3)}, {0.5, hex(o.border)}, {1, darker(hex(o.border), 0.3)}});
}

// The motif colour follows the border, not the cloth. The silver flag plays no part here: dress 3
// simply gets its pale border colour 0xD8DEE4 lightened further.
Rgba trimColour(const Outfit& o) { return o.border == 0xE9B949 ? goldLight() : lighter(hex(o.border), 0.4); }

// The veil over the head and down the back, behind the hair and the arms.
void veilPath(cairo_t* cr)
{
    // Like the other path helpers, this adds to the current path without starting or painting one.
    // That lets the same outline serve for the shadow, the fill and the clip, but the caller has
    // to call cairo_new_path first and build the path again after each fill or clip, since both
    // consume it.
    cairo_move_to(cr, -262, 1500);
    cairo_line_to(cr, -250, -20);
    cairo_curve_to(cr, -250, -214, -142, -304, 0, -306);
    cairo_curve_to(cr, 142, -304, 250, -214, 250, -20);
    cairo_line_to(cr, 262, 1500);
    cairo_close_path(cr);
}

// Lays the outfit's motif on a staggered grid and scales it with step: at step 70 a dot has a
// radius of 4.9, at step 40 only 2.8. The grid is a plain rectangle and motifs near its edge spill
// over, so the callers clip to the garment's outline first.
void motifs(cairo_t* cr, const Outfit& o, double x0, double y0, double x1, double y1, double step)
{
    const Rgba t = trimColour(o);
    int row = 0;
    // Odd rows start half a step to the right, which gives the brick-like offset. With step 44 the
    // rows begin alternately at x0 and x0 + 22.
    for (double y = y0; y < y1; y += step, ++row)
        for (double x = x0 + (row % 2) * step / 2; x < x1; x += step) {
            switch (o.motif) {
            case Outfit::Dots:
                cairo_new_path(cr);
                circle(cr, x, y, step * 0.07);
                setColor(cr, withAlpha(t, 0.8));
                cairo_fill(cr);
                break;
            case Outfit::Paisley:
                paisley(cr, x, y, step * 0.32, -kPi / 2, withAlpha(t, 0.75), withAlpha(t, 0.25), 2, false);
                break;
            case Outfit::Flowers:
                for (int i = 0; i < 5; ++i) {
                    cairo_new_path(cr);
                    petal(cr, x, y, i * 2 * kPi / 5, step * 0.16, step * 0.09);
                    setColor(cr, withAlpha(t, 0.7));
                    cairo_fill(cr);
                }
                break;
            }
        }
}

void skirtPath(cairo_t* cr, double flare)
{
    // The waist is fixed at 320 units wide and only the lower part follows flare. The numbers 160
    // and 640 come back in skirtHalfWidth and, as 160, in the panel lines, so a change of waist
    // has to be made in all of them.
    cairo_move_to(cr, -160, 640);
    cairo_curve_to(cr, -260, 1000, -flare * 0.8, 1700, -flare, kHem);
    cairo_line_to(cr, flare, kHem);
    cairo_curve_to(cr, flare * 0.8, 1700, 260, 1000, 160, 640);
    cairo_close_path(cr);
}

// The skirt's half-width at height y (the same curve, approximately).
double skirtHalfWidth(double y, double flare) { return 160 + (y - 640) / (kHem - 640) * (flare - 160); }

// Several edges of this outline are traced again as trims in paintDressBack: the neckline from
// (-96, 250) through (0, 396) to (96, 250), and the sleeve hems near (204, 494) and (304, 478).
// Move a point here and the matching trim has to move too. The bottom edge at 650 lies below the
// skirt's top at 640, so no gap opens between them.
void bodicePath(cairo_t* cr)
{
    cairo_move_to(cr, -96, 250);
    cairo_curve_to(cr, -150, 254, -214, 264, -236, 310);
    cairo_curve_to(cr, -262, 360, -290, 420, -304, 478);
    cairo_line_to(cr, -204, 494);
    cairo_line_to(cr, -170, 650);
    cairo_line_to(cr, 170, 650);
    cairo_line_to(cr, 204, 494);
    cairo_line_to(cr, 304, 478);
    cairo_curve_to(cr, 290, 420, 262, 360, 236, 310);
    cairo_curve_to(cr, 214, 264, 150, 254, 96, 250);
    cairo_curve_to(cr, 90, 330, 50, 392, 0, 396);
    cairo_curve_to(cr, -50, 392, -90, 330, -96, 250);
    cairo_close_path(cr);
}

// The bride's arms, local units: the one on the viewer's left hangs by her side, the elbow at
// the waist a little out from the body and the forearm turning back in, so the wrist is at the
// hip and the fingertips reach the middle of the thigh; the other bends at the elbow so the
// forearm lies across the waist.
constexpr double kArmWidth = 82;
constexpr double kLeftShoulderX = -240, kLeftShoulderY = 340, kLeftElbowX = -292, kLeftElbowY = 622;
constexpr double kRightShoulderX = 240, kRightShoulderY = 340, kRightElbowX = 270, kRightElbowY = 552;

// The forearm across the waist lies over the blouse, the upper arm under its sleeve: the arm
// is painted whole under the blouse and again, below the sleeve's hem, over it.
constexpr double kBelowSleeveY = 500;

// Wrists, local units: the arm hanging on the viewer's left, the hand at the waist on the right.
constexpr double kLeftWristX = -250, kLeftWristY = 832;
constexpr double kRightWristX = 86, kRightWristY = 598;

// The hands at those wrists, backs to the viewer: the hanging one with its thumb towards the
// body, the one at the waist with its thumb up and its fingers drooping a little.
HandPose leftHand()
{
    HandPose h;
    h.x = kLeftWristX;
    h.y = kLeftWristY - 4;
    h.angle = std::atan2(-(kLeftWristX - kLeftElbowX), kLeftWristY - kLeftElbowY) - 0.05;
    h.length = 176;
    h.breadth = 1.1;
    h.thumbSide = 1;
    h.nails = hex(0xC8102E);
    h.wristWidth = kArmWidth * 0.62;
    return h;
}
HandPose rightHand()
{
    HandPose h;
    h.x = kRightWristX + 4;
    h.y = kRightWristY;
    h.angle = std::atan2(-(kRightWristX - kRightElbowX), kRightWristY - kRightElbowY) - 0.12;
    h.length = 168;
    h.breadth = 1.1;
    h.thumbSide = -1;
    h.nails = hex(0xC8102E);
    h.wristWidth = kArmWidth * 0.62;
    h.curl = 0.45;  // resting on her waist: the fingers follow it round and part a little
    h.spread = 1.8;
    return h;
}

void paintDressBack(cairo_t* cr, int n)
{
    const Outfit& o = kOutfits[std::clamp(n, 1, 10)];
    const Rgba veil = hex(o.dupatta);
    // Veil.
    dropShadow(cr, veilPath, 10, 0, 5, withAlpha(ink(), 0.3));
    cairo_new_path(cr);
    veilPath(cr);
    setLinear(cr, -262, 0, 262, 0, {{0, darker(veil, 0.3)}, {0.3, veil}, {0.7, veil}, {1, darker(veil, 0.3)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    veilPath(cr);
    cairo_clip(cr);
    motifs(cr, o, -280, -300, 280, 1500, 44);
    cairo_new_path(cr);
    cairo_move_to(cr, -214, 1500);
    cairo_line_to(cr, -206, -10);
    cairo_curve_to(cr, -206, -184, -122, -268, 0, -270);
    cairo_curve_to(cr, 122, -268, 206, -184, 206, -10);
    cairo_line_to(cr, 214, 1500);
    cairo_close_path(cr);
    // The lining seen through the net: the veil's own colour deepened towards the skirt's, so
    // pale veils stay tinted rather than turning grey.
    setColor(cr, withAlpha(darker(mix(veil, hex(o.skirtDark), 0.5), 0.3), 0.8));
    cairo_fill(cr);
    // Soft folds down the net.
    for (double x : {-150.0, -70.0, 70.0, 150.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x * 0.8, -150);
        cairo_curve_to(cr, x, 200, x * 1.05, 800, x * 1.1, 1500);
        setColor(cr, withAlpha(lighter(veil, 0.3), 0.16));
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -238, 1500);
    cairo_line_to(cr, -228, -16);
    cairo_curve_to(cr, -228, -200, -132, -288, 0, -290);
    cairo_curve_to(cr, 132, -288, 228, -200, 228, -16);
    cairo_line_to(cr, 238, 1500);
    borderFill(cr, o, -240, 0, 240, 0);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);

    // Body and arms under the clothes.
    b::paintNeckAndShoulders(cr, 500);
    paintArm(cr, kLeftShoulderX, kLeftShoulderY, kLeftElbowX, kLeftElbowY, kLeftWristX, kLeftWristY, kArmWidth);
    paintArm(cr, kRightShoulderX, kRightShoulderY, kRightElbowX, kRightElbowY, kRightWristX, kRightWristY, kArmWidth);

    // Skirt: gathered panels, two borders high enough to show on short screens, the hem border.
    const Rgba s = hex(o.skirt), sd = hex(o.skirtDark);
    auto skirt = [&](cairo_t* c) { skirtPath(c, o.flare); };
    dropShadow(cr, skirt, 12, 0, 6, withAlpha(ink(), 0.35));
    cairo_new_path(cr);
    skirt(cr);
    setLinear(cr, -o.flare, 0, o.flare, 0, {{0, sd}, {0.25, s}, {0.5, lighter(s, 0.12)}, {0.75, s}, {1, sd}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    skirt(cr);
    cairo_clip(cr);
    const int gores = 7;
    if (o.kali) {
        // Alternate panels, narrow at the waist and wide at the hem.
        for (int i = -gores; i < gores; i += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, i * 160.0 / gores, 650);
            cairo_line_to(cr, (i + 1) * 160.0 / gores, 650);
            cairo_line_to(cr, (i + 1) * (o.flare + 60) / gores, kHem);
            cairo_line_to(cr, i * (o.flare + 60) / gores, kHem);
            cairo_close_path(cr);
            setLinear(cr, -o.flare, 0, o.flare, 0,
                      {{0, darker(hex(o.kali), 0.3)}, {0.5, hex(o.kali)}, {1, darker(hex(o.kali), 0.3)}});
            cairo_fill(cr);
        }
    }
    for (int i = -gores; i <= gores; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 160.0 / gores, 650);
        cairo_line_to(cr, i * (o.flare + 60) / gores, kHem);
        setColor(cr, withAlpha(i % 2 ? sd : lighter(s, 0.25), 0.35));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    motifs(cr, o, -o.flare - 40, 720, o.flare + 40, kHem, 70);
    for (double y : o.bands) {
        const double half = skirtHalfWidth(y, o.flare) + 40;
        const double band = y < 1500 ? 26 : 46;
        cairo_new_path(cr);
        cairo_rectangle(cr, -half, y, 2 * half, band);
        borderFill(cr, o, 0, y, 0, y + band);
        cairo_fill(cr);
        for (double x = -half; x < half; x += band * 1.2) {
            cairo_new_path(cr);
            circle(cr, x, y + band / 2, band * 0.22);
            setColor(cr, withAlpha(darker(s, 0.3), 0.7));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_rectangle(cr, -half, y + band + 6, 2 * half, 5);
        borderFill(cr, o, 0, y, 0, y + band);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Blouse.
    cairo_new_path(cr);
    bodicePath(cr);
    const Rgba bl = hex(o.blouse);
    setLinear(cr, -262, 0, 262, 0, {{0, darker(bl, 0.3)}, {0.3, bl}, {0.6, lighter(bl, 0.1)}, {1, darker(bl, 0.3)}});
    fillOutlined(cr, withAlpha(darker(bl, 0.5), 0.9), 2);
    cairo_save(cr);
    cairo_new_path(cr);
    bodicePath(cr);
    cairo_clip(cr);
    motifs(cr, o, -260, 270, 260, 650, 46);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -96, 250);
    cairo_curve_to(cr, -90, 330, -50, 392, 0, 396);
    cairo_curve_to(cr, 50, 392, 90, 330, 96, 250);
    borderFill(cr, o, -96, 250, 96, 396);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    for (double sx : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, sx * 206, 492);
        cairo_line_to(cr, sx * 302, 477);
        borderFill(cr, o, sx * 206, 477, sx * 302, 492);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    // The waistband.
    cairo_new_path(cr);
    roundedRect(cr, -172, 630, 344, 34, 10);
    borderFill(cr, o, 0, 630, 0, 664);
    cairo_fill(cr);

    // The hanging hand over the skirt beside it; the other arm bends across to the waist.
    paintHand(cr, leftHand());
    cairo_save(cr);
    cairo_rectangle(cr, -1000, kBelowSleeveY, 2000, 1000);
    cairo_clip(cr);
    paintArm(cr, kRightShoulderX, kRightShoulderY, kRightElbowX, kRightElbowY, kRightWristX, kRightWristY, kArmWidth);
    cairo_restore(cr);
    paintHand(cr, rightHand());
}

void paintSash(cairo_t* cr, const Outfit& o, Rgba d);

void paintDressFront(cairo_t* cr, int n)
{
    const Outfit& o = kOutfits[std::clamp(n, 1, 10)];
    const Rgba d = hex(o.dupatta);
    if (o.sash) {
        paintSash(cr, o, d);
        // The forearm across the waist lies on the dupatta, and her bangles with it.
        cairo_save(cr);
        cairo_rectangle(cr, -1000, kBelowSleeveY, 2000, 1000);
        cairo_clip(cr);
        paintArm(cr, kRightShoulderX, kRightShoulderY, kRightElbowX, kRightElbowY, kRightWristX, kRightWristY,
                 kArmWidth);
        cairo_restore(cr);
        paintHand(cr, rightHand());
    }
    // The veil's front edges falling past the shoulders.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 228, -16);
        cairo_curve_to(cr, s * 236, 150, s * 250, 260, s * 246, 340);
        borderFill(cr, o, s * 220, 0, s * 250, 0);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
}

void paintSash(cairo_t* cr, const Outfit& o, Rgba d)
{
    // The dupatta over the viewer's left shoulder, across the body to the right hip and down.
    auto sash = [](cairo_t* c) {
        cairo_move_to(c, -236, 300);
        cairo_curve_to(c, -190, 250, -120, 240, -96, 256);
        cairo_curve_to(c, 40, 560, 200, 720, 330, 760);
        cairo_curve_to(c, 370, 1000, 380, 1300, 360, 1560);
        cairo_line_to(c, 250, 1560);
        cairo_curve_to(c, 270, 1300, 260, 1050, 230, 860);
        cairo_curve_to(c, 60, 800, -120, 620, -236, 300);
        cairo_close_path(c);
    };
    dropShadow(cr, sash, 8, 0, 4, withAlpha(ink(), 0.3));
    cairo_new_path(cr);
    sash(cr);
    // The cloth stays slightly transparent, at about 0.9, so the dress behind it shows through
    // faintly.
    setLinear(cr, -240, 300, 360, 1500, {{0, withAlpha(d, 0.92)}, {0.5, withAlpha(lighter(d, 0.1), 0.88)}, {1, withAlpha(darker(d, 0.2), 0.92)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    sash(cr);
    cairo_clip(cr);
    motifs(cr, o, -260, 240, 400, 1560, 40);
    // Folds.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -200 + i * 40, 300 + i * 10);
        cairo_curve_to(cr, -40 + i * 30, 560, 150, 720, 300, 800 + i * 20);
        setColor(cr, withAlpha(darker(d, 0.4), 0.25));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Its borders and the tassels at the end.
    cairo_new_path(cr);
    cairo_move_to(cr, -96, 256);
    cairo_curve_to(cr, 40, 560, 200, 720, 330, 760);
    cairo_curve_to(cr, 370, 1000, 380, 1300, 360, 1560);
    borderFill(cr, o, 0, 256, 0, 1560);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -236, 300);
    cairo_curve_to(cr, -120, 620, 60, 800, 230, 860);
    cairo_curve_to(cr, 260, 1050, 270, 1300, 250, 1560);
    borderFill(cr, o, 0, 300, 0, 1560);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Covers the cut end of the cloth, which stops at 1560 between x 250 and 360. The six tassels
    // below are centred from 258 to 353, inside that width.
    cairo_rectangle(cr, 250, 1540, 110, 30);
    borderFill(cr, o, 250, 0, 360, 0);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        teardrop(cr, 258 + i * 19, 1592, 7, 12);
        borderFill(cr, o, 0, 1580, 0, 1600);
        cairo_fill(cr);
    }
}

// ---- bangles -----------------------------------------------------------------------------------

struct BangleSet {
    // The length of this list is the number of rings. Because 0 and 1 are codes, those two
    // near-blacks cannot be used as colours, and 0xF4EDE0 is also special: wristBangles adds
    // pearls to a ring of that colour.
    std::vector<uint32_t> colours;  // one per ring, 0 = gold, 1 = silver
    double thickness;
    bool stones;
    bool handChain;
};

const BangleSet kBangles[11] = {
    {},
    {{0, 0, 0, 0, 0}, 5, false, false},                                      // 1 gold stack
    {{1, 1, 1}, 9, false, false},                                            // 2 broad silver kadas
    {{0x1E9E6A, 0, 0x1E9E6A, 0x1E9E6A, 0, 0x1E9E6A}, 4, false, false},       // 3 green glass with gold
    {{0, 0}, 12, true, false},                                               // 4 thick kada with stones
    {{0xF4EDE0, 0xF4EDE0, 0xF4EDE0}, 6, false, false},                       // 5 pearl bracelets
    {{0, 0}, 5, true, true},                                                 // 6 haath phool
    {{0xC8102E, 0xF39A1E, 0x1E9E6A, 0x2A5AC8, 0x7A3AA8, 0xC2185B}, 4, false, false},  // 7 rainbow glass
    {{0xC8102E, 0xC8102E, 0, 0xC8102E, 0xC8102E, 0, 0xC8102E}, 4.5, false, false},    // 8 red chooda
    {{0x6B0F1A, 0, 0x6B0F1A, 0, 0x6B0F1A}, 5, false, false},                 // 9 maroon and gold
    {{0x1CB5C4, 0, 0x1CB5C4, 0}, 6, true, false},                            // 10 turquoise and gold
};

// One wrist's bangles: rings round an arm whose direction is `angle` (radians, 0 = down); a
// hand chain runs from them over the back of `hand`.
void wristBangles(cairo_t* cr, int n, double x, double y, double angle, const HandPose& hand)
{
    const BangleSet& set = kBangles[std::clamp(n, 1, 10)];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const int count = static_cast<int>(set.colours.size());
    const double spacing = set.thickness * 1.5;
    for (int i = 0; i < count; ++i) {
        const double ry = -spacing * (count - 1) + i * spacing * 2 - 20;
        const uint32_t colour = set.colours[static_cast<size_t>(i)];
        auto ring = [&](cairo_t* c) { ellipse(c, 0, ry, 36, 10); };
        cairo_new_path(cr);
        ring(cr);
        if (colour == 0) setGold(cr, -36, ry - 10, 36, ry + 10);
        else if (colour == 1)
            setLinear(cr, -36, 0, 36, 0, {{0, hex(0x8A939C)}, {0.45, white()}, {1, hex(0x7E8790)}});
        else setLinear(cr, -36, 0, 36, 0, {{0, darker(hex(colour), 0.35)}, {0.4, lighter(hex(colour), 0.35)}, {1, darker(hex(colour), 0.4)}});
        cairo_set_line_width(cr, set.thickness);
        cairo_stroke(cr);
        if (colour == 0xF4EDE0) {
            for (int p = 0; p < 12; ++p) {
                const double a = p * kPi / 6;
                cairo_new_path(cr);
                circle(cr, 36 * std::cos(a), ry + 10 * std::sin(a), 3.2);
                setRadial(cr, 36 * std::cos(a) - 1, ry + 10 * std::sin(a) - 1, 0.5, 3.2, {{0, white()}, {1, hex(0xC9B89E)}});
                cairo_fill(cr);
            }
        }
        if (set.stones) {
            for (int p = 0; p < 5; ++p) {
                const double a = kPi * (0.15 + 0.7 * p / 4.0);
                cairo_new_path(cr);
                circle(cr, 36 * std::cos(a), ry + 10 * std::sin(a), set.thickness * 0.32);
                setColor(cr, p % 2 ? red() : emerald());
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
    if (set.handChain) {
        // Chains from the bracelet over the back of the hand to a ring, which sits a third of
        // the way from the wrist to the middle fingertip.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, hand.angle);
        const double k = hand.length / 150;
        cairo_scale(cr, k, k);
        for (int c = -1; c <= 1; ++c) {
            cairo_new_path(cr);
            cairo_move_to(cr, c * 18, 0);
            cairo_curve_to(cr, c * 14, 30, c * 6, 50, 0, 66);
            setGold(cr, -20, 0, 20, 60);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        circle(cr, 0, 50, 9);
        setGold(cr, -9, 41, 9, 59);
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, 0, 50, 4);
        setColor(cr, red());
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void paintBangles(cairo_t* cr, int n)
{
    // Each arm's bangles lie round its forearm, just above the wrist.
    wristBangles(cr, n, kLeftWristX, kLeftWristY + 6, std::atan2(-(kLeftWristX - kLeftElbowX), kLeftWristY - kLeftElbowY),
                 leftHand());
    const double angle = std::atan2(-(kRightWristX - kRightElbowX), kRightWristY - kRightElbowY);
    wristBangles(cr, n, kRightWristX + 16, kRightWristY - 5, angle + kPi, rightHand());
}

// ---- room, tabs, thumbnails --------------------------------------------------------------------

// A brass urn heaped with marigolds and leaves, standing at (x, base). Drawn squat, as the
// picture is stretched up to 1.6 times in height on tall screens.
void flowerUrn(cairo_t* cr, double x, double base)
{
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_scale(cr, 1, 0.75);
    for (int i = 0; i < 7; ++i) leaf(cr, 0, -118, -kPi / 2 + (i - 3) * 0.42, 62, i % 2 ? hex(0x2E7D32) : hex(0x43A047));
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -120);
    cairo_curve_to(cr, -62, -90, -58, -20, -26, 0);
    cairo_line_to(cr, 26, 0);
    cairo_curve_to(cr, 58, -20, 62, -90, 30, -120);
    cairo_close_path(cr);
    setGold(cr, -60, 0, 60, 0);
    fillOutlined(cr, goldDark(), 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, -36, -128, 72, 10);
    setGold(cr, -36, -128, 36, -118);
    fillOutlined(cr, goldDark(), 1.5);
    const double blooms[][2] = {{-24, -132}, {0, -140}, {24, -132}, {-12, -150}, {12, -150}, {0, -164}};
    for (int i = 0; i < 6; ++i) marigold(cr, blooms[i][0], blooms[i][1], 15, i % 2 ? marigold() : hex(0xFFC233));
    cairo_restore(cr);
}

void dressRoom(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x6A1030);
    style.middle = hex(0xE0806A);
    style.bottom = hex(0xF6C48A);
    style.mandalaY = 0.35;
    style.mandalaAlpha = 0.14;
    style.garlands = true;
    style.bokehCount = 36;
    style.seed = "dress-room";
    backdrop(cr, w, h, style);
    // A carved arch and a rug the bride stands on.
    cairo_new_path(cr);
    const double x0 = 90, x1 = w - 90, top = 170, r = (x1 - x0) / 2;
    cairo_move_to(cr, x0, h);
    cairo_line_to(cr, x0, top + r);
    cairo_arc(cr, (x0 + x1) / 2, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, x1, h);
    setGold(cr, x0, 0, x1, 0);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    for (double side : {x0 - 40, x1 + 40})
        for (int i = 0; i < 8; ++i) garlandString(cr, side, 120 + i * 2, 600, 12);
    cairo_new_path(cr);
    ellipse(cr, w / 2.0, h - 40, 330, 70);
    setRadial(cr, w / 2.0, h - 40, 20, 330, {{0, withAlpha(hex(0x8E1648), 0.55)}, {1, withAlpha(hex(0x8E1648), 0)}});
    cairo_fill(cr);
    // A brass urn of marigolds at each foot of the arch, for the lower corners tall screens show.
    for (double x : {x0 + 10, x1 - 10}) flowerUrn(cr, x, h - 6);
}

void dressThumbnail(cairo_t* cr, int w, int h, int n)
{
    art::stylingTile(cr, w, h, hex(0xFFF6E6), hex(0xE8D2B0), {-420, -320, 840, 1900}, [n](cairo_t* c) {
        // The order matters: the back layer goes under the face and hair, and the front layer goes
        // over them, the same stacking the separate layers are made for.
        paintDressBack(c, n);
        b::paintFace(c);
        b::paintEyeWhites(c);
        b::paintIrises(c, 0);
        b::paintBrows(c);
        b::paintLips(c, 1);
        b::paintHair(c, 0);
        paintDressFront(c, n);
    });
}

void bangleThumbnail(cairo_t* cr, int w, int h, int n)
{
    art::stylingTile(cr, w, h, hex(0x7A1838), hex(0x3E0A1C), {-54, -70, 108, 128}, [n](cairo_t* c) {
        // One wrist and hand with the set.
        cairo_save(c);
        paintSkinShape(c, [](cairo_t* p) { limbPath(p, {{0, -110, 60}, {0, 0, 52}}); }, 2);
        HandPose hand;
        hand.y = -4;
        hand.length = 128;
        hand.nails = hex(0xC8102E);
        hand.wristWidth = 52;
        paintHand(c, hand);
        wristBangles(c, n, 0, 6, 0, hand);
        cairo_restore(c);
    });
}

// The picker offers the five hairstyles twice; the second time the tile shows the style from
// behind, each on a colour of its own and framed down to where the hair ends, so the five back
// views tell apart by outline and colour even at thumbnail size.
void hairFromBehind(cairo_t* cr, int w, int h, int style)
{
    struct BackTile {
        uint32_t top, bottom;
        double bottomY;  // local y the tile shows down to
    };
    static const BackTile kTiles[5] = {
        {0xF9D9B8, 0xE39A62, 520},  // long and straight: peach
        {0xCFF0E0, 0x5FB894, 210},  // low side bun: mint
        {0xE4D8F4, 0x9E84CC, 560},  // braid: lavender
        {0xD4E8F8, 0x74A6DC, 500},  // waves: sky blue
        {0xFBEBB0, 0xDDAE3A, 190},  // high bun: gold
    };
    const BackTile& t = kTiles[std::clamp(style, 0, 4)];
    const double top = -320, height = t.bottomY - top;
    const double width = std::max(440.0, height * 0.8);
    art::stylingTile(cr, w, h, hex(t.top), hex(t.bottom), {-width / 2, top, width, height},
                     [style](cairo_t* c) { b::paintBackOfHead(c, style); });
}

void categoryItem(cairo_t* cr, int w, int h, int k);

// A tab: a glossy emerald plate with a gold rim, holding the category's first item smaller, so
// the tabs stand apart from the item tiles they open.
void categoryTile(cairo_t* cr, int w, int h, int k)
{
    auto plate = [&](cairo_t* c) { roundedRect(c, 5, 4, w - 10, h - 10, 26); };
    dropShadow(cr, plate, 5, 0, 3, withAlpha(ink(), 0.45));
    cairo_new_path(cr);
    plate(cr);
    setGold(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Inset by 6 from the gold plate on all four sides, and that difference is the visible rim.
    // The gloss below uses the same rectangle and has to change with it.
    roundedRect(cr, 11, 10, w - 22, h - 22, 20);
    setLinear(cr, 0, 10, 0, h - 12, {{0, hex(0x3ED6A0)}, {0.5, emerald()}, {1, emeraldDark()}});
    cairo_fill(cr);
    gloss(cr, [&](cairo_t* c) { roundedRect(c, 11, 10, w - 22, h - 22, 20); }, 10, h * 0.45, 0.45);
    cairo_save(cr);
    const double inner = 0.78;
    // Centres the shrunken item: at 164 wide it takes about 128 and starts about 18 in. The extra
    // 1 nudges it down slightly. Translating before scaling keeps these offsets in the tile's own
    // units.
    cairo_translate(cr, w * (1 - inner) / 2, h * (1 - inner) / 2 + 1);
    cairo_scale(cr, inner, inner);
    categoryItem(cr, w, h, k);
    cairo_restore(cr);
}

void categoryItem(cairo_t* cr, int w, int h, int k)
{
    // The group numbers 1, 3, 8, 10 and 11 must match those used for the same k in the recipes
    // below, or a tab would show another category's picture. The item shown is fixed for each tab:
    // style 3 for k = 2, and set 8 for the bangles.
    switch (k) {
    case 1: dressThumbnail(cr, w, h, 1); break;
    case 2: art::makeupThumbnail(cr, w, h, 1, 3); break;
    case 3: art::makeupThumbnail(cr, w, h, 3, 1); break;
    case 4: art::makeupThumbnail(cr, w, h, 8, 1); break;
    case 5: art::makeupThumbnail(cr, w, h, 10, 1); break;
    case 6: art::makeupThumbnail(cr, w, h, 11, 1); break;
    default: bangleThumbnail(cr, w, h, 8); break;
    }
}

DesignPainter inDressFrame(std::function<void(cairo_t*)> paint)
{
    // The painter is captured by value because the returned function outlives this call. Save and
    // restore keep the dress frame's transform from leaking into whatever is drawn next on the
    // same context.
    return [paint](cairo_t* cr) {
        cairo_save(cr);
        b::dressupFrame(cr);
        paint(cr);
        cairo_restore(cr);
    };
}

const Recipes recipes([] {
    std::vector<DesignLayer> layers;
    for (int n = 1; n <= 10; ++n) {
        const std::string num = std::to_string(n);
        layers.push_back({"DVuse8" + num + ".png", 331, 360, 700, 1380, inDressFrame([n](cairo_t* cr) { paintDressBack(cr, n); })});
        // The front layer holds only the dupatta and the veil's edges: a smaller cut, same centre.
        layers.push_back({"DVuse1" + num + ".png", 331, 360, 460, 940, inDressFrame([n](cairo_t* cr) { paintDressFront(cr, n); })});
        layers.push_back({"DVuse7" + num + ".png", 320, 466, 260, 260, inDressFrame([n](cairo_t* cr) { paintBangles(cr, n); })});
    }
    addDesignLayers(kFolder, kFullQuality, layers);

    for (int k = 1; k <= 7; ++k) {
        addPicture(kFolder, "DVtool" + std::to_string(k) + ".png", 164, 164,
                   [k](cairo_t* cr, int w, int h) { categoryTile(cr, w, h, k); });
        for (int n = 1; n <= 10; ++n) {
            std::function<void(cairo_t*, int, int)> draw;
            switch (k) {
            case 1: draw = [n](cairo_t* cr, int w, int h) { dressThumbnail(cr, w, h, n); }; break;
            case 2: {
                const int style = n <= 5 ? n - 1 : n - 6;
                if (n <= 5) draw = [style](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, 1, style); };
                else draw = [style](cairo_t* cr, int w, int h) { hairFromBehind(cr, w, h, style); };
                break;
            }
            case 3: draw = [n](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, 3, n); }; break;
            case 4: draw = [n](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, 8, n); }; break;
            case 5: draw = [n](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, 10, n); }; break;
            case 6: draw = [n](cairo_t* cr, int w, int h) { art::makeupThumbnail(cr, w, h, 11, n); }; break;
            default: draw = [n](cairo_t* cr, int w, int h) { bangleThumbnail(cr, w, h, n); }; break;
            }
            addPicture(kFolder, "DVthumb" + std::to_string(k) + std::to_string(n) + ".png", 160, 160, draw);
        }
    }
    addWidePicture(kFolder, "DVbg.jpg", 1024, dressRoom);
});

}  // namespace

}  // namespace assetgen
