// The script player: design points reach the main layer at their own coordinates as real touches,
// frames follow the fixed clock, expect stops the run, and an ended app takes no more input.
#include "engine/FailingWriter.h"
#include "engine/director/Director.h"
#include "engine/event/EventListener.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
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

// One touch as the layer saw it. The place is converted on arrival, so it can be compared directly
// with the numbers written in a script.
struct SeenTouch {
    stage::TouchPhase phase;
    stage::Vec2 inLayer;  // the layer's own coordinates
};

// The main layer of the test scene: scaled (1, 0.75) as the game's layers are on a 1080 x 1920 phone.
class TapLayer : public stage::Layer {
public:
    static TapLayer* create() { return stage::createAutoreleased<TapLayer>(); }
    // In order of arrival and never cleared; useScreen() starts afresh by making a new layer.
    std::vector<SeenTouch> touches;
    // The flag is true for a press and false for a release.
    std::vector<std::pair<stage::KeyCode, bool>> keys;
    // Lets a test end the app from inside the release handler, as a quit button would.
    bool endOnRelease = false;

    bool init() override
    {
        if (!Layer::init()) return false;
        setScale(1, 0.75f);
        auto* listener = stage::EventListenerTouchOneByOne::create();
        // Captures only the layer pointer and is copied into each handler, so it outlives init().
        auto record = [this](stage::TouchPhase phase, stage::Touch* t) {
            touches.push_back({phase, convertToNodeSpace(t->getLocation())});
        };
        listener->onTouchBegan = [record](stage::Touch* t, stage::Event*) {
            record(stage::TouchPhase::Began, t);
            return true;
        };
        listener->onTouchMoved = [record](stage::Touch* t, stage::Event*) { record(stage::TouchPhase::Moved, t); };
        listener->onTouchEnded = [this, record](stage::Touch* t, stage::Event*) {
            // Recorded before the director is told to end, so the release that ends the app is
            // still in the list.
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

// Another scene's main layer, for scene changes.
class OtherLayer : public stage::Layer {
public:
    static OtherLayer* create() { return stage::createAutoreleased<OtherLayer>(); }
};

// Plays short scripts against a real director with a small test scene. play() parses the text and
// gives a ScriptPlayer callbacks for frames, pictures and dumps. Input passes through the engine's
// dispatcher to TapLayer, which records it, while progress and messages collect what the player
// prints. Tests compare those records, the frame count and the returned status with the script.
class Player : public ::testing::Test {
protected:
    void SetUp() override
    {
        useScreen(1080, 1920, 1, 0.75f);

        // One folder per test: ctest runs the tests of this program in parallel processes.
        outDir = fs::path(::testing::TempDir()) /
                 ("player-out-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(outDir);
    }
    void TearDown() override
    {
        stage::Director::getInstance()->reset();
        // Takes away the failing writer that one of the tests installs, so it cannot break the
        // output of the next.
        stage::FileUtils::getInstance()->setFileWriterFactory(nullptr);
        fs::remove_all(outDir);
    }

    // May be called several times in one test. Each call makes a new player, but the scene, the
    // frame count, the recorded touches and both text streams carry on from the call before.
    int play(const std::string& text)
    {
        const auto parsed = hosts::parseScript(text, "p.script");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        hosts::PlayerHost host;
        host.stepFrame = [this] {
            // Runs before the step, so a change made for frame 20 is already in force while frame
            // 20 runs.
            if (beforeFrame) beforeFrame(frames() + 1);
            // The step is fixed at 1/60 s whatever the real time taken, which is what makes exact
            // frame counts testable.
            stage::Director::getInstance()->mainLoop(1.0 / 60);
        };
        host.screenshot = [this](std::string&) {
            // The fallback is a white 2 x 2 picture, which keeps shots cheap where their content
            // does not matter.
            return stage::OpaqueRows::of(nextShot ? nextShot() : stage::Image{2, 2, std::vector<uint8_t>(16, 255)});
        };
        host.dumpJson = [](bool) { return hosts::stateDumpJson({{1080, 1920}, nullptr}); };
        hosts::ScriptPlayer player(host, outDir, progress, messages);
        return player.play(parsed.script);
    }

    static uint64_t frames() { return stage::Director::getInstance()->getTotalFrames(); }

    // A fresh director on a `width` x `height` window, its main layer scaled as the game scales its
    // layers there.
    void useScreen(int width, int height, float scaleX, float scaleY)
    {
        auto* director = stage::Director::getInstance();
        // Drops the scene of an earlier call and sets the frame count back to zero, so a test may
        // move from screen to screen and count frames afresh on each.
        director->reset();
        director->setOpenGLView(
            stage::GLView::createWithFrameSize("test", {static_cast<float>(width), static_cast<float>(height)}));
        // The design size is the same on every screen. Only the stretch differs, and the layer
        // scale passed in makes up for it.
        director->getOpenGLView()->setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::EXACT_FIT);
        auto* scene = stage::Scene::create();
        layer = TapLayer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        // Replaces the scale that init() chose, which suits only the 1080 x 1920 screen.
        layer->setScale(scaleX, scaleY);
    }

    // Puts a small white texture in the cache under the given name, so nodes can be made from that
    // name without a file on disk. An entry already there is reused.
    static stage::Texture* image(const std::string& name)
    {
        auto* cache = stage::TextureCache::getInstance();
        if (!cache->getTextureForKey(name))
            cache->addTexture(name,
                              stage::Texture::createWithImage(stage::Image{2, 2, std::vector<uint8_t>(16, 255)}, name));
        return cache->getTextureForKey(name);
    }

    stage::Sprite* addSprite(const std::string& file, stage::Vec2 at, stage::Size size)
    {
        auto* sprite = stage::Sprite::createWithTexture(image(file));
        sprite->setContentSize(size);
        sprite->setPosition(at.x, at.y);
        layer->addChild(sprite);
        return sprite;
    }

    // The picture each `shot` takes (a white 2 x 2 when unset).
    std::function<stage::Image()> nextShot;

    // Called before each frame the player steps, with that frame's number (1 for the first).
    std::function<void(uint64_t)> beforeFrame;

    void expectTouch(size_t i, stage::TouchPhase phase, stage::Vec2 at)
    {
        // A fatal failure returns only from this helper, so callers that must stop as well wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_LT(i, layer->touches.size());
        EXPECT_EQ(layer->touches[i].phase, phase) << "touch " << i;
        // The tolerance covers the float rounding of the trip from layer to window and back.
        EXPECT_NEAR(layer->touches[i].inLayer.x, at.x, 1e-3) << "touch " << i;
        EXPECT_NEAR(layer->touches[i].inLayer.y, at.y, 1e-3) << "touch " << i;
    }

    TapLayer* layer = nullptr;
    fs::path outDir;
    // Both keep growing over several plays, so tests that compare a whole message empty them
    // first.
    std::ostringstream progress, messages;
};

TEST_F(Player, DesignPointsGoThroughTheMainLayersTransform)
{
    // The layer is squeezed to 0.75 about its centre, so its y range [0, 1024] covers 128..896 in design
    // space, and design space is stretched over the 1080 x 1920 window.
    const struct {
        stage::Vec2 layerPoint, window;
    } cases[] = {
        {{384, 512}, {540, 960}},
        {{0, 0}, {0, 1680}},
        {{768, 1024}, {1080, 240}},
        {{0, -170.6667f}, {0, 1920}},
    };
    for (const auto& c : cases) {
        // Traced for layer point (0, 0): squeezing about the centre gives y = 512 - 512 * 0.75 =
        // 128 in design space, which is 128 * 1.875 = 240 pixels from the bottom. Window y runs
        // downwards, so the result is 1920 - 240 = 1680.
        const stage::Vec2 w = hosts::designToWindow(c.layerPoint);
        EXPECT_NEAR(w.x, c.window.x, 1e-2) << c.layerPoint.x << "," << c.layerPoint.y;
        EXPECT_NEAR(w.y, c.window.y, 1e-2) << c.layerPoint.x << "," << c.layerPoint.y;
    }
}

TEST_F(Player, TapIsDownAFrameUpAFrameAtTheLayersPoint)
{
    ASSERT_EQ(play("tap 100 200"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {100, 200}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(1, stage::TouchPhase::Ended, {100, 200}));
    EXPECT_EQ(frames(), 2u);
}

// The pixel verbs skip the layer's transform. These are window points from the table of the
// design-point test, so the layer must see the matching layer points.
TEST_F(Player, PixelVerbsUseWindowPixels)
{
    ASSERT_EQ(play("pdown 540 960\npmove 0 1680\npup 1080 240"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {384, 512}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(1, stage::TouchPhase::Moved, {0, 0}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(2, stage::TouchPhase::Ended, {768, 1024}));
    EXPECT_EQ(frames(), 3u);
}

TEST_F(Player, DragMovesOncePerFrameAlongTheLine)
{
    // 0.05 s is 3 frames, so each move advances by a third of the way, (300/3, 600/3) = (100,
    // 200). The release repeats the last point, and with the press that makes 5 touches in 5
    // frames.
    ASSERT_EQ(play("drag 100 100 400 700 0.05"), hosts::kExitOk);  // 3 frames of moves
    ASSERT_EQ(layer->touches.size(), 5u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {100, 100}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(1, stage::TouchPhase::Moved, {200, 300}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(2, stage::TouchPhase::Moved, {300, 500}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(3, stage::TouchPhase::Moved, {400, 700}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(4, stage::TouchPhase::Ended, {400, 700}));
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
    // Pins the numeric value of the key code, so reordering the enum shows here.
    EXPECT_EQ(static_cast<int>(stage::KeyCode::BACK), 6);
    // Press and release share a single frame, unlike a tap, which takes two.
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
    // The dump's folders do not exist beforehand; the player has to create them.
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
    // The first tap ends the app on its release. The wait, the second tap and the key must then be
    // skipped, while the dump, the check and the step line still run.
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
    // The network is one instance shared by the whole process, so leftovers of other tests are
    // cleared first.
    network.reset();
    network.setListener(&listener);
    // An EXPECT, so the reset below runs even on failure and the network does not keep a pointer
    // to the local listener.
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
    // Each change adds one whole character, so the two bytes of the accented letter arrive
    // together. The # is typed as text instead of starting a comment, and type-clear gives one
    // last change to the empty string.
    const std::vector<std::string> expected{
        "R", "R\xC3\xA0", "R\xC3\xA0j", "R\xC3\xA0j ", "R\xC3\xA0j #", "R\xC3\xA0j #1", ""};
    EXPECT_EQ(delegate.changes, expected);
    EXPECT_EQ(box->getText(), "");
    // The delegate is a local object and dies before TearDown removes the box, so it is unhooked
    // here.
    box->setDelegate(nullptr);
}

// The total in the brackets counts the step lines of the whole script, so the first line printed
// already knows there are two.
TEST_F(Player, StepLinesCountProgress)
{
    ASSERT_EQ(play("step launch\nwait 1\nstep home"), hosts::kExitOk);
    EXPECT_NE(progress.str().find("[1/2] launch"), std::string::npos) << progress.str();
    EXPECT_NE(progress.str().find("[2/2] home  (scene TapLayer, t=1.00 s)"), std::string::npos) << progress.str();
}

TEST_F(Player, PathMovesThroughEveryPointStepsPerSegment)
{
    // The odd number at the end is the step count. Three steps a segment move by 30/3 = 10 across
    // and then 60/3 = 20 up, and the corner (30, 0) is visited once, not twice.
    ASSERT_EQ(play("path 0 0 30 0 30 60 3"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 8u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {0, 0}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(1, stage::TouchPhase::Moved, {10, 0}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(2, stage::TouchPhase::Moved, {20, 0}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(3, stage::TouchPhase::Moved, {30, 0}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(4, stage::TouchPhase::Moved, {30, 20}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(5, stage::TouchPhase::Moved, {30, 40}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(6, stage::TouchPhase::Moved, {30, 60}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(7, stage::TouchPhase::Ended, {30, 60}));
    EXPECT_EQ(frames(), 8u);  // the press, six moves, the release: one frame each
}

TEST_F(Player, PathWithoutStepsMovesTenTimesPerSegment)
{
    // Four numbers are two points with no step count, so the ten moves go by (10, -10) each. Touch
    // 5 is the fifth move, at (150, 450).
    ASSERT_EQ(play("path 100 500 200 400"), hosts::kExitOk);
    ASSERT_EQ(layer->touches.size(), 12u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {100, 500}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(1, stage::TouchPhase::Moved, {110, 490}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(5, stage::TouchPhase::Moved, {150, 450}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(10, stage::TouchPhase::Moved, {200, 400}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(11, stage::TouchPhase::Ended, {200, 400}));
    EXPECT_EQ(frames(), 12u);
}

TEST_F(Player, WaitSceneReturnsOnTheFrameTheSceneArrives)
{
    // Swaps the scene just before frame 20 is stepped, well inside the 2 s allowed, which is 120
    // frames.
    beforeFrame = [](uint64_t frame) {
        if (frame != 20) return;
        auto* next = stage::Scene::create();
        next->addChild(OtherLayer::create());
        stage::Director::getInstance()->replaceScene(next);
    };
    ASSERT_EQ(play("wait-scene TapLayer\nwait-scene OtherLayer 2\nexpect scene OtherLayer"), hosts::kExitOk)
        << messages.str();
    EXPECT_EQ(frames(), 20u);  // none for the scene already running, then not a frame past the change
}

TEST_F(Player, WaitSceneThatTimesOutFailsWithItsMessage)
{
    // 0.25 s at 60 frames a second is 15 frames of waiting after the first 2.
    EXPECT_EQ(play("frames 2\nwait-scene LevelScreen 0.25\nwait 1"), hosts::kExitExpectFailed);
    EXPECT_EQ(messages.str(),
              "p.script:2: wait-scene LevelScreen failed: after 0.25 s the running scene is TapLayer\n");
    EXPECT_EQ(frames(), 17u);  // 2, then 15 frames of waiting; the wait after it never ran

    // With no timeout written it waits 10 s.
    messages.str("");
    EXPECT_EQ(play("wait-scene LevelScreen"), hosts::kExitExpectFailed);
    EXPECT_EQ(frames(), 17u + 600u);
    EXPECT_EQ(messages.str(), "p.script:1: wait-scene LevelScreen failed: after 10 s the running scene is TapLayer\n");
}

TEST_F(Player, WaitSceneAfterTheAppEndedChecksAtOnce)
{
    layer->endOnRelease = true;
    // The first wait succeeds because the scene's name is still known after the end. The second
    // fails at once, without spending its 5 s, since no more frames can bring a change.
    EXPECT_EQ(play("tap 1 1\nwait-scene TapLayer\nwait-scene OtherLayer 5"), hosts::kExitExpectFailed);
    EXPECT_EQ(frames(), 1u);
    EXPECT_EQ(messages.str(), "p.script:3: wait-scene OtherLayer failed: the app has ended, on the scene TapLayer\n");
}

TEST_F(Player, ExpectNodeComparesADumpFieldOfTheFirstMatch)
{
    // 100 x 50 about (200, 300): the box [150, 275, 100, 50] in the layer's space.
    stage::Sprite* next = addSprite("uiNext.png", {200, 300}, {100, 50});
    next->setTag(4);
    // A second node with the same image, so that the choice of the first match matters. Being
    // fully transparent, it also shows that expect node finds nodes nobody can see.
    addSprite("uiNext.png", {600, 300}, {10, 10})->setOpacity(0);
    // The key=value words select a node and must all hold; then come the field and its expected
    // value. Numbers compare by value, so 200.0 equals 200, and a list may be written with or
    // without brackets.
    const char* passing[] = {
        "expect node image=uiNext.png opacity 255",         "expect node image=uiNext.png x 200.0",
        "expect node image=uiNext.png box 150 275 100 50",  "expect node image=uiNext.png box [150, 275, 100, 50]",
        "expect node image=uiNext.png opacity=0 x 600",     "expect node tag=4 image uiNext.png",
        "expect node type=Sprite in=TapLayer visible true", "expect node class=TapLayer scaleY 0.75",
        "expect node image=uiNext.png anchor 0.5 0.5",
    };
    for (const char* line : passing) {
        messages.str("");
        EXPECT_EQ(play(line), hosts::kExitOk) << line << "\n" << messages.str();
    }

    // Three kinds of failure: a different value, a field that the node lacks, and no matching
    // node. The first two also say how many nodes matched and describe the one that was looked at.
    const struct {
        const char* line;
        const char* message;
    } failing[] = {
        {"expect node image=uiNext.png opacity 128",
         "p.script:1: expect node image=uiNext.png opacity 128 failed: opacity is 255 on the first of 2 matching "
         "nodes, Sprite \"uiNext.png\" at box [150, 275, 100, 50]\n"},
        {"expect node image=uiNext.png x 200.5",
         "p.script:1: expect node image=uiNext.png x 200.5 failed: x is 200 on the first of 2 matching nodes, "
         "Sprite \"uiNext.png\" at box [150, 275, 100, 50]\n"},
        {"expect node tag=4 flipX true",
         "p.script:1: expect node tag=4 flipX true failed: flipX is false on the one matching node, Sprite "
         "\"uiNext.png\" at box [150, 275, 100, 50]\n"},
        {"expect node tag=4 text Raj",
         "p.script:1: expect node tag=4 text Raj failed: the one matching node, Sprite \"uiNext.png\" at box "
         "[150, 275, 100, 50], has no field text\n"},
        {"expect node image=uiBack.png opacity 255",
         "p.script:1: expect node image=uiBack.png opacity 255 failed: no node matches image=uiBack.png\n"},
        {"expect node image=uiNext.png in=CommonClass opacity 255",
         "p.script:1: expect node image=uiNext.png in=CommonClass opacity 255 failed: no node matches "
         "image=uiNext.png in=CommonClass\n"},
    };
    for (const auto& c : failing) {
        messages.str("");
        EXPECT_EQ(play(c.line), hosts::kExitExpectFailed) << c.line;
        EXPECT_EQ(messages.str(), c.message);
    }
    // Checks look at the scene as it stands and never step a frame.
    EXPECT_EQ(frames(), 0u);
}

TEST_F(Player, TapNodeHitsTheSameButtonOnEveryScreen)
{
    // A button 60 units under the top of the visible range, which depends on the screen; the
    // layer scales and iDiffY are what the game computes for each screen.
    const struct {
        int width, height;
        float scaleX, scaleY, diffY;
        stage::Vec2 window;  // where the button's centre is on the glass
    } screens[] = {
        {1080, 1920, 1, 0.75f, 170.6667f, {984.375f, 84.375f}},
        {1440, 3120, 1, 0.6153846f, 320, {1312.5f, 112.5f}},
        {1600, 1920, 0.9f, 1, 0, {1392.5f, 112.5f}},
    };
    using Type = stage::ui::Widget::TouchEventType;
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        useScreen(screen.width, screen.height, screen.scaleX, screen.scaleY);
        // Put in the cache before the buttons below ask for the picture by its name.
        image("uiNext.png");
        // Earlier in drawing order, and never to be tapped: hidden, transparent, of no size.
        std::vector<Type> decoyEvents;
        for (int i = 0; i < 3; ++i) {
            auto* decoy = stage::ui::Button::create("uiNext.png");
            decoy->setContentSize({20, 20});
            decoy->setPosition(100, 500);
            if (i == 0) decoy->setVisible(false);
            if (i == 1) decoy->setOpacity(0);
            if (i == 2) decoy->setScale(0);
            // The lists are captured by reference, so touches must reach these buttons only within
            // this pass of the loop.
            decoy->addTouchEventListener([&](stage::Ref*, Type type) { decoyEvents.push_back(type); });
            layer->addChild(decoy);
        }
        // Small, so that a hit shows the tap came within 5 units of its centre.
        auto* button = stage::ui::Button::create("uiNext.png");
        button->setContentSize({10, 10});
        button->setPosition(700, 1024 + screen.diffY - 60);
        std::vector<Type> events;
        button->addTouchEventListener([&](stage::Ref*, Type type) { events.push_back(type); });
        layer->addChild(button);

        const stage::Vec2 centre = hosts::nodeCentreInWindow(button);
        EXPECT_NEAR(centre.x, screen.window.x, 0.05);
        EXPECT_NEAR(centre.y, screen.window.y, 0.05);
        messages.str("");
        ASSERT_EQ(play("tap-node image=uiNext.png"), hosts::kExitOk) << messages.str();
        // Exactly one press and one release, both on the button itself, so the tap neither missed
        // it nor drifted off it.
        EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
        EXPECT_TRUE(decoyEvents.empty());
        EXPECT_EQ(frames(), 2u);  // a tap: down a frame, up a frame
    }
}

TEST_F(Player, WaitNodeReturnsOnTheFrameTheNodeCanBeTapped)
{
    stage::Sprite* next = addSprite("uiNext.png", {200, 300}, {100, 50});
    next->setOpacity(0);
    // At frame 10 the node becomes visible but still fails the opacity=255 condition. The wait may
    // return only when frame 20 makes it opaque.
    beforeFrame = [next](uint64_t frame) {
        if (frame == 10) next->setOpacity(128);  // shown, but the script waits for it opaque
        if (frame == 20) next->setOpacity(255);
    };
    ASSERT_EQ(play("wait-node image=uiNext.png opacity=255 2\ntap-node image=uiNext.png opacity=255\n"
                   "wait-node image=uiNext.png"),
              hosts::kExitOk)
        << messages.str();
    // Not a frame past the one that showed it, then the tap's two, and none for a node already there.
    EXPECT_EQ(frames(), 20u + 2u);
    ASSERT_EQ(layer->touches.size(), 2u);
}

TEST_F(Player, WaitNodeThatTimesOutSaysWhyNothingCouldBeTapped)
{
    addSprite("uiNext.png", {200, 300}, {100, 50})->setVisible(false);
    // The centre is at y = 1294.6667 in the layer and 512 + 782.6667 * 0.75 = 1099 in design
    // space, 75 units above the top edge. 75 * 1.875 gives the -140.625 in the expected message.
    addSprite("uiHome.png", {384, 1024 + 170.6667f + 100}, {100, 50});  // above the top of the screen
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait-node image=uiBack.png 0.5",
         "p.script:1: wait-node image=uiBack.png 0.5 failed: after 0.5 s no node matches image=uiBack.png\n"},
        {"wait-node image=uiNext.png 0.5",
         "p.script:1: wait-node image=uiNext.png 0.5 failed: after 0.5 s 1 node matches but none is shown (visible, "
         "not transparent, of some size): Sprite \"uiNext.png\" at box [150, 275, 100, 50]\n"},
        {"wait-node image=uiHome.png 0.5",
         "p.script:1: wait-node image=uiHome.png 0.5 failed: after 0.5 s the centre of Sprite \"uiHome.png\" at box "
         "[334, 1269.6667, 100, 50] is off the screen, at window pixel (540, -140.625)\n"},
    };
    // The frame count runs on over the three plays, and each wait of 0.5 s adds its full 30 frames
    // before it fails.
    uint64_t expectedFrames = 0;
    for (const auto& c : cases) {
        messages.str("");
        EXPECT_EQ(play(c.line), hosts::kExitExpectFailed) << c.line;
        EXPECT_EQ(messages.str(), c.message);
        expectedFrames += 30;
        EXPECT_EQ(frames(), expectedFrames) << c.line;
    }
    EXPECT_TRUE(layer->touches.empty());

    layer->endOnRelease = true;
    messages.str("");
    EXPECT_EQ(play("tap 1 1\nwait-node image=uiBack.png 5"), hosts::kExitExpectFailed);
    // Only the press of the tap took a frame; after the end the wait must not use any of its 5 s.
    EXPECT_EQ(frames(), expectedFrames + 1);
    EXPECT_EQ(messages.str(),
              "p.script:2: wait-node image=uiBack.png 5 failed: the app has ended, on the scene TapLayer\n");
}

// The same three obstacles as for wait-node, but tap-node does not wait: it fails on the spot,
// with no frame stepped and no touch sent.
TEST_F(Player, TapNodeFailsClearlyWhenNothingCanBeTapped)
{
    addSprite("uiNext.png", {200, 300}, {100, 50})->setVisible(false);
    addSprite("uiHome.png", {384, 1024 + 170.6667f + 100}, {100, 50});  // above the top of the screen
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap-node image=uiBack.png",
         "p.script:1: tap-node image=uiBack.png failed: no node matches image=uiBack.png\n"},
        {"tap-node image=uiNext.png",
         "p.script:1: tap-node image=uiNext.png failed: 1 node matches but none is shown (visible, not transparent, "
         "of some size): Sprite \"uiNext.png\" at box [150, 275, 100, 50]\n"},
        {"tap-node image=uiHome.png",
         "p.script:1: tap-node image=uiHome.png failed: the centre of Sprite \"uiHome.png\" at box [334, 1269.6667, "
         "100, 50] is off the screen, at window pixel (540, -140.625)\n"},
    };
    for (const auto& c : cases) {
        messages.str("");
        EXPECT_EQ(play(c.line), hosts::kExitExpectFailed) << c.line;
        EXPECT_EQ(messages.str(), c.message);
    }
    EXPECT_TRUE(layer->touches.empty());
    EXPECT_EQ(frames(), 0u);
}

}  // namespace

TEST_F(Player, SheetPutsEveryShotSoFarOnOnePictureAndSaysWhereTheyAre)
{
    // A sheet with nothing to show is a failed line with the status of a failed expect, and it
    // must leave no file behind.
    EXPECT_EQ(play("sheet early.png"), hosts::kExitExpectFailed);
    EXPECT_NE(messages.str().find("p.script:1: sheet early.png: no shot was taken before it"), std::string::npos)
        << messages.str();
    EXPECT_FALSE(fs::exists(outDir / "early.png"));

    int shots = 0;
    // Gives the two shots different colours, red with blue for the first and blue alone for the
    // second, so each tile on the sheet can be told apart.
    nextShot = [&shots] {
        const uint8_t red = shots++ == 0 ? 255 : 0;
        stage::Image image{4, 8, {}};
        // 4 x 8 = 32 pixels, each added as four bytes.
        for (int i = 0; i < 32; ++i) image.rgba.insert(image.rgba.end(), {red, 0, 255, 255});
        return image;
    };
    ASSERT_EQ(play("shot a.png first\nshot b/c.png\nsheet story.png"), hosts::kExitOk);
    EXPECT_TRUE(fs::is_regular_file(outDir / "a.png"));
    EXPECT_TRUE(fs::is_regular_file(outDir / "b/c.png"));
    std::ifstream in(outDir / "story.png", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const stage::Image sheet = stage::Image::decode(bytes);
    // Two 4 x 8 tiles in cells of 282 x 54, one above the other, each centred in its 270-wide place.
    ASSERT_EQ(sheet.width, 12 + 282);
    ASSERT_EQ(sheet.height, 12 + 2 * 54);
    // Reads a pixel from the row-by-row RGBA data and leaves out its alpha.
    auto at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * sheet.width + x) * 4;
        return std::vector<int>{sheet.rgba[i], sheet.rgba[i + 1], sheet.rgba[i + 2]};
    };
    // A 4-wide tile centred in 270 starts at (270 - 4) / 2 = 133, so offset 134 is inside it.
    EXPECT_EQ(at(12 + 134, 12 + 4), (std::vector<int>{255, 0, 255}));
    // The second cell starts 54 lower, at 12 + 54 = 66.
    EXPECT_EQ(at(12 + 134, 66 + 4), (std::vector<int>{0, 0, 255}));
    // Offset 120 lies left of the tile, so this must be the sheet's background.
    EXPECT_EQ(at(12 + 120, 66 + 4), (std::vector<int>{24, 24, 24}));
    EXPECT_NE(progress.str().find("The pictures are in " + outDir.string() +
                                  ": 2 screenshots, and all of them "
                                  "on the contact sheet " +
                                  (outDir / "story.png").string()),
              std::string::npos)
        << progress.str();
}

TEST_F(Player, AnAnchorMovesTheDesignPointsAfterItWithItsNode)
{
    // The node's box centre is at (200, 300); the script's numbers have it at (190, 280).
    addSprite("Hand.png", {200, 300}, {100, 50});
    // The shift is the node's centre less the written point, (200 - 190, 300 - 280) = (10, 20), so
    // tap 5 5 lands at (15, 25). It holds for tap, drag and path until anchor off. The drag's 0.02
    // s is 1.2 frames, which gives one move.
    ASSERT_EQ(play("tap 5 5\nanchor image=Hand.png at 190 280\ntap 5 5\ndrag 0 0 10 0 0.02\n"
                   "path 0 0 0 10 1\nptap 540 960\nanchor off\ntap 5 5"),
              hosts::kExitOk);
    // tap, tap, drag (down, one move, up), path (down, one move, up), ptap, tap: 14 touches.
    ASSERT_EQ(layer->touches.size(), 14u);
    ASSERT_NO_FATAL_FAILURE(expectTouch(0, stage::TouchPhase::Began, {5, 5}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(2, stage::TouchPhase::Began, {15, 25}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(3, stage::TouchPhase::Ended, {15, 25}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(4, stage::TouchPhase::Began, {10, 20}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(6, stage::TouchPhase::Ended, {20, 20}));
    ASSERT_NO_FATAL_FAILURE(expectTouch(8, stage::TouchPhase::Moved, {10, 30}));
    expectTouch(10, stage::TouchPhase::Began, {384, 512});  // window pixels stay where they are
    ASSERT_NO_FATAL_FAILURE(expectTouch(12, stage::TouchPhase::Began, {5, 5}));

    // The anchor line itself fails when nothing matches, so the tap after it must not fall back to
    // unshifted points.
    EXPECT_EQ(play("anchor image=Foot.png at 1 2\ntap 5 5"), hosts::kExitExpectFailed);
    EXPECT_NE(messages.str().find("p.script:1: anchor image=Foot.png at 1 2 failed: no node matches image=Foot.png"),
              std::string::npos)
        << messages.str();
    EXPECT_EQ(layer->touches.size(), 14u);
}

TEST_F(Player, AShotThatCannotBeWrittenFailsTheRunNamingItsLine)
{
    fs::create_directories(outDir);
    // A plain file with the name of the needed folder makes creating that folder impossible.
    std::ofstream(outDir / "taken") << "a file where a folder is wanted";
    EXPECT_EQ(play("shot fine.png\nshot taken/x.png\nwait 1\nstep on"), hosts::kExitHostFailure);
    EXPECT_NE(messages.str().find("p.script:2: shot taken/x.png: cannot write"), std::string::npos) << messages.str();
    EXPECT_TRUE(fs::is_regular_file(outDir / "fine.png"));
    EXPECT_FALSE(fs::exists(outDir / "taken/x.png.partial"));
}

TEST_F(Player, OutputThatFailsOnTheDiskFailsTheRunAndLeavesNoFile)
{
    // A full disk may only show when the file is closed; the shot is written on another thread.
    struct Case {
        const char* script;
        const char* file;
        const char* message;
        // The stage of writing that fails. Failing on close checks that an error is not missed
        // after every write has succeeded.
        FailingWriter::At at;
    };
    for (const Case& c : {
             Case{"shot a.png\nwait 1", "a.png", "p.script:1: shot a.png: cannot write ", FailingWriter::At::Close},
             Case{"dump a.json\nwait 1", "a.json", "p.script:1: cannot write ", FailingWriter::At::Close},
             Case{"dump a.json\nwait 1", "a.json", "p.script:1: cannot write ", FailingWriter::At::Write},
         }) {
        SCOPED_TRACE(c.script);
        messages.str("");
        // Emptied so that the missing files checked below are the work of this case alone.
        fs::remove_all(outDir);
        FailingWriter::install(c.at);
        EXPECT_EQ(play(c.script), hosts::kExitHostFailure);
        const std::string said = messages.str();
        EXPECT_NE(said.find(c.message + (outDir / c.file).string()), std::string::npos) << said;
        // Neither the final name nor the partial one may remain, so a broken output can never be
        // taken for a finished one.
        EXPECT_FALSE(fs::exists(outDir / c.file));
        EXPECT_FALSE(fs::exists(outDir / (std::string(c.file) + ".partial")));
    }
}

TEST_F(Player, AnOutputNamedAsTheShotBeingWrittenReplacesIt)
{
    // The shot is encoded beside the game; a dump of the same name right after must not write
    // into the same partial file at the same time, and the later output is the one kept.
    nextShot = [] { return stage::Image{1080, 1920, std::vector<uint8_t>(1080 * 1920 * 4, 200)}; };
    // The picture is 1080 * 1920 * 4 = 8,294,400 bytes, large enough that its encoding is likely
    // still going on when the dump starts. The second pair spells the path differently, and
    // ./again.png must be recognised as the same file.
    ASSERT_EQ(play("shot same.out\ndump same.out\nshot again.png\ndump ./again.png"), hosts::kExitOk) << messages.str();
    for (const char* name : {"same.out", "again.png"}) {
        SCOPED_TRACE(name);
        std::ifstream in(outDir / name);
        // Picture data would not parse as JSON with a scene field, so this shows that the dump is
        // what was kept.
        EXPECT_EQ(nlohmann::json::parse(in, nullptr, false)["scene"], "TapLayer");
        EXPECT_FALSE(fs::exists(outDir / (std::string(name) + ".partial")));
    }
}
