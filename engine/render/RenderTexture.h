// A sprite whose picture is drawn by the renderer: begin, draw nodes into it, end; read or save
// the pixels. It draws through the Director's renderer and needs no GPU API of its own.
#pragma once

#include "engine/io/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class RenderTexture : public Sprite {
public:
    // `width` x `height` in design units, backed by RGBA8 pixels of that size times `scale`.
    // The picture starts fully transparent. Works without a renderer too: it then stays empty.
    static RenderTexture* create(int width, int height, float scale = 1);
    bool init(int width, int height, float scale);
    using Sprite::init;
    ~RenderTexture() override;

    // Later drawing goes into this texture, on top of what it holds.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` and its subtree as they are now (visibility, opacity, transform relative to its
    // parent), with the target's origin as the parent's. Only between begin() and end().
    void draw(Node* node);
    using Sprite::draw;
    // Sends the queued drawing to the GPU at once, so the pixels are there before the next frame.
    void end();
    bool isDrawing() const { return _drawing; }

    // Fills the whole texture with one premultiplied colour; (0, 0, 0, 0) makes it transparent.
    void clear(float r, float g, float b, float a);

    // The pixels, top row first, premultiplied; an empty image when there is no renderer.
    Image readPixels();
    // Writes a PNG named `fileName` into the writable folder (straight alpha; opaque when
    // !withAlpha). False, with a logged error, when it cannot be written.
    bool saveToFile(const std::string& fileName, bool withAlpha = true);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    const char* getTypeName() const override { return "RenderTexture"; }

private:
    // The target, made on first use through the Director's renderer (again after that renderer
    // went, which loses the old pixels); nullptr when there is none that can draw offscreen.
    RenderTarget* target();
    // What the texture may show: the pixels drawn since the last clear, in pixels from the top.
    void showsNothing();
    void showsAll();
    void alsoShows(const Rect& designBox);

    Size _designSize;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    std::unique_ptr<RenderTarget> _target;
    Rect _visible;  // in pixels from the top-left; grows with drawing, empties with a clear
    bool _drawing = false;
};

}  // namespace stage
