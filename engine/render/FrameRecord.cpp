// Frame lists and their comparison.
#include "engine/render/FrameRecord.h"

#include "engine/render/Texture.h"

#include <cstring>

namespace stage {

void FrameRecord::drawQuad(Texture* texture, const QuadVertex quad[4], const BlendFunc& blend)
{
    if (!texture) return;
    _commands.push_back({Command::Kind::Quad, texture, texture->getSerial(), texture->getGpuDraws(),
                         texture->getRevision(), blend, {}});
    _vertices.insert(_vertices.end(), quad, quad + 4);
}

void FrameRecord::pushClip(const Rect& rect) { _commands.push_back({Command::Kind::PushClip, nullptr, 0, 0, 0, {}, rect}); }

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
    case Command::Kind::PopClip:
        return true;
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

void FrameRecord::replay(Renderer& renderer) const
{
    const QuadVertex* quad = _vertices.data();
    for (const Command& command : _commands) {
        switch (command.kind) {
        case Command::Kind::Quad:
            renderer.drawQuad(command.texture, quad, command.blend);
            quad += 4;
            break;
        case Command::Kind::PushClip:
            renderer.pushClip(command.clip);
            break;
        case Command::Kind::PopClip:
            renderer.popClip();
            break;
        }
    }
}

}  // namespace stage
