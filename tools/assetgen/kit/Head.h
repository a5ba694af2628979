// The one head every character is drawn from: the face's outline, the almond eyes with their
// lids and the brows, as numbers in the face frame (origin between the eyes, y down). Story
// figures, the face spa and the makeup close-up all build their paths here; a scene picks the
// proportions it is seen at and paints its own skin, makeup and hair over them.
#pragma once

#include <cairo.h>

#include <array>

namespace assetgen::kit {

struct Pt2 {
    double x, y;
};

struct HeadShape {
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
};

// The story figures (home, chat, ceremony, level pictures) and the face spa: a face about 100
// units wide, the eyes 42 apart.
inline constexpr HeadShape kStoryHead = {
    {{{0, -84}, {16, -84}, {36, -74}, {45, -52}, {52, -30}, {50, 8}, {46, 30}, {41, 60}, {22, 80}, {0, 80}}},
    21,
    {{{-13, 1.5}, {-8, -8}, {8, -10}, {15, -1.5}, {9, 6}, {-6, 8}}},
    {{{-11, -16.5}, {-4, -23.5}, {8, -25}, {16, -19}, {8, -22.5}, {-4, -20.5}, {-11, -14}}},
};

// The made-up bride at the makeup mirror and in the dress-up: the eyes 122 apart.
inline constexpr HeadShape kCloseUpHead = {
    {{{0, -152}, {72, -152}, {118, -112}, {122, -42}, {126, 8}, {122, 48}, {108, 84}, {88, 124}, {42, 152}, {0, 154}}},
    61,
    {{{-33, 3}, {-21, -15}, {17, -19}, {35, -4}, {19, 10}, {-15, 13}}},
    {{{-35, -30}, {-15, -44}, {21, -50}, {43, -32}, {23, -42}, {-11, -38}, {-33, -24}}},
};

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

}  // namespace assetgen::kit
