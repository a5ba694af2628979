// Clipping nodes restrict their children to their rectangle, nested ones to the intersection.
#include "RenderFixture.h"

#include "engine/render/RenderTexture.h"

using namespace stage;
using namespace rendertest;

namespace {

// What a scroll view is to the renderer: a node that clips its children.
class ClipNode : public Node {
public:
    // Position and content size together make the clip rectangle, given in the parent's space.
    static ClipNode* create(const Rect& rect)
    {
        ClipNode* node = createAutoreleased<ClipNode>();
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        return node;
    }
    bool isClippingChildren() const override { return true; }
};

}  // namespace

using Clipping = RenderTest;

TEST_F(Clipping, ChildrenShowOnlyInsideEveryEnclosingClip)
{
    struct Case {
        const char* name;
        Rect outer;
        bool nested;
        Rect inner;    // in the outer node's space
        Rect visible;  // in design space
    };
    // In the overlapping case the inner node starts at (200 + 50, 300 + 150) = (250, 450), and the
    // outer one ends at (300, 500), leaving 50 x 50. The disjoint case has an empty result placed
    // at (260, 410), inside the outer rectangle, so its probes would turn white if only the outer
    // clip applied.
    const Case cases[] = {
        {"one clip", {200, 300, 100, 200}, false, {}, {200, 300, 100, 200}},
        {"nested: inner inside", {200, 300, 100, 200}, true, {20, 20, 40, 40}, {220, 320, 40, 40}},
        {"nested: overlapping", {200, 300, 100, 200}, true, {50, 150, 200, 200}, {250, 450, 50, 50}},
        {"nested: disjoint", {200, 300, 100, 200}, true, {300, 0, 50, 50}, {260, 410, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        ClipNode* outer = ClipNode::create(c.outer);
        scene->addChild(outer);
        // Ends up as the innermost clip, the one that gets the cover sprite.
        Node* holder = outer;
        if (c.nested) {
            ClipNode* inner = ClipNode::create(c.inner);
            outer->addChild(inner);
            holder = inner;
        }
        // A white sprite covering the whole screen, wherever the holder is.
        Sprite* cover = addSprite(solidTexture(4, 4, kWhite), holder->convertToNodeSpace({384, 512}), holder);
        // 4 x 300 = 1200 units, more than either side of the 768 x 1024 space, so any black pixel
        // is the work of a clip.
        cover->setScale(300);
        const Image screen = frame();
        const Rect& v = c.visible;
        // Points lie 2 units inside or 3 outside an edge, which leaves room for rounding design
        // units to pixels. The last probe is the centre of the outer clip: white with one clip,
        // black where the inner clip excludes it.
        const struct {
            Vec2 at;
            bool inside;
        } probes[] = {
            {{v.getMidX(), v.getMidY()}, v.size.width > 0},
            {{v.getMinX() + 2, v.getMinY() + 2}, v.size.width > 0},
            {{v.getMaxX() - 2, v.getMaxY() - 2}, v.size.width > 0},
            {{v.getMinX() - 3, v.getMidY()}, false},
            {{v.getMaxX() + 3, v.getMidY()}, false},
            {{v.getMidX(), v.getMinY() - 3}, false},
            {{v.getMidX(), v.getMaxY() + 3}, false},
            {{c.outer.getMidX(), c.outer.getMidY()}, v.containsPoint({c.outer.getMidX(), c.outer.getMidY()})},
        };
        for (const auto& probe : probes) {
            SCOPED_TRACE(::testing::Message() << "at " << probe.at.x << ", " << probe.at.y);
            EXPECT_TRUE(sameColor(atDesign(screen, probe.at.x, probe.at.y), probe.inside ? kWhite : kBlack));
        }
    }
}

TEST_F(Clipping, DrawingAfterAClipIsUnclipped)
{
    // The clip covers a corner only, and the red sprite drawn after it is at the centre. A clip
    // left switched on would leave that pixel black.
    ClipNode* clip = ClipNode::create({0, 0, 50, 50});
    scene->addChild(clip);
    addSprite(solidTexture(4, 4, kWhite), {10, 10}, clip);
    addSprite(solidTexture(40, 40, kRed), {384, 512});
    EXPECT_TRUE(sameColor(atDesign(frame(), 384, 512), kRed));
}

TEST_F(Clipping, ClipsInARenderTextureUseItsOwnSpace)
{
    // Render textures keep rows top first, so their clip is mirrored compared with the screen's.
    RenderTexture* canvas = RenderTexture::create(100, 100);
    Sprite* cover = Sprite::createWithTexture(solidTexture(4, 4, kWhite));
    cover->setPosition({50, 50});
    // 4 x 30 = 120 units, enough to cover the 100 x 100 canvas on its own.
    cover->setScale(30);
    // A transparent start lets the half outside the clip be recognised as untouched.
    canvas->beginWithClear(0, 0, 0, 0);
    renderer->pushClip({0, 50, 100, 50});  // the upper half
    canvas->draw(cover);
    // Popped before end(), so the clip stays within the canvas it was pushed for.
    renderer->popClip();
    canvas->end();
    const Image pixels = canvas->readPixels();
    // Heights 50 to 100 of the canvas are rows 0 to 49 of the image, counted from the top. Row 25
    // is therefore white and row 75 still clear; an unmirrored clip would swap them.
    EXPECT_TRUE(sameColor(pixelAt(pixels, 50, 25), kWhite));
    EXPECT_TRUE(sameColor(pixelAt(pixels, 50, 75), kClear));
}
