// The ring scene: a rose-velvet backdrop, the groom's hand (lower) and the bride's hennaed hand
// (upper), twenty rings that wrap their ring fingers, their thumbnails and the two panels.
#include "art/Gems.h"
#include "kit/Backdrop.h"
#include "kit/Blur.h"
#include "kit/Design.h"
#include "kit/Paint.h"
#include "kit/Patterns.h"
#include "kit/Thumbnail.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace kit;
using namespace kit::palette;
using gems::Cut;
using gems::Metal;

constexpr const char* kFolder = "Resources";

// ---- the hand, in its own frame: wrist at the origin, fingers along +x, thumb towards -y ----

struct Finger {
    // Base and angle are in the hand's frame. Length runs from the base to the very tip, and width
    // is the full thickness at the base, which narrows to 0.86 of it at the tip.
    double baseX, baseY, angle, length, width;
    double bend = 0;  // how far the tip curls sideways, so the fingers fan naturally
};
constexpr Finger kFingers[4] = {
    {116, -40, -0.13, 100, 26, -7},  // index
    {121, -13, -0.04, 114, 27, -2},
    {117, 14, 0.05, 106, 26, 3},  // ring finger
    {106, 38, 0.16, 84, 22.5, 9},
};
constexpr int kRingFinger = 2;
constexpr double kRingAlong = 42;  // the ring sits this far along the ring finger, below its first crease
// The thumb at the side of the back of the hand, reaching about to the index finger's root.
constexpr Finger kThumb = {48, -48, -0.46, 92, 30, 10};
constexpr double kTipWidth = 0.38;  // a finger's width at its tip to its width at its root
constexpr double kHandScale = 1.45;  // hand units to design units

void fingerPath(cairo_t* cr, const Finger& f)
{
    cairo_save(cr);
    cairo_translate(cr, f.baseX, f.baseY);
    cairo_rotate(cr, f.angle);
    const double w0 = f.width / 2, w1 = f.width * kTipWidth, l = f.length, b = f.bend;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -14, -w0);
    cairo_curve_to(cr, l * 0.4, -w0 - 1.5 + b * 0.15, l * 0.7, -w1 - 1 + b * 0.5, l - w1, -w1 + b);
    cairo_arc(cr, l - w1, b, w1, -kPi / 2, kPi / 2);
    cairo_curve_to(cr, l * 0.7, w1 + 1 + b * 0.5, l * 0.4, w0 + 1.5 + b * 0.15, -14, w0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void palmPath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -70, -44);
    cairo_curve_to(cr, -20, -46, 10, -50, 50, -56);
    cairo_curve_to(cr, 90, -60, 118, -58, 126, -36);
    cairo_curve_to(cr, 132, -10, 128, 30, 112, 52);
    cairo_curve_to(cr, 90, 62, 40, 58, 0, 48);
    cairo_curve_to(cr, -30, 46, -50, 46, -70, 46);
    cairo_close_path(cr);
}

void handPath(cairo_t* cr)
{
    // Palm, fingers and thumb overlap and all wind the same way, so a winding fill joins them into
    // one hand; an even-odd fill would punch holes where they cross.
    palmPath(cr);
    for (const Finger& f : kFingers) fingerPath(cr, f);
    fingerPath(cr, kThumb);
}

// Where a point along a finger lies in the hand's frame.
void alongFinger(const Finger& f, double along, double& x, double& y)
{
    x = f.baseX + along * std::cos(f.angle);
    y = f.baseY + along * std::sin(f.angle);
}

struct HandPose {
    double ringX, ringY;  // the ring sprite's centre, y down
    double fingerAngle;   // direction of the ring finger, y down
    bool mirrored;        // thumb on the other side
    bool bride;
};

// The lower hand is the groom's, reaching in from the top right; the upper the bride's, from the bottom left.
const HandPose kLower{412, 1024 - 294, kPi * 0.75, true, false};
const HandPose kUpper{312, 1024 - 792, -kPi * 0.25, false, true};

// Enters the hand's frame so that the ring point lands on the ring sprite's centre.
void enterHand(cairo_t* cr, const HandPose& p)
{
    const Finger& f = kFingers[kRingFinger];
    double rx, ry;
    alongFinger(f, kRingAlong, rx, ry);
    const double mirror = p.mirrored ? -1 : 1;
    // These calls act on the drawing in reverse order: the ring point moves to the origin, is
    // mirrored and scaled, turned, then carried to the ring's centre. That point is about (147,
    // 15.5) in the hand's frame. The matrix stays changed, so the caller must save and restore it.
    cairo_translate(cr, p.ringX, p.ringY);
    // Mirroring turns the finger's own angle of 0.05 into -0.05, so the correction changes sign
    // with it and the finger ends up at fingerAngle in either case.
    cairo_rotate(cr, p.fingerAngle - mirror * f.angle);
    cairo_scale(cr, kHandScale, mirror * kHandScale);
    cairo_translate(cr, -rx, -ry);
}

void sleevePath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -22, -70);
    cairo_curve_to(cr, -14, -20, -14, 20, -22, 70);
    // The sleeve runs 760 units back, about 1100 after scaling, so that its far end lies outside
    // the hand's picture.
    cairo_line_to(cr, -760, 120);
    cairo_line_to(cr, -760, -120);
    cairo_close_path(cr);
}

void sleeve(cairo_t* cr, bool bride)
{
    const Rgba cloth = bride ? hex(0xB5122E) : hex(0xF2E6C8);
    const Rgba clothDark = bride ? hex(0x6E0A1C) : hex(0xC9B58A);
    cairo_new_path(cr);
    sleevePath(cr);
    setLinear(cr, 0, -120, 0, 120, {{0, clothDark}, {0.3, cloth}, {0.45, lighter(cloth, 0.25)}, {0.7, cloth}, {1, clothDark}});
    cairo_fill(cr);
    // Folds of the cloth, kept on the sleeve.
    cairo_save(cr);
    cairo_new_path(cr);
    sleevePath(cr);
    // The clip is needed because a fold can be longer than the cloth is wide: at x = -120 the
    // first one starts 80 from the axis, where the sleeve reaches only about 77.
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = -120 - i * 110;
        cairo_new_path(cr);
        cairo_move_to(cr, x, -80 - i * 6);
        cairo_curve_to(cr, x + 30, -20, x - 20, 30, x + 10, 84 + i * 6);
        setColor(cr, withAlpha(clothDark, 0.35));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The embroidered cuff.
    cairo_save(cr);
    cairo_new_path(cr);
    sleevePath(cr);
    // Cuts the square cuff to the sleeve's curved mouth and slanting sides, and with it the beads,
    // whose row runs from -110 to 121, well past the cloth.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -70, -130, 52, 260);
    setGold(cr, -70, -130, -18, 130);
    cairo_fill(cr);
    for (int i = -5; i <= 5; ++i) {
        const double y = i * 22;
        cairo_new_path(cr);
        circle(cr, -44, y, 6);
        setColor(cr, bride ? hex(0x1E9E6A) : deepRed());
        cairo_fill(cr);
        cairo_new_path(cr);
        circle(cr, -44, y + 11, 2.5);
        setColor(cr, ivory());
        cairo_fill(cr);
    }
    for (double x : {-66.0, -22.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -130);
        cairo_line_to(cr, x, 130);
        setColor(cr, goldDark());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void bangles(cairo_t* cr)
{
    const double xs[] = {-8, 2, 12, 22};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i];
        // Each band reaches at least 56 to each side, further than the hand's edge at about 50, so
        // its rounded ends stick out and it seems to go round the arm.
        const double half = 56 + i * 0.5;
        auto band = [&](cairo_t* c) { roundedRect(c, x - 4.5, -half, 9, 2 * half, 4.5); };
        dropShadow(cr, band, 3, 2, 3, withAlpha(ink(), 0.4));
        cairo_new_path(cr);
        band(cr);
        if (i % 2 == 0) {
            gems::setMetal(cr, Metal::Gold, 0, -half, 0, half);
        } else {
            setLinear(cr, 0, -half, 0, half,
                      {{0, hex(0x6E0A1C)}, {0.3, red()}, {0.42, hex(0xFF6A7E)}, {0.6, red()}, {1, hex(0x6E0A1C)}});
        }
        cairo_fill(cr);
        if (i % 2 == 1)
            for (int k = -4; k <= 4; ++k) {
                cairo_new_path(cr);
                circle(cr, x, k * 12, 1.8);
                setColor(cr, goldLight());
                cairo_fill(cr);
            }
    }
}

void henna(cairo_t* cr)
{
    const Rgba ink = withAlpha(hennaStained(), 0.9);
    MandalaStyle m;
    m.line = ink;
    m.fill = withAlpha(hennaStained(), 0.12);
    m.lineWidth = 1.6;
    m.petals = 12;
    mandala(cr, 64, 2, 30, m);
    vine(cr, 10, -30, 50, -40, 8, ink, 1.5, 4, withAlpha(hennaStained(), 0.6));
    vine(cr, 10, 34, 50, 40, -8, ink, 1.5, 4, withAlpha(hennaStained(), 0.6));
    for (const Finger& f : kFingers) {
        cairo_save(cr);
        cairo_translate(cr, f.baseX, f.baseY);
        cairo_rotate(cr, f.angle);
        // Bands of dots and chevrons along the finger, and the stained tip.
        for (double u : {16.0, 46.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, u, -f.width * 0.38);
            cairo_line_to(cr, u + 6, 0);
            cairo_line_to(cr, u, f.width * 0.38);
            setColor(cr, ink);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            for (double v : {-0.25, 0.0, 0.25}) {
                cairo_new_path(cr);
                // The dots set no colour of their own: stroking clears the path but keeps the
                // source, so they take the chevron's.
                circle(cr, u + 14, v * f.width, 1.6);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
}

void fingertips(cairo_t* cr, bool bride)
{
    for (int i = 0; i < 5; ++i) {
        const Finger& f = i < 4 ? kFingers[i] : kThumb;
        cairo_save(cr);
        cairo_translate(cr, f.baseX, f.baseY);
        cairo_rotate(cr, f.angle);
        const double l = f.length, w = f.width * kTipWidth;
        if (bride) {
            cairo_save(cr);
            cairo_new_path(cr);
            fingerPath(cr, {0, 0, 0, f.length, f.width, f.bend});
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, l - w * 2.4, -f.width, w * 3, f.width * 2);
            setColor(cr, withAlpha(hennaStained(), 0.85));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // The nail.
        auto nail = [&](cairo_t* c) { roundedRect(c, l - w * 1.9, f.bend * 0.9 - w * 0.62, w * 1.75, w * 1.24, w * 0.6); };
        cairo_new_path(cr);
        nail(cr);
        if (bride)
            setLinear(cr, 0, -w, 0, w, {{0, hex(0xE0304A)}, {0.4, hex(0xB0102A)}, {1, hex(0x7A0A1C)}});
        else
            setLinear(cr, 0, -w, 0, w, {{0, hex(0xF8DCCB)}, {1, hex(0xE8B8A0)}});
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(skinLine(), 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        gloss(cr, nail, f.bend * 0.9 - w * 0.62, f.bend * 0.9, 0.5);
        // Knuckle creases.
        for (double u : {0.52, 0.78}) {
            const double dy = f.bend * u * u;
            cairo_new_path(cr);
            cairo_move_to(cr, l * u, dy - f.width * 0.22);
            cairo_curve_to(cr, l * u + 3, dy - f.width * 0.07, l * u + 3, dy + f.width * 0.07, l * u, dy + f.width * 0.22);
            setColor(cr, withAlpha(skinLine(), 0.45));
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void drawHand(cairo_t* cr, const HandPose& p)
{
    cairo_save(cr);
    enterHand(cr, p);
    // One shadow for hand and sleeve together, laid down before either, so the sleeve casts none
    // onto the hand.
    dropShadow(cr, [](cairo_t* c) {
        handPath(c);
        sleevePath(c);
    }, 18, 10, 14, withAlpha(ink(), 0.35));

    // One outline round the whole hand: strokes first, then the fills cover the inner halves.
    cairo_new_path(cr);
    handPath(cr);
    setColor(cr, skinLine());
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    handPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setLinear(cr, 0, -70, 0, 70, {{0, skinShadow()}, {0.3, skin()}, {0.5, lighter(skin(), 0.18)}, {0.75, skin()}, {1, skinShadow()}});
    cairo_fill(cr);
    // The fingers' own edges beyond the palm, so they read as separate fingers.
    cairo_save(cr);
    cairo_new_path(cr);
    // A rectangle far larger than the hand, plus the palm, under the even-odd rule leaves
    // everything but the palm inside the clip. The finger edges are therefore drawn only beyond
    // the palm, and the roots buried in it stay unseen.
    cairo_rectangle(cr, -800, -800, 1600, 1600);
    palmPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    for (const Finger& f : kFingers) {
        cairo_new_path(cr);
        fingerPath(cr, f);
        setColor(cr, withAlpha(skinLine(), 0.8));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Back-of-hand light, knuckles and tendons.
    cairo_new_path(cr);
    palmPath(cr);
    setRadial(cr, 70, -6, 4, 80, {{0, withAlpha(white(), 0.22)}, {1, withAlpha(white(), 0)}});
    cairo_fill(cr);
    for (const Finger& f : kFingers) {
        cairo_new_path(cr);
        ellipse(cr, f.baseX - 6, f.baseY, 7, f.width * 0.32);
        setColor(cr, withAlpha(white(), 0.08));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 20, f.baseY * 0.55);
        cairo_line_to(cr, f.baseX - 18, f.baseY * 0.95);
        setColor(cr, withAlpha(skinShadow(), 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    fingertips(cr, p.bride);
    if (p.bride) henna(cr);
    // Comes after the skin and hides the end of the palm, which runs back to x = -70 under a
    // sleeve whose mouth is near -20.
    sleeve(cr, p.bride);
    if (p.bride) bangles(cr);
    cairo_restore(cr);
}

// ---- rings --------------------------------------------------------------------------------

struct RingDesign {
    Metal metal;
    Cut cut;
    Rgba gem;
};

const Rgba kDiamond = hex(0xCFEFFF), kRuby = hex(0xD0143C), kEmerald = hex(0x1E9E6A), kSapphire = hex(0x2452C8),
           kPink = hex(0xF06292), kAmethyst = hex(0x8E44AD), kAqua = hex(0x2EC4C9);

RingDesign design(int hand, int item)
{
    static const RingDesign kGroom[10] = {
        {Metal::Gold, Cut::None, kDiamond},        {Metal::Silver, Cut::Round, kDiamond},
        {Metal::Gold, Cut::Princess, kRuby},       {Metal::Gold, Cut::Emerald, kEmerald},
        {Metal::Silver, Cut::Halo, kSapphire},     {Metal::Gold, Cut::Pearl, kDiamond},
        {Metal::RoseGold, Cut::Heart, kPink},      {Metal::TwoTone, Cut::Eternity, kDiamond},
        {Metal::Gold, Cut::Kundan, kRuby},         {Metal::Gold, Cut::Trio, kRuby},
    };
    static const RingDesign kBride[10] = {
        {Metal::RoseGold, Cut::Round, kDiamond},   {Metal::Gold, Cut::Heart, kRuby},
        {Metal::Gold, Cut::Halo, kEmerald},        {Metal::Silver, Cut::Pearl, kDiamond},
        {Metal::Gold, Cut::Flower, kPink},         {Metal::Silver, Cut::Oval, kSapphire},
        {Metal::Gold, Cut::Kundan, kRuby},         {Metal::Gold, Cut::Marquise, kAmethyst},
        {Metal::Silver, Cut::Princess, kAqua},     {Metal::RoseGold, Cut::Trio, kEmerald},
    };
    // Hand 1 picks the groom's table and any other value the bride's. Items count from 1 and wrap
    // after 10, so 11 gives the first design again. The item must be 1 or more, as 0 would give
    // the index -1.
    const int i = (item - 1) % 10;
    return hand == 1 ? kGroom[i] : kBride[i];
}

double settingSize(Cut cut, double unit)
{
    switch (cut) {
    case Cut::Halo:
    case Cut::Flower:
    case Cut::Kundan: return unit * 1.25;
    case Cut::Trio: return unit * 0.95;
    case Cut::Pearl:
    case Cut::Emerald: return unit * 1.0;
    default: return unit * 0.92;
    }
}

// The ring on a finger running along +x through the origin, `fw` wide: a metal band that wraps
// round the finger (shaded as a cylinder and reaching past its edges), the setting on top.
void ringOnFinger(cairo_t* cr, const RingDesign& d, double fw, double settingScale)
{
    const bool plain = d.cut == Cut::None || d.cut == Cut::Eternity;
    const double bw = plain ? fw * 0.46 : fw * 0.36, half = fw / 2 + 2.5, bulge = bw * 0.45;
    auto band = [&](cairo_t* c, double x0, double w) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0 - w / 2, -half);
        cairo_curve_to(c, x0 - w / 2 + bulge, -half * 0.4, x0 - w / 2 + bulge, half * 0.4, x0 - w / 2, half);
        cairo_line_to(c, x0 + w / 2, half);
        cairo_curve_to(c, x0 + w / 2 + bulge, half * 0.4, x0 + w / 2 + bulge, -half * 0.4, x0 + w / 2, -half);
        cairo_close_path(c);
    };
    dropShadow(cr, [&](cairo_t* c) { band(c, 0, bw); }, 2, 2, 2, withAlpha(ink(), 0.45));
    auto paintBand = [&](double x0, double w, Metal metal) {
        cairo_new_path(cr);
        band(cr, x0, w);
        gems::setMetal(cr, metal, 0, -half, 0, half);
        cairo_fill_preserve(cr);
        setColor(cr, gems::tones(metal).dark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    if (d.metal == Metal::TwoTone) {
        paintBand(-bw * 0.25, bw * 0.5, Metal::Gold);
        paintBand(bw * 0.25, bw * 0.5, Metal::Silver);
    } else {
        paintBand(0, bw, d.metal);
    }
    // The band turning away round the finger's edges.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, bulge * 0.2, s * half, bw * 0.55, 1.6);
        setColor(cr, withAlpha(gems::tones(d.metal).dark, 0.8));
        cairo_fill(cr);
    }
    if (d.cut == Cut::None) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -half + 2);
        cairo_curve_to(cr, bulge * 0.7, -half * 0.3, bulge * 0.7, half * 0.3, 0, half - 2);
        setColor(cr, withAlpha(gems::tones(d.metal).dark, 0.7));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    } else if (d.cut == Cut::Eternity) {
        for (int k = -2; k <= 2; ++k) gems::brilliant(cr, bulge * 0.45, k * fw * 0.19, fw * 0.17, d.gem);
    } else {
        gems::setting(cr, d.cut, bulge * 0.3, 0, settingSize(d.cut, fw * settingScale), d.gem, d.metal);
    }
}

// `settingScale`: the setting's size to the finger's width.
void drawRingOnHand(cairo_t* cr, const HandPose& p, const RingDesign& d, double settingScale)
{
    cairo_save(cr);
    cairo_translate(cr, p.ringX, p.ringY);
    cairo_rotate(cr, p.fingerAngle);
    ringOnFinger(cr, d, kFingers[kRingFinger].width * kHandScale, settingScale);
    cairo_restore(cr);
}

// The ring alone, seen from a little above: the band's far half, the setting, the near half.
void ringStandalone(cairo_t* cr, const RingDesign& d, double size)
{
    // Everything is a share of size, with the origin near the middle of the whole ring. At size
    // 112 the band is an ellipse with radii of about 41 and 19, centred 15.7 below the origin, and
    // the setting sits 19 above the origin.
    const double cy = size * 0.14, rx = size * 0.37, ry = size * 0.17, t = size * 0.075;
    const gems::MetalTones tone = gems::tones(d.metal == Metal::TwoTone ? Metal::Gold : d.metal);
    dropShadow(cr, [&](cairo_t* c) { ellipse(c, 0, cy + ry + t, rx * 0.9, ry * 0.35); }, size * 0.04, 0, 0,
               withAlpha(ink(), 0.35));
    // Far half.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, 1, ry / rx);
    cairo_arc(cr, 0, 0, rx, kPi, 2 * kPi);
    // The flattening is undone before the stroke; otherwise the line would be squashed too and
    // thin out at the back of the band.
    cairo_restore(cr);
    setColor(cr, tone.dark);
    cairo_set_line_width(cr, t * 0.8);
    cairo_stroke(cr);
    const bool plain = d.cut == Cut::None || d.cut == Cut::Eternity;
    if (!plain) {
        // The head rising from the band.
        cairo_new_path(cr);
        polygon(cr, {{-size * 0.1, cy - ry + t * 0.4}, {size * 0.1, cy - ry + t * 0.4}, {size * 0.05, cy - ry - size * 0.1},
                     {-size * 0.05, cy - ry - size * 0.1}});
        gems::setMetal(cr, d.metal, -size * 0.1, 0, size * 0.1, 0);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, cy - ry - size * 0.14);
        cairo_scale(cr, 1, 0.85);
        gems::setting(cr, d.cut, 0, 0, settingSize(d.cut, size * 0.3), d.gem, d.metal);
        cairo_restore(cr);
    }
    // Near half, with a band of light.
    auto nearArc = [&](cairo_t* c, double grow) {
        cairo_save(c);
        cairo_translate(c, 0, cy);
        cairo_scale(c, 1, ry / rx);
        // With y down, 0 to pi is the lower, nearer half, painted after the setting. grow widens
        // or narrows the arc: -0.15 t puts the line of light slightly inside the band's middle.
        cairo_arc(c, 0, 0, rx + grow, 0, kPi);
        cairo_restore(c);
    };
    cairo_new_path(cr);
    nearArc(cr, 0);
    if (d.metal == Metal::TwoTone) {
        setLinear(cr, 0, cy, 0, cy + ry + t, {{0, hex(0xC9CFD8)}, {0.5, hex(0xFFF1B8)}, {1, hex(0x94621A)}});
    } else {
        gems::setMetal(cr, d.metal, -rx, cy - t, rx, cy + ry + t);
    }
    cairo_set_line_width(cr, t * (plain ? 1.5 : 1.15));
    cairo_stroke(cr);
    cairo_new_path(cr);
    nearArc(cr, -t * 0.15);
    setColor(cr, withAlpha(tone.light, 0.8));
    cairo_set_line_width(cr, t * 0.2);
    cairo_stroke(cr);
    if (d.cut == Cut::Eternity) {
        for (int k = -3; k <= 3; ++k) {
            const double a = kPi / 2 + k * 0.26;
            gems::brilliant(cr, rx * std::cos(a), cy + ry * std::sin(a), t * 1.05, d.gem);
        }
    }
}

// ---- panels and backdrop --------------------------------------------------------------------

void goldTrim(cairo_t* cr, double w, double y, double thickness)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y - thickness / 2, w, thickness);
    setGold(cr, 0, y - thickness / 2, 0, y + thickness / 2);
    cairo_fill(cr);
    // The beads start half a step in, so a 768 wide strip holds 48 of them with the same 8 units
    // left at both ends.
    for (double x = 8; x < w; x += 16) {
        cairo_new_path(cr);
        circle(cr, x, y, thickness * 0.28);
        setColor(cr, withAlpha(goldLight(), 0.95));
        cairo_fill(cr);
    }
}

void velvet(cairo_t* cr, double w, double y0, double y1, Rgba top, Rgba bottom, const char* seed)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    setLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
    cairo_fill(cr);
    // The seed text is fixed for each panel, so each has its own scatter and keeps it from run to
    // run, as long as the order and number of draws stay the same.
    Rng rng(seed);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_clip(cr);
    for (double x = 40; x < w; x += 96)
        paisley(cr, x + rng.range(-6, 6), (y0 + y1) / 2 + rng.range(-8, 8), 30, rng.range(-0.6, 0.6),
                withAlpha(goldLight(), 0.16), withAlpha(goldLight(), 0.05), 1.5, false);
    cairo_restore(cr);
}

void upperPanel(cairo_t* cr, int w, int h)
{
    // Slim trims at the very edges leave the tiles a margin above and below.
    velvet(cr, w, 0, h - 6, hex(0x5A0820), hex(0x8E1238), "ring-panel-2");
    goldTrim(cr, w, h - 4, 7);
    goldTrim(cr, w, 3, 6);
}

// The lower panel: 220 rows of panel with kLowerReach rows of its hem below them and as many
// clear rows above. The game centres it at 176 - iDiffY, so with the rows above clear its top
// stays at 286 - iDiffY and the hem ends on the screen's bottom edge on every screen that is not
// short: the hem is drawn for that height, and the stretched copy behind it repeats its plain last
// row off the screen only.
constexpr int kLowerRows = 220;
constexpr int kLowerReach = 66;

void lowerPanel(cairo_t* cr, int w, int)
{
    cairo_translate(cr, 0, kLowerReach);
    const double bottom = kLowerRows + kLowerReach;
    velvet(cr, w, 12, 152, hex(0x8E1238), hex(0x6A0C2A), "ring-panel-1");
    // The hem: deep velvet with a zari band, a fringe of gold tassels and a border of diamonds.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 152, w, bottom - 152);
    setLinear(cr, 0, 152, 0, bottom, {{0, hex(0x4E0820)}, {1, hex(0x360414)}});
    cairo_fill(cr);
    const double band = 170;
    for (double y : {band, band + 30}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 3);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        paisley(cr, 24 + i * 48, band + 16, 11, i % 2 ? 0.3 : kPi - 0.3, goldLight(), withAlpha(gold(), 0.4), 1, false);
        cairo_new_path(cr);
        circle(cr, 48 + i * 48, band + 16, 2.2);
        setColor(cr, goldLight());
        cairo_fill(cr);
    }
    for (int i = 0; i < 24; ++i) {
        const double x = 16 + i * 32;
        cairo_new_path(cr);
        cairo_move_to(cr, x, band + 33);
        cairo_line_to(cr, x, band + 50);
        setColor(cr, gold());
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        teardrop(cr, x, band + 58, 4.5, 8);
        setGold(cr, x - 5, band + 50, x + 5, band + 63);
        cairo_fill(cr);
    }
    const double low = bottom - 38;
    for (double y : {low, low + 22}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, y, w, 2.5);
        setGold(cr, 0, y, 0, y + 3);
        cairo_fill(cr);
    }
    for (int i = 0; i < 32; ++i) {
        const double x = 12 + i * 24.0, y = low + 12;
        cairo_new_path(cr);
        polygon(cr, {{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}});
        setColor(cr, withAlpha(i % 2 ? goldLight() : rose(), 0.85));
        cairo_fill(cr);
    }
    goldTrim(cr, w, 152, 8);
    goldTrim(cr, w, 8, 12);
}

void background(cairo_t* cr, int w, int h)
{
    BackdropStyle style;
    style.top = hex(0x6E0F30);
    style.middle = hex(0xC0406A);
    style.bottom = hex(0x7A1238);
    style.mandalaY = 0.5;
    style.mandalaRadius = 0.46;
    style.mandalaAlpha = 0.13;
    style.garlands = false;
    style.bokehCount = 34;
    style.seed = "ring-bg";
    backdrop(cr, w, h, style);
    Rng rng("ring-petals");
    for (int i = 0; i < 30; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        cairo_new_path(cr);
        petal(cr, x, y, rng.range(0, 2 * kPi), rng.range(16, 28), rng.range(9, 14));
        setColor(cr, withAlpha(rng.chance(0.5) ? hex(0xF4A0B8) : hex(0xE23A66), rng.range(0.35, 0.6)));
        cairo_fill(cr);
    }
}

void registerAll()
{
    // The upper panel keeps the design width (the game sizes its strips by it), so only on the
    // screens that see the margins, squat ones with the panel at the top edge, does the picture
    // carry its band on at each side, mirrored with the room.
    auto mirroredWithBand = [](cairo_t* cr, int w, int h) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        background(cr, w, h);
        upperPanel(cr, w, 152);
    };
    addWideStrip(kFolder, "RingBg.jpg", 1024, background, 4, 148, mirroredWithBand, mirroredWithBand);
    addWideStrip(kFolder, "RingPanel1.png", kLowerRows + 2 * kLowerReach, lowerPanel, kLowerReach + 10, kLowerReach + 150);
    addPicture(kFolder, "RingPanel2.png", 768, 152, upperPanel);

    // y up in the design window; the hands are drawn y down from the top edge.
    auto downFrame = [](cairo_t* cr) {
        cairo_translate(cr, 0, kDesignHeight);
        cairo_scale(cr, 1, -1);
    };
    std::vector<DesignLayer> layers = {
        {"RingHand1.png", 427, 357, 1046, 890, [downFrame](cairo_t* cr) {
             downFrame(cr);
             drawHand(cr, kLower);
         }},
        {"RingHand2.png", 338, 699, 1076, 1040, [downFrame](cairo_t* cr) {
             downFrame(cr);
             drawHand(cr, kUpper);
         }},
    };
    for (int hand = 1; hand <= 2; ++hand) {
        for (int t = 1; t <= 10; ++t) {
            const HandPose pose = hand == 1 ? kLower : kUpper;
            const RingDesign d = design(hand, t);
            // The bride's stone a little wider than her finger, so it reads on the hand.
            const double setting = hand == 2 ? 1.1 : 0.85;
            layers.push_back({"Ring" + std::to_string(hand) + std::to_string(t) + ".png", pose.ringX,
                              kDesignHeight - pose.ringY, 84, 84, [downFrame, pose, d, setting](cairo_t* cr) {
                                  downFrame(cr);
                                  drawRingOnHand(cr, pose, d, setting);
                              }});
        }
    }
    addDesignLayers(kFolder, kFullQuality, layers);

    for (int hand = 1; hand <= 2; ++hand)
        for (int t = 1; t <= 10; ++t) {
            const RingDesign d = design(hand, t);
            addPicture(kFolder, "RingThumb" + std::to_string(hand) + std::to_string(t) + ".png", 140, 140,
                       [hand, d](cairo_t* cr, int w, int h) {
                           // A little inside the image and centred in it with its shadow, clear of
                           // the strip's trims.
                           cairo_translate(cr, w / 2.0, h / 2.0 + 4);
                           cairo_scale(cr, 0.92, 0.92);
                           cairo_translate(cr, -w / 2.0, -h / 2.0);
                           thumbnailTile(cr, w, h, hand == 1 ? hex(0xF3DDB0) : hex(0xF8BBD0));
                           cairo_save(cr);
                           cairo_translate(cr, w / 2.0, h / 2.0 + 4);
                           ringStandalone(cr, d, w * 0.8);
                           cairo_restore(cr);
                       });
        }
}

// Keep this last in the file: objects at namespace scope are initialised in order of definition,
// so the poses and gem colours that registerAll reads are ready before recipes is built.
Recipes recipes(registerAll);

}  // namespace

}  // namespace assetgen
