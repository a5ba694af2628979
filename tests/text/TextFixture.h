// Labels on a fresh engine: Debian's fonts on the search path, warnings captured, a renderer that
// records quads instead of drawing them, and one pixel per design unit.
#pragma once

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// These are bare file names, so they resolve only through the search paths that SetUp installs. A
// test using them needs both font directories on the machine.
inline constexpr const char* kOpenSansBold = "OpenSans-Bold.ttf";
inline constexpr const char* kComfortaaBold = "Comfortaa-Bold.ttf";

class RecordingRenderer : public stage::Renderer {
public:
    // The vertices and the blend are copies and keep their values. The texture is just a pointer,
    // so its pixels may have changed since the draw.
    struct Quad {
        stage::Texture* texture;
        stage::QuadVertex vertices[4];
        stage::BlendFunc blend;
    };
    void drawQuad(stage::Texture* texture, const stage::QuadVertex quad[4], const stage::BlendFunc& blend) override
    {
        // The array parameter is really a pointer, so its four elements are listed one by one to
        // fill the struct's own array.
        quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}, blend});
    }
    void flush() override {}
    // Quads pile up from frame to frame, so a test that draws twice must clear this in between.
    std::vector<Quad> quads;
};

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The director is a singleton shared by all tests in the process, so it is emptied before
        // the view, scene and renderer of this test go in.
        director()->reset();
        director()->setOpenGLView(stage::GLView::create("test"));
        scene = stage::Scene::create();
        director()->runWithScene(scene);
        // The director gets the address of a fixture member, and GoogleTest destroys the fixture
        // after each test. That is why TearDown resets the director too.
        director()->setRenderer(&renderer);
        stage::FileUtils::getInstance()->reset();
        stage::FileUtils::getInstance()->setSearchPaths(
            {"/usr/share/fonts/truetype/open-sans", "/usr/share/fonts/truetype/comfortaa"});
        // The scale is static and would leak into later tests, so TearDown puts it back to 0. At
        // 1, one image column is one node unit.
        stage::Label::setRasterScale(1);
        stage::log::resetOnce();
        // The sink captures this fixture, so the previous one is kept and must be restored before
        // the fixture dies.
        previousSink = stage::log::setSink([this](stage::log::Level level, const std::string& message) {
            if (level == stage::log::Level::Warning) warnings.push_back(message);
        });
    }
    void TearDown() override
    {
        stage::log::setSink(previousSink);
        stage::Label::setRasterScale(0);
        stage::FileUtils::getInstance()->reset();
        director()->reset();
    }

    static stage::Director* director() { return stage::Director::getInstance(); }

    // The text of each laid-out line, as UTF-8.
    static std::vector<std::string> lineTexts(const stage::Label* label)
    {
        std::vector<std::string> out;
        const stage::TextLayout& layout = label->getLayout();
        for (const stage::TextLine& line : layout.lines) {
            std::u32string chars;
            // A line is a range in the one glyph array of the layout: firstGlyph 6 with glyphCount
            // 5 reads glyphs 6 to 10.
            for (size_t i = 0; i < line.glyphCount; ++i) chars += layout.glyphs[line.firstGlyph + i].codePoint;
            out.push_back(stage::utf8::encode(chars));
        }
        return out;
    }

    // Columns [first, last] of the image that hold any ink; {-1, -1} when none.
    static std::pair<int, int> inkColumns(const stage::Image& image)
    {
        int first = -1, last = -1;
        // Going column by column makes the first hit the leftmost column. The break leaves only
        // the row loop, so later columns can still move last.
        for (int x = 0; x < image.width; ++x)
            for (int y = 0; y < image.height; ++y)
                if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 0) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    // The rectangle of node space that holds ink (any alpha), from the label's texture.
    static stage::Rect inkRect(stage::Label* label)
    {
        const stage::Image& image = label->getTexture()->getImage();
        const stage::Rect area = label->getTextureRect();
        // Node units per image pixel: an image 200 wide over an area of 100 units gives 0.5.
        const float unit = area.size.width / static_cast<float>(image.width);
        // The bounds start inside out so that the first inked pixel sets all four. With no ink
        // they stay that way and the size comes out negative, so the result means something only
        // for an image with ink.
        int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        // Image rows run top-down; node space runs bottom-up.
        return {area.getMinX() + x0 * unit, area.getMaxY() - (y1 + 1) * unit, (x1 + 1 - x0) * unit,
                (y1 + 1 - y0) * unit};
    }

    stage::Scene* scene = nullptr;
    RecordingRenderer renderer;
    std::vector<std::string> warnings;
    stage::log::Sink previousSink;
};
