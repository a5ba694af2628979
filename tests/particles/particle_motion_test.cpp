// Where particles go and how they are drawn: modes, position types, sizes, colours, blending.
#include "ParticleFixture.h"

#include <algorithm>
#include <cmath>

using namespace stage;

using ParticleMotion = ParticleTest;

namespace {

// Checks particle motion and drawing against values worked out by hand, read from the recorded
// quads. Each test sets up an emitter with a few keys changed, runs frames to a known age and
// reads the next frame, which counts as one more step. Several tests set the speed to zero so that
// size, colour or a moved node can be measured alone. quadSide takes the distance between two
// neighbouring corners, which rotation leaves unchanged.
float quadSide(const QuadRecorder::Quad& q) { return std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y); }

}  // namespace

TEST_F(ParticleMotion, GravityModeFliesAtItsAngleAndFalls)
{
    // Straight up at 100 per second, pulled down at 200: the apex is 25 above the source at 0.5 s.
    addEmitter({{"speed", 100}, {"angle", 90}, {"gravityy", -200}, {"maxParticles", 1}, {"particleLifespan", 2}});
    // With the frame inside nextFrameQuads this makes 31 steps: at t = 31/60 s, 100t - 100t² is
    // about 24.97, next to the apex.
    frames(30);
    std::vector<QuadRecorder::Quad> quads = nextFrameQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].centre().x, 384, 1e-3);
    EXPECT_NEAR(quads[0].centre().y, 512 + 25, 1.5);
    // The next read is frame 60. At one second the rise of 100 and the fall of 100 cancel, which
    // brings the particle back to 512.
    frames(28);
    EXPECT_NEAR(nextFrameQuads()[0].centre().y, 512, 2);
}

TEST_F(ParticleMotion, RadiusModeCirclesBetweenItsRadii)
{
    addEmitter({{"emitterType", 1},
                {"maxRadius", 200},
                {"minRadius", 50},
                {"rotatePerSecond", 90},
                {"angleVariance", 180},
                {"particleLifespan", 1}});
    // The read at frame 51 is 0.85 s in, short of the one-second lifespan, so particles of many
    // ages are checked.
    frames(50);
    const std::vector<QuadRecorder::Quad> quads = nextFrameQuads();
    ASSERT_GT(quads.size(), 40u);
    for (const QuadRecorder::Quad& q : quads) {
        const float r = q.centre().distance({384, 512});
        EXPECT_GE(r, 50 - 1e-2);
        EXPECT_LE(r, 200 + 1e-2);
    }
}

TEST_F(ParticleMotion, PositionTypeDecidesWhetherParticlesFollowTheEmitter)
{
    struct Case {
        ParticleSystemQuad::PositionType type;
        bool followsEmitter, followsParent;
    } cases[] = {
        {ParticleSystemQuad::PositionType::FREE, false, false},
        {ParticleSystemQuad::PositionType::RELATIVE, false, true},
        {ParticleSystemQuad::PositionType::GROUPED, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node* holder = Node::create();
        scene->addChild(holder);
        // Zero speed keeps the particle where it was born, so a shift seen below comes from moving
        // a node. Its life outlasts the few frames run.
        writeEmitter("still.plist", {{"speed", 0}, {"maxParticles", 1}, {"particleLifespan", 5}});
        ParticleSystemQuad* system = ParticleSystemQuad::create("still.plist");
        system->setPositionType(c.type);
        system->setPosition({100, 100});
        holder->addChild(system);
        frames(2);
        ASSERT_EQ(nextFrameQuads().size(), 1u);

        system->setPosition({150, 100});  // the tool carrying it moves
        EXPECT_NEAR(nextFrameQuads()[0].centre().x, c.followsEmitter ? 150 : 100, 1e-3);
        // The emitter goes back first, so the holder's 70 is the only shift left: 100 + 70 = 170
        // where the parent is followed.
        system->setPosition({100, 100});
        holder->setPosition({0, 70});  // the layer holding it moves
        EXPECT_NEAR(nextFrameQuads()[0].centre().y, c.followsParent ? 170 : 100, 1e-3);
        // The emitter leaves with its holder; otherwise the next case would draw more than the one
        // quad asserted above.
        holder->removeFromParent();
    }
}

TEST_F(ParticleMotion, SizesColoursAndRotationGoFromStartToFinish)
{
    addEmitter({{"speed", 0},
                {"maxParticles", 1},
                {"particleLifespan", 1},
                {"startParticleSize", 40},
                {"finishParticleSize", 10},
                {"startColorRed", 1},
                {"startColorGreen", 0},
                {"startColorBlue", 0},
                {"startColorAlpha", 1},
                {"finishColorRed", 0},
                {"finishColorGreen", 0},
                {"finishColorBlue", 1},
                {"finishColorAlpha", 0},
                {"rotationStart", 0},
                {"rotationEnd", 90}});
    // Drawn at the end of its first frame the particle is 1/60 s old.
    const QuadRecorder::Quad early = nextFrameQuads().at(0);
    // This gives a side of 39.5, alpha 250.75, red about 246.6 and blue about 4.2. Red and blue
    // include the alpha factor because colours are premultiplied.
    const float age = 1.0f / 60, alpha = 255 * (1 - age);
    EXPECT_NEAR(quadSide(early), 40 - 30 * age, 1e-2);
    EXPECT_NEAR(early.v[0].color.a, alpha, 1);
    EXPECT_NEAR(early.v[0].color.r, (1 - age) * alpha, 1);
    EXPECT_NEAR(early.v[0].color.b, age * alpha, 1);
    // 1 + 28 + 1 frames make 30, which is 0.5 s.
    frames(28);
    // Half way through its life: half the size change, half faded, half way from red to blue
    // (premultiplied), and turned 45 degrees clockwise.
    const QuadRecorder::Quad half = nextFrameQuads().at(0);
    EXPECT_NEAR(quadSide(half), 25, 1e-2);
    EXPECT_NEAR(half.v[0].color.a, 128, 1);
    EXPECT_NEAR(half.v[0].color.r, 64, 1);
    EXPECT_NEAR(half.v[0].color.b, 64, 1);
    // A square turned 45 degrees clockwise has its bottom-left corner straight left of its centre.
    EXPECT_NEAR(half.v[0].y, half.centre().y, 1e-2);
    EXPECT_NEAR(half.v[0].x, half.centre().x - 25 / std::sqrt(2.0f), 1e-2);
}

TEST_F(ParticleMotion, FinishSizeMinusOneKeepsTheStartSize)
{
    addEmitter(
        {{"speed", 0}, {"startParticleSize", 30}, {"startParticleSizeVariance", 10}, {"finishParticleSize", -1}});
    // The reads fall on frames 21 and 42, at most 0.7 s in, so no particle reaches its one-second
    // end and index i can stand for the same one twice.
    frames(20);
    const std::vector<QuadRecorder::Quad> first = nextFrameQuads();
    frames(20);
    const std::vector<QuadRecorder::Quad> later = nextFrameQuads();
    ASSERT_GT(first.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(quadSide(first[i]), quadSide(later[i]), 1e-3);
        EXPECT_GE(quadSide(first[i]), 20 - 1e-3);
        EXPECT_LE(quadSide(first[i]), 40 + 1e-3);
    }
}

TEST_F(ParticleMotion, DrawsWithItsTextureOpacityAndPremultipliedBlend)
{
    // The destination factor decides the outcome in these cases: sources 770 and 1 draw alike for
    // the same destination.
    struct Case {
        int source, destination;
        BlendFunc drawn;
    } cases[] = {
        {770, 771, BlendFunc::normal()},
        {770, 1, {blend::ONE, blend::ONE}},
        {1, 771, BlendFunc::normal()},
        {1, 1, {blend::ONE, blend::ONE}},
    };
    for (const Case& c : cases) {
        ParticleSystemQuad* system =
            addEmitter({{"blendFuncSource", c.source}, {"blendFuncDestination", c.destination}});
        system->setOpacity(128);
        frames(10);
        const std::vector<QuadRecorder::Quad> quads = nextFrameQuads();
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(quads[0].texture, TextureCache::getInstance()->getTextureForKey("ParticleDot.png"));
        EXPECT_EQ(quads[0].blend, c.drawn);
        EXPECT_EQ(quads[0].v[0].color, (Color4B{128, 128, 128, 128}));
        // Left in the scene, this system would go on drawing and quads[0] could belong to it in
        // the next case.
        system->removeFromParent();
    }
}
