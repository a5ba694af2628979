// What the activity previews share: the phone screen's metrics, the activity overlay, scroll
// views and the pieces whose place depends on an image's size.
#pragma once

#include "preview/Scene.h"

#include <string>
#include <vector>

namespace assetgen::preview::activity {

// The metrics the game computes at launch for a screen with iDiffY extra units above and below.
struct Screen {
    double diffY = 0;
    double diffYBtn = 0;  // corner buttons move at most 260 units
    double bgS = 1;
};
Screen screenWith(double diffY);
// 1080 x 1920, the default phone: iDiffY = 170.67, bgS = 1.3333.
Screen defaultPhone();

ScenePreview emptyScene(const std::string& name, const Screen& screen);

// A full-screen background at the window centre, stretched to the visible height.
Sprite background(const std::string& file, const Screen& screen);

// The activity overlay: level and next buttons in the top corners, banner strip on top.
struct Overlay {
    double levelX = 0, levelY = 0;
    double nextX = 0, nextY = 0;
    bool level = true;  // until the activity is complete
    bool next = false;  // pulsing once it is
    bool strip = true;  // unless the scene hides the banner
};
Overlay overlayAt(ImageLookup& images, const Screen& screen);
void addOverlay(ScenePreview& scene, const Overlay& overlay, const Screen& screen);

// A copy of a panel image with its top edge at `top` and a texture rect 2 * iDiffY taller, so
// it reaches the bottom of tall screens.
Sprite stretchedBackdrop(const std::string& file, double top, const Screen& screen);

// `child` placed at its position in the parent's own coordinates (origin at the parent's
// lower-left corner), scaled with the parent.
Sprite childOf(const Sprite& parent, ImageLookup& images, Sprite child);

// Buttons of a scroll view, positioned in its inner container; the container's lower-left
// corner sits at `offsetX, offsetY` from the view's (negative once scrolled). Only what the view
// shows is drawn.
void addScrollView(ScenePreview& scene, ClipRect view, double offsetX, double offsetY, std::vector<Sprite> buttons);

// The box of a sprite the game only tests against (the probe), centred at (x, y).
LabelBox probeBox(ImageLookup& images, const std::string& file, double scale, double x, double y);
// A fixed zone, by its lower-left corner.
LabelBox zoneBox(double x, double y, double width, double height);

}  // namespace assetgen::preview::activity
