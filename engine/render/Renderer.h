// What the scene graph asks of a renderer: textured quads in design space, batched by state.
#pragma once

#include "engine/base/Types.h"
#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace stage {

class Texture;

struct QuadVertex {
    float x, y;     // design space (or the render target's space)
    float u, v;     // texture coordinates, v = 0 at the image's top row
    Color4B color;  // premultiplied tint
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Vertices in the order bottom-left, bottom-right, top-left, top-right.
    virtual void drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend) = 0;
    // Sends everything batched so far to the GPU.
    virtual void flush() = 0;
    // Restricts drawing to an axis-aligned rectangle of the current target's space; nests by
    // intersection. A renderer without clipping may ignore it.
    virtual void pushClip(const Rect& rect) {}
    virtual void popClip() {}
    // An offscreen target of `pixelsWide` x `pixelsHigh` pixels showing `designSize` units, backed
    // by `texture`, starting transparent; nullptr when this renderer cannot draw offscreen.
    virtual std::unique_ptr<RenderTarget> createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                             const Size& designSize)
    {
        return nullptr;
    }

    // --- frames (hosts that show a picture) --------------------------------------------------
    // This frame draws nothing: the screen keeps showing the previous picture.
    virtual void keepLastFrame() {}
    // This frame's drawing is complete: everything is sent, the screen cleared even if nothing drew.
    virtual void finishFrame() { flush(); }
    // The screen's size or space changed since the last finished frame: it must be drawn anew.
    virtual bool screenChanged() const { return false; }
    // The screen still holds the last finished frame, so a frame may redraw only a part of it.
    virtual bool keepsLastPicture() const { return false; }
    // This frame may redraw only the parts of the screen under `designAreas` (rectangles of the
    // design space); the rest keeps the last frame's pixels. Until finishFrame() or keepLastFrame().
    // False when the renderer draws the whole screen anyway (the areas cover most of it).
    virtual bool limitFrameTo(const std::vector<Rect>& designAreas) { return false; }
    // The screen's design space (what quads are cut to); empty when unknown.
    virtual Size getScreenSize() const { return {}; }
    // Quads come already trimmed of what later opaque ones hide (a recorded frame, see
    // FrameRecord::trimHidden()): the renderer trims nothing itself until told otherwise.
    virtual void setQuadsTrimmed(bool trimmed) {}
    // Pixels covered by the quads sent to the screen (and to the still picture) since this
    // renderer was made: the fill a rasteriser does (overdraw included).
    virtual uint64_t getScreenPixels() const { return 0; }

    // --- the still picture: a frame's still bottom layers, kept between frames ---------------
    // Later quads go into a picture of the screen's size that this renderer keeps, instead of the
    // screen, until endStillPicture(). `fresh` starts it anew as a frame starts the screen (its
    // clear colour); otherwise they land on what it holds. False when there is no such picture
    // (then nothing changes): a renderer that keeps none, or whose screen is not drawn.
    virtual bool beginStillPicture(bool fresh) { return false; }
    virtual void endStillPicture() {}
    // The kept picture still fits the screen: not resized since, nor cleared with another colour.
    virtual bool hasStillPicture() const { return false; }
    // Draws the kept picture onto the screen pixel for pixel, as the bottom of this frame: the
    // same pixels drawing its quads there again would give.
    virtual void drawStillPicture() {}

    // Tint colour with the opacity folded in, as premultiplied-alpha textures need.
    static Color4B premultipliedTint(const Color3B& color, uint8_t opacity)
    {
        const unsigned a = opacity;
        return {static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(color.g * a / 255),
                static_cast<uint8_t>(color.b * a / 255), static_cast<uint8_t>(a)};
    }
};

}  // namespace stage
