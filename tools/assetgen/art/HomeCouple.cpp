// The home screen's couple: bodies, separate heads and the blink overlays, all cut from one
// design-space drawing so the heads sit on the bodies and the lids fall on the eyes.
#include "art/SacredFire.h"
#include "kit/Characters.h"
#include "kit/Design.h"

#include <algorithm>

namespace assetgen {

namespace {

using namespace kit;

// Eye-line midpoints in design space: the blink overlays' positions.
constexpr double kGroomEyesX = 216, kGroomEyesY = 813;
constexpr double kBrideEyesX = 536, kBrideEyesY = 800;

void groomFrame(cairo_t* cr) { localFrame(cr, kGroomEyesX, kGroomEyesY); }
void brideFrame(cairo_t* cr) { localFrame(cr, kBrideEyesX, kBrideEyesY); }
// Heads lean a little towards each other, turning about the eyes so the blinks stay put.
void groomHeadFrame(cairo_t* cr)
{
    groomFrame(cr);
    cairo_rotate(cr, 0.06);
}
void brideHeadFrame(cairo_t* cr)
{
    brideFrame(cr);
    cairo_rotate(cr, -0.07);
}

void paintBodies(cairo_t* cr)
{
    cairo_save(cr);
    groomFrame(cr);
    drawBody(cr, groomLook(), Pose::HandsClasped);
    cairo_restore(cr);
    cairo_save(cr);
    brideFrame(cr);
    drawBody(cr, brideLook(), Pose::HandsClasped);
    cairo_restore(cr);
}

void paintGroomHead(cairo_t* cr)
{
    cairo_save(cr);
    groomHeadFrame(cr);
    drawHead(cr, groomLook());
    cairo_restore(cr);
}

void paintBrideHead(cairo_t* cr)
{
    cairo_save(cr);
    brideHeadFrame(cr);
    drawHead(cr, brideLook());
    cairo_restore(cr);
}

const Recipes recipes([] {
    const EyeBox eyes = closedEyesBox();
    const int ebWidth = static_cast<int>(2 * eyes.halfWidth) + 10;
    const int ebHeight = static_cast<int>(2 * std::max(-eyes.top, eyes.bottom)) + 8;
    addDesignLayers("MainScreen", kFullQuality,
                    {
                        {"HomeCharacter.png", 384, 563, 768, 900, paintBodies},
                        {"HomeBoyHead.png", 221, 801, 280, 340, paintGroomHead},
                        {"HomeGirlHead.png", 537, 848, 300, 340, paintBrideHead},
                        {"HomeBoyEB.png", kGroomEyesX, kGroomEyesY, ebWidth, ebHeight,
                         [](cairo_t* cr) {
                             groomHeadFrame(cr);
                             drawClosedEyes(cr, groomLook());
                         }},
                        {"HomeGirlEB.png", kBrideEyesX, kBrideEyesY, ebWidth, ebHeight,
                         [](cairo_t* cr) {
                             brideHeadFrame(cr);
                             drawClosedEyes(cr, brideLook());
                         }},
                    });
});

}  // namespace

void art::paintCouple(cairo_t* cr)
{
    paintBodies(cr);
    paintGroomHead(cr);
    paintBrideHead(cr);
}

}  // namespace assetgen
