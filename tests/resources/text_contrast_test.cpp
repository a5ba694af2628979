// Text the game prints over its pictures stays readable: at least 4.5:1 (the WCAG ratio for body
// text) against what lies behind it, on every card paper under every border and in the popups.
#include "engine/io/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = WEDDING_RESOURCE_DIR;
constexpr double kMinimum = 4.5;
// A few pixels of a printed pattern or a sparkle may come near the text colour; the text still
// reads when all but this share of what lies behind it keeps the ratio.
constexpr double kAllowedBelow = 0.02;

stage::Image load(const std::string& folder, const std::string& file)
{
    std::ifstream in(kResources / folder / file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return stage::Image::decode(bytes);
}

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1, sRGB
};

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const Rgb& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(const Rgb& a, const Rgb& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel at (x, y) of `top` over `under` (straight alpha); outside an image counts as clear.
Rgb pixel(const stage::Image& image, int x, int y, double& alpha)
{
    alpha = 0;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    alpha = p[3] / 255.0;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

Rgb over(const Rgb& top, double alpha, const Rgb& under)
{
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha)};
}

// A picture placed by its centre in design space (y up), as the game places sprites.
struct Placed {
    const stage::Image* image;
    double cx, cy;
};

// What the stack shows at the design point (x, y), top image last.
Rgb behind(const std::vector<Placed>& stack, double x, double y)
{
    Rgb out;
    for (const Placed& p : stack) {
        double alpha = 0;
        const Rgb c = pixel(*p.image, static_cast<int>(std::floor(x - p.cx + p.image->width / 2.0)),
                            static_cast<int>(std::floor(p.cy - y + p.image->height / 2.0)), alpha);
        out = over(c, alpha, out);
    }
    return out;
}

struct Area {
    const char* what;
    double cx, cy, w, h;  // design space
};

// The share of the area's points whose background gives text of `colour` less than kMinimum.
// Text an image carries itself (points of the text colour, with its outline and shadow round
// them) is not background and is left out.
double shareBelow(const std::vector<Placed>& stack, const Area& area, const Rgb& colour, double& worst)
{
    constexpr double kStep = 1;
    constexpr int kTextEdge = 4;  // points round the image's own letters: their outline and shadow
    const int nx = static_cast<int>(area.w / kStep), ny = static_cast<int>(area.h / kStep);
    std::vector<double> ratio(static_cast<size_t>(nx) * ny);
    std::vector<bool> text(ratio.size(), false);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double r =
                contrast(behind(stack, area.cx - area.w / 2 + i * kStep, area.cy - area.h / 2 + j * kStep), colour);
            ratio[static_cast<size_t>(j) * nx + i] = r;
            if (r >= 1.25) continue;
            for (int dj = -kTextEdge; dj <= kTextEdge; ++dj)
                for (int di = -kTextEdge; di <= kTextEdge; ++di)
                    if (i + di >= 0 && i + di < nx && j + dj >= 0 && j + dj < ny)
                        text[static_cast<size_t>(j + dj) * nx + i + di] = true;
        }
    int below = 0, counted = 0;
    worst = 100;
    for (size_t k = 0; k < ratio.size(); ++k) {
        if (text[k]) continue;
        ++counted;
        worst = std::min(worst, ratio[k]);
        if (ratio[k] < kMinimum) ++below;
    }
    return counted ? static_cast<double>(below) / counted : 0;
}

const Rgb kWhite{1, 1, 1};

}  // namespace

// The card's labels are white; every paper, under every border (or none), keeps them readable.
TEST(TextContrast, WhiteCardTextReadsOnEveryPaperUnderEveryBorder)
{
    const Area areas[] = {
        {"invitation text", 384, 760, 468, 230},
        {"names", 218, 585, 160, 110},
        {"date", 215, 450, 170, 120},
    };
    std::vector<stage::Image> borders(11);
    for (int b = 1; b <= 10; ++b) {
        borders[b] = load("CardDecoration", "Card2" + std::to_string(b) + ".png");
        ASSERT_FALSE(borders[b].empty()) << "Card2" << b << ".png";
    }
    for (int t = 1; t <= 10; ++t) {
        const std::string file = "Card1" + std::to_string(t) + ".png";
        const stage::Image paper = load("CardDecoration", file);
        ASSERT_FALSE(paper.empty()) << file;
        for (int b = 0; b <= 10; ++b) {
            std::vector<Placed> stack = {{&paper, 395, 611}};
            if (b > 0) stack.push_back({&borders[b], 393, 610});
            for (const Area& area : areas) {
                double worst = 0;
                const double share = shareBelow(stack, area, kWhite, worst);
                EXPECT_LE(share, kAllowedBelow)
                    << file << " with border " << b << ", " << area.what << ": " << 100 * share << "% below "
                    << kMinimum << ":1 (worst " << worst << ":1)";
            }
        }
    }
}

// The popups' texts: the typed names (white) on their lines, the exit question (yellow) on its
// box, and the white labels of the popups' buttons on their faces.
TEST(TextContrast, PopupTextsReadOnTheirGrounds)
{
    struct Case {
        const char* folder;
        const char* file;
        Rgb text;
        double w, h;  // the text's area round the image's centre, in its pixels
        double dy;    // the area's centre above the image's centre
    };
    const Case cases[] = {
        {"NamePopup", "NPenterLine.png", kWhite, 380, 40, 0},
        {"NamePopup", "NPenterLine2.png", kWhite, 90, 40, 0},
        {"Common", "Box.png", {1, 252 / 255.0, 59 / 255.0}, 500, 130, 20},
        {"Common", "BoxYes.png", kWhite, 90, 40, 7},
        {"Common", "BoxNo.png", kWhite, 70, 40, 7},
        {"NamePopup", "NPnextButton.png", kWhite, 100, 40, 3},
    };
    for (const Case& c : cases) {
        const stage::Image image = load(c.folder, c.file);
        ASSERT_FALSE(image.empty()) << c.file;
        double worst = 0;
        const double share = shareBelow({{&image, 0, 0}}, {c.file, 0, c.dy, c.w, c.h}, c.text, worst);
        EXPECT_LE(share, kAllowedBelow) << c.file << ": " << 100 * share << "% below " << kMinimum << ":1 (worst "
                                        << worst << ":1)";
    }
}
