// The items of a picker must look different at thumbnail size: every two thumbnails sharing a file
// pattern of the manifest differ visibly once shrunk to 64 px.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

constexpr int kSide = 64;       // the thumbnail size items are compared at
constexpr int kBlurPasses = 2;  // about a 5 x 5 blur: a pixel's shift is no difference

const fs::path kResources = WEDDING_RESOURCE_DIR;
const fs::path kManifest = fs::path(WEDDING_SOURCE_DIR) / "tests/resources/manifest.tsv";

struct Entry {
    std::string file, folder;
};

// Image files by their manifest pattern, in manifest order.
std::map<std::string, std::vector<Entry>> families()
{
    std::map<std::string, std::vector<Entry>> out;
    std::ifstream in(kManifest);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string file, folder, kind, pattern;
        std::getline(row, file, '\t');
        std::getline(row, folder, '\t');
        std::getline(row, kind, '\t');
        std::getline(row, pattern, '\t');
        if (kind.rfind("image", 0) == 0) out[pattern].push_back({file, folder});
    }
    return out;
}

struct Crop {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
};

// Where any of `images` (one size) is not transparent.
Crop inkBox(const std::vector<const stage::Image*>& images)
{
    Crop c{images[0]->width, images[0]->height, 0, 0};
    for (const stage::Image* img : images)
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x)
                if (img->rgba[(static_cast<size_t>(y) * img->width + x) * 4 + 3] > 8) {
                    c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y);
                    c.x1 = std::max(c.x1, x + 1), c.y1 = std::max(c.y1, y + 1);
                }
    if (c.x1 <= c.x0) c = {0, 0, images[0]->width, images[0]->height};
    return c;
}

stage::Image cropped(const stage::Image& image, const Crop& c)
{
    stage::Image out;
    out.width = c.x1 - c.x0;
    out.height = c.y1 - c.y0;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(&image.rgba[(static_cast<size_t>(y + c.y0) * image.width + c.x0) * 4], out.width * 4,
                    &out.rgba[static_cast<size_t>(y) * out.width * 4]);
    return out;
}

// The image shrunk so its longer side is `side` pixels (area average), over mid grey, softened by
// a 3 x 3 blur (a pixel's shift is no difference), as RGB in 0..1.
std::vector<float> shrunk(const stage::Image& image, int side, int& w, int& h)
{
    const double k = static_cast<double>(side) / std::max(image.width, image.height);
    w = std::max(1, static_cast<int>(std::lround(image.width * k)));
    h = std::max(1, static_cast<int>(std::lround(image.height * k)));
    std::vector<double> sum(static_cast<size_t>(w) * h * 3, 0), count(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            const int tx = std::min(w - 1, static_cast<int>(x * k)), ty = std::min(h - 1, static_cast<int>(y * k));
            const size_t t = static_cast<size_t>(ty) * w + tx;
            const double a = p[3] / 255.0;
            for (int c = 0; c < 3; ++c) sum[t * 3 + c] += p[c] / 255.0 + 0.5 * (1 - a);  // premultiplied over grey
            count[t] += 1;
        }
    std::vector<float> mean(sum.size());
    for (size_t t = 0; t < count.size(); ++t)
        for (int c = 0; c < 3; ++c) mean[t * 3 + c] = static_cast<float>(sum[t * 3 + c] / std::max(1.0, count[t]));
    std::vector<float> out = mean;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        mean = out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    double s = 0;
                    int n = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int sx = x + dx, sy = y + dy;
                            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                            s += mean[(static_cast<size_t>(sy) * w + sx) * 3 + c];
                            ++n;
                        }
                    out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<float>(s / n);
                }
    }
    return out;
}

double rms(const std::vector<float>& a, const std::vector<float>& b)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s / static_cast<double>(a.size()));
}

stage::Image load(const Entry& e)
{
    std::ifstream in(kResources / e.folder / e.file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return stage::Image::decode(bytes);
}

}  // namespace

// Below this RMS two items read as the same picture: calibrated on pairs a player would call one
// item (a henna thumbnail moved by a pixel: 0.024; tinted a few percent warmer: 0.018) against two
// designs of the family (0.11) and the least distinct pairs a player still tells apart (about 0.05).
constexpr double kSameItem = 0.03;

TEST(ItemFamilies, CalibrationSeparatesCopiesFromDifferentDesigns)
{
    // A copy moved by a pixel and a slightly warmer copy count as the same item.
    const stage::Image base = load({"HMMehndiThumb1.png", "MehndiView"});
    ASSERT_FALSE(base.empty());
    stage::Image moved = base, warmer = base;
    for (int y = 0; y < base.height; ++y)
        for (int x = 0; x < base.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sx = std::max(0, x - 1);
                moved.rgba[(static_cast<size_t>(y) * base.width + x) * 4 + c] =
                    base.rgba[(static_cast<size_t>(y) * base.width + sx) * 4 + c];
            }
    for (size_t i = 0; i < warmer.rgba.size(); i += 4)
        warmer.rgba[i] = static_cast<uint8_t>(std::min<int>(warmer.rgba[i + 3], warmer.rgba[i] + 8));
    int w, h;
    const auto a = shrunk(base, kSide, w, h);
    EXPECT_LT(rms(a, shrunk(moved, kSide, w, h)), kSameItem);
    EXPECT_LT(rms(a, shrunk(warmer, kSide, w, h)), kSameItem);
    EXPECT_GT(rms(a, shrunk(load({"HMMehndiThumb2.png", "MehndiView"}), kSide, w, h)), kSameItem);
}

// Every family's pairs closer than kSameItem, and how many pairs were compared.
struct Alike {
    std::vector<std::string> pairs;
    int compared = 0;
};
Alike alikePairs(const std::vector<Entry>& entries, int side = kSide, double same = kSameItem)
{
    Alike out;
    // Shrunk to 64 px around what the family draws (empty margins say nothing).
    std::vector<stage::Image> loaded;
    for (const Entry& e : entries) loaded.push_back(load(e));
    std::vector<std::vector<float>> small;
    for (const stage::Image& img : loaded) {
        std::vector<const stage::Image*> sameSize;
        for (const stage::Image& other : loaded)
            if (other.width == img.width && other.height == img.height) sameSize.push_back(&other);
        int w, h;
        small.push_back(img.empty() ? std::vector<float>{} : shrunk(cropped(img, inkBox(sameSize)), side, w, h));
    }
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (small[i].empty() || small[i].size() != small[j].size()) continue;  // other shapes differ anyway
            ++out.compared;
            const double d = rms(small[i], small[j]);
            if (d <= same)
                out.pairs.push_back(entries[i].file + " and " + entries[j].file + " (RMS " + std::to_string(d) + ")");
        }
    return out;
}

bool isThumbnailFamily(const std::string& pattern)
{
    return pattern.find("Thumb") != std::string::npos || pattern.find("thumb") != std::string::npos;
}

TEST(ItemFamilies, EveryTwoHennaThumbnailsDiffer)
{
    const auto all = families();
    for (const char* pattern : {"HMMehndiThumb%d.png", "LMMehndiThumb%d.png"}) {
        SCOPED_TRACE(pattern);
        ASSERT_EQ(all.count(pattern), 1u);
        const Alike alike = alikePairs(all.at(pattern));
        EXPECT_EQ(alike.compared, 45);
        for (const std::string& pair : alike.pairs) ADD_FAILURE() << pair << " look the same at 64 px";
    }
}

TEST(ItemFamilies, TheHairstylesSeenFromBehindStandApart)
{
    // The dress-up offers its five hairstyles a second time as tiles of the style from behind:
    // dark hair on a tile, easily five copies of one picture at 64 px. Each two of them differ
    // at least as much as the least distinct pairs a player still tells apart.
    std::vector<Entry> backViews;
    for (int n = 6; n <= 10; ++n) backViews.push_back({"DVthumb2" + std::to_string(n) + ".png", "DressupView"});
    const Alike alike = alikePairs(backViews, kSide, 0.05);
    EXPECT_EQ(alike.compared, 10);
    for (const std::string& pair : alike.pairs) ADD_FAILURE() << pair << " are hard to tell apart at 64 px";
}

TEST(ItemFamilies, EveryTwoThumbnailsOfAFamilyDiffer)
{
    int families = 0, compared = 0;
    for (const auto& family : ::families()) {
        const std::string& pattern = family.first;
        const std::vector<Entry>& entries = family.second;
        if (entries.size() < 2 || !isThumbnailFamily(pattern)) continue;
        ++families;
        const Alike alike = alikePairs(entries);
        compared += alike.compared;
        for (const std::string& pair : alike.pairs)
            ADD_FAILURE() << pattern << ": " << pair << " look the same at 64 px";
    }
    EXPECT_GE(families, 30);
    EXPECT_GE(compared, 1000);
}

// ---- the layers the items put on the scene -------------------------------------------------------

namespace {

// Families of in-game layers (one picture per item of a category), by their manifest pattern.
bool isLayerFamily(const std::string& pattern)
{
    for (const char* prefix : {"Doli%d%d.png", "Car%d%d.png", "Ring%d%d.png", "Card%d%d.png", "MVuse%d%d.png", "DVuse",
                               "HMMehndi%d.png", "LMMehndi%d.png", "HMRedMehndi%d.png", "LMRedMehndi%d.png"})
        if (pattern.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

// Layers are seen large, on the scene, and some differ only in a small jewel: compared at 192 px,
// only a copy counts as the same picture (the closest two different layers, two bindis, are 0.004
// apart).
constexpr int kLayerSide = 192;
constexpr double kCopiedLayer = 0.002;
// An item's layer drawn with another item's recipe is a copy of that item's layer: no two layers
// of a family are one picture.
TEST(ItemFamilies, EveryTwoLayersOfAFamilyDiffer)
{
    int families = 0, compared = 0;
    for (const auto& [pattern, entries] : ::families()) {
        if (entries.size() < 2 || !isLayerFamily(pattern)) continue;
        ++families;
        const Alike alike = alikePairs(entries, kLayerSide, kCopiedLayer);
        compared += alike.compared;
        for (const std::string& pair : alike.pairs) ADD_FAILURE() << pattern << ": " << pair << " are one picture";
    }
    EXPECT_GE(families, 25);
    EXPECT_GE(compared, 1000);
}
