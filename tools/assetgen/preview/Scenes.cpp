// The scene previews: each lists its sprites with the positions the game gives them.
#include "preview/Scene.h"

#include <algorithm>
#include <string>

namespace assetgen::preview {

namespace {

// Describes scenes as data: each function returns a ScenePreview with sprites listed back to front
// in design units, and nothing is drawn here. Positions that follow the top or bottom of a taller
// screen are worked out from diffY, the extra units on each side. sceneList gathers these scenes
// and then calls every maker registered through SceneSource, so it must run after static
// initialisation.
ScenePreview home(ImageLookup& images, double diffY)
{
    ScenePreview s;
    s.name = diffY > 200 ? "home-tallest" : diffY > 0 ? "home-tall" : "home";
    s.diffY = diffY;
    const double bgS = (2 * diffY + 1024) / 1024;
    // The top edge of the panel centred at y 70. The stretched copy hangs from it by anchorY 1, so
    // both copies line up and the extra 2 * diffY goes below.
    const double panelTop = images.size("HomePanel.png").height / 2 + 70;
    s.sprites = {
        {"Homebg.jpg", 384, 512, 1, bgS}, {"HomeCharacter.png", 384, 563},
        {"HomeBoyHead.png", 221, 801},    {"HomeGirlHead.png", 537, 848},
        {"HomeKund1.png", 369, 309},      {"HomeFire1.png", 353, 567},
        {"HomeKund2.png", 369, 309},      {"HomePanel.png", 384, panelTop, 1, 1, 0.5, 1, false, 1, 2 * diffY},
        {"HomePanel.png", 384, 70},       {"HomeTitle.png", 384, 32},
        {"HomePlay.png", 364, 190},       {"uiSoundOn.png", 556, 150},
        {"uiShare.png", 704, 150},        {"uiRate.png", 183, 150},
        {"uiMore.png", 56, 150},          {"uiPrivacy.png", 678, std::min(diffY, 260.0) + 980},
    };
    return s;
}

ScenePreview chat(bool girlSide, double diffY)
{
    ScenePreview s;
    s.name = std::string(girlSide ? "chat-girl" : "chat-boy") + (diffY > 0 ? "-tall" : "");
    s.diffY = diffY;
    // Vertical stretch that fills the visible height: diffY 320 gives 1664 / 1024 = 1.625.
    const double bgS = (2 * diffY + 1024) / 1024;
    // Everything but the background moves down by diffY to keep its distance from the visible
    // bottom: at diffY 320 the boy's y is -234, still 86 above -320. A label must shift along with
    // its popup.
    if (!girlSide) {
        s.sprites = {{"ChatBg.jpg", 384, 512, 1, bgS},
                     {"ChatBoy.png", 150, 86 - diffY},
                     {"ChatPopup.png", 414, 821 - diffY, 0.75, 0.75, 0.5, 0.5, true},
                     {"uiNext.png", 710, 850 - diffY}};
        s.labels = {{412, 830 - diffY, 315, 120,
                     "Actually, my office employs want to meet you.  So they organize a party for you.", 24}};
    } else {
        s.sprites = {{"ChatBg2.jpg", 384, 512, 1, bgS},
                     {"ChatGirl.png", 631, 180 - diffY},
                     {"ChatPopup.png", 370, 755 - diffY, 0.75, 0.75},
                     {"uiNext.png", 58, 682 - diffY, 1, 1, 0.5, 0.5, true}};
        s.labels = {{367, 768 - diffY, 315, 120, "Hello, How are you?", 30}};
    }
    // The shift stops at 260 and the 120 leaves room for the strip above: y is 838 at diffY 0 and
    // 1098 at 320.
    s.sprites.push_back({"uiLevel.png", 66, std::min(diffY, 260.0) - 120 + 1024 - 66});
    s.sprites.push_back({"Strip.png", 384, 1024 + diffY, 1, 1, 0.5, 1});
    return s;
}

ScenePreview loading(double diffY)
{
    ScenePreview s;
    s.name = diffY > 0 ? "loading-tall" : "loading";
    s.diffY = diffY;
    const double bgS = (2 * diffY + 1024) / 1024;
    s.sprites = {{"LoadingBg.jpg", 384, 512, 1, bgS}, {"GameIcon.png", 384, 262, 0.85, 0.85}};
    // No diffY here, since y 512 is the middle of the screen at any height.
    s.labels = {{420, 512, 440, 120, "Loading...", 100, true}};
    return s;
}

ScenePreview exitPopup(ImageLookup& images)
{
    ScenePreview s = home(images, 0);
    s.name = "home-exit";
    s.sprites.push_back({"DarkBlack.png", 384, 512, 2, 2, 0.5, 0.5, false, 200 / 255.0});
    s.sprites.push_back({"Box.png", 384, 412});
    s.sprites.push_back({"BoxYes.png", 524, 332});
    s.sprites.push_back({"BoxNo.png", 244, 332});
    s.labels = {{384, 432, 640 * 0.68, 460 * 0.8, "Are you sure you want to exit?", 50, true}};
    return s;
}

// The couple with their eyes closed: the blink overlays must sit exactly on the eyes.
ScenePreview homeBlink(ImageLookup& images)
{
    ScenePreview s = home(images, 0);
    s.name = "home-blink";
    // The indexes rely on home's order: the lids go after the background, the couple and both
    // heads, but before the fire pit. The first insert shifts the list, so index 5 lands right
    // behind it.
    s.sprites.insert(s.sprites.begin() + 4, {"HomeBoyEB.png", 216, 813});
    s.sprites.insert(s.sprites.begin() + 5, {"HomeGirlEB.png", 536, 800});
    return s;
}

ScenePreview levels(int level, double diffY)
{
    ScenePreview s;
    s.name = "levels-" + std::to_string(level) + (diffY > 0 ? "-tall" : "");
    s.diffY = diffY;
    const double bgS = (2 * diffY + 1024) / 1024;
    // The button drops by 120 only where the strip is shown, from diffY 100 up: y is 958 at diffY
    // 0 and 1008 at 170.
    const double homeY = (diffY < 100 ? std::min(diffY, 260.0) : std::min(diffY, 260.0) - 120) + 1024 - 66;
    s.sprites = {{"LevelBg.jpg", 384, 512, 1, bgS},
                 {"Level" + std::to_string(level) + ".jpg", 384, 460},
                 {"uiHome.png", 66, homeY}};
    if (diffY >= 100) s.sprites.push_back({"Strip.png", 384, 1024 + diffY, 1, 1, 0.5, 1});
    return s;
}

std::vector<SceneMaker>& sceneMakers()
{
    // A function-local static is built on first use, so the list exists whichever file's
    // SceneSource is constructed first.
    static std::vector<SceneMaker> makers;
    return makers;
}

}  // namespace

SceneSource::SceneSource(SceneMaker maker) { sceneMakers().push_back(maker); }

std::vector<ScenePreview> sceneList(ImageLookup& images)
{
    std::vector<ScenePreview> list = {home(images, 0),   home(images, 170), home(images, 320), homeBlink(images),
                                      exitPopup(images), loading(0),        loading(320),      chat(false, 0),
                                      chat(true, 0),     chat(false, 320),  chat(true, 320)};
    // Level 1 alone uses the taller screen, which gives it the "-tall" name and the strip.
    for (int level = 1; level <= 11; ++level) list.push_back(levels(level, level == 1 ? 170 : 0));
    // Sources in different files register in no guaranteed order, so do not rely on the order of
    // their scenes in the list.
    for (SceneMaker maker : sceneMakers())
        for (ScenePreview& scene : maker(images)) list.push_back(std::move(scene));
    return list;
}

}  // namespace assetgen::preview
