// Previews of the wedding ceremony on the default phone screen: the start, the garlands given,
// the "Mangal Fera" picture, the mark half rubbed on, and the finished ceremony.
#include "preview/ActivityLayout.h"
#include "preview/Scene.h"

#include <string>

namespace assetgen::preview {

namespace {

using namespace activity;

// What has been given to the couple so far.
struct Given {
    bool garlands = false;  // targets 1a and 1b
    bool offering = false;  // target 2
    bool headMark = false;
    bool necklace = false;  // target 6
};

// The couple at the fire as on the home screen, with the targets given so far.
std::vector<Sprite> couple(const Given& given, const Screen& screen)
{
    std::vector<Sprite> s = {
        {.file = "Homebg.jpg", .x = 384, .y = 512, .scaleX = screen.bgS, .scaleY = screen.bgS},
        {"HomeCharacter.png", 384, 563},
        {"HomeBoyHead.png", 221, 801},
        {"HomeGirlHead.png", 537, 848},
        {"HomeKund1.png", 369, 309},
    };
    if (given.offering) s.push_back({"WVUse2.png", 376, 574});
    if (given.headMark) s.push_back({"WVUse5.png", 537, 854, 0.1, 0.1});
    if (given.necklace) s.push_back({"WVUse6.png", 536, 635, 0.75, 0.85});
    if (given.garlands) {
        s.push_back({"WVUse1.png", 216, 563});
        s.push_back({"WVUse11.png", 539, 579});
    }
    s.push_back({"HomeFire1.png", 353, 567});
    s.push_back({"HomeKund2.png", 369, 309});
    return s;
}

void addPanel(ScenePreview& s, ImageLookup& images, const Screen& screen)
{
    s.sprites.push_back(stretchedBackdrop("MVpanel1.png", images.size("MVpanel1.png").height / 2 + 146, screen));
    s.sprites.push_back({"MVpanel1.png", 384, 146});
}

void append(std::vector<Sprite>& to, const std::vector<Sprite>& more) { to.insert(to.end(), more.begin(), more.end()); }

Sprite hintBetween(double ax, double ay, double bx, double by)
{
    return {"commonHint.png", (ax + bx) / 2, (ay + by) / 2};
}

// The picture popup's dark backdrop, as wide as two screens.
Sprite popupBackdrop()
{
    return {.file = "LoadingBg.jpg",
            .x = 384,
            .y = 512,
            .scaleX = 2,
            .scaleY = 2,
            .opacity = 150 / 255.0,
            .blackTint = true};
}

ScenePreview start(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("wedding", screen);
    append(s.sprites, couple({}, screen));
    addPanel(s, images, screen);
    const Sprite tray{"WVTool2.png", 384, 213};
    s.sprites.push_back(tray);
    s.sprites.push_back(childOf(tray, images, {"WVTool11.png", 152, 106}));
    s.sprites.push_back(childOf(tray, images, {"WVTool11.png", 107, 106}));
    s.sprites.push_back(hintBetween(384, 213, 216, 563));
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

ScenePreview garlandsGiven(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("wedding-garlands", screen);
    append(s.sprites, couple({.garlands = true}, screen));
    addPanel(s, images, screen);
    const Sprite tray{"WVTool2.png", 384, 213};
    s.sprites.push_back(tray);
    s.sprites.push_back(childOf(tray, images, {.file = "WVTool21.png", .x = 140, .y = 106, .rotation = 30}));
    s.sprites.push_back(hintBetween(384, 213, 376, 574));
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

// Step 4: the full-screen picture with its overlay and title, over the couple.
ScenePreview mangalFera(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("wedding-fera", screen);
    append(s.sprites, couple({.garlands = true, .offering = true}, screen));
    addPanel(s, images, screen);
    s.sprites.push_back({"WVTool4.png", 384, 224});
    s.sprites.push_back(popupBackdrop());
    s.sprites.push_back({"WVUse4.jpg", 384, 512, screen.bgS, screen.bgS});
    s.sprites.push_back({"WVUse41.png", 384, 512});
    s.labels.push_back({.x = 384,
                        .y = 250,
                        .width = 500,
                        .height = 300,
                        .text = "Mangal Fera",
                        .size = 80,
                        .white = true,
                        .outlineWidth = 3});
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

// Step 5: the close-up with the mark rubbed free down to y 720; the canvas still hides the rest.
ScenePreview markRubbed(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("wedding-sindoor", screen);
    append(s.sprites, couple({.garlands = true, .offering = true}, screen));
    addPanel(s, images, screen);
    s.sprites.push_back({"WVTool5.png", 384, 211});
    s.sprites.push_back(popupBackdrop());
    s.sprites.push_back({"WVUse51.png", 384, 512});
    s.sprites.push_back({"WVUse5.png", 404, 738});
    s.sprites.push_back({.file = "WVUse51.png", .x = 384, .y = 512, .clip = {0, 0, 768, 720}});  // the canvas
    s.sprites.push_back(hintBetween(432, 766, 432, 648));
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

ScenePreview done(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("wedding-done", screen);
    append(s.sprites, couple({.garlands = true, .offering = true, .headMark = true, .necklace = true}, screen));
    addPanel(s, images, screen);
    Overlay overlay = overlayAt(images, screen);
    overlay.level = false, overlay.next = true;
    addOverlay(s, overlay, screen);
    return s;
}

std::vector<ScenePreview> ceremonyScenes(ImageLookup& images)
{
    const Screen phone = defaultPhone();
    return {start(images, phone), garlandsGiven(images, phone), mangalFera(images, phone), markRubbed(images, phone),
            done(images, phone)};
}

const SceneSource kCeremony(&ceremonyScenes);

}  // namespace

}  // namespace assetgen::preview
