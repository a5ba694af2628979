// The one head every character is drawn from: the face's outline, the almond eyes with their
// lids, the brows, the nose, the lips, the ears and the hairline, as numbers in the face frame
// (origin between the eyes, y down). There is one set of proportions (kHead); every size a
// scene sees a face at is that set scaled, so the bride of the close-ups and the bride of the
// story are one person. A scene paints its own skin, makeup and hair over these paths.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

#include <array>
#include <cstddef>

namespace assetgen::kit {

struct Pt2 {
    double x, y;
};

struct HeadShape {
    // Units of this head per unit of kHead: line weights and offsets a scene adds scale with it.
    double scale;
    // The face's right half from the crown down to the chin: the crown, then three cubic
    // segments (two controls and an end each) past the temple and the jaw; the left half is
    // its mirror.
    std::array<Pt2, 10> faceHalf;
    // Eye centres at (+-eyeX, 0). The right eye as offsets from its centre (x outwards): the
    // inner corner, the upper lid's two controls, the outer corner, the lower lid's two
    // controls back to the inner corner.
    double eyeX;
    std::array<Pt2, 6> eye;
    // The brow over the right eye, offsets from the eye's centre: its inner end, the upper
    // edge (two controls and the outer end), the lower edge back (two controls and the end).
    std::array<Pt2, 7> brow;
    // The lid's crease above the right eye and the lower lid's line, offsets from the eye's
    // centre (inner end, two controls, outer end).
    std::array<Pt2, 4> crease;
    std::array<Pt2, 4> lowerLid;
    // The nose: the ridge (start, two controls, end), the curve under the tip (the left end,
    // two controls, the right end), the right nostril's centre and radii, the tip's highlight.
    std::array<Pt2, 4> ridge;
    std::array<Pt2, 4> noseBase;
    Pt2 nostril, nostrilRadii, noseTip;
    // The lips' right halves. The upper lip: the mouth's corner, the controls from the corner
    // to the bow's peak, the peak, the dip at the middle, then the controls back from the
    // corner along its underside, and the underside's middle. The seam: the right control of
    // the one curve from corner to corner. The lower lip: the controls round the bottom from
    // the corner, and the bottom's middle.
    Pt2 mouthCorner;
    std::array<Pt2, 6> upperLip;
    Pt2 upperLipBottom;
    Pt2 seam;
    std::array<Pt2, 3> lowerLip;
    // The right ear's centre and radii, and where an earring hangs from its lobe.
    Pt2 ear, earRadii, lobe;
    // Where blush sits on the right cheek, and its radius.
    Pt2 cheek;
    double cheekRadius;
    // The hairline's right half: its top at the middle of the forehead, then one cubic segment
    // (two controls and the end) to the temple.
    std::array<Pt2, 4> hairline;
    // Where the bindi sits between the brows, and the head jewel's pendant on the forehead.
    Pt2 bindi, tikka;
};

// The one set of proportions, at the close-up's size (the made-up bride at the makeup mirror,
// the eyes 122 apart).
inline constexpr HeadShape kHead = {
    1,
    {{{0, -152}, {72, -152}, {118, -112}, {122, -42}, {126, 8}, {122, 48}, {108, 84}, {88, 124}, {42, 152}, {0, 154}}},
    61,
    {{{-33, 3}, {-21, -15}, {17, -19}, {35, -4}, {19, 10}, {-15, 13}}},
    {{{-35, -30}, {-15, -44}, {21, -50}, {43, -32}, {23, -42}, {-11, -38}, {-33, -24}}},
    {{{-27, -12}, {-15, -28}, {19, -30}, {35, -14}}},
    {{{-29, 5}, {-13, 13}, {17, 11}, {33, -2}}},
    {{{-14, -6}, {-6, 18}, {-14, 40}, {-10, 54}}},
    {{{-22, 58}, {-14, 68}, {14, 68}, {22, 58}}},
    {11, 60},
    {5, 2.6},
    {0, 48},
    {34, 96},
    {{{22, 86}, {12, 80}, {4, 84}, {0, 86}, {18, 98}, {8, 97}}},
    {0, 99},
    {18, 99},
    {{{26, 114}, {12, 120}, {0, 120}}},
    {122, 16},
    {14, 28},
    {124, 40},
    {74, 52},
    44,
    {{{0, -114}, {58, -118}, {110, -90}, {120, -26}}},
    {2.5, -26},
    {0, -104},
};

constexpr Pt2 scaledPt(Pt2 p, double k) { return {p.x * k, p.y * k}; }

template <std::size_t N>
constexpr std::array<Pt2, N> scaledPts(const std::array<Pt2, N>& pts, double k)
{
    std::array<Pt2, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = scaledPt(pts[i], k);
    return out;
}

// The same head `k` times the size.
constexpr HeadShape scaled(const HeadShape& h, double k)
{
    HeadShape s = h;
    s.scale = h.scale * k;
    s.faceHalf = scaledPts(h.faceHalf, k);
    s.eyeX = h.eyeX * k;
    s.eye = scaledPts(h.eye, k);
    s.brow = scaledPts(h.brow, k);
    s.crease = scaledPts(h.crease, k);
    s.lowerLid = scaledPts(h.lowerLid, k);
    s.ridge = scaledPts(h.ridge, k);
    s.noseBase = scaledPts(h.noseBase, k);
    s.nostril = scaledPt(h.nostril, k);
    s.nostrilRadii = scaledPt(h.nostrilRadii, k);
    s.noseTip = scaledPt(h.noseTip, k);
    s.mouthCorner = scaledPt(h.mouthCorner, k);
    s.upperLip = scaledPts(h.upperLip, k);
    s.upperLipBottom = scaledPt(h.upperLipBottom, k);
    s.seam = scaledPt(h.seam, k);
    s.lowerLip = scaledPts(h.lowerLip, k);
    s.ear = scaledPt(h.ear, k);
    s.earRadii = scaledPt(h.earRadii, k);
    s.lobe = scaledPt(h.lobe, k);
    s.cheek = scaledPt(h.cheek, k);
    s.cheekRadius = h.cheekRadius * k;
    s.hairline = scaledPts(h.hairline, k);
    s.bindi = scaledPt(h.bindi, k);
    s.tikka = scaledPt(h.tikka, k);
    return s;
}

// The same head with an oval lower face: the chin `drop` units lower and the jaw narrowed
// towards it by up to `taper` of its width, the mouth keeping its third of the way from the
// nose to the chin. Round faces read as moons when seen small.
constexpr HeadShape oval(const HeadShape& head, double drop, double taper)
{
    HeadShape h = head;
    auto& f = h.faceHalf;
    f[5].x *= 1 - taper * 0.4;
    f[6] = {f[6].x * (1 - taper * 0.7), f[6].y + drop * 0.35};
    f[7] = {f[7].x * (1 - taper), f[7].y + drop * 0.7};
    f[8] = {f[8].x * (1 - taper * 1.6), f[8].y + drop};
    f[9].y += drop;
    const double down = drop / 3;
    auto lower = [down](Pt2& p) { p.y += down; };
    lower(h.mouthCorner);
    for (Pt2& p : h.upperLip) lower(p);
    lower(h.upperLipBottom);
    lower(h.seam);
    for (Pt2& p : h.lowerLip) lower(p);
    return h;
}

// The bride's face: kHead with its lower face longer and the jaw tapering to the chin.
inline constexpr HeadShape kBrideHead = oval(kHead, 18, 0.26);

// The made-up bride at the makeup mirror and in the dress-up. Her face's layer ends above the
// chin; the neck's layer under it carries the chin's last few units.
inline constexpr HeadShape kCloseUpHead = kBrideHead;

// The story figures (home, chat, ceremony, level pictures) and the face spa: the same head with
// a face about 100 units wide.
inline constexpr HeadShape kStoryHead = scaled(kBrideHead, 52.0 / 126);
// The men's faces: the same head, a little rounder, with a firmer jaw (the features are
// kStoryHead's).
inline constexpr HeadShape kStoryManHead = scaled(oval(kHead, 12, 0.05), 52.0 / 126);

// The same head with the upper lids lowered by `amount` of their arch (0 .. 1): a calm,
// relaxed look rather than a wide-eyed stare.
constexpr HeadShape relaxed(const HeadShape& head, double amount)
{
    HeadShape h = head;
    const double cornerY = (head.eye[0].y + head.eye[3].y) / 2;
    h.eye[1].y += (cornerY - head.eye[1].y) * amount;
    h.eye[2].y += (cornerY - head.eye[2].y) * amount;
    return h;
}

void facePath(cairo_t* cr, const HeadShape& head);
// One eye's opening, s = +1 the viewer's right, -1 the left; `grow` widens it all round.
void eyePath(cairo_t* cr, const HeadShape& head, double s, double grow = 0);
// The upper lid's edge as an open path from the inner to the outer corner, and a point on it
// (t = 0 inner corner .. 1 outer corner).
void upperLidPath(cairo_t* cr, const HeadShape& head, double s);
Pt2 upperLidPoint(const HeadShape& head, double s, double t);
void browPath(cairo_t* cr, const HeadShape& head, double s);
// The crease above an eye and the lower lid's line, as open paths.
void creasePath(cairo_t* cr, const HeadShape& head, double s);
void lowerLidPath(cairo_t* cr, const HeadShape& head, double s);

// The lips, their corners lifted by `smile` units of this head (0: the close-up's calm lips).
void upperLipPath(cairo_t* cr, const HeadShape& head, double smile = 0);
void lowerLipPath(cairo_t* cr, const HeadShape& head, double smile = 0);
// The seam between the lips as an open path from the left corner to the right.
void lipSeamPath(cairo_t* cr, const HeadShape& head, double smile = 0);
// Lips in `colour`: the upper lip a shade deeper, the lower one lit from above, the seam, a
// highlight of `gloss` (0 .. 1) on the lower lip; `line` is the outline's width, 0 for none.
void paintLips(cairo_t* cr, const HeadShape& head, const Rgba& colour, double smile, double gloss, double line);

// The nose as soft lines on the skin: the ridge, the curve under the tip, the nostrils and a
// highlight on the tip; `line` is the ridge's width.
void paintNose(cairo_t* cr, const HeadShape& head, double line);

// The lower face's modelling inside the face (clip to the face first): a shadow under the lower
// lip, a lit chin and shading along the jaw, so the face keeps its shape when seen small.
void paintChinAndJaw(cairo_t* cr, const HeadShape& head, double strength = 1);

}  // namespace assetgen::kit
