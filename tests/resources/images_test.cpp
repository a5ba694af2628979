// The generated images: every file the game asks for exists in its folder with the right
// format, the sizes the layouts depend on hold, layered images stay inside the silhouettes
// they are revealed through, and the generator is deterministic and incremental.
#include "engine/io/Image.h"
#include "game/activities/henna/HennaCheckpoints.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = WEDDING_RESOURCE_DIR;
const fs::path kManifest = fs::path(WEDDING_SOURCE_DIR) / "tests/resources/manifest.tsv";

std::vector<uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// file name -> folder, for every image row of the manifest.
std::map<std::string, std::string> manifestImages()
{
    std::map<std::string, std::string> images;
    std::ifstream in(kManifest);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string file, folder;
        std::getline(row, file, '\t');
        std::getline(row, folder, '\t');
        if (endsWith(file, ".png") || endsWith(file, ".jpg")) images[file] = folder;
    }
    return images;
}

const std::map<std::string, std::string>& images()
{
    static const std::map<std::string, std::string> all = manifestImages();
    return all;
}

// Decoded images (premultiplied RGBA), loaded once per test program.
const stage::Image& image(const std::string& file)
{
    static std::map<std::string, stage::Image> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    stage::Image decoded;
    auto folder = images().find(file);
    const fs::path path = folder != images().end() ? kResources / folder->second / file : kResources / "Common" / file;
    decoded = stage::Image::decode(readBytes(path));
    return cache[file] = decoded;
}

uint8_t alphaAt(const stage::Image& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
    return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
}

// Every image the generator draws, "folder/file", from `assetgen --list`.
std::set<std::string> generatedImages()
{
    std::set<std::string> names;
    FILE* list = popen((std::string("\"") + WEDDING_ASSETGEN + "\" --list").c_str(), "r");
    if (!list) return names;
    char line[512];
    while (std::fgets(line, sizeof line, list)) {
        std::string name(line);
        name = name.substr(0, name.find(' '));
        if (!name.empty()) names.insert(name);
    }
    pclose(list);
    return names;
}

// The manifest and the generator name the same images in the same folders: a new picture gets
// its manifest row (with the scenes that show it), and a row the art no longer draws goes.
// The particle textures are named by the particle files instead (data_files_test.cpp).
TEST(GeneratedImages, ManifestListsEveryImageTheGeneratorDraws)
{
    const std::set<std::string> generated = generatedImages();
    ASSERT_FALSE(generated.empty()) << "assetgen --list printed nothing";
    std::set<std::string> listed;
    for (const auto& [file, folder] : images()) listed.insert(folder + "/" + file);
    for (const std::string& name : generated) {
        if (name.rfind("Common/Particle", 0) == 0) continue;
        EXPECT_TRUE(listed.count(name)) << name << " has no manifest row";
    }
    for (const std::string& name : listed) EXPECT_TRUE(generated.count(name)) << name << " is not drawn by assetgen";
}

TEST(GeneratedImages, EveryImageExistsDecodesAndHasItsFormat)
{
    const uint8_t pngMagic[4] = {0x89, 'P', 'N', 'G'};
    for (const auto& [file, folder] : images()) {
        SCOPED_TRACE(folder + "/" + file);
        const fs::path path = kResources / folder / file;
        ASSERT_TRUE(fs::exists(path)) << "missing";
        const std::vector<uint8_t> bytes = readBytes(path);
        ASSERT_GE(bytes.size(), 8u);
        if (endsWith(file, ".png")) {
            EXPECT_TRUE(std::equal(pngMagic, pngMagic + 4, bytes.begin())) << "not a PNG";
        } else {
            EXPECT_TRUE(bytes[0] == 0xFF && bytes[1] == 0xD8) << "not a JPEG";
        }
        std::string error;
        const stage::Image img = stage::Image::decode(bytes, &error);
        ASSERT_FALSE(img.empty()) << error;
        if (endsWith(file, ".jpg")) {
            bool opaque = true;
            for (size_t i = 3; i < img.rgba.size() && opaque; i += 4) opaque = img.rgba[i] == 255;
            EXPECT_TRUE(opaque);
        }
    }
}

TEST(GeneratedImages, PngFilesCarryNoTimeOrTextChunks)
{
    // Time and text chunks would make two builds differ; the chunks are walked, not grepped.
    for (const auto& [file, folder] : images()) {
        if (!endsWith(file, ".png")) continue;
        const std::vector<uint8_t> b = readBytes(kResources / folder / file);
        for (size_t at = 8; at + 8 <= b.size();) {
            const uint32_t len =
                (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
            const std::string type(b.begin() + at + 4, b.begin() + at + 8);
            EXPECT_TRUE(type != "tIME" && type != "tEXt" && type != "zTXt" && type != "iTXt") << file << ": " << type;
            at += 12 + len;
        }
    }
}

struct MinSize {
    const char* file;
    int width, height;
};

TEST(GeneratedImages, FullScreenPicturesCoverTheScreen)
{
    for (const char* file : {"LoadingBg.jpg", "LevelBg.jpg", "Homebg.jpg", "SVbg.jpg", "MVbg.jpg", "DVbg.jpg",
                             "LMBg.jpg", "DoliBg.jpg", "CarBg.jpg", "RingBg.jpg", "CardBg.jpg", "ChatBg.jpg",
                             "ChatBg2.jpg", "WVUse3.jpg", "WVUse4.jpg", "WVUse51.png"}) {
        SCOPED_TRACE(file);
        const stage::Image& img = image(file);
        EXPECT_GE(img.width, 768);
        EXPECT_GE(img.height, 1024);
    }
}

// 1600 x 1920 shows 853 design units across: a room's picture narrower than that leaves black bars.
TEST(GeneratedImages, RoomsReachPastTheSidesOfWideScreens)
{
    for (const char* file :
         {"LoadingBg.jpg", "LevelBg.jpg", "Homebg.jpg", "SVbg.jpg", "MVbg.jpg", "DVbg.jpg", "LMBg.jpg", "DoliBg.jpg",
          "CarBg.jpg", "RingBg.jpg", "CardBg.jpg", "ChatBg.jpg", "ChatBg2.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_GE(image(file).width, 854);
    }
}

// The chat sets the girl's room 768 units right of the boy's and draws it over his, so her
// picture's left margin covers the last margin-width of his room on every screen: that margin
// has to be his room, or a strip of hers shows at his right edge (and at the seam as it slides).
TEST(GeneratedImages, TheGirlsRoomCarriesTheBoysOnWhereItCoversIt)
{
    const stage::Image& boy = image("ChatBg.jpg");
    const stage::Image& girl = image("ChatBg2.jpg");
    ASSERT_EQ(boy.width, girl.width);
    ASSERT_EQ(boy.height, girl.height);
    const int margin = (boy.width - 768) / 2;
    ASSERT_GT(margin, 0);
    double total = 0;
    int worst = 0, samples = 0;
    for (int y = 0; y < boy.height; y += 3)
        for (int x = 0; x < margin; ++x) {
            const uint8_t* b = &boy.rgba[(static_cast<size_t>(y) * boy.width + 768 + x) * 4];
            const uint8_t* g = &girl.rgba[(static_cast<size_t>(y) * girl.width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(b[c] - g[c]);
                worst = std::max(worst, d);
                total += d;
                ++samples;
            }
        }
    EXPECT_LT(total / samples, 1.5) << "the girl's left margin is not the boy's room";
    EXPECT_LE(worst, 24) << "JPEG noise only";
}

TEST(GeneratedImages, LayoutSizesHold)
{
    const MinSize rules[] = {
        // Stretched panels: the unstretched copy alone reaches the bottom edge.
        {"HomePanel.png", 1, 140},
        {"MVpanel1.png", 1, 292},
        {"RingPanel1.png", 1, 192},
        {"CardPanel.png", 1, 166},
        // At scale 2 the backdrop covers the tallest screen.
        {"DarkBlack.png", 384, 832},
        // At scale 0.75 the bubble holds the 315 x 120 label.
        {"ChatPopup.png", 420, 160},
        // Fixed child points inside their parents.
        {"HMTool2.png", 110, 211},
        {"WVTool2.png", 153, 107},
        {"WVTool6.png", 81, 88},
        {"MakeUpPanel.png", 66, 69},
    };
    for (const MinSize& r : rules) {
        SCOPED_TRACE(r.file);
        const stage::Image& img = image(r.file);
        EXPECT_GE(img.width, r.width);
        EXPECT_GE(img.height, r.height);
    }
    // Round buttons are comfortable thumb targets.
    for (const char* file : {"uiClose.png", "uiHome.png", "uiLevel.png", "uiMore.png", "uiNext.png", "uiPrivacy.png",
                             "uiRate.png", "uiShare.png", "uiSoundOff.png", "uiSoundOn.png"}) {
        SCOPED_TRACE(file);
        EXPECT_GE(image(file).width, 96);
        EXPECT_GE(image(file).height, 96);
    }
}

TEST(GeneratedImages, ScrollStripsHoldTheirLastThumbnail)
{
    // Inner container width = factor x panel width; the last thumbnail's centre must be inside.
    struct Strip {
        const char* panel;
        double factor, lastThumbX;
    };
    for (const Strip& s :
         {Strip{"DoliPanel.png", 2.66, 1910}, Strip{"CardPanel.png", 2.66, 1910}, Strip{"RingPanel2.png", 2.66, 1910},
          Strip{"CarPanel.png", 1.33, 910}, Strip{"HMPanel.png", 1.65, 1197}, Strip{"LMPanel.png", 1.65, 1197}}) {
        SCOPED_TRACE(s.panel);
        EXPECT_GE(image(s.panel).width * s.factor, s.lastThumbX);
    }
}

TEST(GeneratedImages, SwappedTexturesShareOneSize)
{
    std::vector<std::vector<std::string>> groups = {
        {"uiSoundOn.png", "uiSoundOff.png"},
        {"HomeKund1.png", "HomeKund2.png"},
        {"SVtool41.png", "SVtool61.png", "SVtool71.png"},
        {"SVtool4.png", "SVtool6.png", "SVtool7.png"},
        {"SVuseTool4.png", "SVuseTool6.png", "SVuseTool7.png"},
        {"SVmask2.png", "SVmask4.png", "SVmask3.png"},
    };
    std::vector<std::string> fire;
    for (int i = 1; i <= 25; ++i) fire.push_back("HomeFire" + std::to_string(i) + ".png");
    groups.push_back(fire);
    for (int n = 1; n <= 10; ++n) {
        groups.push_back({"HMMehndi" + std::to_string(n) + ".png", "HMRedMehndi" + std::to_string(n) + ".png"});
        groups.push_back({"LMMehndi" + std::to_string(n) + ".png", "LMRedMehndi" + std::to_string(n) + ".png"});
    }
    for (const auto& group : groups) {
        for (const std::string& file : group) {
            SCOPED_TRACE(group.front() + " vs " + file);
            EXPECT_EQ(image(file).width, image(group.front()).width);
            EXPECT_EQ(image(file).height, image(group.front()).height);
        }
    }
}

// Spread of one channel across a row: 0 for a row of one flat colour.
int rowSpread(const stage::Image& img, int y)
{
    int spread = 0;
    for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (int x = 0; x < img.width; ++x) {
            const int v = img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        spread = std::max(spread, hi - lo);
    }
    return spread;
}

TEST(GeneratedImages, StretchedPanelsShowWhatIsDrawnBelowThem)
{
    // The activity panels are stretched below their last row (a texture rectangle taller than
    // the image repeats that row). The card's and the makeup panel's last row is clear: stretched,
    // it shows what the background draws below the panel (the table's front, the ceremony's stage
    // front, the makeup room's dais).
    for (const char* file : {"CardPanel.png", "MVpanel1.png"}) {
        SCOPED_TRACE(file);
        const stage::Image& img = image(file);
        for (int x = 0; x < img.width; ++x) ASSERT_EQ(alphaAt(img, x, img.height - 1), 0) << "x " << x;
        EXPECT_EQ(alphaAt(img, img.width / 2, img.height - 20), 255) << "the panel itself is opaque";
    }

    // The ring scene's lower panel is centred at 176 - iDiffY with its top at 286 - iDiffY: rows
    // above it are clear, and its hem reaches the screen's bottom edge, so the stretched copy's
    // repeated row stays off the screen.
    const stage::Image& ring = image("RingPanel1.png");
    const int clearRingRows = ring.height / 2 - 110;
    ASSERT_GT(clearRingRows, 0);
    EXPECT_LE(176 - ring.height / 2, 0) << "the hem ends on or below the bottom edge";
    for (int x = 0; x < ring.width; x += 7) {
        ASSERT_EQ(alphaAt(ring, x, clearRingRows - 1), 0) << "x " << x;
        ASSERT_EQ(alphaAt(ring, x, clearRingRows + 8), 255) << "x " << x << ": the top trim";
        ASSERT_EQ(alphaAt(ring, x, ring.height - 1), 255) << "x " << x;
    }
    int texturedHem = 0;
    for (int y = ring.height - 66; y < ring.height; ++y) texturedHem += rowSpread(ring, y) >= 40;
    EXPECT_GE(texturedHem, 10) << "the hem below the tiles is drawn, not one row repeated";

    // The home panel's top is placed at 70 + height / 2 and shows at 150; its image itself reaches
    // past the bottom of the tallest screen (1440 x 3120: the visible range ends at -320).
    const stage::Image& home = image("HomePanel.png");
    const int clearRows = home.height / 2 - 80;
    ASSERT_GT(clearRows, 0);
    for (int y = 0; y < clearRows; ++y) ASSERT_EQ(rowSpread(home, y), 0) << "row " << y;
    EXPECT_EQ(alphaAt(home, 0, clearRows - 1), 0);
    EXPECT_EQ(alphaAt(home, 0, clearRows), 255) << "the panel starts at 150";
    EXPECT_LE(70 - home.height / 2, -320);
    const int bottomRow = 150 + 320 + clearRows - 1;  // the screen's last row on 1440 x 3120
    ASSERT_LT(bottomRow, home.height);
    int textured = 0;
    for (int y = bottomRow - 60; y <= bottomRow; ++y) textured += rowSpread(home, y) >= 10;
    EXPECT_GE(textured, 20) << "the bottom of the screen shows the panel's embroidery";
}

TEST(GeneratedImages, EdgeButtonsOfTheHomeScreenStayOnScreen)
{
    // Privacy is centred 44 below the top edge (at iDiffYBtn + 980, the top at 1024 + iDiffY) and
    // more 56 from the left edge: nothing of theirs that shows may lie beyond.
    const stage::Image& privacy = image("uiPrivacy.png");
    const int centreY = privacy.height / 2;
    for (int y = 0; y <= centreY - 44; ++y)
        for (int x = 0; x < privacy.width; ++x) ASSERT_LE(alphaAt(privacy, x, y), 8) << x << "," << y;
    EXPECT_EQ(alphaAt(privacy, privacy.width / 2, centreY), 255) << "a tap on the centre lands on the disc";

    const stage::Image& more = image("uiMore.png");
    const int centreX = more.width / 2;
    for (int x = 0; x <= centreX - 56; ++x)
        for (int y = 0; y < more.height; ++y) ASSERT_LE(alphaAt(more, x, y), 8) << x << "," << y;
    EXPECT_EQ(alphaAt(more, centreX, more.height / 2), 255);
}

TEST(GeneratedImages, TheChatBubblesTailJoinsItsBodyWithoutAnOutline)
{
    // The body ends 264 rows down; the tail leaves it between x 363 and 457. Where they meet, a
    // few rows either side of that edge, the bubble is its pale fill: no gold line, no hole.
    const stage::Image& bubble = image("ChatPopup.png");
    ASSERT_EQ(bubble.width, 560);
    for (int y = 252; y <= 272; y += 4) {
        SCOPED_TRACE(y);
        const uint8_t* p = &bubble.rgba[(static_cast<size_t>(y) * bubble.width + 420) * 4];
        EXPECT_EQ(p[3], 255);
        EXPECT_GE(std::min({p[0], p[1], p[2]}), 215) << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    }
}

TEST(GeneratedImages, BrushAndBackdropHaveTheirAlpha)
{
    const stage::Image& brush = image("BurnSprite.png");
    EXPECT_GE(brush.width, 40);
    EXPECT_LE(brush.width, 60);
    // Mostly opaque in the middle (what gets erased), soft at the rim.
    EXPECT_GE(alphaAt(brush, brush.width / 2, brush.height / 2), 250);
    EXPECT_GE(alphaAt(brush, brush.width / 2 + brush.width / 5, brush.height / 2), 200);
    EXPECT_EQ(alphaAt(brush, 0, 0), 0);
    const stage::Image& dark = image("DarkBlack.png");
    for (size_t i = 0; i < dark.rgba.size(); i += 4) {
        ASSERT_EQ(dark.rgba[i + 3], 255);
        ASSERT_EQ(dark.rgba[i] + dark.rgba[i + 1] + dark.rgba[i + 2], 0);
    }
}

TEST(GeneratedImages, CutLayersAreNotClipped)
{
    // Layers cut out of a larger drawing are padded with transparency on every side.
    std::vector<std::string> files = {"HomeCharacter.png", "HomeBoyHead.png", "HomeGirlHead.png", "HomeBoyEB.png",
                                      "HomeGirlEB.png",    "HomeKund1.png",   "HomeKund2.png",    "GameIcon.png",
                                      "commonHint.png",    "ChatPopup.png",   "HomePlay.png",     "BoxYes.png",
                                      "BoxNo.png",         "Box.png"};
    for (int i = 1; i <= 25; ++i) files.push_back("HomeFire" + std::to_string(i) + ".png");
    for (const char* button : {"uiClose", "uiHome", "uiLevel", "uiMore", "uiNext", "uiPrivacy", "uiRate", "uiShare",
                               "uiSoundOff", "uiSoundOn"})
        files.push_back(std::string(button) + ".png");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const stage::Image& img = image(file);
        ASSERT_FALSE(img.empty());
        int opaqueEdge = 0;
        for (int x = 0; x < img.width; ++x) opaqueEdge += alphaAt(img, x, 0) > 8 || alphaAt(img, x, img.height - 1) > 8;
        for (int y = 0; y < img.height; ++y) opaqueEdge += alphaAt(img, 0, y) > 8 || alphaAt(img, img.width - 1, y) > 8;
        EXPECT_EQ(opaqueEdge, 0);
    }
}

// ---- layered pictures revealed through a snapshot: the inner image stays inside ----------------

struct Placed {
    std::string file;
    double x, y;  // sprite centre, design units, y up
    bool flipY = false;
};

// Alpha of the union of `sprites` at design point (px, py).
double unionAlpha(const std::vector<Placed>& sprites, double px, double py)
{
    double clear = 1;
    for (const Placed& s : sprites) {
        const stage::Image& img = image(s.file);
        const double left = s.x - img.width / 2.0, top = s.y + img.height / 2.0;
        const int u = static_cast<int>(std::floor(px - left));
        int v = static_cast<int>(std::floor(top - py));
        if (s.flipY) v = img.height - 1 - v;
        clear *= 1 - alphaAt(img, u, v) / 255.0;
    }
    return 1 - clear;
}

// Fraction of the inner image's solid pixels that fall outside the container's silhouette.
double outsideFraction(const Placed& inner, const std::vector<Placed>& container)
{
    const stage::Image& img = image(inner.file);
    long solid = 0, outside = 0;
    for (int v = 0; v < img.height; ++v) {
        for (int u = 0; u < img.width; ++u) {
            const int row = inner.flipY ? img.height - 1 - v : v;
            if (alphaAt(img, u, row) < 64) continue;
            ++solid;
            const double px = inner.x - img.width / 2.0 + u + 0.5, py = inner.y + img.height / 2.0 - v - 0.5;
            if (unionAlpha(container, px, py) < 0.75) ++outside;
        }
    }
    return solid ? static_cast<double>(outside) / solid : 0;
}

TEST(GeneratedImages, FacePacksStayInsideTheBridesSnapshot)
{
    const std::vector<Placed> snapshot = {
        {"SVcharacter.png", 375, 447}, {"SVEyeWhite.png", 364, 704}, {"SVEyebvalls.png", 363, 704},
        {"SVFace.png", 368, 722},      {"SVLips.png", 369, 622},     {"SVHair1.png", 365, 774},
        {"SVEyebrow.png", 365, 737},   {"SVEyelash.png", 364, 711},  {"FSWater2.png", 373, 313},
        {"FSWaterTub2.png", 382, 255},
    };
    for (const char* mask : {"SVmask2.png", "SVmask3.png", "SVmask4.png"}) {
        SCOPED_TRACE(mask);
        EXPECT_LE(outsideFraction({mask, 357, 630}, snapshot), 0.005);
    }
}

TEST(GeneratedImages, WetHairLeavesTheFaceAndNeckDry)
{
    // The wet look is drawn over the face: any of it on the skin darkens the face while she steams.
    const Placed wet{"SVHair2.png", 346, 704};
    // Forehead, nose, mouth, chin, under the chin, the neck, both cheeks.
    const std::pair<double, double> dry[] = {{364, 760}, {364, 669}, {364, 632}, {364, 604},
                                             {364, 590}, {364, 572}, {330, 660}, {398, 660}};
    for (auto [x, y] : dry) EXPECT_EQ(unionAlpha({wet}, x, y), 0) << "wet at " << x << "," << y;
}

TEST(GeneratedImages, HennaDesignsStayOnTheHandAndLeg)
{
    for (int n = 1; n <= 10; ++n) {
        for (const std::string kind : {"Mehndi", "RedMehndi"}) {
            const std::string hand = "HM" + kind + std::to_string(n) + ".png";
            const std::string leg = "LM" + kind + std::to_string(n) + ".png";
            SCOPED_TRACE(hand + " / " + leg);
            // As the application scene shows them: the hand flipped vertically.
            EXPECT_LE(outsideFraction({hand, 384, 549, true}, {{"HMHand.png", 384, 555, true}}), 0.005);
            EXPECT_LE(outsideFraction({leg, 390, 444}, {{"LMLeg.png", 389, 518}}), 0.005);
            // The red preview as the selection scene shows it, 6 units below the unflipped hand.
            if (kind == "RedMehndi") {
                EXPECT_LE(outsideFraction({hand, 384, 474}, {{"HMHand.png", 384, 480}}), 0.005);
            }
        }
    }
}

// Tool 1 draws the design where its checkpoints are: each must lie on the skin (with a margin
// for the probe), on the hand as the application scene flips it and on the leg.
TEST(GeneratedImages, EveryHennaCheckpointLiesOnTheSkin)
{
    const struct {
        const std::vector<stage::Vec2>& points;
        Placed body;
    } kParts[] = {{kHandCheckpoints, {"HMHand.png", 384, 555, true}}, {kLegCheckpoints, {"LMLeg.png", 389, 518}}};
    for (const auto& part : kParts) {
        SCOPED_TRACE(part.body.file);
        for (const stage::Vec2& p : part.points)
            for (const auto& [dx, dy] : {std::pair{0, 0}, {-6, 0}, {6, 0}, {0, -6}, {0, 6}})
                EXPECT_GE(unionAlpha({part.body}, p.x + dx, p.y + dy), 0.75)
                    << p.x << ", " << p.y << " by " << dx << ", " << dy;
    }
}

TEST(GeneratedImages, MangalFeraTitleSitsOnItsRibbon)
{
    // The title label (size 80, top-aligned in a 500 x 300 box centred at (384, 250)) has its
    // letters between about y 315 and 400; the overlay's ribbon must lie under all of them.
    const std::vector<Placed> overlay = {{"WVUse41.png", 384, 512}};
    for (double x = 150; x <= 618; x += 26)
        for (double y : {318.0, 340.0, 362.0, 384.0}) EXPECT_GE(unionAlpha(overlay, x, y), 0.75) << x << ", " << y;
}

TEST(GeneratedImages, GarlandsHangOnTheCouple)
{
    EXPECT_LE(
        outsideFraction({"WVUse1.png", 216, 563}, {{"HomeCharacter.png", 384, 563}, {"HomeBoyHead.png", 221, 801}}),
        0.02);
    EXPECT_LE(
        outsideFraction({"WVUse11.png", 539, 579}, {{"HomeCharacter.png", 384, 563}, {"HomeGirlHead.png", 537, 848}}),
        0.02);
}

TEST(GeneratedImages, SindoorCloseUpIsOpaqueUnderTheMark)
{
    EXPECT_LE(outsideFraction({"WVUse5.png", 404, 738}, {{"WVUse51.png", 384, 512}}), 0.0);
}

// ---- the generator itself -----------------------------------------------------------------------

int runAssetgen(const std::string& args)
{
    const std::string command = std::string("\"") + WEDDING_ASSETGEN + "\" " + args + " --quiet";
    return std::system(command.c_str());
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// A sample with both formats, layered cuts, text and blurred shadows.
const char* const kSample = "Home*,uiShare.png,ChatPopup.png,Level11.jpg,GameIcon.png,Box.png";

TEST_F(Generator, SameBytesWhateverTheThreadCount)
{
    ASSERT_EQ(runAssetgen("--out \"" + (root / "a").string() + "\" --only '" + kSample + "' --jobs 1"), 0);
    ASSERT_EQ(runAssetgen("--out \"" + (root / "b").string() + "\" --only '" + kSample + "' --jobs 4"), 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "a")) {
        if (!entry.is_regular_file() || entry.path().string().find("/.assetgen/") != std::string::npos) continue;
        const fs::path twin = root / "b" / fs::relative(entry.path(), root / "a");
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(fs::exists(twin));
        EXPECT_TRUE(readBytes(entry.path()) == readBytes(twin));
        ++compared;
    }
    EXPECT_GE(compared, 40);
}

TEST_F(Generator, UnchangedFilesAreNotRewrittenAndDamagedOnesAre)
{
    const std::string args = "--out \"" + root.string() + "\" --only 'uiShare.png,Level3.jpg'";
    ASSERT_EQ(runAssetgen(args), 0);
    const fs::path share = root / "Common" / "uiShare.png", level = root / "Resources" / "Level3.jpg";
    const auto shareTime = fs::last_write_time(share);
    const std::vector<uint8_t> good = readBytes(level);
    {
        std::ofstream damaged(level, std::ios::binary | std::ios::trunc);
        damaged << "broken";
    }
    ASSERT_EQ(runAssetgen(args), 0);
    EXPECT_EQ(fs::last_write_time(share), shareTime);
    EXPECT_TRUE(readBytes(level) == good);
}

TEST_F(Generator, RejectsUnknownOptionsAndEmptySelections)
{
    EXPECT_NE(runAssetgen("--out \"" + root.string() + "\" --bogus"), 0);
    EXPECT_NE(runAssetgen("--out \"" + root.string() + "\" --only 'NoSuchFile*.png'"), 0);
    EXPECT_NE(runAssetgen("--out \"" + root.string() + "\" --jobs 0"), 0);
    EXPECT_FALSE(fs::exists(root / "Common"));
}

}  // namespace

namespace {

// Where the makeup scene centres its layers (design units, y up) and where the bride's face
// frame has its origin, from the makeup scene's layout.
constexpr double kFaceOriginX = 392.5, kFaceOriginY = 739;
constexpr double kHairX = 404, kHairY = 686, kTikkaX = 391, kTikkaY = 869;

// The image column and row of the face frame's point (x, y down) in a layer centred at (cx, cy).
int columnOf(const stage::Image& img, double cx, double x)
{
    return static_cast<int>(img.width / 2.0 + kFaceOriginX + x - cx);
}
int rowOf(const stage::Image& img, double cy, double y)
{
    return static_cast<int>(img.height / 2.0 - (kFaceOriginY - y - cy));
}

}  // namespace

TEST(GeneratedImages, EveryPartingLiesUnderTheHeadJewelsChain)
{
    // The head jewel hangs from a chain down the parting, whichever hairstyle the player chose:
    // on the forehead's upper part (well below the crown's sheen, above the hairline) the
    // lightest column of every hairstyle near the middle is the parting, under the chain.
    const stage::Image& tikka = image("MVuse111.png");
    ASSERT_FALSE(tikka.empty());
    double weighted = 0, total = 0;
    for (int y = rowOf(tikka, kTikkaY, -190); y <= rowOf(tikka, kTikkaY, -140); ++y)
        for (int x = 0; x < tikka.width; ++x) {
            const int a = alphaAt(tikka, x, y);
            weighted += a * x;
            total += a;
        }
    ASSERT_GT(total, 0);
    const double chain = weighted / total - tikka.width / 2.0 + kTikkaX;  // design x
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE("MVuse1" + std::to_string(n) + ".png");
        const stage::Image& hair = image("MVuse1" + std::to_string(n) + ".png");
        ASSERT_FALSE(hair.empty());
        const int around = columnOf(hair, kHairX, chain - kFaceOriginX);
        std::vector<int> lightest;
        for (int y = rowOf(hair, kHairY, -185); y <= rowOf(hair, kHairY, -140); y += 5) {
            int best = -1, bestX = 0;
            for (int x = around - 40; x <= around + 40; ++x) {
                const uint8_t* p = &hair.rgba[(static_cast<size_t>(y) * hair.width + x) * 4];
                if (p[3] < 200) continue;
                const int light = p[0] + p[1] + p[2];
                if (light > best) {
                    best = light;
                    bestX = x;
                }
            }
            if (best >= 0) lightest.push_back(bestX);
        }
        ASSERT_GE(lightest.size(), 5u);
        std::sort(lightest.begin(), lightest.end());
        EXPECT_NEAR(lightest[lightest.size() / 2], around, 3);
    }
}

TEST(GeneratedImages, EveryHairstyleClosesRoundTheFaceBesideTheEars)
{
    // Beside the temples and the ears the face layer or the hair covers everything: a gap there
    // shows the veil behind the head as a dark patch next to the cheek.
    for (int n = 0; n <= 10; ++n) {
        const std::string hair = "MVuse1" + std::to_string(n) + ".png";
        SCOPED_TRACE(hair);
        const std::vector<Placed> head = {{"MVface.png", 394, 758}, {hair, kHairX, kHairY}};
        for (double side : {-1.0, 1.0})
            for (double y : {-40.0, -20.0, 0.0, 20.0, 40.0}) {
                const double x = kFaceOriginX + side * 140, designY = kFaceOriginY - y;
                EXPECT_GE(unionAlpha(head, x, designY), 0.9) << "at " << side * 140 << ", " << y << " from the eyes";
            }
    }
}
