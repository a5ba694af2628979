// The items of a picker must look different at thumbnail size: every two thumbnails sharing a file
// pattern of the manifest differ visibly once shrunk to 64 px. And each thumbnail must show the
// layer its item puts on the scene: it looks more like that layer than like any other of its picker.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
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

// ---- each thumbnail shows its own layer ----------------------------------------------------------

namespace {

stage::Image loadImage(const std::string& file)
{
    static const std::map<std::string, std::string> folders = [] {
        std::map<std::string, std::string> out;
        for (const auto& [pattern, entries] : families())
            for (const Entry& e : entries) out[e.file] = e.folder;
        return out;
    }();
    const auto found = folders.find(file);
    return found == folders.end() ? stage::Image{} : load({file, found->second});
}

// `top` over `bottom`, centre on centre (a dress's two layers are placed at one point).
stage::Image over(stage::Image bottom, const stage::Image& top)
{
    const int ox = (bottom.width - top.width) / 2, oy = (bottom.height - top.height) / 2;
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            const int bx = x + ox, by = y + oy;
            if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height) continue;
            const uint8_t* t = &top.rgba[(static_cast<size_t>(y) * top.width + x) * 4];
            uint8_t* b = &bottom.rgba[(static_cast<size_t>(by) * bottom.width + bx) * 4];
            for (int c = 0; c < 4; ++c) b[c] = static_cast<uint8_t>(t[c] + b[c] * (255 - t[3]) / 255);
        }
    return bottom;
}

using Features = std::vector<double>;

double correlation(const Features& a, const Features& b)
{
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(a.size()), mb /= static_cast<double>(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double x = a[i] - ma, y = b[i] - mb;
        ab += x * y, aa += x * x, bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Each minus the family's mean: what sets an item apart from the rest of its family (the tile,
// the car or the face every item shares drop out).
std::vector<Features> apartFromTheFamily(std::vector<Features> all)
{
    Features mean(all[0].size(), 0);
    for (const Features& f : all)
        for (size_t i = 0; i < f.size(); ++i) mean[i] += f[i] / static_cast<double>(all.size());
    for (Features& f : all)
        for (size_t i = 0; i < f.size(); ++i) f[i] -= mean[i];
    return all;
}

// ---- by colour: how much of the picture lies in each region of Lab space

constexpr int kLightBins = 10, kHueBins = 14;  // L 0..100 in steps of 10; a and b -60..60 in 14 steps

void toLab(const uint8_t* premultiplied, double& L, double& A, double& B)
{
    const double alpha = premultiplied[3] / 255.0;
    auto linear = [alpha](uint8_t v) {
        const double c = std::min(1.0, v / 255.0 / alpha);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(premultiplied[0]), g = linear(premultiplied[1]), b = linear(premultiplied[2]);
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505), y = f(0.2126 * r + 0.7152 * g + 0.0722 * b),
                 z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089);
    L = 116 * y - 16, A = 500 * (x - y), B = 200 * (y - z);
}

// The square root of each region's share (a stone a tenth of the ring's area still counts), each
// pixel weighted by its opacity times `weights`.
Features colours(const stage::Image& image, const std::vector<double>& weights)
{
    Features bins(static_cast<size_t>(kLightBins) * kHueBins * kHueBins, 0);
    double total = 0;
    for (size_t p = 0; p < weights.size(); ++p) {
        const uint8_t* px = &image.rgba[p * 4];
        const double w = px[3] / 255.0 * weights[p];
        if (px[3] < 13 || w <= 0) continue;
        double L, A, B;
        toLab(px, L, A, B);
        // Shared with the neighbouring regions, so a shade more moves the signature smoothly.
        const double at[3] = {std::clamp(L / 10 - 0.5, 0.0, kLightBins - 1.0),
                              std::clamp((A + 60) / 120 * kHueBins - 0.5, 0.0, kHueBins - 1.0),
                              std::clamp((B + 60) / 120 * kHueBins - 0.5, 0.0, kHueBins - 1.0)};
        const int lo[3] = {static_cast<int>(at[0]), static_cast<int>(at[1]), static_cast<int>(at[2])};
        const int top[3] = {kLightBins - 1, kHueBins - 1, kHueBins - 1};
        for (int corner = 0; corner < 8; ++corner) {
            double share = w;
            int bin[3];
            for (int d = 0; d < 3; ++d) {
                const bool up = (corner >> d) & 1;
                const double t = at[d] - lo[d];
                share *= up ? t : 1 - t;
                bin[d] = std::min(top[d], lo[d] + (up ? 1 : 0));
            }
            bins[(static_cast<size_t>(bin[0]) * kHueBins + bin[1]) * kHueBins + bin[2]] += share;
        }
        total += w;
    }
    for (double& v : bins) v = std::sqrt(v / std::max(total, 1e-9));
    return bins;
}

// A thumbnail's pixels by how far they are from the family's tile (the median of its thumbnails),
// so the tile and what every item shares count a tenth.
std::vector<std::vector<double>> awayFromTheTile(const std::vector<stage::Image>& thumbnails)
{
    const size_t pixels = thumbnails[0].rgba.size() / 4;
    std::vector<std::vector<double>> out(thumbnails.size(), std::vector<double>(pixels, 1));
    std::vector<int> values(thumbnails.size());
    for (size_t p = 0; p < pixels * 4; ++p) {
        if (p % 4 == 3) continue;
        for (size_t i = 0; i < thumbnails.size(); ++i) values[i] = thumbnails[i].rgba[p];
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        const int median = values[values.size() / 2];
        for (size_t i = 0; i < thumbnails.size(); ++i) {
            const double away = std::min(1.0, std::abs(thumbnails[i].rgba[p] - median) / 25.5);
            double& w = out[i][p / 4];
            w = p % 4 == 0 ? away : std::max(w, away);
        }
    }
    for (auto& weights : out)
        for (double& w : weights) w = 0.1 + 0.9 * w;
    return out;
}

// ---- by placement: the layer seen through the thumbnail's square

// RGB over mid grey, 0..1.
struct Picture {
    int w = 0, h = 0;
    std::vector<float> rgb;
};

Picture overGrey(const stage::Image& image)
{
    Picture out{image.width, image.height, std::vector<float>(static_cast<size_t>(image.width) * image.height * 3)};
    for (size_t p = 0, q = 0; p < image.rgba.size(); p += 4, q += 3)
        for (int c = 0; c < 3; ++c) out.rgb[q + c] = (image.rgba[p + c] + 0.5f * (255 - image.rgba[p + 3])) / 255.0f;
    return out;
}

Picture halved(const Picture& p)
{
    Picture out{std::max(1, p.w / 2), std::max(1, p.h / 2), {}};
    out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
    auto at = [&p](int x, int y, int c) {
        return p.rgb[(static_cast<size_t>(std::min(y, p.h - 1)) * p.w + std::min(x, p.w - 1)) * 3 + c];
    };
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 3; ++c)
                out.rgb[(static_cast<size_t>(y) * out.w + x) * 3 + c] =
                    (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                     at(2 * x + 1, 2 * y + 1, c)) /
                    4;
    return out;
}

// Where a thumbnail's square looks on a layer: its centre and side in layer pixels.
struct Frame {
    double x = 0, y = 0, side = 0;
};

// A picture at every halving, to be looked at through any frame without aliasing.
class Pyramid {
public:
    explicit Pyramid(const stage::Image& image)
    {
        levels.push_back(overGrey(image));
        while (levels.back().w > 4 && levels.back().h > 4) levels.push_back(halved(levels.back()));
    }

    // `side` x `side` samples through `f`, grey beyond the picture.
    Features seen(const Frame& f, int side) const
    {
        const double step = f.side / side;
        const size_t level = std::min(levels.size() - 1, static_cast<size_t>(std::log2(std::max(1.0, step))));
        const Picture& p = levels[level];
        const double k = static_cast<double>(p.w) / levels[0].w;
        Features out(static_cast<size_t>(side) * side * 3);
        for (int v = 0; v < side; ++v)
            for (int u = 0; u < side; ++u) {
                const double fx = (f.x + (u + 0.5 - side / 2.0) * step) * k - 0.5,
                             fy = (f.y + (v + 0.5 - side / 2.0) * step) * k - 0.5;
                const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
                const double tx = fx - x0, ty = fy - y0;
                double* o = &out[(static_cast<size_t>(v) * side + u) * 3];
                for (int dy = 0; dy <= 1; ++dy)
                    for (int dx = 0; dx <= 1; ++dx) {
                        const int x = x0 + dx, y = y0 + dy;
                        const double w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
                        for (int c = 0; c < 3; ++c)
                            o[c] += w * (x < 0 || y < 0 || x >= p.w || y >= p.h
                                             ? 0.5
                                             : p.rgb[(static_cast<size_t>(y) * p.w + x) * 3 + c]);
                    }
            }
        return out;
    }

private:
    std::vector<Picture> levels;
};

// The layers through one frame, against the thumbnails at the same size.
struct Framing {
    const std::vector<Pyramid>& layers;
    std::vector<Features> thumbnails;  // apart from the family
    const std::vector<int>& layerOf;
    int side;

    std::vector<Features> seen(const Frame& f) const
    {
        std::vector<Features> out;
        for (const Pyramid& layer : layers) out.push_back(layer.seen(f, side));
        return apartFromTheFamily(out);
    }
    double fit(const Frame& f) const
    {
        const auto s = seen(f);
        double sum = 0;
        for (size_t i = 0; i < thumbnails.size(); ++i)
            sum += correlation(thumbnails[i], s[static_cast<size_t>(layerOf[i])]);
        return sum / static_cast<double>(thumbnails.size());
    }
};

// The one frame through which the family's layers look most like their thumbnails: a coarse
// search over every square from a fifth of the layer to twice it, the best refined.
Frame fittedFrame(const std::function<Framing(int)>& framing, double w, double h)
{
    const Framing coarse = framing(16);
    std::vector<std::pair<double, Frame>> found;
    for (double side = 0.2 * std::max(w, h); side <= 2 * std::max(w, h); side *= 1.25)
        for (double y = 0; y <= h; y += side / 5)
            for (double x = 0; x <= w; x += side / 5) found.push_back({coarse.fit({x, y, side}), {x, y, side}});
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    found.resize(std::min<size_t>(found.size(), 20));
    const Framing fine = framing(24);
    Frame best;
    double bestFit = -2;
    for (auto [fit, f] : found) {
        fit = fine.fit(f);
        for (double step = f.side / 10; step > f.side / 200; step /= 2)
            for (bool moved = true; moved;) {
                moved = false;
                const double larger = f.side * (1 + step / f.side), smaller = f.side / (1 + step / f.side);
                for (const Frame& g :
                     {Frame{f.x + step, f.y, f.side}, Frame{f.x - step, f.y, f.side}, Frame{f.x, f.y + step, f.side},
                      Frame{f.x, f.y - step, f.side}, Frame{f.x, f.y, larger}, Frame{f.x, f.y, smaller}}) {
                    const double gf = fine.fit(g);
                    if (gf > fit) fit = gf, f = g, moved = true;
                }
            }
        if (fit > bestFit) bestFit = fit, best = f;
    }
    return best;
}

// How a picker's thumbnails show the items' layers, which decides how they are compared.
enum class View {
    Reframed,  // the layer's own drawing through about one frame for the family: placement and colour
    Fitted,    // the layer's own drawing zoomed to each item's extent: the extents' pictures and colour
    Other,     // another drawing of the item: colour alone
};

const char* const kViewNames[] = {"reframed", "fitted", "other"};

struct ThumbnailsAndLayers {
    std::string name;
    View view;
    std::vector<std::string> thumbnails;
    std::vector<std::vector<std::string>> layers;  // each layer's pictures, drawn one over the other
    std::vector<int> layerOf;                      // thumbnail i shows layers[layerOf[i]]
};

std::string numbered(const std::string& prefix, int k, int n)
{
    return prefix + std::to_string(k) + std::to_string(n) + ".png";
}

// Thumbnail `thumb` k n shows layer `layer` layerK n, n = 1..count (k 0: no category digit).
ThumbnailsAndLayers oneToOne(const std::string& name, View view, const std::string& thumb, int k,
                             const std::string& layer, int layerK, int count)
{
    ThumbnailsAndLayers f{name, view, {}, {}, {}};
    for (int n = 1; n <= count; ++n) {
        f.thumbnails.push_back(k ? numbered(thumb, k, n) : thumb + std::to_string(n) + ".png");
        f.layers.push_back({layerK ? numbered(layer, layerK, n) : layer + std::to_string(n) + ".png"});
        f.layerOf.push_back(n - 1);
    }
    return f;
}

// Every picker whose items put a layer on the scene, with how its thumbnails are drawn.
std::vector<ThumbnailsAndLayers> thumbnailFamilies()
{
    const View same = View::Reframed, fitted = View::Fitted, other = View::Other;
    std::vector<ThumbnailsAndLayers> out = {
        oneToOne("doli cabins", same, "DoliThumb", 1, "Doli", 1, 10),
        oneToOne("doli curtains", same, "DoliThumb", 2, "Doli", 2, 10),
        oneToOne("doli roofs", same, "DoliThumb", 3, "Doli", 3, 10),
        oneToOne("cars", same, "CarThumb", 1, "Car", 1, 5),
        // Framed to each decoration's extent, all within one car.
        oneToOne("car decorations", same, "CarThumb", 2, "Car", 2, 5),
        oneToOne("card papers", same, "CardThumb", 1, "Card", 1, 10),
        oneToOne("card borders", same, "CardThumb", 2, "Card", 2, 10),
        oneToOne("card motifs", same, "CardThumb", 3, "Card", 3, 10),
        // The ring from the side; on the scene it is seen from above on the finger.
        oneToOne("lower-hand rings", other, "RingThumb", 1, "Ring", 1, 10),
        oneToOne("upper-hand rings", other, "RingThumb", 2, "Ring", 2, 10),
        oneToOne("hand henna", same, "HMMehndiThumb", 0, "HMMehndi", 0, 10),
        oneToOne("leg henna", same, "LMMehndiThumb", 0, "LMMehndi", 0, 10),
    };
    // Makeup close-ups of the face with the item on; the blush mostly by the compact it comes
    // from, the nose rings each zoomed to its own size (a stud is a fifth of a chained nath).
    for (int k = 1; k <= 11; ++k) {
        const View view = k == 7 ? other : k == 10 ? fitted : same;
        out.push_back(oneToOne("makeup " + std::to_string(k), view, "MVthumb", k, "MVuse", k, 10));
    }
    ThumbnailsAndLayers dresses{"dresses", same, {}, {}, {}};  // each dress is two layers, the skirt's below
    for (int n = 1; n <= 10; ++n) {
        dresses.thumbnails.push_back(numbered("DVthumb", 1, n));
        dresses.layers.push_back({numbered("DVuse", 8, n), numbered("DVuse", 1, n)});
        dresses.layerOf.push_back(n - 1);
    }
    out.push_back(dresses);
    // The five hairstyles from the front, then the same five from behind.
    for (const View view : {same, other}) {
        ThumbnailsAndLayers hair{view == same ? "hairstyles" : "hairstyles from behind", view, {}, {}, {}};
        for (int style = 0; style < 5; ++style) {
            hair.thumbnails.push_back(numbered("DVthumb", 2, style + (view == same ? 1 : 6)));
            hair.layers.push_back({numbered("MVuse", 1, style)});
            hair.layerOf.push_back(style);
        }
        out.push_back(hair);
    }
    out.push_back(oneToOne("dress-up earrings", same, "DVthumb", 3, "MVuse", 3, 10));
    out.push_back(oneToOne("dress-up necklaces", same, "DVthumb", 4, "MVuse", 8, 10));
    out.push_back(oneToOne("dress-up nose rings", fitted, "DVthumb", 5, "MVuse", 10, 10));
    out.push_back(oneToOne("dress-up forehead jewels", same, "DVthumb", 6, "MVuse", 11, 10));
    // One wrist close up; on the scene both wrists, small.
    out.push_back(oneToOne("bangles", other, "DVthumb", 7, "DVuse", 7, 10));
    return out;
}

struct Pictures {
    std::vector<stage::Image> thumbnails, layers;
};

Pictures loadPictures(const ThumbnailsAndLayers& family)
{
    Pictures out;
    for (const std::string& t : family.thumbnails) out.thumbnails.push_back(loadImage(t));
    for (const auto& pictures : family.layers) {
        stage::Image layer = loadImage(pictures[0]);
        for (size_t i = 1; i < pictures.size(); ++i) layer = over(layer, loadImage(pictures[i]));
        out.layers.push_back(layer);
    }
    return out;
}

// How much each thumbnail (rows) looks like each layer (columns).
using Likeness = std::vector<std::vector<double>>;

Likeness byColour(const Pictures& p)
{
    const auto weights = awayFromTheTile(p.thumbnails);
    std::vector<Features> t, l;
    for (size_t i = 0; i < p.thumbnails.size(); ++i) t.push_back(colours(p.thumbnails[i], weights[i]));
    for (const stage::Image& layer : p.layers)
        l.push_back(colours(layer, std::vector<double>(layer.rgba.size() / 4, 1.0)));
    t = apartFromTheFamily(t), l = apartFromTheFamily(l);
    Likeness out(t.size(), std::vector<double>(l.size()));
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = 0; j < l.size(); ++j) out[i][j] = correlation(t[i], l[j]);
    return out;
}

Likeness byPlacement(const Pictures& p, const std::vector<int>& layerOf)
{
    std::vector<Pyramid> layers, thumbnails;
    for (const stage::Image& image : p.layers) layers.emplace_back(image);
    for (const stage::Image& image : p.thumbnails) thumbnails.emplace_back(image);
    const auto framing = [&](int side) {
        std::vector<Features> t;
        for (size_t i = 0; i < thumbnails.size(); ++i) {
            const stage::Image& image = p.thumbnails[i];
            t.push_back(
                thumbnails[i].seen({image.width / 2.0, image.height / 2.0, static_cast<double>(image.width)}, side));
        }
        return Framing{layers, apartFromTheFamily(t), layerOf, side};
    };
    const Framing judge = framing(32);
    const auto seen = judge.seen(fittedFrame(framing, p.layers[0].width, p.layers[0].height));
    Likeness out(judge.thumbnails.size(), std::vector<double>(seen.size()));
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = 0; j < seen.size(); ++j) out[i][j] = correlation(judge.thumbnails[i], seen[j]);
    return out;
}

// Each picture through the square around what it draws (a thumbnail: what stands apart from the tile).
Likeness byOwnExtent(const Pictures& p)
{
    constexpr int side = 24;
    const auto weights = awayFromTheTile(p.thumbnails);
    auto framed = [](const stage::Image& image, const std::function<bool(size_t)>& drawn) {
        int x0 = image.width, y0 = image.height, x1 = 0, y1 = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (drawn(static_cast<size_t>(y) * image.width + x))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        if (x1 <= x0) x0 = 0, y0 = 0, x1 = image.width, y1 = image.height;
        const Pyramid pyramid(image);
        return pyramid.seen({(x0 + x1) / 2.0, (y0 + y1) / 2.0, static_cast<double>(std::max(x1 - x0, y1 - y0))}, side);
    };
    std::vector<Features> t, l;
    for (size_t i = 0; i < p.thumbnails.size(); ++i)
        t.push_back(framed(p.thumbnails[i], [&w = weights[i]](size_t q) { return w[q] > 0.55; }));
    for (const stage::Image& layer : p.layers)
        l.push_back(framed(layer, [&layer](size_t q) { return layer.rgba[q * 4 + 3] > 8; }));
    t = apartFromTheFamily(t), l = apartFromTheFamily(l);
    Likeness out(t.size(), std::vector<double>(l.size()));
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = 0; j < l.size(); ++j) out[i][j] = correlation(t[i], l[j]);
    return out;
}

Likeness likeness(const ThumbnailsAndLayers& family, const Pictures& p)
{
    Likeness out = byColour(p);
    if (family.view == View::Other) return out;
    const Likeness drawing = family.view == View::Reframed ? byPlacement(p, family.layerOf) : byOwnExtent(p);
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = 0; j < out[i].size(); ++j) out[i][j] += drawing[i][j];
    return out;
}

struct Verdict {
    int pairs = 0;
    double margin = 1e9;  // the smallest lead of a thumbnail's own layer over another
    std::string closest;  // that thumbnail and the other layer
    std::vector<std::string> mistaken;
};

Verdict judged(const ThumbnailsAndLayers& family, const Pictures& p)
{
    const Likeness like = likeness(family, p);
    Verdict v;
    for (size_t i = 0; i < like.size(); ++i) {
        const size_t own = static_cast<size_t>(family.layerOf[i]);
        for (size_t j = 0; j < like[i].size(); ++j) {
            if (j == own) continue;
            ++v.pairs;
            if (like[i][own] - like[i][j] < v.margin)
                v.margin = like[i][own] - like[i][j],
                v.closest = family.thumbnails[i] + " / " + family.layers[j].back();
            if (like[i][own] <= like[i][j])
                v.mistaken.push_back(family.thumbnails[i] + " looks more like " + family.layers[j].back() +
                                     " than like " + family.layers[own].back() + " (" + std::to_string(like[i][j]) +
                                     " vs " + std::to_string(like[i][own]) + ")");
        }
    }
    return v;
}

bool loaded(const Pictures& p)
{
    for (const auto* list : {&p.thumbnails, &p.layers})
        for (const stage::Image& image : *list)
            if (image.empty()) return false;
    return true;
}

}  // namespace

// A thumbnail drawn from another item's recipe, or a layer drawn with another item's, shows the
// player one item and puts another on the scene.
TEST(ItemFamilies, EachThumbnailLooksMostLikeItsOwnLayer)
{
    // Each family on its own thread: the fitting takes a while.
    const auto families = thumbnailFamilies();
    std::vector<std::future<std::pair<bool, Verdict>>> verdicts;
    for (const ThumbnailsAndLayers& family : families)
        verdicts.push_back(std::async(std::launch::async, [&family] {
            const Pictures pictures = loadPictures(family);
            return loaded(pictures) ? std::pair{true, judged(family, pictures)} : std::pair{false, Verdict{}};
        }));
    int pairs = 0;
    for (size_t f = 0; f < families.size(); ++f) {
        const ThumbnailsAndLayers& family = families[f];
        SCOPED_TRACE(family.name);
        const auto [isLoaded, v] = verdicts[f].get();
        ASSERT_TRUE(isLoaded);
        pairs += v.pairs;
        std::printf("%-26s %-8s %3d pairs, margin %+.3f (%s)\n", family.name.c_str(),
                    kViewNames[static_cast<int>(family.view)], v.pairs, v.margin, v.closest.c_str());
        for (const std::string& m : v.mistaken) ADD_FAILURE() << m;
    }
    EXPECT_GE(pairs, 2000);
}

// The check above, shown the faults it is for: two items' layers swapped, and a layer drawn with
// another item's recipe.
TEST(ItemFamilies, ALayerOfAnotherItemIsTakenForAMismatch)
{
    struct Planted {
        const char* family;
        int item, other;
        bool swapped;  // else the item's layer is a copy of the other's
    };
    const Planted planted[] = {
        {"doli roofs", 4, 7, false},      {"car decorations", 2, 4, true}, {"makeup 6", 2, 3, true},
        {"lower-hand rings", 3, 4, true}, {"bangles", 2, 9, false},
    };
    const auto all = thumbnailFamilies();
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.family);
        const auto family = std::find_if(all.begin(), all.end(), [&p](const auto& f) { return f.name == p.family; });
        ASSERT_NE(family, all.end());
        Pictures pictures = loadPictures(*family);
        ASSERT_TRUE(loaded(pictures));
        auto& layers = pictures.layers;
        const size_t a = static_cast<size_t>(p.item - 1), b = static_cast<size_t>(p.other - 1);
        if (p.swapped)
            std::swap(layers[a], layers[b]);
        else
            layers[a] = layers[b];
        const Verdict v = judged(*family, pictures);
        const std::string thumbnail = family->thumbnails[a];
        EXPECT_TRUE(std::any_of(v.mistaken.begin(), v.mistaken.end(),
                                [&](const std::string& m) { return m.rfind(thumbnail, 0) == 0; }))
            << thumbnail << " still looks most like its own layer";
    }
}
