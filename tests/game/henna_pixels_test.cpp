// The cone on a real GPU: the full design shows where its stamps went and nowhere else, and the
// finished step shows the whole design.
#include "HennaFixture.h"

#include "engine/render/RenderTexture.h"

#include <cmath>
#include <cstdlib>

using namespace stage;

namespace {

struct Segment {
    Vec2 from, to;
};

// Within `reach` (on both axes) of some point of a segment: the area a stroke of square stamps covers.
bool nearStroke(const std::vector<Segment>& strokes, Vec2 p, float reach)
{
    for (const Segment& s : strokes) {
        const Vec2 d = s.to - s.from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const int steps = std::max(1, static_cast<int>(length * 2));
        for (int i = 0; i <= steps; ++i) {
            const Vec2 c = s.from + d * (static_cast<float>(i) / steps);
            if (std::abs(p.x - c.x) <= reach && std::abs(p.y - c.y) <= reach) return true;
        }
    }
    return false;
}

}  // namespace

class HennaPixels : public HennaTest {
protected:
    // On a 3:4 tablet, two pixels per design unit and no iDiffY: screen pixels map straight to design.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch(1536, 2048));
        ASSERT_NO_FATAL_FAILURE(useGpu());
        ASSERT_NO_FATAL_FAILURE(enter(7, "MehndiSelection"));
        wait(1.4);
        selection = layer<MehndiSelection>();
        chooseDesign(2);
        wait(0.5);
        tap(nextSprite()->getPosition().x, nextSprite()->getPosition().y);
        frames(2);
        ASSERT_EQ(scene(), "MehndiView");
        view = layer<MehndiView>();
    }
    static Vec2 designPointOf(const Image& screen, int column, int row)
    {
        return {(column + 0.5f) / 2, (screen.height - 1 - row + 0.5f) / 2};
    }
    static int difference(const Image& a, const Image& b, size_t pixel)
    {
        int most = 0;
        for (int k = 0; k < 4; ++k) most = std::max(most, std::abs(a.rgba[pixel * 4 + k] - b.rgba[pixel * 4 + k]));
        return most;
    }
};

TEST_F(HennaPixels, TheDesignShowsWhereTheConeWentAndNowhereElse)
{
    const Image before = screenPixels();
    ASSERT_EQ(before.width, 1536);

    // From the icon down to the left palm, then across it.
    const Vec2 start = iconAt(1), corner{260, 700}, end{420, 700};
    press(start);
    for (int i = 1; i <= 10; ++i) moveTo(start + (corner - start) * (i / 10.0f));
    for (int i = 1; i <= 10; ++i) moveTo(corner + (end - corner) * (i / 10.0f));
    lift(end);
    wait(0.6);  // the cone flies back; the icon's press pulse ends
    ASSERT_GT(view->checkpointsLeft(), 9u) << "the step is not finished";

    const Image after = screenPixels();
    const Vec2 stampOffset{-60, -100};
    const std::vector<Segment> stamped = {{start + stampOffset, corner + stampOffset},
                                          {corner + stampOffset, end + stampOffset}};
    int changedInside = 0, changedOutside = 0;
    for (int row = 0; row < after.height; ++row)
        for (int column = 0; column < after.width; ++column) {
            const size_t pixel = static_cast<size_t>(row) * after.width + column;
            if (difference(before, after, pixel) <= 2) continue;
            if (nearStroke(stamped, designPointOf(after, column, row), 48 + 1))
                ++changedInside;
            else
                ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0) << "nothing changes away from the stamps";
    EXPECT_GT(changedInside, 2000) << "the design's lines came out along the stroke";

    // The canvas itself: cleared under the stroke, still holding the body beside it.
    RenderTexture* canvas = findAll<RenderTexture>(view).front();
    const Image held = canvas->readPixels();
    const auto alphaAt = [&](Vec2 p) {
        return held
            .rgba[(static_cast<size_t>(held.height - 1 - static_cast<int>(p.y)) * held.width + static_cast<int>(p.x)) *
                      4 +
                  3];
    };
    EXPECT_EQ(alphaAt(Vec2{340, 600}), 0) << "under the stroke across the palm";
    EXPECT_EQ(alphaAt(Vec2{600, 600}), 255) << "the other palm, untouched";
}

TEST_F(HennaPixels, FinishingTheConeShowsTheWholeDesign)
{
    const Vec2 stampOffset{-60, -100};
    const Vec2 points[] = {
        {104, 845}, {178, 837}, {241, 820}, {102, 745}, {167, 739}, {227, 726}, {73, 654},  {158, 649}, {253, 642},
        {55, 567},  {127, 571}, {215, 570}, {302, 572}, {44, 495},  {95, 493},  {156, 491}, {249, 485}, {308, 514},
        {344, 470}, {225, 466}, {238, 395}, {236, 313}, {164, 453}, {165, 382}, {162, 313}, {118, 485}, {105, 416},
        {97, 351},  {52, 495},  {45, 426},  {436, 479}, {479, 575}, {538, 442}, {532, 366}, {605, 439}, {596, 319},
        {658, 455}, {666, 354}, {711, 497}, {724, 417}, {529, 845}, {586, 840}, {666, 827}, {548, 771}, {603, 765},
        {661, 759}, {553, 689}, {655, 691}, {505, 625}, {588, 627}};
    press(iconAt(1));
    for (const Vec2& p : points) moveTo(Vec2{p.x - 30, p.y} - stampOffset);
    EXPECT_EQ(icon(1)->getOpacity(), 254);
    RenderTexture* canvas = findAll<RenderTexture>(view).front();
    const Image held = canvas->readPixels();
    int opaque = 0;
    for (size_t i = 3; i < held.rgba.size(); i += 4) opaque += held.rgba[i] != 0;
    EXPECT_EQ(opaque, 0) << "the canvas is clear: the whole design shows";
}
