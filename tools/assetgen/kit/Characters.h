// Stylised, friendly people in the game's style: large almond eyes, one warm skin tone, the
// bride in red and gold, the groom in a cream sherwani with a red-and-gold turban.
//
// Every function draws in a local frame: origin at the midpoint between the eyes, y pointing
// down, 1 unit ~ 1 px at scale 1 (the face is about 100 wide). Head and body are separate
// calls so that a scene can store them as separate layers that line up by construction.
#pragma once

#include "kit/Color.h"

#include <cairo.h>

namespace assetgen::kit {

enum class Role { Groom, Bride, Boy, Girl };

struct Look {
    Role role = Role::Bride;
    Rgba outfit;      // main garment
    Rgba outfitDark;  // its folds and shadows
    Rgba trim;        // borders and embroidery
    Rgba accent;      // dupatta / stole / turban
    bool female() const { return role == Role::Bride || role == Role::Girl; }
};

Look groomLook();
Look brideLook();
Look boyLook();   // the groom-to-be in everyday clothes
Look girlLook();  // the bride-to-be in everyday clothes

struct FaceOptions {
    bool eyesOpen = true;
    double smile = 0.6;    // 0 calm .. 1 broad
    double gazeX = 0;      // iris shift, units
    bool sindoor = false;  // red mark in the bride's hair parting
};

// The body is drawn this far up the head's frame, so the head's short face sits on a neck of
// the close-up's length; what a scene hangs on the neck (garlands, the mangalsutra) moves
// with it.
inline constexpr double kBodyRaise = 10;

enum class Pose {
    HandsClasped,  // hands together in front, at the waist
    Namaste,       // palms joined at the chest
    Phone,         // a phone held at the chest
};

// Everything from the chin up: back hair, ears, face, features, front hair, headwear, earrings.
void drawHead(cairo_t* cr, const Look& look, const FaceOptions& options = {});
// The closed-eye overlay: skin-coloured lids over both open eyes, with the closed lash line.
// Drawn over drawHead() it hides the open eyes completely.
void drawClosedEyes(cairo_t* cr, const Look& look);
// Neck, torso, arms, legs or skirt, and what hangs behind the head (veil, long hair).
// `length` is where the figure ends (units below the eyes): bust figures stop early.
void drawBody(cairo_t* cr, const Look& look, Pose pose, double length = 600);

// The bride's veil down to `bottom`, clipped below `clipBottom` (units below the eyes). The
// head draws its top part, the body all of it, so the two layers meet without a seam.
void drawVeil(cairo_t* cr, const Look& look, double bottom, double clipBottom);

// The fill used for skin, so overlays painted later match the face exactly.
void setSkin(cairo_t* cr);

// Local-frame extents of the closed-eye overlay (half width, top, bottom), for cutting it out.
struct EyeBox {
    double halfWidth, top, bottom;
};
EyeBox closedEyesBox();

}  // namespace assetgen::kit
