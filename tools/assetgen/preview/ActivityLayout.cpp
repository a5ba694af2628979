// The shared pieces of the activity previews, placed by the rules every activity scene follows.
#include "preview/ActivityLayout.h"

#include <algorithm>

namespace assetgen::preview::activity {

// Places preview sprites in a 768 by 1024 design area that the screen extends by diffY at both top
// and bottom. A Screen made here carries that extension, a capped copy for the buttons and the
// background's vertical stretch, and the placing functions read it. Others turn positions local to
// a parent sprite or scroll view into scene positions. Sprites are appended to the scene in call
// order, and nothing is kept between calls.
Screen screenWith(double diffY) { return {diffY, std::min(diffY, 260.0), (2 * diffY + 1024) / 1024}; }

// For a 3:4 area widened to this shape diffY is about 170.67, under the cap of 260, and the
// background stretch is 1.333.
Screen defaultPhone() { return screenWith(1024 * (1 / 0.75 - 1) * 0.5); }

ScenePreview emptyScene(const std::string& name, const Screen& screen)
{
    ScenePreview s;
    s.name = name;
    s.diffY = screen.diffY;
    return s;
}

Sprite background(const std::string& file, const Screen& screen)
{
    return {.file = file, .x = 384, .y = 512, .scaleY = screen.bgS};
}

Overlay overlayAt(ImageLookup& images, const Screen& screen)
{
    const ImageLookup::Size level = images.size("uiLevel.png");
    const ImageLookup::Size next = images.size("uiNext.png");
    Overlay o;
    o.levelX = 0.55 * level.width;
    o.levelY = (screen.diffYBtn - 120) + 1024 - 0.55 * level.height;
    o.nextX = 768 - 0.55 * next.width;
    o.nextY = (screen.diffYBtn - 120) + 1024 - 0.55 * next.height;
    return o;
}

void addOverlay(ScenePreview& scene, const Overlay& overlay, const Screen& screen)
{
    if (overlay.level) scene.sprites.push_back({"uiLevel.png", overlay.levelX, overlay.levelY});
    if (overlay.next) scene.sprites.push_back({"uiNext.png", overlay.nextX, overlay.nextY});
    if (overlay.strip) scene.sprites.push_back({"Strip.png", 384, 1024 + screen.diffY, 1, 1, 0.5, 1});
}

Sprite stretchedBackdrop(const std::string& file, double top, const Screen& screen)
{
    return {.file = file, .x = 384, .y = top, .anchorY = 1, .extraHeight = 2 * screen.diffY};
}

// The child's position counts from the parent's corner, not its anchor. With the parent at x =
// 384, 200 wide, anchor 0.5 and scale 2, a child at 150 lands at 384 + (150 - 100) * 2 = 484. The
// parent's clip replaces the child's own.
Sprite childOf(const Sprite& parent, ImageLookup& images, Sprite child)
{
    const ImageLookup::Size size = images.size(parent.file);
    child.x = parent.x + (child.x - parent.anchorX * size.width) * parent.scaleX;
    child.y = parent.y + (child.y - parent.anchorY * size.height) * parent.scaleY;
    child.scaleX *= parent.scaleX;
    child.scaleY *= parent.scaleY;
    child.rotation += parent.rotation;
    child.clip = parent.clip;
    return child;
}

void addScrollView(ScenePreview& scene, ClipRect view, double offsetX, double offsetY, std::vector<Sprite> buttons)
{
    for (Sprite& b : buttons) {
        b.x += view.x + offsetX;
        b.y += view.y + offsetY;
        b.clip = view;
        scene.sprites.push_back(std::move(b));
    }
}

LabelBox probeBox(ImageLookup& images, const std::string& file, double scale, double x, double y)
{
    const ImageLookup::Size size = images.size(file);
    return {x, y, size.width * scale, size.height * scale, ""};
}

LabelBox zoneBox(double x, double y, double width, double height)
{
    // Turns a corner into a centre: a 50 by 40 zone at (100, 200) is centred on (125, 220).
    return {x + width / 2, y + height / 2, width, height, ""};
}

}  // namespace assetgen::preview::activity
