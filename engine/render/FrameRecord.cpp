// Frame lists and their comparison.
#include "engine/render/FrameRecord.h"

#include "engine/render/QuadCover.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stage {

// Keeps a frame as two lists in step: commands, and vertices in which the nth quad command (from
// 0) owns vertices 4n to 4n + 3, while clips own none. Recording appends to both, trimHidden()
// rewrites both in place, and replay() walks them again into another renderer. The code that looks
// up a quad's vertices first counts the quads before it, so a change to one list without the other
// shifts every later quad. Comparisons work on copied numbers and vertices, while trimHidden(),
// fillOf() and replay() use the recorded texture pointers and need the textures alive.
void FrameRecord::drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend)
{
    // Neither list grows for a null texture, so they stay in step.
    if (!texture) return;
    // Serial, draw count and revision are read at record time: a texture changed later in the
    // frame does not alter what was noted for this quad, and comparing needs no access to the
    // texture.
    _commands.push_back({Command::Kind::Quad,
                         texture,
                         texture->getSerial(),
                         texture->getGpuDraws(),
                         texture->getRevision(),
                         blend,
                         {}});
    _vertices.insert(_vertices.end(), quad, quad + 4);
}

void FrameRecord::pushClip(const Rect& rect)
{
    _commands.push_back({Command::Kind::PushClip, nullptr, 0, 0, 0, {}, rect});
}

void FrameRecord::popClip() { _commands.push_back({Command::Kind::PopClip, nullptr, 0, 0, 0, {}, {}}); }

std::unique_ptr<RenderTarget> FrameRecord::createRenderTarget(Texture* texture, int pixelsWide, int pixelsHigh,
                                                              const Size& designSize)
{
    // Gives null when no offscreen renderer was set, so callers must be ready for that.
    return _offscreen ? _offscreen->createRenderTarget(texture, pixelsWide, pixelsHigh, designSize) : nullptr;
}

void FrameRecord::clear()
{
    _trimmed = false;
    _commands.clear();
    _vertices.clear();
}

bool FrameRecord::same(const Command& a, const Command& b)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Command::Kind::Quad:
        // The texture pointer is left out on purpose: a new texture may get the address of a dead
        // one, and the serial tells them apart. Vertices are not looked at here, so callers
        // compare those of quads themselves.
        return a.serial == b.serial && a.revision == b.revision && a.gpuDraws == b.gpuDraws && a.blend == b.blend;
    case Command::Kind::PushClip:
        // Bit for bit: the same clip record, not merely an equal rectangle.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        return std::memcmp(&a.clip, &b.clip, sizeof(Rect)) == 0;
    case Command::Kind::PopClip: return true;
    }
    return false;
}

bool FrameRecord::sameAs(const FrameRecord& other) const
{
    // Equal sizes come first because memcmp below reads as many vertices from the other record as
    // from this one.
    if (_commands.size() != other._commands.size() || _vertices.size() != other._vertices.size()) return false;
    // Bit for bit: a vertex a rounding apart may land on another pixel.
    if (!_vertices.empty() &&
        std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(QuadVertex)) != 0)
        return false;
    for (size_t i = 0; i < _commands.size(); ++i)
        if (!same(_commands[i], other._commands[i])) return false;
    return true;
}

bool FrameRecord::changedAreas(const FrameRecord& previous, std::vector<Rect>& areas) const
{
    const std::vector<Command>& a = previous._commands;
    const std::vector<Command>& b = _commands;
    // Quads before command i, for the vertices of command i.
    std::vector<size_t> quadsA(a.size() + 1, 0), quadsB(b.size() + 1, 0);
    // Running totals: for quad, clip, quad they are 0, 1, 1, 2, so command 2 finds one quad before
    // it and starts at vertex 4.
    for (size_t i = 0; i < a.size(); ++i) quadsA[i + 1] = quadsA[i] + (a[i].kind == Command::Kind::Quad);
    for (size_t i = 0; i < b.size(); ++i) quadsB[i + 1] = quadsB[i] + (b[i].kind == Command::Kind::Quad);
    auto sameAt = [&](size_t i, size_t j) {
        if (!same(a[i], b[j])) return false;
        if (a[i].kind != Command::Kind::Quad) return true;
        // Bit for bit, as the clips: the same vertices, not merely equal ones.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        return std::memcmp(&previous._vertices[quadsA[i] * 4], &_vertices[quadsB[j] * 4], 4 * sizeof(QuadVertex)) == 0;
    };
    size_t head = 0;
    while (head < a.size() && head < b.size() && sameAt(head, head)) ++head;
    // The tail may take just what the head left, so no command is matched twice. If the last frame
    // was A A and this one is A A A, head is 2 and tail must stay 0; then the third A is reported.
    // Unlimited, tail would reach 2 and the new quad would go unseen.
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && sameAt(a.size() - 1 - tail, b.size() - 1 - tail)) ++tail;
    areas.clear();
    auto include = [&](const std::vector<Command>& commands, const std::vector<size_t>& quads,
                       const std::vector<QuadVertex>& vertices, size_t end) {
        for (size_t i = head; i < end; ++i) {
            // A clip among the differing commands can affect quads outside the boxes. Boxes may
            // already have been added by then, so `areas` means something only when the result is
            // true.
            if (commands[i].kind != Command::Kind::Quad) return false;
            // Taking the extremes of all four vertices also fits rotated and mirrored quads. Open
            // clips are not applied, so a box may be larger than what changed.
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (size_t v = quads[i] * 4; v < quads[i] * 4 + 4; ++v) {
                x0 = std::min(x0, vertices[v].x), x1 = std::max(x1, vertices[v].x);
                y0 = std::min(y0, vertices[v].y), y1 = std::max(y1, vertices[v].y);
            }
            areas.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        return true;
    };
    // Both frames count: a quad moved from x 0-10 to x 50-60 changes the place it left as well as
    // the one it reached.
    return include(a, quadsA, previous._vertices, a.size() - tail) && include(b, quadsB, _vertices, b.size() - tail);
}

size_t FrameRecord::quadsBefore(size_t index) const
{
    // Scans from the start, so the cost grows with `index`, which must not exceed the number of
    // commands.
    return static_cast<size_t>(std::count_if(_commands.begin(), _commands.begin() + static_cast<ptrdiff_t>(index),
                                             [](const Command& c) { return c.kind == Command::Kind::Quad; }));
}

size_t FrameRecord::sameStart(const FrameRecord& other) const
{
    const size_t common = std::min(_commands.size(), other._commands.size());
    size_t cut = 0, quads = 0;
    int openClips = 0;
    for (size_t i = 0; i < common; ++i) {
        const Command& command = _commands[i];
        if (!same(command, other._commands[i])) break;
        if (command.kind == Command::Kind::Quad) {
            // Bit for bit, as sameAs().
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
            if (std::memcmp(&_vertices[quads * 4], &other._vertices[quads * 4], 4 * sizeof(QuadVertex)) != 0) break;
            // One counter serves both records, since all commands up to here matched in kind.
            ++quads;
        }
        if (command.kind == Command::Kind::PushClip) ++openClips;
        if (command.kind == Command::Kind::PopClip) --openClips;
        // The cut moves on only at points with no clip open. For quad, push, quad, pop where the
        // pop differs, three commands match but the result is 1.
        if (openClips == 0) cut = i + 1;
    }
    return cut;
}

size_t FrameRecord::closedStart(size_t count) const
{
    count = std::min(count, _commands.size());
    size_t cut = 0;
    int openClips = 0;
    for (size_t i = 0; i < count; ++i) {
        if (_commands[i].kind == Command::Kind::PushClip) ++openClips;
        if (_commands[i].kind == Command::Kind::PopClip) --openClips;
        // With push, quad, pop and a count of 2 the clip is still open at the end, so the cut
        // stays 0.
        if (openClips == 0) cut = i + 1;
    }
    return cut;
}

void FrameRecord::assignStart(const FrameRecord& other, size_t count)
{
    count = std::min(count, other._commands.size());
    _trimmed = other._trimmed;
    _commands.assign(other._commands.begin(), other._commands.begin() + static_cast<ptrdiff_t>(count));
    _vertices.assign(other._vertices.begin(),
                     other._vertices.begin() + static_cast<ptrdiff_t>(other.quadsBefore(count) * 4));
}

double FrameRecord::fillOf(size_t from, size_t to, const Size& screen) const
{
    to = std::min(to, _commands.size());
    if (from >= to || screen.width <= 0 || screen.height <= 0) return 0;
    double area = 0;
    // Starts one past the last quad of the range and is decremented before use, as the loop runs
    // from the top of the picture down.
    size_t quad = quadsBefore(to);
    for (size_t i = to; i-- > from;) {
        const Command& command = _commands[i];
        if (command.kind != Command::Kind::Quad) continue;
        const QuadVertex* v = &_vertices[--quad * 4];
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int k = 1; k < 4; ++k)
            x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x), y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
        const double w = std::min(double{x1}, double{screen.width}) - std::max(double{x0}, 0.0);
        const double h = std::min(double{y1}, double{screen.height}) - std::max(double{y0}, 0.0);
        // Negated so that a NaN size is skipped as well as an empty one.
        if (!(w > 0 && h > 0)) continue;
        // Overlapping quads add up, as each is filled. On a 100 x 100 screen, a covering
        // background and two 50 x 50 panels give (10000 + 2 * 2500) / 10000 = 1.5.
        area += w * h;
        const bool opaque = command.texture->isOpaque() && command.blend == BlendFunc::normal() &&
                            v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 && v[3].color.a == 255;
        if (opaque && isAxisAligned(v) && x0 <= 0 && y0 <= 0 && x1 >= screen.width && y1 >= screen.height) break;
    }
    return area / (double{screen.width} * double{screen.height});
}

namespace {

// GL's last blend factor, a source factor only.
constexpr int kSrcAlphaSaturate = 0x0308;

bool knownFactor(int factor)
{
    return factor == blend::ZERO || factor == blend::ONE || (factor >= blend::SRC_COLOR && factor <= kSrcAlphaSaturate);
}

}  // namespace

void FrameRecord::trimHidden(const Size& screen)
{
    _trimmed = true;
    std::vector<size_t> aligned;  // quads that may be trimmed, by their first vertex
    std::vector<bool> gone(_commands.size(), false);
    std::vector<size_t> commandOf;  // per quad
    int openClips = 0;
    size_t first = 0;
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Command& command = _commands[i];
        if (command.kind == Command::Kind::PushClip) ++openClips;
        if (command.kind == Command::Kind::PopClip) --openClips;
        // Clip commands are not marked as gone, so pushes keep their pops.
        if (command.kind != Command::Kind::Quad) continue;
        commandOf.push_back(i);
        QuadVertex* quad = &_vertices[first];
        // Advanced before any `continue`, so a skipped quad still uses up its four vertices.
        first += 4;
        if (command.texture->isEmpty()) continue;
        // Rotated quads stay as recorded: they are not cut, and they hide nothing.
        if (!isAxisAligned(quad)) continue;
        QuadVertex inside[4] = {quad[0], quad[1], quad[2], quad[3]};
        if (!keepInside(inside, screen.width, screen.height)) {
            gone[i] = true;
            continue;
        }
        std::copy(inside, inside + 4, quad);
        // Drawn without blending, so hiding what lies below: opaque, at full opacity, with the
        // normal blend (or one the renderer does not know, which it draws as the normal one).
        const bool normal = command.blend == BlendFunc::normal() || !knownFactor(command.blend.src) ||
                            !knownFactor(command.blend.dst) || command.blend.dst == kSrcAlphaSaturate;
        // Under an open clip the quad may be drawn in part, so it cannot be counted on to hide
        // what is below. It can still be trimmed itself by a later cover.
        const bool covers = openClips == 0 && normal && command.texture->isOpaque() && quad[0].color.a == 255 &&
                            quad[1].color.a == 255 && quad[2].color.a == 255 && quad[3].color.a == 255;
        for (size_t under = 0; covers && under < aligned.size(); ++under) {
            // A quad hidden whole collapses to a point and stops being axis-aligned, which is how
            // it is detected here and passed over by later covers. One trimmed in part stays in
            // the list and may be cut further.
            QuadVertex* below = &_vertices[aligned[under]];
            if (isAxisAligned(below) && trimUnder(below, quad) && !isAxisAligned(below))
                gone[commandOf[aligned[under] / 4]] = true;  // hidden whole
        }
        // Added after the loop, so a quad is not tested against itself.
        aligned.push_back(first - 4);
    }
    // What shows nothing is no part of the picture: a frame that changes only under an opaque
    // quad (a game behind a full-screen ad) is the same frame.
    size_t kept = 0, keptVertices = 0, vertex = 0;
    // Compacts both lists in place. The write positions cannot overtake the read ones, so nothing
    // unread is overwritten.
    for (size_t i = 0; i < _commands.size(); ++i) {
        const bool quad = _commands[i].kind == Command::Kind::Quad;
        if (!gone[i]) {
            if (quad) {
                std::copy(_vertices.begin() + static_cast<ptrdiff_t>(vertex),
                          _vertices.begin() + static_cast<ptrdiff_t>(vertex + 4),
                          _vertices.begin() + static_cast<ptrdiff_t>(keptVertices));
                keptVertices += 4;
            }
            _commands[kept++] = _commands[i];
        }
        // Dropped quads advance the read position too; otherwise the next kept quad would get
        // their vertices.
        if (quad) vertex += 4;
    }
    _commands.resize(kept);
    _vertices.resize(keptVertices);
}

void FrameRecord::replay(Renderer& renderer, size_t from, size_t to) const
{
    to = std::min(to, _commands.size());
    // `from` must not exceed the command count. A range should start and end where no clip is
    // open, as sameStart() and closedStart() arrange, or the renderer gets a push without its pop.
    const QuadVertex* quad = _vertices.data() + quadsBefore(from) * 4;
    for (size_t i = from; i < to; ++i) {
        const Command& command = _commands[i];
        switch (command.kind) {
        case Command::Kind::Quad:
            renderer.drawQuad(command.texture, quad, command.blend);
            quad += 4;
            break;
        case Command::Kind::PushClip: renderer.pushClip(command.clip); break;
        case Command::Kind::PopClip: renderer.popClip(); break;
        }
    }
}

}  // namespace stage
