// Particle systems on a fresh engine: plist files written to a scratch folder on the search path,
// a texture registered under the name they use, warnings captured, quads recorded, a fixed seed.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Steps the director frame by frame and keeps what it draws as plain data a test can measure.
// SetUp prepares the director, file and texture singletons, addEmitter turns a key map into a
// plist, loads it and puts the system in the scene, and frames runs the main loop, whose drawing
// lands in QuadRecorder. nextFrameQuads empties that record, runs one frame and returns the quads,
// so reading the picture also moves time on by a frame. TearDown resets the singletons for the
// next test.
class QuadRecorder : public stage::Renderer {
public:
    struct Quad {
        stage::Texture* texture;
        stage::QuadVertex v[4];
        stage::BlendFunc blend;
        // v[0] and v[3] are opposite corners, so their midpoint is the centre even when the quad
        // is turned.
        stage::Vec2 centre() const { return {(v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2}; }
    };
    void drawQuad(stage::Texture* texture, const stage::QuadVertex quad[4], const stage::BlendFunc& blend) override
    {
        quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}, blend});
    }
    void flush() override {}
    std::vector<Quad> quads;
};

// Emitter keys for a test file; unlisted keys take the values below.
using EmitterKeys = std::map<std::string, double>;

class ParticleTest : public ::testing::Test {
protected:
    // Sixty steps make one second, so frames(30) moves the scene on by half a second.
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override
    {
        director()->reset();
        director()->setOpenGLView(stage::GLView::create("test"));
        scene = stage::Scene::create();
        director()->runWithScene(scene);
        director()->setRenderer(&renderer);
        // The running test's name is part of the path, so differently named tests write to
        // separate folders.
        folder = std::filesystem::temp_directory_path() /
                 ("particles_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        stage::FileUtils::getInstance()->reset();
        stage::FileUtils::getInstance()->setSearchPaths({folder.string()});
        stage::Image dot;
        dot.width = dot.height = 2;
        // Two by two pixels at four bytes each is 16 bytes, all 255 for opaque white.
        dot.rgba.assign(16, 255);
        stage::TextureCache::getInstance()->addTexture("ParticleDot.png",
                                                       stage::Texture::createWithImage(dot, "ParticleDot.png"));
        stage::Random::global().setSeed(42);
        stage::log::resetOnce();
        // The lambda holds this, so TearDown must put the saved sink back before the fixture is
        // destroyed. Messages of other levels are dropped while it is installed.
        previousSink = stage::log::setSink([this](stage::log::Level level, const std::string& message) {
            if (level == stage::log::Level::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override
    {
        stage::log::setSink(previousSink);
        director()->reset();
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::FileUtils::getInstance()->reset();
        std::filesystem::remove_all(folder);
    }

    static stage::Director* director() { return stage::Director::getInstance(); }
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }

    // Writes `name` as an XML property list holding the keys (over a plain default emitter).
    void writeEmitter(const std::string& name, const EmitterKeys& keys, const std::string& texture = "ParticleDot.png")
    {
        EmitterKeys all = {
            {"maxParticles", 100},   {"duration", -1},       {"emitterType", 0},           {"particleLifespan", 1},
            {"speed", 100},          {"angle", 90},          {"startParticleSize", 10},    {"finishParticleSize", -1},
            {"startColorRed", 1},    {"startColorGreen", 1}, {"startColorBlue", 1},        {"startColorAlpha", 1},
            {"finishColorAlpha", 1}, {"blendFuncSource", 1}, {"blendFuncDestination", 771}};
        // The caller's keys go in last, so they replace a default of the same name or add a new
        // one: a speed of 0 overrides the 100 above.
        for (const auto& [key, value] : keys) all[key] = value;
        std::ostringstream xml;
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [key, value] : all) xml << "  <key>" << key << "</key><real>" << value << "</real>\n";
        // An empty texture name leaves the key out of the file altogether.
        if (!texture.empty()) xml << "  <key>textureFileName</key><string>" << texture << "</string>\n";
        xml << "</dict>\n</plist>\n";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // addEmitter loads it.
        std::ofstream(folder / name) << xml.str();
    }

    stage::ParticleSystemQuad* addEmitter(const EmitterKeys& keys, bool autoRemove = false)
    {
        writeEmitter("test.plist", keys);
        auto* system = stage::ParticleSystemQuad::create("test.plist");
        system->setAutoRemoveOnFinish(autoRemove);
        // The motion tests measure heights and radii from this point.
        system->setPosition({384, 512});
        scene->addChild(system);
        return system;
    }

    // Quads drawn in the next frame.
    std::vector<QuadRecorder::Quad> nextFrameQuads()
    {
        renderer.quads.clear();
        frames(1);
        return renderer.quads;
    }

    stage::Scene* scene = nullptr;
    QuadRecorder renderer;
    std::filesystem::path folder;
    std::vector<std::string> warnings;
    stage::log::Sink previousSink;
};
