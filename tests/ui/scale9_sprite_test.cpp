// Nine-slice images: corners keep their size, edges and centre stretch, and a box smaller than the
// corners shrinks them instead of turning them inside out.
#include "UiFixture.h"

#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

using namespace stage;

namespace {

std::vector<float> sortedUnique(std::vector<float> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }),
                 values.end());
    return values;
}

class Scale9SpriteTest : public UiTest {
protected:
    // Column and row edges of the drawn quads, in design space.
    void edges(std::vector<float>& xs, std::vector<float>& ys)
    {
        draw();
        xs.clear();
        ys.clear();
        for (const auto& q : renderer.quadsOf("frame.png")) {
            const Rect r = q.bounds();
            xs.insert(xs.end(), {r.getMinX(), r.getMaxX()});
            ys.insert(ys.end(), {r.getMinY(), r.getMaxY()});
        }
        xs = sortedUnique(xs);
        ys = sortedUnique(ys);
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches)
{
    addImage("frame.png", 90, 30);  // the centre third stretches: corners 30 x 10
    ui::Scale9Sprite* frame = ui::Scale9Sprite::create("frame.png");
    EXPECT_EQ(frame->getContentSize(), Size(90, 30));
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({425, 65});
    scene->addChild(frame);
    std::vector<float> xs, ys;
    edges(xs, ys);
    EXPECT_EQ(renderer.quadsOf("frame.png").size(), 9u);
    EXPECT_EQ(xs, (std::vector<float>{0, 30, 395, 425}));
    EXPECT_EQ(ys, (std::vector<float>{0, 10, 55, 65}));
    // The top-left corner on screen shows the image's top-left corner (image rows run downwards).
    const auto quads = renderer.quadsOf("frame.png");
    const auto topLeft = std::find_if(quads.begin(), quads.end(), [](const RecordingRenderer::Quad& q) {
        return q.bounds().getMinX() == 0 && q.bounds().getMaxY() == 65;
    });
    ASSERT_NE(topLeft, quads.end());
    EXPECT_FLOAT_EQ(topLeft->vertices[2].u, 0);  // tl
    EXPECT_FLOAT_EQ(topLeft->vertices[2].v, 0);
    EXPECT_FLOAT_EQ(topLeft->vertices[1].u, 1.0f / 3);  // br
    EXPECT_FLOAT_EQ(topLeft->vertices[1].v, 1.0f / 3);

    frame->setCapInsets({10, 5, 70, 20});  // narrower corners
    edges(xs, ys);
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 415, 425}));
    EXPECT_EQ(ys, (std::vector<float>{0, 5, 60, 65}));

    NodeDumpState state;
    frame->fillDumpState(state);
    EXPECT_EQ(state.image, "frame.png");
}

TEST_F(Scale9SpriteTest, ABoxSmallerThanItsCornersShrinksThem)
{
    addImage("frame.png", 90, 30);
    ui::Scale9Sprite* frame = ui::Scale9Sprite::create("frame.png");
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({30, 10});
    scene->addChild(frame);
    std::vector<float> xs, ys;
    edges(xs, ys);
    EXPECT_EQ(xs, (std::vector<float>{0, 15, 30}));
    EXPECT_EQ(ys, (std::vector<float>{0, 5, 10}));
    EXPECT_EQ(renderer.quadsOf("frame.png").size(), 4u) << "no centre or edges left to draw";
}

TEST_F(UiTest, AMissingNineSliceImageDrawsNothingAndWarns)
{
    ui::Scale9Sprite* frame = ui::Scale9Sprite::create("noSuchFrame.png");
    frame->setContentSize({100, 50});
    scene->addChild(frame);
    draw();
    EXPECT_TRUE(renderer.quads.empty());
    EXPECT_FALSE(warnings.empty());
}

}  // namespace
