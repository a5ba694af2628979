// Previews of the decoration levels on the default phone screen: doli, car, rings, the
// invitation details popup and the invitation card, each at start and once decorated.
#include "preview/ActivityLayout.h"
#include "preview/Scene.h"

#include <string>

namespace assetgen::preview {

namespace {

using namespace activity;

// Builds pairs of pictures for the decoration screens, bare and decorated, plus the details popup.
// Each builder takes the overlay from overlayAt, moves or switches its parts, pushes sprites back
// to front and calls addOverlay last, so changes to the overlay must come before that call.
// Thumbnail strips go through addScrollView, with file names joined from prefix, category and
// number: "DoliThumb", 3 and 10 give DoliThumb310.png. kDecoration registers the whole list at
// start-up.
std::string item(const std::string& prefix, int category, int t)
{
    return prefix + std::to_string(category) + std::to_string(t) + ".png";
}

// A decoration panel's thumbnail strip once opened on `category`: slid in to x = 0 with its
// lower edge at `stripBottom`, scrolled to its left end.
void openStrip(ScenePreview& s, ImageLookup& images, const std::string& panel, double stripBottom,
               const std::string& thumbPrefix, int category, int count)
{
    const ImageLookup::Size size = images.size(panel);
    std::vector<Sprite> thumbs;
    // Thumbs are 200 apart in the strip's own coordinates, starting at 110. The tenth sits at
    // 1910, far right of the 768-wide screen, and relies on the scroll view to leave it out.
    for (int t = 1; t <= count; ++t)
        thumbs.push_back({item(thumbPrefix, category, t), 110.0 + 200 * (t - 1), size.height / 2});
    addScrollView(s, {0, stripBottom, size.width, size.height}, 0, 0, thumbs);
}

// Doli: the bare doli with its three tabs, or decorated with category 3's strip open.
ScenePreview doli(bool decorated, ImageLookup& images, const Screen& screen)
{
    const double d = screen.diffY;
    ScenePreview s = emptyScene(decorated ? "doli-decorated" : "doli", screen);
    Overlay overlay = overlayAt(images, screen);
    // Puts the button below the panel. Where the strip is hidden the panel sits 116 higher, and
    // the button follows it up.
    overlay.levelY -= 210;
    if (d <= 100) overlay.levelY += 116, overlay.strip = false;
    // Copied only after levelY is final, so the next button takes exactly the level button's
    // place; one of the two is shown at a time.
    overlay.nextX = overlay.levelX, overlay.nextY = overlay.levelY;
    s.sprites.push_back(background("DoliBg.jpg", screen));
    s.sprites.push_back({decorated ? "Doli13.png" : "Doli10.png", 322, 435});
    s.sprites.push_back({decorated ? "Doli22.png" : "Doli20.png", 385, 395});
    s.sprites.push_back({decorated ? "Doli31.png" : "Doli30.png", 385, 755});
    // The panel keeps its distance from the visible top, so d is added: on the default phone its
    // centre is 170.67 + 802 = 972.67.
    const double panelY = d < 100 ? d + 918 : d + 802;
    s.sprites.push_back({"DoliPanel.png", 384, panelY});
    if (!decorated) {
        const double tabX[] = {134, 384, 634};
        for (int i = 1; i <= 3; ++i)
            s.sprites.push_back({"DoliTool" + std::to_string(i) + ".png", tabX[i - 1], panelY});
    } else {
        // panelY is the panel's centre, while openStrip wants the lower edge, hence minus half the
        // height.
        openStrip(s, images, "DoliPanel.png", panelY - images.size("DoliPanel.png").height / 2, "DoliThumb", 3, 10);
        s.sprites.push_back({"uiClose.png", 710, overlay.levelY});
        overlay.level = false, overlay.next = true;
    }
    addOverlay(s, overlay, screen);
    return s;
}

// Car: the couple behind car 1, or another car with a decoration and category 2's strip open.
ScenePreview car(bool decorated, ImageLookup& images, const Screen& screen)
{
    const double d = screen.diffY;
    ScenePreview s = emptyScene(decorated ? "car-decorated" : "car", screen);
    Overlay overlay = overlayAt(images, screen);
    // The same drop as in doli, but with no variant for short screens: the panel is at d + 802 and
    // the strip stays on at any height.
    overlay.levelY -= 210;
    overlay.nextX = overlay.levelX, overlay.nextY = overlay.levelY;
    s.sprites.push_back(background("CarBg.jpg", screen));
    // The couple must come before the car, which covers their lower part.
    s.sprites.push_back({"CarBoy.png", 270, 558});
    s.sprites.push_back({"CarGirl.png", 465, 494});
    s.sprites.push_back({decorated ? "Car13.png" : "Car11.png", 384, 362});
    if (decorated) s.sprites.push_back({"Car22.png", 355, 394});
    const double panelY = d + 802;
    s.sprites.push_back({"CarPanel.png", 384, panelY});
    if (!decorated) {
        s.sprites.push_back({"CarTool1.png", 205, panelY});
        s.sprites.push_back({"CarTool2.png", 563, panelY});
    } else {
        // The strip opens over the panel just pushed, so this has to follow the CarPanel sprite.
        openStrip(s, images, "CarPanel.png", panelY - images.size("CarPanel.png").height / 2, "CarThumb", 2, 5);
        s.sprites.push_back({"uiClose.png", 710, overlay.levelY});
        overlay.level = false, overlay.next = true;
    }
    addOverlay(s, overlay, screen);
    return s;
}

// Rings: two hands between two always-open strips; with a ring on each hand once chosen.
ScenePreview ring(bool chosen, ImageLookup& images, const Screen& screen)
{
    const double d = screen.diffY;
    const bool shortScreen = d < 100;
    ScenePreview s = emptyScene(chosen ? "ring-chosen" : "ring", screen);
    Overlay overlay = overlayAt(images, screen);
    overlay.levelX = overlay.nextX = 711;
    // Lowers both buttons to make room for the banner strip. On a short screen the next line
    // cancels the move and hides the strip, leaving the heights from overlayAt.
    overlay.levelY -= 120, overlay.nextY -= 120;
    if (shortScreen) overlay.levelY += 120, overlay.nextY += 120, overlay.strip = false;
    s.sprites.push_back(background("RingBg.jpg", screen));
    s.sprites.push_back({"RingHand1.png", 427, 357});
    s.sprites.push_back({"RingHand2.png", 338, 699});
    // Pushed after the hands so that the rings lie on top of them.
    if (chosen) {
        s.sprites.push_back({"Ring15.png", 412, 294});
        s.sprites.push_back({"Ring210.png", 312, 792});
    }
    const ImageLookup::Size upper = images.size("RingPanel2.png");
    const ImageLookup::Size lower = images.size("RingPanel1.png");
    // Subtracting d ties the lower panel to the visible bottom: on the default phone its centre is
    // 176 - 170.67 = 5.33, which is 176 above the bottom edge.
    const double lowerY = (shortScreen ? 96 : 176) - d;
    s.sprites.push_back({"RingPanel2.png", 384, d + (shortScreen ? 966 : 846)});
    // The backdrop is given the top edge of the panel centred at lowerY and goes in first, so the
    // real panel covers it and only the stretched part below shows.
    s.sprites.push_back(stretchedBackdrop("RingPanel1.png", lower.height / 2 + lowerY, screen));
    s.sprites.push_back({"RingPanel1.png", 384, lowerY});
    for (int category = 1; category <= 2; ++category) {
        std::vector<Sprite> thumbs;
        for (int t = 1; t <= 10; ++t)
            thumbs.push_back({item("RingThumb", category, t), 110.0 + 200 * (t - 1), upper.height / 2});
        // Category 1 is the lower strip and category 2 the upper one. On the default phone the
        // views start at y -50.67 and 940.67. Both take their width and height from the upper
        // panel's image, the lower view being 1.3 times as tall.
        const ClipRect view = category == 1 ? ClipRect{0, (shortScreen ? 55 : 120) - d, upper.width, 1.3 * upper.height}
                                            : ClipRect{0, d + (shortScreen ? 890 : 770), upper.width, upper.height};
        addScrollView(s, view, 0, 0, thumbs);
    }
    if (chosen) overlay.level = false, overlay.next = true;
    addOverlay(s, overlay, screen);
    return s;
}

// The details popup with its empty edit boxes (placeholders in white).
ScenePreview namePopup(ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene("namepopup", screen);
    Overlay overlay = overlayAt(images, screen);
    overlay.level = false;
    // This assignment replaces the whole sprite list, so anything to be kept, the overlay
    // included, has to be added after it.
    s.sprites = {
        background("LevelBg.jpg", screen), {"NPpopup.png", 400, 515, 1.1, 1.1}, {"NPtitleBride.png", 391, 586},
        {"NPtitleGroom.png", 408, 744},    {"NPtitleDate.png", 420, 400},       {"NPenterLine.png", 394, 668},
        {"NPenterLine.png", 393, 507},     {"NPenterLine2.png", 240, 326},      {"NPenterLine2.png", 383, 326},
        {"NPenterLine2.png", 547, 327},    {"NPnextButton.png", 384, 240},      {"uiClose.png", 709, 920},
    };
    auto box = [](double x, double y, double w, const char* text) {
        return LabelBox{
            .x = x, .y = y, .width = w, .height = 65, .text = text, .size = 40, .white = true, .roundFont = true};
    };
    // Each box shares its centre with one of the enter-line sprites above, such as (394, 668);
    // move the two together.
    s.labels = {box(394, 668, 425, "Enter here"), box(393, 507, 425, "Enter here"), box(240, 326, 113, "DD"),
                box(383, 326, 113, "MM"), box(547, 327, 113, "YYYY")};
    addOverlay(s, overlay, screen);
    return s;
}

const char* const kInvitationText1 =
    "Solicit Your Gracious Presence & Blessings On The Auspicious Occasion Of The Marriage Ceremony Of Beloved";
// The line feed is a forced break in the label's word wrap, so the second sentence starts on its
// own line.
const char* const kInvitationText3 = "''Destiny brought them together and now love will seal their bond....forever''\n"
                                     "Please join us to celebrate the Wedding Ceremony of";

// The card with the launch names and date; done: all four categories chosen, the text strip
// open, the share button in the level button's place.
ScenePreview card(bool done, ImageLookup& images, const Screen& screen)
{
    ScenePreview s = emptyScene(done ? "card-done" : "card", screen);
    Overlay overlay = overlayAt(images, screen);
    s.sprites.push_back(background("CardBg.jpg", screen));
    s.sprites.push_back({done ? "Card13.png" : "Card11.png", 395, 611});
    if (done) {
        s.sprites.push_back({"Card27.png", 393, 610});
        s.sprites.push_back({"Card33.png", 393, 461});
    }
    // The size passed in is an upper limit, because shrinkToFit lowers it until the wrapped text
    // fits the box.
    auto label = [](double x, double y, double w, double h, std::string text, double size) {
        return LabelBox{.x = x,
                        .y = y,
                        .width = w,
                        .height = h,
                        .text = std::move(text),
                        .size = size,
                        .white = true,
                        .shrinkToFit = true};
    };
    // "And" starts at size 25 but needs 1.25 times its size in height, so the 25-high box brings
    // it down to 20. In the same way the four-line date drops from 25 to 24, where it needs
    // exactly 120.
    s.labels = {label(384, 760, 468, 230, done ? kInvitationText3 : kInvitationText1, 30),
                label(215, 450, 370, 120, "Wedding\nCeremony\non\n8/3/2018", 25), label(218, 620, 160, 40, "Raj", 40),
                label(218, 550, 160, 40, "Simaran", 40), label(218, 585, 160, 25, "And", 25)};
    const ImageLookup::Size panel = images.size("CardPanel.png");
    // The card's panel stays at y 83 on any screen, without d; the stretched copy behind it fills
    // the gap down to the visible bottom.
    s.sprites.push_back(stretchedBackdrop("CardPanel.png", panel.height / 2 + 83, screen));
    s.sprites.push_back({"CardPanel.png", 384, 83});
    if (!done) {
        std::vector<Sprite> tabs;
        // Four tabs at x 110, 290, 470 and 650. Their y of 0.45 panel heights is the middle of the
        // view below, which is 0.9 panel heights tall.
        for (int i = 1; i <= 4; ++i)
            tabs.push_back({"CardTool" + std::to_string(i) + ".png", 110.0 + 180 * (i - 1), 0.45 * panel.height});
        addScrollView(s, {0, 45, panel.width, 0.9 * panel.height}, 0, 0, tabs);
    } else {
        openStrip(s, images, "CardPanel.png", 45, "CardThumb", 4, 10);
        s.sprites.push_back({"uiClose.png", 716, 333});
        // Takes the level button's coordinates, so level must be switched off below or the two
        // would overlap.
        s.sprites.push_back({"uiShare.png", overlay.levelX, overlay.levelY});
        overlay.level = false, overlay.next = true;
    }
    addOverlay(s, overlay, screen);
    return s;
}

// All scenes use the default phone, so the short-screen branches in the builders are not taken
// from here.
std::vector<ScenePreview> decorationScenes(ImageLookup& images)
{
    const Screen phone = defaultPhone();
    return {doli(false, images, phone), doli(true, images, phone),  car(false, images, phone),
            car(true, images, phone),   ring(false, images, phone), ring(true, images, phone),
            namePopup(images, phone),   card(false, images, phone), card(true, images, phone)};
}

// Nothing reads this object; constructing it is what adds decorationScenes to the makers that
// sceneList calls, so removing it drops all these previews.
const SceneSource kDecoration(&decorationScenes);

}  // namespace

}  // namespace assetgen::preview
