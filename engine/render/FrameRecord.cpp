// Frame lists and their comparison.
#include "engine/render/FrameRecord.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stage {

void FrameRecord::drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend)
{
    if (!texture) return;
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
    return _offscreen ? _offscreen->createRenderTarget(texture, pixelsWide, pixelsHigh, designSize) : nullptr;
}

void FrameRecord::clear()
{
    _commands.clear();
    _vertices.clear();
}

bool FrameRecord::same(const Command& a, const Command& b)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Command::Kind::Quad:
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
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && sameAt(a.size() - 1 - tail, b.size() - 1 - tail)) ++tail;
    areas.clear();
    auto include = [&](const std::vector<Command>& commands, const std::vector<size_t>& quads,
                       const std::vector<QuadVertex>& vertices, size_t end) {
        for (size_t i = head; i < end; ++i) {
            if (commands[i].kind != Command::Kind::Quad) return false;
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (size_t v = quads[i] * 4; v < quads[i] * 4 + 4; ++v) {
                x0 = std::min(x0, vertices[v].x), x1 = std::max(x1, vertices[v].x);
                y0 = std::min(y0, vertices[v].y), y1 = std::max(y1, vertices[v].y);
            }
            areas.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        return true;
    };
    return include(a, quadsA, previous._vertices, a.size() - tail) && include(b, quadsB, _vertices, b.size() - tail);
}

void FrameRecord::replay(Renderer& renderer) const
{
    const QuadVertex* quad = _vertices.data();
    for (const Command& command : _commands) {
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
