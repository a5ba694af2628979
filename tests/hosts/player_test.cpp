// The script player: design points reach the main layer at their own coordinates as real touches,
// frames follow the fixed clock, expect stops the run, and an ended app takes no more input.
#include "engine/director/Director.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/SceneQuery.h"
#include "hosts/headless/ScriptPlayer.h"
#include "hosts/headless/StateDump.h"
#include "platform/sdkbox/SimulatedAdNetwork.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct SeenTouch {
    stage::TouchPhase phase;
    stage::Vec2 inLayer;  // the layer's own coordinates
};

// The main layer of the test scene: scaled (1, 0.75) as the game's layers are on a 1080 x 1920 phone.
class TapLayer : public stage::Layer {
public:
    static TapLayer* create() { return stage::createAutoreleased<TapLayer>(); }
    std::vector<SeenTouch> touches;
    std::vector<std::pair<stage::KeyCode, bool>> keys;
    bool endOnRelease = false;

    bool init() override
    {
        if (!Layer::init()) return false;
        setScale(1, 0.75f);
        auto* listener = stage::EventListenerTouchOneByOne::create();
        auto record = [this](stage::TouchPhase phase, stage::Touch* t) {
            touches.push_back({phase, convertToNodeSpace(t->getLocation())});
        };
        listener->onTouchBegan = [record](stage::Touch* t, stage::Event*) {
            record(stage::TouchPhase::Began, t);
            return true;
        };
        listener->onTouchMoved = [record](stage::Touch* t, stage::Event*) { record(stage::TouchPhase::Moved, t); };
        listener->onTouchEnded = [this, record](stage::Touch* t, stage::Event*) {
            record(stage::TouchPhase::Ended, t);
            if (endOnRelease) stage::Director::getInstance()->end();
        };
        stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        auto* keyboard = stage::EventListenerKeyboard::create();
        keyboard->onKeyPressed = [this](stage::KeyCode k, stage::Event*) { keys.emplace_back(k, true); };
        keyboard->onKeyReleased = [this](stage::KeyCode k, stage::Event*) { keys.emplace_back(k, false); };
        stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
        return true;
    }
};

class Player : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* director = stage::Director::getInstance();
        director->reset();
        director->setOpenGLView(stage::GLView::createWithFrameSize("test", {1080, 1920}));
        director->getOpenGLView()->setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::EXACT_FIT);
        auto* scene = stage::Scene::create();
        layer = TapLayer::create();
        scene->addChild(layer);
        director->runWithScene(scene);

        // One folder per test: ctest runs the tests of this program in parallel processes.
        outDir = fs::path(::testing::TempDir()) /
                 ("player-out-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(outDir);
    }
    void TearDown() override
    {
        stage::Director::getInstance()->reset();
        fs::remove_all(outDir);
    }

    int play(const std::string& text)
    {
        const auto parsed = hosts::parseScript(text, "p.script");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        hosts::PlayerHost host;
        host.stepFrame = [] { stage::Director::getInstance()->mainLoop(1.0 / 60); };
        host.shotPng = [](std::string&) { return std::vector<uint8_t>{0x89, 'P', 'N', 'G'}; };
        host.dumpJson = [] { return hosts::stateDumpJson({{1080, 1920}, nullptr}); };
        hosts::ScriptPlayer player(host, outDir, progress, messages);
        return player.play(parsed.script);
    }

    static uint64_t frames() { return stage::Director::getInstance()->getTotalFrames(); }

    void expectTouch(size_t i, stage::TouchPhase phase, stage::Vec2 at)
    {
        ASSERT_LT(i, layer->touches.size());
        EXPECT_EQ(layer->touches[i].phase, phase) << "touch " << i;
        EXPECT_NEAR(layer->touches[i].inLayer.x, at.x, 1e-3) << "touch " << i;
        EXPECT_NEAR(layer->touches[i].inLayer.y, at.y, 1e-3) << "touch " << i;
    }

    TapLayer* layer = nullptr;
    fs::path outDir;
    std::ostringstream progress, messages;
};

TEST_F(Player, DesignPointsGoThroughTheMainLayersTransform)
{
    // The layer is squeezed to 0.75 about its centre, so its y range [0, 1024] covers 128..896 in design
    // space, and design space is stretched over the 1080 x 1920 window.
    const struct {
        stage::Vec2 layerPoint, window;
    } cases[] = {
        {{384, 512}, {540, 960}}, {{0, 0}, {0, 1680}}, {{768, 1024}, {1080, 240}}, {{0, -170.6667f}, {0, 1920}},
    };
    for (const auto& c : cases) {
        const stage::Vec2 w = hosts::designToWindow(c.layerPoint);
        EXPECT_NEAR(w.x, c.window.x, 1e-2) << c.layerPoint.x << "," << c.layerPoint.y;
        EXPECT_NEAR(w.y, c.window.y, 1e-2) << c.layerPoint.x << "," << c.layerPoint.y;
    }
}

TEST_F(Player, TapIsDownAFrameUpAFrameAtTheLayersPoint)
{
    ASSERT_EQ(play("tap 100 200"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 2u);
    expectTouch(0, stage::TouchPhase::Began, {100, 200});
    expectTouch(1, stage::TouchPhase::Ended, {100, 200});
    EXPECT_EQ(frames(), 2u);
}

TEST_F(Player, PixelVerbsUseWindowPixels)
{
    ASSERT_EQ(play("pdown 540 960\npmove 0 1680\npup 1080 240"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 3u);
    expectTouch(0, stage::TouchPhase::Began, {384, 512});
    expectTouch(1, stage::TouchPhase::Moved, {0, 0});
    expectTouch(2, stage::TouchPhase::Ended, {768, 1024});
    EXPECT_EQ(frames(), 3u);
}

TEST_F(Player, DragMovesOncePerFrameAlongTheLine)
{
    ASSERT_EQ(play("drag 100 100 400 700 0.05"), hosts::kExitOk);  // 3 frames of moves
    ASSERT_EQ(layer->touches.size(), 5u);
    expectTouch(0, stage::TouchPhase::Began, {100, 100});
    expectTouch(1, stage::TouchPhase::Moved, {200, 300});
    expectTouch(2, stage::TouchPhase::Moved, {300, 500});
    expectTouch(3, stage::TouchPhase::Moved, {400, 700});
    expectTouch(4, stage::TouchPhase::Ended, {400, 700});
    EXPECT_EQ(frames(), 5u);
}

TEST_F(Player, WaitAndFramesAdvanceTheFixedClock)
{
    ASSERT_EQ(play("wait 0.5\nframes 7\nwait 0.004"), hosts::kExitOk);
    EXPECT_EQ(frames(), 37u);
    EXPECT_NEAR(stage::Director::getInstance()->getTotalTime(), 37.0 / 60, 1e-9);
}

TEST_F(Player, BackKeyIsPressedAndReleased)
{
    ASSERT_EQ(play("key back"), hosts::kExitOk);
    const std::vector<std::pair<stage::KeyCode, bool>> expected{{stage::KeyCode::BACK, true},
                                                                {stage::KeyCode::BACK, false}};
    EXPECT_EQ(layer->keys, expected);
    EXPECT_EQ(static_cast<int>(stage::KeyCode::BACK), 6);
    EXPECT_EQ(frames(), 1u);
}

TEST_F(Player, FailedExpectStopsWithStatusOneNamingTheLine)
{
    EXPECT_EQ(play("expect scene TapLayer\n# next one fails\nexpect scene MainScreen\nwait 1"),
              hosts::kExitExpectFailed);
    EXPECT_NE(messages.str().find("p.script:3"), std::string::npos) << messages.str();
    EXPECT_NE(messages.str().find("TapLayer"), std::string::npos) << messages.str();
    EXPECT_EQ(frames(), 0u);  // the wait after it never ran
}

TEST_F(Player, ShotAndDumpWriteUnderOut)
{
    ASSERT_EQ(play("shot a.png\ndump deep/er/b.json"), hosts::kExitOk);
    EXPECT_TRUE(fs::is_regular_file(outDir / "a.png"));
    std::ifstream in(outDir / "deep/er/b.json");
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "TapLayer");
    EXPECT_FALSE(fs::exists(outDir / "a.png.partial"));
}

TEST_F(Player, AfterTheAppEndedOnlyOutputAndChecksRun)
{
    layer->endOnRelease = true;
    ASSERT_EQ(play("tap 10 10\nwait 5\ntap 20 20\nkey back\ndump after.json\nexpect scene TapLayer\nstep done"),
              hosts::kExitOk);
    EXPECT_EQ(layer->touches.size(), 2u);  // only the first tap
    EXPECT_TRUE(layer->keys.empty());
    EXPECT_EQ(frames(), 1u);  // the down's frame; the app ended on the release
    std::ifstream in(outDir / "after.json");
    EXPECT_EQ(nlohmann::json::parse(in)["ended"], true);
    EXPECT_NE(progress.str().find("[1/1] done"), std::string::npos) << progress.str();
}

TEST_F(Player, SdkVerbFiresTheListenerEvent)
{
    struct Listener : sdkbox::AdMobListener {
        std::vector<std::string> received;
        void adViewDidReceiveAd(const std::string& name) override { received.push_back(name); }
    } listener;
    auto& network = platform::SimulatedAdNetwork::instance();
    network.reset();
    network.setListener(&listener);
    EXPECT_EQ(play("sdk received gameover"), hosts::kExitOk);
    network.reset();
    EXPECT_EQ(listener.received, std::vector<std::string>{"gameover"});
}

TEST_F(Player, TypeGoesToTheFocusedEditBoxOneCharacterAtATime)
{
    struct Delegate : stage::ui::EditBoxDelegate {
        std::vector<std::string> changes;
        void editBoxTextChanged(stage::ui::EditBox*, const std::string& text) override { changes.push_back(text); }
    } delegate;
    auto* box = stage::ui::EditBox::create({300, 60}, nullptr);
    box->setPosition(384, 600);
    box->setDelegate(&delegate);
    layer->addChild(box);

    // Nothing has focus yet: a warning, and nothing typed.
    ASSERT_EQ(play("type early"), hosts::kExitOk);
    EXPECT_NE(messages.str().find("p.script:1: type: no edit box has focus"), std::string::npos) << messages.str();
    EXPECT_TRUE(delegate.changes.empty());

    // A tap on the box gives it the keyboard, as on the phone.
    ASSERT_EQ(play("tap 384 600\ntype R\xC3\xA0j #1\ntype-clear"), hosts::kExitOk);
    const std::vector<std::string> expected{"R", "R\xC3\xA0", "R\xC3\xA0j", "R\xC3\xA0j ", "R\xC3\xA0j #",
                                            "R\xC3\xA0j #1", ""};
    EXPECT_EQ(delegate.changes, expected);
    EXPECT_EQ(box->getText(), "");
    box->setDelegate(nullptr);
}

TEST_F(Player, StepLinesCountProgress)
{
    ASSERT_EQ(play("step launch\nwait 1\nstep home"), hosts::kExitOk);
    EXPECT_NE(progress.str().find("[1/2] launch"), std::string::npos) << progress.str();
    EXPECT_NE(progress.str().find("[2/2] home  (scene TapLayer, t=1.00 s)"), std::string::npos) << progress.str();
}

}  // namespace
