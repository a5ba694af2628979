// Previews of the styling levels: the face spa (start, lathering, face pack half painted), the
// makeup table and the dress-up figure, on the default phone screen.
#include "preview/ActivityLayout.h"
#include "preview/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace assetgen::preview {

namespace {

using namespace activity;

// The bride in the tub, in the order the face spa builds her.
struct SpaBride {
    bool eyesClosed = false;
    double wetHair = 0;     // opacity of the wet-hair overlay
    std::string pack = {};  // face pack shown under the canvas; empty while hidden
};

std::vector<Sprite> spaBride(const SpaBride& b)
{
    std::vector<Sprite> s = {
        {"FSWaterTub1.png", 385, 303}, {"FSWater1.png", 370, 329},    {"SVHair0.png", 363, 562},
        {"SVcharacter.png", 375, 447}, {"FSWater2.png", 373, 313},    {"FSWaterTub2.png", 382, 255},
        {"SVEyeWhite.png", 364, 704},  {"SVEyebvalls.png", 363, 704}, {"SVFace.png", 368, 722},
        {"SVLips.png", 369, 622},      {"SVHair1.png", 365, 774},
    };
    if (b.wetHair > 0) s.push_back({.file = "SVHair2.png", .x = 346, .y = 704, .opacity = b.wetHair});
    s.push_back({"SVEyebrow.png", 365, 737});
    s.push_back({b.eyesClosed ? "SVEyeblink.png" : "SVEyelash.png", b.eyesClosed ? 366.0 : 364.0,
                 b.eyesClosed ? 714.0 : 711.0});
    if (!b.pack.empty()) s.push_back({b.pack, 357, 630});
    return s;
}

// The applicator's snapshot of the face, as the canvas holds it where no stamp has erased it yet.
std::vector<Sprite> spaFaceSnapshot(ClipRect unpainted)
{
    std::vector<Sprite> s = {
        {"SVcharacter.png", 375, 447}, {"SVEyeWhite.png", 364, 704}, {"SVEyebvalls.png", 363, 704},
        {"SVFace.png", 368, 722},      {"SVLips.png", 369, 622},     {"SVHair1.png", 365, 774},
        {"SVEyebrow.png", 365, 737},   {"SVEyelash.png", 364, 711},  {"FSWater2.png", 373, 313},
        {"FSWaterTub2.png", 382, 255},
    };
    for (Sprite& sprite : s) sprite.clip = unpainted;
    return s;
}

const std::array<std::array<double, 2>, 22> kLatherBlobs = {{
    {261, 750}, {284, 775}, {325, 801}, {384, 811}, {303, 578}, {271, 792}, {358, 832}, {313, 835},
    {261, 576}, {229, 572}, {429, 587}, {239, 646}, {460, 587}, {466, 632}, {273, 604}, {494, 588},
    {226, 603}, {401, 831}, {428, 796}, {455, 763}, {474, 737}, {262, 625},
}};

void append(std::vector<Sprite>& to, const std::vector<Sprite>& more) { to.insert(to.end(), more.begin(), more.end()); }

constexpr double kUsed = 150 / 255.0;  // a tool already used, dimmed on the panel

// Start: soap and shower offered, the soap hint where it first shows, on the panel.
ScenePreview faceSpaStart(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("facespa", screen);
    s.sprites.push_back(background("SVbg.jpg", screen));
    append(s.sprites, spaBride({}));
    s.sprites.push_back({"SVPenal.png", 384, 75});
    s.sprites.push_back({"SVtool1.png", 260, 202});
    s.sprites.push_back({"SVtool2.png", 532, 177});
    s.sprites.push_back({"commonHint.png", 323, 139});
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

// Lathering: eyes closed, the soap in the hand over the hair, the lather blobs on.
ScenePreview faceSpaSoap(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("facespa-soap", screen);
    s.sprites.push_back(background("SVbg.jpg", screen));
    append(s.sprites, spaBride({.eyesClosed = true}));
    for (const auto& [x, y] : kLatherBlobs) s.sprites.push_back({"SVmask1.png", x, y});
    s.sprites.push_back({"SVPenal.png", 384, 75});
    s.sprites.push_back({"SVtool2.png", 532, 177});
    const double touchX = 450, touchY = 681;
    s.sprites.push_back({"SVtool1.png", touchX, touchY + 100});  // the soap in the hand
    s.labels.push_back(probeBox(images, "BurnSprite.png", 1.5, touchX, touchY + 100));
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

// Face pack 1 with the applicator: the lower face painted, the snapshot still over the rest.
ScenePreview faceSpaPack(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("facespa-pack", screen);
    s.sprites.push_back(background("SVbg.jpg", screen));
    append(s.sprites, spaBride({.pack = "SVmask2.png"}));
    append(s.sprites, spaFaceSnapshot({0, 640, 768, 1024 - 640}));
    s.sprites.push_back({"SVPenal.png", 384, 75});
    s.sprites.push_back({.file = "SVtool2.png", .x = 532, .y = 177, .opacity = kUsed});
    s.sprites.push_back({"SVtool41.png", 198, 206});
    const double touchX = 440, touchY = 480;
    s.sprites.push_back({"SVuseTool4.png", touchX - 30, touchY + 45});
    s.labels.push_back(probeBox(images, "BurnSprite.png", 1.5, touchX - 100, touchY + 125));
    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

// The makeup model, items by category 1..11 (index 0 unused), in the makeup scene's order.
std::vector<Sprite> makeupModel(const std::array<int, 12>& item)
{
    auto use = [&](int k) {
        return "MVuse" + std::to_string(k) + std::to_string(item[static_cast<size_t>(k)]) + ".png";
    };
    return {
        {"MVbody3.png", 413, 516}, {"MVeyeWhite.png", 392, 741}, {use(2), 392, 740},  {"MVbody.png", 330, 311},
        {"MVface.png", 394, 758},  {use(5), 390, 743},           {use(4), 392, 746},  {"MVuseEyeBrow.png", 394, 774},
        {use(6), 392, 644},        {use(8), 398, 443},           {use(7), 400, 674},  {use(1), 404, 686},
        {use(3), 396, 658},        {use(9), 395, 764},           {use(10), 451, 666}, {use(11), 391, 869},
    };
}

// SetItem at launch: item 0 of categories 1 and 2, item 1 of the others.
constexpr std::array<int, 12> kLaunchItems = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

ScenePreview makeUp(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("makeup", screen);
    s.sprites.push_back(background("MVbg.jpg", screen));
    append(s.sprites, makeupModel(kLaunchItems));

    // Category tabs once slid in and scrolled to the top: the view at (630, 306), 130 x 700.
    const std::array<std::array<double, 3>, 12> icon = {{
        {0, 0, 0},
        {60, 49, 45},
        {62, 33, 28},
        {64, 49, 0},
        {60, 55, 0},
        {60, 40, 0},
        {60, 55, 0},
        {60, 55, 0},
        {60, 68, 0},
        {60, 32, 0},
        {60, 44, 0},
        {65, 40, 0},
    }};
    std::vector<Sprite> tabs;
    for (int k = 1; k <= 11; ++k) {
        const Sprite tab{"MakeUpPanel.png", 65, 1805.0 - 172 * (k - 1)};
        const auto& [ix, iy, angle] = icon[static_cast<size_t>(k)];
        tabs.push_back(tab);
        tabs.push_back(
            childOf(tab, images, {.file = "MVtool" + std::to_string(k) + ".png", .x = ix, .y = iy, .rotation = angle}));
    }
    addScrollView(s, {630, 306, 130, 700}, 0, 700 - 1900, tabs);

    // Item panel of category 1 on its two backdrops, P units up from the design place.
    const double p = screen.bgS != 1 ? 50 - std::min(std::trunc(screen.diffY), 230.0) : 0;
    const double panelH = images.size("MVpanel1.png").height;
    s.sprites.push_back(stretchedBackdrop("MVpanel1.png", p + 111 + panelH / 2, screen));
    s.sprites.push_back({"MVpanel1.png", 384, p + 111});
    std::vector<Sprite> thumbs;
    for (int n = 1; n <= 10; ++n)
        thumbs.push_back(
            {.file = "MVthumb1" + std::to_string(n) + ".png", .x = 100.0 + 180 * (n - 1), .y = 0, .anchorY = 0});
    addScrollView(s, {0, p + 120, 768, panelH}, 0, 0, thumbs);

    addOverlay(s, overlayAt(images, screen), screen);
    return s;
}

ScenePreview dressUp(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("dressup", screen);
    s.sprites.push_back(background("DVbg.jpg", screen));
    s.sprites.push_back({"DVuse81.png", 331, 360});
    // The made-up face at half size; the two body images are moved out of view.
    Sprite necklace;
    for (Sprite face : makeupModel(kLaunchItems)) {
        if (face.file == "MVbody3.png" || face.file == "MVbody.png") continue;
        face.x = 158 + face.x / 2;
        face.y = 436 + face.y / 2;
        face.scaleX = face.scaleY = 0.5;
        if (face.file.rfind("MVuse8", 0) == 0)
            necklace = face;  // global z 1: drawn after everything
        else
            s.sprites.push_back(face);
    }
    s.sprites.push_back({"DVuse11.png", 331, 360});
    s.sprites.push_back({"DVuse78.png", 320, 466});

    // Category tabs slid in to (595, 130) and scrolled to the top.
    std::vector<Sprite> tabs;
    for (int k = 1; k <= 7; ++k) tabs.push_back({"DVtool" + std::to_string(k) + ".png", 87.5, 1185.0 - 183 * (k - 1)});
    addScrollView(s, {595, 130, 175, 900}, 0, 900 - 1275, tabs);

    addOverlay(s, overlayAt(images, screen), screen);
    s.sprites.push_back(necklace);
    return s;
}

std::vector<ScenePreview> stylingScenes(ImageLookup& images)
{
    const Screen phone = defaultPhone();
    return {faceSpaStart(images, phone), faceSpaSoap(images, phone), faceSpaPack(images, phone), makeUp(images, phone),
            dressUp(images, phone)};
}

const SceneSource kStyling(&stylingScenes);

}  // namespace

}  // namespace assetgen::preview
