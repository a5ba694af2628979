// One frame's drawing, kept as a list: compared with the previous frame's, it tells whether the
// screen would change at all, and replayed into the real renderer only when it would.
#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

class FrameRecord : public Renderer {
public:
    // Render textures made while recording come from `offscreen` (the renderer drawn into later).
    explicit FrameRecord(Renderer* offscreen = nullptr) : _offscreen(offscreen) {}
    void setOffscreen(Renderer* offscreen) { _offscreen = offscreen; }

    void drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend) override;
    // Recorded drawing stays queued until replayed: nothing to send yet.
    void flush() override {}
    void pushClip(const Rect& rect) override;
    void popClip() override;
    std::unique_ptr<RenderTarget> createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                     const Size& designSize) override;

    void clear();
    bool empty() const { return _commands.empty(); }
    // Cuts each quad to a screen of `screen` design units, and away what later opaque quads hide,
    // as a renderer drawing the frame in one go trims it (see QuadCover.h); quads off the screen
    // or hidden whole are dropped. Replayed into a renderer told its quads come trimmed, the frame then gives the
    // same pixels however it is split: a start drawn earlier into a kept picture and the rest.
    void trimHidden(const Size& screen);
    bool isTrimmed() const { return _trimmed; }
    // Same quads with the same pixels, clips and blending, in the same order: the same picture.
    bool sameAs(const FrameRecord& other) const;
    // Design-space boxes outside which this frame shows the same pixels as `previous`: those of the
    // quads that differ, in either frame, between the common start and end of the lists. False when
    // no boxes can say it (a clip changed); none when nothing differs.
    bool changedAreas(const FrameRecord& previous, std::vector<Rect>& areas) const;
    // Draws the recorded frame into `renderer` (the textures must still be alive: replay it in
    // the frame it was recorded in).
    void replay(Renderer& renderer) const { replay(renderer, 0, _commands.size()); }
    // Commands [from, to) only: a part of the frame.
    void replay(Renderer& renderer, size_t from, size_t to) const;

    // --- parts of frames ---------------------------------------------------------------
    size_t size() const { return _commands.size(); }
    // How many commands from the start are the same as `other`'s (quads bit for bit), cut back to
    // a point where no clip is open: a start that can be drawn on its own.
    size_t sameStart(const FrameRecord& other) const;
    // The longest start of at most `count` commands where no clip is open.
    size_t closedStart(size_t count) const;
    // This record becomes the first `count` commands of `other`, to compare later frames with (its
    // textures may die: never replay it).
    void assignStart(const FrameRecord& other, size_t count);
    // About how many screens of fill the commands [from, to) cost, for a screen of `screen` design
    // units: the area of their quads on it, from the last opaque quad covering it all (what lies
    // below that is trimmed away). Needs the textures alive, as replay().
    double fillOf(size_t from, size_t to, const Size& screen) const;

private:
    struct Command {
        enum class Kind : uint8_t { Quad, PushClip, PopClip } kind;
        Texture* texture;  // only for replay; compared by serial and revisions
        uint64_t serial;
        uint64_t gpuDraws;
        uint32_t revision;
        BlendFunc blend;
        Rect clip;
    };
    static bool same(const Command& a, const Command& b);
    // Quad commands before command `index`: where its vertices start, four per quad.
    size_t quadsBefore(size_t index) const;

    Renderer* _offscreen;
    bool _trimmed = false;
    std::vector<Command> _commands;
    std::vector<QuadVertex> _vertices;  // four per quad command, in order
};

}  // namespace stage
