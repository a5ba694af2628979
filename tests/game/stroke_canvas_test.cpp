// The brush-stroke reveal on a real GPU: snapshots, erase stamps one unit apart, clearing, and
// the ordered coverage checkpoints.
#include "GameFixture.h"

#include "engine/render/RenderTexture.h"
#include "game/activities/styling/StrokeCanvas.h"

using namespace stage;

namespace {

// Alpha of the canvas pixel under a design point (the canvas fills the 768 x 1024 design area).
int alphaAt(const Image& image, float x, float y)
{
    const int column = static_cast<int>(x);
    // Design y grows upwards while image rows run from the top, so the row is flipped: y = 700 in
    // a picture 1024 high is row 323.
    const int row = image.height - 1 - static_cast<int>(y);
    return image.rgba[(static_cast<size_t>(row) * image.width + column) * 4 + 3];
}

}  // namespace

// Gives each test a new canvas on the home scene's layer, with a real GPU behind it so that pixels
// can be read back.
class StrokeCanvasTest : public GameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(launch(1080, 2340));  // a tall phone: the layer is not at scale 1
        ASSERT_NO_FATAL_FAILURE(useGpu());
        // Passes the two-second splash, so the layer fetched next belongs to the scene that stays.
        wait(2.1);
        layer = hosts::mainLayer();
        ASSERT_NE(layer->getScaleY(), 1.0f);
        // The size has fractions on purpose: the canvas has to drop them and come out as 768 x
        // 1024.
        canvas.create(layer, {768.9f, 1024.5f}, {384, 512}, 0);
    }
    Node* layer = nullptr;
    StrokeCanvas canvas;
};

TEST_F(StrokeCanvasTest, StartsTransparentAndTakesWholeUnits)
{
    EXPECT_EQ(canvas.texture()->getContentSize(), Size(768, 1024));
    const Image pixels = canvas.texture()->readPixels();
    ASSERT_EQ(pixels.width, 768);
    ASSERT_EQ(pixels.height, 1024);
    // Only the first element names std::pair; the loop's list takes its type from it.
    for (auto [x, y] : {std::pair{1.0f, 1.0f}, {384.0f, 512.0f}, {767.0f, 1023.0f}})
        EXPECT_EQ(alphaAt(pixels, x, y), 0);
}

TEST_F(StrokeCanvasTest, SnapshotDrawsTheNodesAtTheirDesignPositionsAndRestoresTheScale)
{
    Sprite* sprite = Sprite::create("BurnSprite.png");  // 48 x 48, opaque at its centre
    layer->addChild(sprite);
    sprite->setPosition({200, 700});
    const float scaleY = layer->getScaleY();
    canvas.snapshot(layer, {sprite});
    // The layer is scaled, yet the picture has to land at plain design positions, so the scale may
    // differ only while the snapshot is drawn.
    EXPECT_FLOAT_EQ(layer->getScaleY(), scaleY);
    const Image pixels = canvas.texture()->readPixels();
    EXPECT_GT(alphaAt(pixels, 200, 700), 200);
    // The sprite covers y from 676 to 724, so 760 is clear of it; a snapshot drawn with the
    // layer's scale would miss the point checked above.
    EXPECT_EQ(alphaAt(pixels, 200, 760), 0);
    EXPECT_EQ(alphaAt(pixels, 500, 700), 0);
}

TEST_F(StrokeCanvasTest, StampsEraseOneUnitApartAlongTheMoveButNotItsEnd)
{
    struct Case {
        Vec2 from, to;
        int stamps;
        std::vector<Vec2> positions;
    };
    // Stamps fall at distances 0, 1, 2 and so on, strictly before the end, so their number is the
    // length rounded up: 3 gives 3, 3.5 gives 4. From (0, 0) to (3, 4) the length is 5 and each
    // step is (0.6, 0.8). A move of no length stamps nothing.
    const Case cases[] = {
        {{100, 100}, {103, 100}, 3, {{100, 100}, {101, 100}, {102, 100}}},
        {{100, 100}, {100, 103.5f}, 4, {{100, 100}, {100, 101}, {100, 102}, {100, 103}}},
        {{100, 100}, {100, 100}, 0, {}},
        {{0, 0}, {3, 4}, 5, {{0, 0}, {0.6f, 0.8f}, {1.2f, 1.6f}, {1.8f, 2.4f}, {2.4f, 3.2f}}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> seen;
        const int n =
            canvas.stampAlong(c.from, c.to, {0, 0}, 1.5f, nullptr, [&](const Vec2& at) { seen.push_back(at); });
        EXPECT_EQ(n, c.stamps);
        ASSERT_EQ(seen.size(), c.positions.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].x, c.positions[i].x, 1e-4);
            EXPECT_NEAR(seen[i].y, c.positions[i].y, 1e-4);
        }
    }
}

TEST_F(StrokeCanvasTest, StampsClearTheCanvasWhereTheyFallAndClearEmptiesIt)
{
    // Stamps only erase, so the canvas is first filled with opaque white to make their marks
    // visible.
    canvas.texture()->clear(1, 1, 1, 1);
    int angles = 0;
    // The angle callback runs once for each stamp, so a move of 40 units counts up to 40. The
    // offset shifts the erasing: (320, 500) on the move clears (220, 625).
    canvas.stampAlong({300, 500}, {340, 500}, {-100, 125}, 1.5f, [&] { return static_cast<float>(++angles * 7); });
    EXPECT_EQ(angles, 40);
    Image pixels = canvas.texture()->readPixels();
    EXPECT_EQ(alphaAt(pixels, 220, 625), 0) << "under the stroke, moved by the offset";
    // This is where the move itself starts; it stays opaque because only the shifted path is
    // erased.
    EXPECT_EQ(alphaAt(pixels, 300, 500), 255) << "away from the stroke";
    EXPECT_EQ(alphaAt(pixels, 600, 100), 255);

    canvas.clear();
    pixels = canvas.texture()->readPixels();
    for (auto [x, y] : {std::pair{600.0f, 100.0f}, {300.0f, 500.0f}}) EXPECT_EQ(alphaAt(pixels, x, y), 0);
}

TEST(CoverageCheckpoints, RemovesTheFirstInsideInListOrderEdgesIncluded)
{
    CoverageCheckpoints points;
    // The second argument is added to each point, so (10, 10) is kept as (10, 15).
    points.fill({{10, 10}, {50, 50}, {20, 20}, {30, 30}}, {0, 5});
    EXPECT_EQ(points.points(), (std::vector<Vec2>{{10, 15}, {50, 55}, {20, 25}, {30, 35}}));

    const Rect box(20, 25, 10, 10);  // (20..30, 25..35): holds (20, 25) and (30, 35) on its edges
    EXPECT_TRUE(points.removeFirstInside(box));
    EXPECT_EQ(points.points(), (std::vector<Vec2>{{10, 15}, {50, 55}, {30, 35}}));
    // The list is scanned from the front and one point goes per call: first (20, 25), now (30,
    // 35), each on a corner of the box. (50, 55) lies outside, so the third call finds nothing.
    EXPECT_TRUE(points.removeFirstInside(box));
    EXPECT_FALSE(points.removeFirstInside(box));
    EXPECT_EQ(points.points(), (std::vector<Vec2>{{10, 15}, {50, 55}}));

    EXPECT_EQ(points.removeAllInside(Rect(0, 0, 100, 100)), 2);
    EXPECT_TRUE(points.empty());
    // An empty list is a plain false, not an error.
    EXPECT_FALSE(points.removeFirstInside(Rect(0, 0, 100, 100)));
}

TEST(CoverageCheckpoints, AnEmptyBoxHoldsNothing)
{
    CoverageCheckpoints points;
    points.fill({{10, 10}});
    // The box's corner lies exactly on the point, so counting edges alone would take it; a box
    // without size has to be refused first.
    EXPECT_FALSE(points.removeFirstInside(Rect(10, 10, 0, 0)));
    EXPECT_EQ(points.remaining(), 1u);
}
