// Limbs every figure is drawn with: arms that bend at the elbow as one shape, hands with a
// thumb and four fingers, seen from the back (nails showing) or from the palm.
#pragma once

#include "kit/Color.h"
#include "kit/Paint.h"

#include <cairo.h>

#include <vector>

namespace assetgen::kit {

// A point on a limb's axis and the limb's width there.
struct Joint {
    double x, y, width;
};

// One outline round a chain of joints: each side is a smooth curve through the joints' edges,
// the ends are round, so a bent limb turns at its joint without a seam.
void limbPath(cairo_t* cr, const std::vector<Joint>& joints);

// Skin over `path`: a darker outline `line` wide, the skin tone, edges shaded as a rounded form.
void paintSkinShape(cairo_t* cr, const PathFn& path, double line = 2);

// A bare arm from the shoulder through the elbow to the wrist, `width` across the upper arm:
// the upper arm narrows to the elbow, the forearm swells below it and slims to the wrist.
void paintArm(cairo_t* cr, double shoulderX, double shoulderY, double elbowX, double elbowY, double wristX,
              double wristY, double width);

struct HandPose {
    double x = 0, y = 0;        // the wrist's middle
    double angle = 0;           // where the fingers point, radians: 0 = down (+y), pi/2 = towards -x
    double length = 100;        // wrist to the middle finger's tip
    double breadth = 1;         // across the hand, times the usual for its length
    double thumbSide = 1;       // +1: the thumb on the hand's +x side (before turning), -1: on -x
    bool back = true;           // the back of the hand faces the viewer: nails and knuckles show
    Rgba nails = {0, 0, 0, 0};  // polish; transparent: natural nails
    double wristWidth = 0;      // > 0: the hand ends an arm this wide, painted before it
    double curl = 0;            // 0 straight .. 1: the fingers bend away, round what the hand rests on
    double spread = 1;          // how far the fingers fan apart, times the usual
};

// The hand's outline (palm, fingers and thumb as sub-paths, fill with the winding rule).
void handPath(cairo_t* cr, const HandPose& pose);
void paintHand(cairo_t* cr, const HandPose& pose);

}  // namespace assetgen::kit
