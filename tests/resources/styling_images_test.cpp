// The makeup and dress-up pictures sit where the bride is: irises inside the eyes, the face
// open over them, hair and necklaces off the face, earrings on the ears, nose rings through
// the nostril, bangles on the wrists, and every dress reaching its image's bottom edge.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = WEDDING_RESOURCE_DIR;

// A sprite as the scene places it: its image centred at (x, y) in design units, y up.
struct Placed {
    std::string folder, file;
    double x, y;
};

const stage::Image& image(const Placed& p)
{
    static std::map<std::string, stage::Image> cache;
    auto it = cache.find(p.file);
    if (it != cache.end()) return it->second;
    std::ifstream in(kResources / p.folder / p.file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return cache[p.file] = stage::Image::decode(bytes);
}

// Alpha of the sprite at design point (px, py); 0 off the image.
int alphaAt(const Placed& p, double px, double py)
{
    const stage::Image& img = image(p);
    const int u = static_cast<int>(std::floor(px - (p.x - img.width / 2.0)));
    const int v = static_cast<int>(std::floor((p.y + img.height / 2.0) - py));
    if (u < 0 || v < 0 || u >= img.width || v >= img.height) return 0;
    return img.rgba[(static_cast<size_t>(v) * img.width + u) * 4 + 3];
}

// Design points of the sprite's solid pixels.
std::vector<std::pair<double, double>> solidPoints(const Placed& p, int minAlpha = 128)
{
    const stage::Image& img = image(p);
    std::vector<std::pair<double, double>> out;
    for (int v = 0; v < img.height; ++v)
        for (int u = 0; u < img.width; ++u)
            if (img.rgba[(static_cast<size_t>(v) * img.width + u) * 4 + 3] >= minAlpha)
                out.push_back({p.x - img.width / 2.0 + u + 0.5, p.y + img.height / 2.0 - v - 0.5});
    return out;
}

// The nearest solid pixel of the sprite to (px, py), in design units.
double distanceToSolid(const Placed& p, double px, double py)
{
    double best = 1e9;
    for (auto [x, y] : solidPoints(p)) best = std::min(best, std::hypot(x - px, y - py));
    return best;
}

Placed makeup(const std::string& file, double x, double y) { return {"MakeupView", file, x, y}; }
Placed applied(int k, int n, double x, double y)
{
    return makeup("MVuse" + std::to_string(k) + std::to_string(n) + ".png", x, y);
}

// Inside the face, where no hair or jewellery but the bindi, nose ring and tikka may lie.
const std::pair<double, double> kFaceInside[] = {{332, 739}, {453, 739}, {392, 700}, {392, 644},
                                                 {320, 690}, {465, 690}, {392, 800}, {392, 610}};

}  // namespace

TEST(StylingImages, IrisesStayInsideTheEyesAndTheFaceIsOpenOverThem)
{
    const Placed whites = makeup("MVeyeWhite.png", 392, 741);
    const Placed face = makeup("MVface.png", 394, 758);
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto points = solidPoints(applied(2, n, 392, 740), 64);
        ASSERT_GT(points.size(), 500u) << "an iris shows";
        int outside = 0;
        for (auto [x, y] : points) outside += alphaAt(whites, x, y) < 64;
        EXPECT_LE(outside, static_cast<int>(points.size() / 200));
    }
    for (auto [x, y] : {std::pair{332.0, 739.0}, std::pair{453.0, 739.0}}) EXPECT_EQ(alphaAt(face, x, y), 0);
    for (auto [x, y] : {std::pair{392.0, 690.0}, std::pair{320.0, 690.0}, std::pair{392.0, 800.0}})
        EXPECT_EQ(alphaAt(face, x, y), 255);
}

TEST(StylingImages, HairAndNecklacesLeaveTheFaceFree)
{
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE("hair " + std::to_string(n));
        for (auto [x, y] : kFaceInside) EXPECT_EQ(alphaAt(applied(1, n, 404, 686), x, y), 0) << x << "," << y;
    }
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("necklace " + std::to_string(n));
        for (auto [x, y] : solidPoints(applied(8, n, 398, 443))) ASSERT_LT(y, 589) << "above the chin at " << x;
    }
}

TEST(StylingImages, EarringsHangFromTheEarsAndNoseRingsPassTheNostril)
{
    const Placed face = makeup("MVface.png", 394, 758);
    // The ear lobes, and the left nostril (on the viewer's right).
    const std::pair<double, double> lobes[] = {{268.5, 699}, {516.5, 699}};
    for (auto [x, y] : lobes) EXPECT_EQ(alphaAt(face, x, y + 6), 255) << "an ear at " << x;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        for (auto [x, y] : lobes) EXPECT_LT(distanceToSolid(applied(3, n, 396, 658), x, y), 8) << "earring at " << x;
        EXPECT_LT(distanceToSolid(applied(10, n, 451, 666), 408.5, 681), 4) << "nose ring";
        for (auto [x, y] : kFaceInside) {
            if (y > 660) {
                EXPECT_EQ(alphaAt(applied(3, n, 396, 658), x, y), 0) << "earring on the face";
            }
        }
    }
}

TEST(StylingImages, DressesReachTheBottomEdgeAndMeetTheNeck)
{
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Placed base{"DressupView", "DVuse8" + std::to_string(n) + ".png", 331, 360};
        const stage::Image& img = image(base);
        ASSERT_FALSE(img.empty());
        // The bottom row is solid across the skirt: the bride stands on the screen's bottom edge.
        const int bottom = img.height - 1;
        for (int u = img.width / 4; u <= img.width * 3 / 4; u += 10)
            EXPECT_EQ(img.rgba[(static_cast<size_t>(bottom) * img.width + u) * 4 + 3], 255) << "column " << u;
        // The neck under the half-size face (makeup (392.5, 539) drawn at (354.25, 705.5)).
        EXPECT_EQ(alphaAt(base, 354.25, 705.5), 255);
        // Both wrists wear the bangles.
        const Placed bangles{"DressupView", "DVuse7" + std::to_string(n) + ".png", 320, 466};
        EXPECT_LT(distanceToSolid(bangles, 229.25, 383.5), 12) << "hanging hand";
        EXPECT_LT(distanceToSolid(bangles, 401.25, 528), 16) << "hand at the waist";
    }
}

TEST(StylingImages, EveryItemLeavesAMarkOnTheBride)
{
    // A picked item the player cannot see on her reads as a broken button: every item layer of
    // both levels holds at least a small solid mark (a nose stud is about 60 pixels).
    std::vector<Placed> items;
    for (int k = 1; k <= 11; ++k)
        for (int n = 1; n <= 10; ++n) items.push_back(applied(k, n, 0, 0));
    for (int k : {8, 1, 7})
        for (int n = 1; n <= 10; ++n)
            items.push_back({"DressupView", "DVuse" + std::to_string(k) + std::to_string(n) + ".png", 0, 0});
    for (const Placed& item : items) {
        SCOPED_TRACE(item.file);
        ASSERT_FALSE(image(item).empty());
        EXPECT_GE(solidPoints(item, 64).size(), 20u);
    }
}
