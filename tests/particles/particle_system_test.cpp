// Particle systems over time: emission, duration, stopping, removal, determinism, failure.
#include "ParticleFixture.h"

#include <cmath>

using namespace stage;

using ParticleLifetime = ParticleTest;

// Emitters built through the fixture are stepped frame by frame, with 60 frames counted as one
// second, and then asked for particle counts, state flags and parent links. The expected numbers
// follow from the emission rate, which is maximum particles divided by lifespan: 100 over 2 s
// gives 50 a second. Tests with auto-removal also watch the scene, since a finished system leaves
// it by itself. The failure tests read the captured warnings and the quads drawn in the next
// frame.
TEST_F(ParticleLifetime, EmitsMaxParticlesPerLifespanEachSecond)
{
    struct Case {
        double maxParticles, lifespan;
    } cases[] = {{100, 2}, {60, 0.5}, {30, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxParticles);
        ParticleSystemQuad* system = addEmitter({{"maxParticles", c.maxParticles}, {"particleLifespan", c.lifespan}});
        const double rate = c.maxParticles / c.lifespan;
        // For 100 particles over 2 s, a quarter is 30 frames, so 1 + floor(0.5 * 50) = 26 are
        // expected, give or take one. The 1e-9 stops floor from losing a particle when the product
        // lands just under a whole number.
        EXPECT_FLOAT_EQ(system->getEmissionRate(), static_cast<float>(rate));
        // A quarter of a lifespan in, a quarter of the particles are out (births at 0, 1/rate, ...)...
        const int quarter = static_cast<int>(std::lround(c.lifespan * 60 / 4));
        frames(quarter);
        EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 1 + std::floor(quarter / 60.0 * rate + 1e-9), 1.0);
        // ... and once the first ones die, births and deaths balance at the maximum.
        frames(static_cast<int>(std::lround(c.lifespan * 60 * 2)));
        EXPECT_GE(static_cast<double>(system->getParticleCount()), c.maxParticles - 2);
        EXPECT_LE(system->getParticleCount(), static_cast<size_t>(c.maxParticles));
        // Taken out so that it does not run on beside the emitter of the next case.
        system->removeFromParent();
    }
}

TEST_F(ParticleLifetime, FinishesAfterItsDurationAndItsLastParticleThenLeavesItsParent)
{
    // At 50 / 1 s = 50 births a second, half a second of emission gives the 25 particles checked
    // below.
    ParticleSystemQuad* system =
        addEmitter({{"duration", 0.5}, {"particleLifespan", 1}, {"maxParticles", 50}}, /*autoRemove=*/true);
    // The scene lets go of the system when it finishes. This reference keeps it alive for the
    // checks made after that.
    RefPtr<ParticleSystemQuad> keep(system);
    // 29 frames are 0.483 s, just inside the duration, and two more make 0.517 s, just past it.
    frames(29);
    EXPECT_TRUE(system->isActive());
    frames(2);
    EXPECT_FALSE(system->isActive());
    const size_t emitted = system->getParticleCount();
    EXPECT_NEAR(static_cast<double>(emitted), 25, 1);
    // The last particle was born at 0.5 s and lives 1 s.
    frames(60 * 1 - 4);
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_GT(system->getParticleCount(), 0u);
    // The test stood at frame 87, or 1.45 s, with the last particle still alive. Frame 93 is 1.55
    // s, past its death at about 1.5 s.
    frames(6);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleLifetime, EndlessSystemsNeverFinish)
{
    // Auto-removal is on so that a wrongly finished system would show up as a lost parent.
    ParticleSystemQuad* system = addEmitter({{"duration", -1}, {"particleLifespan", 0.5}}, /*autoRemove=*/true);
    frames(60 * 30);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_GT(system->getParticleCount(), 90u);

    // A finite file made endless by the game (the steamers) keeps going too.
    ParticleSystemQuad* steam = addEmitter({{"duration", 0.2}}, /*autoRemove=*/true);
    // Set before any frame has run, so the 0.2 s from the file never gets to elapse.
    steam->setDuration(-1);
    frames(60 * 5);
    EXPECT_EQ(steam->getParent(), scene);
    EXPECT_TRUE(steam->isActive());
}

TEST_F(ParticleLifetime, StoppedSystemsDrainAndResetStartsAgain)
{
    ParticleSystemQuad* system = addEmitter({{"particleLifespan", 1}, {"maxParticles", 60}});
    // One and a half lifespans, enough for the system to be full at about 60 particles when it is
    // stopped.
    frames(90);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    size_t previous = system->getParticleCount();
    EXPECT_GT(previous, 50u);
    // A particle born just before the stop lives another 60 frames, and one more frame covers
    // rounding. The count may only fall or hold, as a stopped system has no births.
    for (int i = 0; i < 61; ++i) {
        frames(1);
        EXPECT_LE(system->getParticleCount(), previous);
        previous = system->getParticleCount();
    }
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
    // Without auto-removal a finished system stays, ready to be reset.
    EXPECT_EQ(system->getParent(), scene);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // 30 frames at 60 births a second give 30 particles, plus the one born at time 0.
    frames(30);
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 31, 1);
}

TEST_F(ParticleLifetime, SameSeedSameParticles)
{
    // The variances make the seed matter. Without them even different seeds could draw the same
    // picture.
    const EmitterKeys keys = {{"speedVariance", 50},
                              {"angleVariance", 180},
                              {"particleLifespanVariance", 0.5},
                              {"startColorVarianceRed", 0.5},
                              {"startParticleSizeVariance", 5},
                              {"sourcePositionVariancex", 40},
                              {"gravityy", -200}};
    // The seed is set before the emitter exists, so each random draw the emitter makes comes after
    // it. Removing the system keeps its quads out of the next run.
    auto run = [&](uint64_t seed) {
        Random::global().setSeed(seed);
        ParticleSystemQuad* system = addEmitter(keys);
        frames(45);
        std::vector<QuadRecorder::Quad> quads = nextFrameQuads();
        system->removeFromParent();
        return quads;
    };
    // Corners are compared exactly, without a tolerance, so even a rounding difference counts as a
    // different picture.
    auto same = [](const std::vector<QuadRecorder::Quad>& a, const std::vector<QuadRecorder::Quad>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 4; ++k)
                if (a[i].v[k].x != b[i].v[k].x || a[i].v[k].y != b[i].v[k].y || !(a[i].v[k].color == b[i].v[k].color))
                    return false;
        return true;
    };
    const auto first = run(7), again = run(7), other = run(8);
    // Guards against two empty lists passing as equal.
    ASSERT_GT(first.size(), 40u);
    EXPECT_TRUE(same(first, again));
    EXPECT_FALSE(same(first, other));
}

TEST_F(ParticleLifetime, UnreadableFilesWarnOnceAndGiveAnEmptySystemThatRemovesItself)
{
    // This file is cut off and its key has no value. The next one is well formed, but its root is
    // an array where an emitter needs a dictionary.
    std::ofstream(folder / "broken.plist") << "<plist><dict><key>maxParticles</key></dict>";
    std::ofstream(folder / "array.plist") << "<plist><array><real>1</real></array></plist>";
    for (const char* name : {"NoSuchEffect.plist", "broken.plist", "array.plist"}) {
        SCOPED_TRACE(name);
        warnings.clear();
        std::vector<ParticleSystemQuad*> systems;
        // The same name is loaded twice, yet only one warning is expected below.
        for (int i = 0; i < 2; ++i) {
            ParticleSystemQuad* system = ParticleSystemQuad::create(name);
            ASSERT_NE(system, nullptr);
            system->setAutoRemoveOnFinish(true);
            scene->addChild(system, 100);
            systems.push_back(system);
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(name), std::string::npos);
        // Read before the next frame runs, because that frame removes both systems and nothing
        // here keeps them alive.
        EXPECT_EQ(systems[0]->getTotalParticles(), 0);
        EXPECT_TRUE(nextFrameQuads().empty());
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(ParticleLifetime, MissingTextureWarnsAndDrawsNothing)
{
    writeEmitter("notexture.plist", {}, "NoSuchTexture.png");
    ParticleSystemQuad* system = ParticleSystemQuad::create("notexture.plist");
    scene->addChild(system);
    EXPECT_EQ(warnings.size(), 1u);
    frames(30);
    // The simulation runs on without a texture; only the drawing is left out.
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_TRUE(nextFrameQuads().empty());
}
