// The state dump: valid JSON of the documented shape, text escaped so it reads back exactly.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventListener.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hosts/common/WrittenFiles.h"
#include "hosts/headless/EngineMessages.h"
#include "hosts/headless/StateDump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;

// A game-side layer: dumps name it by its class.
class DumpLayer : public stage::Layer {
public:
    static DumpLayer* create() { return stage::createAutoreleased<DumpLayer>(); }
};

// Builds one small running scene with distinctive values, so a dump field filled from the wrong
// source shows up. SetUp resets the shared Director, hangs a sprite, a label and two listeners in
// the scene and runs one frame. The tests then call dump() and compare the parsed JSON with the
// values set here.
class StateDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* director = stage::Director::getInstance();
        director->reset();
        director->setOpenGLView(stage::GLView::createWithFrameSize("test", {1080, 1920}));
        // EXACT_FIT stretches the 768 x 1024 design space unevenly over the window: 1080/768 =
        // 1.40625 across and 1920/1024 = 1.875 up. Node fields are expected in design units, while
        // the screen field holds window pixels.
        director->getOpenGLView()->setDesignResolutionSize(768, 1024, stage::ResolutionPolicy::EXACT_FIT);

        auto* scene = stage::Scene::create();
        layer = DumpLayer::create();
        // 1.40625 / 1.875 = 0.75, so this scale evens out the stretch. It is also exact in binary,
        // which lets the tree test compare scaleY without a tolerance.
        layer->setScale(1, 0.75f);
        scene->addChild(layer);

        // 2 x 2 pixels at four bytes each make the 16 bytes. The name is only attached to the
        // texture; the sprite's image field must repeat it.
        auto* texture =
            stage::Texture::createWithImage(stage::Image{2, 2, std::vector<uint8_t>(16, 255)}, "Homebg.jpg");
        sprite = stage::Sprite::createWithTexture(texture);
        sprite->setContentSize({100, 50});
        sprite->setPosition(200, 300);
        sprite->setFlippedX(true);
        sprite->setTag(7);
        sprite->setLocalZOrder(3);
        sprite->setGlobalZOrder(2.5f);
        sprite->setRotation(90);
        layer->addChild(sprite);

        label = stage::Label::create();
        label->setString(kAwkwardText);
        // Added after the sprite but drawn before it, so a dump that kept insertion order would
        // fail the tree test.
        layer->addChild(label, -1);

        auto* touch = stage::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, sprite);
        auto* key = stage::EventListenerKeyboard::create();
        // A disabled listener must still be listed, with enabled false.
        key->setEnabled(false);
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(key, layer);

        director->runWithScene(scene);
        // The one frame gives the frame count 1 and the time 1/60 that TopLevelFields expects.
        director->mainLoop(1.0 / 60);
    }
    void TearDown() override { stage::Director::getInstance()->reset(); }

    // Without files the dump must still hold a files array, which TopLevelFields checks.
    json dump(const hosts::WrittenFiles* files = nullptr)
    {
        const std::string text = hosts::stateDumpJson({{1080, 1920}, files});
        return json::parse(text);  // throws, failing the test, on invalid JSON
    }

    // Mixes what an escaper can get wrong: quotes, a newline, a three-byte UTF-8 character, a
    // backslash, a percent sequence that printf-style output would misread, and a control byte
    // that JSON allows only in escaped form.
    static constexpr const char* kAwkwardText = "Raj \"&\" Simaran\n\xE2\x99\xA5 \\ %d\x01";
    // Borrowed pointers into the scene graph: the fixture never deletes them, and they are meant
    // for use only until TearDown resets the director.
    DumpLayer* layer = nullptr;
    stage::Sprite* sprite = nullptr;
    stage::Label* label = nullptr;
};

TEST_F(StateDump, TopLevelFields)
{
    const json d = dump();
    for (const char* key :
         {"time", "frame", "screen", "scene", "globals", "tree", "listeners", "audio", "calls", "files", "ended"})
        EXPECT_TRUE(d.contains(key)) << key;
    EXPECT_EQ(d["frame"], 1);
    EXPECT_DOUBLE_EQ(d["time"].get<double>(), 1.0 / 60);
    // The extra parentheses keep the preprocessor from splitting the braces at their commas. A
    // list of string-and-value pairs becomes a JSON object; a plain list, as in the box check
    // below, becomes an array.
    EXPECT_EQ(d["screen"], (json{{"w", 1080}, {"h", 1920}}));
    EXPECT_EQ(d["scene"], "DumpLayer");
    EXPECT_TRUE(d["globals"].is_object());
    EXPECT_TRUE(d["calls"].is_array());
    EXPECT_TRUE(d["files"].is_array());
    EXPECT_EQ(d["ended"], false);
    for (const char* key : {"effectsVolume", "musicVolume", "music", "log"})
        EXPECT_TRUE(d["audio"].contains(key)) << key;

    // Done last because it changes the director's state; the flag must flip without another frame.
    stage::Director::getInstance()->end();
    EXPECT_EQ(dump()["ended"], true);
}

TEST_F(StateDump, TreeIsDepthFirstInDrawingOrderWithEveryField)
{
    // Copied rather than bound by reference, since dump() returns a temporary that is gone after
    // this line.
    const json tree = dump()["tree"];
    EXPECT_EQ(tree["type"], "Scene");
    // An ASSERT, because indexing a const JSON array past its end is undefined behaviour.
    ASSERT_EQ(tree["children"].size(), 1u);
    const json& main = tree["children"][0];
    EXPECT_EQ(main["type"], "Layer");
    EXPECT_EQ(main["class"], "DumpLayer");
    EXPECT_EQ(main["scaleY"], 0.75);
    EXPECT_EQ(main["box"], (json{0, 0, 768, 1024}));  // its own space

    // The label (z -1) draws before the sprite (z 3).
    ASSERT_EQ(main["children"].size(), 2u);
    const json& labelNode = main["children"][0];
    const json& spriteNode = main["children"][1];
    EXPECT_EQ(labelNode["type"], "Label");
    EXPECT_EQ(labelNode["text"], kAwkwardText);

    EXPECT_EQ(spriteNode["type"], "Sprite");
    EXPECT_EQ(spriteNode["class"], "Sprite");
    EXPECT_EQ(spriteNode["image"], "Homebg.jpg");
    EXPECT_EQ(spriteNode["x"], 200);
    EXPECT_EQ(spriteNode["y"], 300);
    EXPECT_EQ(spriteNode["z"], 3);
    EXPECT_EQ(spriteNode["globalZ"], 2.5);
    EXPECT_EQ(spriteNode["tag"], 7);
    EXPECT_EQ(spriteNode["rotation"], 90);
    EXPECT_EQ(spriteNode["flipX"], true);
    EXPECT_EQ(spriteNode["flipY"], false);
    EXPECT_EQ(spriteNode["touchEnabled"], true);  // it owns an enabled touch listener
    // 100 x 50 turned a quarter about its centre (200, 300): 50 wide, 100 high, in the layer's space.
    const json box = spriteNode["box"];
    ASSERT_EQ(box.size(), 4u);
    // The tolerance absorbs rounding in the rotation. The left edge is 200 - 50/2 = 175 and the
    // lower edge 300 - 100/2 = 250.
    EXPECT_NEAR(box[0].get<double>(), 175, 1e-3);
    EXPECT_NEAR(box[1].get<double>(), 250, 1e-3);
    EXPECT_NEAR(box[2].get<double>(), 50, 1e-3);
    EXPECT_NEAR(box[3].get<double>(), 100, 1e-3);

    // The fields that scene, layer, label and sprite must all carry. Text and image are left out,
    // being checked only on the label and the sprite.
    const char* fields[] = {"type",  "class",   "x",       "y",       "z",        "globalZ",
                            "tag",   "anchor",  "scaleX",  "scaleY",  "rotation", "flipX",
                            "flipY", "opacity", "visible", "actions", "box",      "children"};
    for (const json* node : {&tree, &main, &labelNode, &spriteNode})
        for (const char* field : fields) EXPECT_TRUE(node->contains(field)) << (*node)["type"] << " lacks " << field;
}

TEST_F(StateDump, ListenersNameTheirOwners)
{
    const json listeners = dump()["listeners"];
    // The expected order, sprite then layer, is also the order in which SetUp adds the listeners.
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0]["owner"], "Sprite");
    EXPECT_EQ(listeners[0]["kind"], "touch");
    EXPECT_EQ(listeners[0]["enabled"], true);
    EXPECT_EQ(listeners[1]["owner"], "DumpLayer");
    EXPECT_EQ(listeners[1]["kind"], "key");
    EXPECT_EQ(listeners[1]["enabled"], false);
}

TEST_F(StateDump, FilesAreThoseWrittenSinceTheStart)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / "dump-files";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Written before WrittenFiles is constructed, so it counts as already there and must not be
    // listed. The temporary stream closes at the end of the statement.
    std::ofstream(folder / "left-over.txt") << "from an earlier run";
    const hosts::WrittenFiles files(folder);
    EXPECT_EQ(dump(&files)["files"], json::array());

    std::ofstream(folder / "wedding.png") << "png";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "x.txt") << "x";
    // Names are relative to the folder, use forward slashes and come sorted: the file in sub is
    // first although it was written last.
    EXPECT_EQ(dump(&files)["files"], (json{"sub/x.txt", "wedding.png"}));
    fs::remove_all(folder);
}

}  // namespace

namespace {

TEST_F(StateDump, MessagesListTheEnginesWarningsInOrderWithTheirTime)
{
    EXPECT_EQ(dump()["messages"], json::array());  // no log given
    const hosts::EngineMessages messages;
    stage::log::warn("missing file \"Level12.jpg\" (not in any search path)");
    // Moves the clock by one frame between the two messages, so their times can be compared with a
    // strict less-than.
    stage::Director::getInstance()->mainLoop(1.0 / 60);
    stage::log::error("cannot read \"x\"");
    const std::string text = hosts::stateDumpJson({{1080, 1920}, nullptr, &messages});
    const json listed = json::parse(text)["messages"];
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["level"], "warning");
    EXPECT_EQ(listed[0]["text"], "missing file \"Level12.jpg\" (not in any search path)");
    EXPECT_EQ(listed[1]["level"], "error");
    EXPECT_EQ(listed[1]["text"], "cannot read \"x\"");
    EXPECT_LT(listed[0]["t"].get<double>(), listed[1]["t"].get<double>());
}

}  // namespace
