// Previews of the henna levels on the default phone screen: choosing a design for the hand and
// the leg, and applying it (start, drawing half done, washing half done).
#include "preview/ActivityLayout.h"
#include "preview/Scene.h"

#include <string>

namespace assetgen::preview {

namespace {

using namespace activity;

// Builds eight still previews: the design choice for hand and leg, then three moments of applying
// the design to each. Both builders follow one path: take an empty scene and the default overlay,
// adjust the overlay, add sprites from back to front, and add the overlay last. Sprite order is
// therefore layering, and moving a push_back changes what covers what. The screen's diffY shifts
// most positions, so one set of design coordinates serves different screen heights.
constexpr int kDesign = 1;
constexpr double kUsed = 150 / 255.0;  // an icon not yet available or already done

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

// The selection once design 1 is chosen: its red preview on, the scene's own next arrow shown.
ScenePreview selection(bool hand, ImageLookup& images, const Screen& screen)
{
    const double d = screen.diffY;
    ScenePreview s = emptyScene(hand ? "mehndi-select-hand" : "mehndi-select-leg", screen);
    Overlay overlay = overlayAt(images, screen);
    overlay.level = false;  // gone after the first choice
    if (!hand) {
        overlay.strip = false;
        overlay.levelY -= 250;
        overlay.nextY -= 250;
        // The comma keeps both additions under the if. On a screen with d = 60 the net shift is
        // -250 + 125 = -125; from d = 100 on it stays -250.
        if (d < 100) overlay.levelY += 125, overlay.nextY += 125;
    }
    s.sprites.push_back(background("LMBg.jpg", screen));
    // Set inside the push_back of either branch, so the strip further down takes its width from
    // the same panel image that was drawn.
    std::string panel;
    double stripBottom = 0;
    if (hand) {
        s.sprites.push_back({"HMHand.png", 384, 480 - d});
        s.sprites.push_back({numbered("HMRedMehndi", kDesign), 384, 474 - d});
        s.sprites.push_back({"HMNail0.png", 384, 686 - d});
        s.sprites.push_back({panel = "HMPanel.png", 384, 88 - d});
        stripBottom = -d;
    } else {
        s.sprites.push_back({"LMLeg.png", 389, d + 518});
        s.sprites.push_back({numbered("LMRedMehndi", kDesign), 390, d + 444});
        s.sprites.push_back({panel = "LMPanel.png", 384, d + 916});
        stripBottom = d + 795;
    }
    std::vector<Sprite> thumbs;
    for (int n = 1; n <= 10; ++n)
        thumbs.push_back({numbered(hand ? "HMMehndiThumb" : "LMMehndiThumb", n), 72.0 + 125 * (n - 1), 65});
    // The thumbnails are centred at 65, half the strip's height of 130, and run from x = 72 to 72
    // + 125 * 9 = 1197.
    addScrollView(s, {0, stripBottom, images.size(panel).width, 130}, 0, 0, thumbs);
    s.sprites.push_back({"uiNext.png", overlay.nextX, overlay.nextY});
    addOverlay(s, overlay, screen);
    return s;
}

// The values index stepName in application, so a new step needs its suffix at the same position
// there.
enum class Step { Start, Drawing, Washing };

// The application scene. Drawing: tool 1 in the hand, the left half uncovered. Washing: tool 4
// in the hand, fresh and red design half cross-faded, the two fixed zones marked.
ScenePreview application(bool hand, Step step, ImageLookup& images, const Screen& screen)
{
    const double d = screen.diffY;
    const char* stepName[] = {"", "-draw", "-wash"};
    const std::string name = std::string(hand ? "mehndi-hand" : "mehndi-leg") + stepName[static_cast<int>(step)];
    ScenePreview s = emptyScene(name, screen);
    Overlay overlay = overlayAt(images, screen);
    overlay.strip = false;
    double arrowY = 0;
    if (hand) {
        // Level and next share one height: d = 60 gives 16 and d = 100 gives 76. The start arrow
        // sits 120 above that for the hand, but 120 below for the leg.
        overlay.levelY = overlay.nextY = d < 100 ? 76 - d : 176 - d;
        arrowY = overlay.levelY + 120;
    } else {
        overlay.levelY -= 250;
        overlay.nextY -= 250;
        if (d < 100) overlay.levelY += 125, overlay.nextY += 125;
        arrowY = overlay.levelY - 120;
    }
    const bool toolInHand = step != Step::Start;
    overlay.level = !toolInHand;

    const Sprite body =
        hand ? Sprite{.file = "HMHand.png", .x = 384, .y = d + 555, .flipY = true} : Sprite{"LMLeg.png", 389, d + 518};
    Sprite design = hand ? Sprite{.file = numbered("HMMehndi", kDesign), .x = 384, .y = d + 549, .flipY = true}
                         : Sprite{numbered("LMMehndi", kDesign), 390, d + 444};
    // Copied before any opacity is set, so the red version keeps the same place and flip and only
    // the picture differs.
    Sprite red = design;
    red.file = numbered(hand ? "HMRedMehndi" : "LMRedMehndi", kDesign);

    s.sprites.push_back(background("LMBg.jpg", screen));
    s.sprites.push_back(body);
    if (step == Step::Washing) {
        // 127 and 128 add up to 255, the middle of the fade from fresh to red.
        design.opacity = 127 / 255.0;
        red.opacity = 128 / 255.0;
        s.sprites.push_back(design);
        s.sprites.push_back(red);
    } else {
        // The design goes down at full strength first. The body snapshot then hides it inside the
        // canvas, and the faint copy goes on top, so full colour shows only outside the clip:
        // nowhere at Start, and left of x = 384 while drawing.
        s.sprites.push_back(design);
        // The canvas: a snapshot of the body and the faint design, erased where tool 1 has been.
        const ClipRect canvas =
            step == Step::Drawing ? ClipRect{384, 0, 384, 1024 + 2 * d} : ClipRect{0, 0, 768, 1024 + 2 * d};
        Sprite snapBody = body, snapDesign = design;
        snapBody.clip = snapDesign.clip = canvas;
        snapDesign.opacity = 80 / 255.0;
        s.sprites.push_back(snapBody);
        s.sprites.push_back(snapDesign);
    }
    s.sprites.push_back({hand ? "HMPanel.png" : "LMPanel.png", 384, d + (hand ? 968 : 916)});
    const double iconX[] = {114, 311, 475, 676}, iconY[] = {945, 953, 949, 946};
    // 0 matches no icon, which is why Start picks tool 1 separately below. While drawing, tool 1
    // stays bright and the others are dimmed; while washing, tools 1 to 3 are all dimmed and 4 is
    // skipped.
    const int activeTool = step == Step::Drawing ? 1 : step == Step::Washing ? 4 : 0;
    for (int i = 1; i <= 4; ++i) {
        const bool available = step == Step::Start ? i == 1 : i == activeTool;
        if (i == 4 && step == Step::Washing) continue;  // hidden while in the hand
        s.sprites.push_back({.file = numbered("HMPanelTool", i),
                             .x = iconX[i - 1],
                             .y = d + iconY[i - 1],
                             .opacity = available ? 1 : kUsed});
    }
    if (hand)
        s.sprites.push_back({.file = "HMNail0.png", .x = 384, .y = d + 350, .flipY = true});  // z 2, over the canvas

    if (step == Step::Drawing) {
        const double touchX = 460, touchY = d + (hand ? 640 : 560);
        s.sprites.push_back({"HMTool1.png", touchX, touchY});
        s.labels.push_back(probeBox(images, "BurnSprite.png", 2, touchX - 60, touchY - 100));
    } else if (step == Step::Washing) {
        const double touchX = 425, touchY = hand ? 480 : 380;
        s.sprites.push_back({"HMTool4.png", touchX + 90, touchY + 80});
        s.labels.push_back(probeBox(images, "BurnSprite.png", 2, touchX + 175, touchY + 120));
        if (hand) {
            s.labels.push_back(zoneBox(75, 325, 200, 500));
            s.labels.push_back(zoneBox(512, 325, 200, 500));
        } else {
            s.labels.push_back(zoneBox(125, 220, 185, 500));
            s.labels.push_back(zoneBox(455, 135, 185, 500));
        }
    }
    // Takes the level button's column, and appears only at Start, when that button is shown too.
    if (!toolInHand) s.sprites.push_back({.file = "uiNext.png", .x = overlay.levelX, .y = arrowY, .flipX = true});
    addOverlay(s, overlay, screen);
    return s;
}

std::vector<ScenePreview> hennaScenes(ImageLookup& images)
{
    const Screen phone = defaultPhone();
    std::vector<ScenePreview> list = {selection(true, images, phone), selection(false, images, phone)};
    for (bool hand : {true, false})
        for (Step step : {Step::Start, Step::Drawing, Step::Washing})
            list.push_back(application(hand, step, images, phone));
    return list;
}

// The function is local to this file and nothing else here calls it, so without this object the
// scenes could not be reached.
const SceneSource kHenna(&hennaScenes);

}  // namespace

}  // namespace assetgen::preview
