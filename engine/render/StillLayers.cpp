// When the still picture is made, grown, shown or left aside.
#include "engine/render/StillLayers.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>

namespace stage {

bool StillLayers::draw(const FrameRecord& frame, const FrameRecord& previous, Renderer& renderer)
{
    const Size screen = renderer.getScreenSize();
    // A picture is made of what stayed the same over three frames: one frame alike is not yet a
    // still layer (an animation may pause a frame), and a picture drawn for nothing costs a screen
    // more.
    size_t steady = 0, settled = 0;
    remember(frame.sameStart(previous), steady, settled);
    _fromPicture = 0;

    if (_kept.size() > 0) {
        const size_t keptUpTo = renderer.hasStillPicture() ? frame.sameStart(_kept) : 0;
        if (keptUpTo != _kept.size()) {
            // A part that joined the picture changed soon after: from there up, only what has
            // settled joins it again (see kSettledFrames).
            if (keptUpTo >= _made && _sinceJoined < kSettledFrames) _restlessFrom = std::min(_restlessFrom, keptUpTo);
            // The bottom itself changed: the picture starts afresh, and so does what it knew.
            if (keptUpTo < _made) _restlessFrom = SIZE_MAX;
            _kept.clear();
        }
    }
    if (settled > _restlessFrom) _restlessFrom = SIZE_MAX;
    // The restless place was counted in an earlier frame: cut where this frame has no clip open.
    const size_t rest = std::max(std::min(steady, frame.closedStart(_restlessFrom)), settled);
    ++_sinceJoined;
    if (_kept.size() > 0 && rest > _kept.size()) {
        // More has come to rest on top: it goes into the picture instead of onto the screen,
        // which costs no more than drawing it there.
        if (renderer.beginStillPicture(false)) {
            frame.replay(renderer, _kept.size(), rest);
            renderer.endStillPicture();
            _kept.assignStart(frame, rest);
            _sinceJoined = 0;
            ++_pictureDraws;
        } else {
            _kept.clear();
        }
    }
    if (_kept.size() == 0) {
        if (steady == 0 || frame.fillOf(0, steady, screen) < kWorthScreens || !renderer.beginStillPicture(true))
            return false;
        frame.replay(renderer, 0, steady);
        renderer.endStillPicture();
        _kept.assignStart(frame, steady);
        _made = steady;
        // A restless part inside the new picture has come to rest.
        if (_made > _restlessFrom) _restlessFrom = SIZE_MAX;
        ++_pictureDraws;
    }
    renderer.drawStillPicture();
    frame.replay(renderer, _kept.size(), frame.size());
    _fromPicture = _kept.size();
    return true;
}

void StillLayers::remember(size_t sameAsPrevious, size_t& steady, size_t& settled)
{
    const size_t before = _remembered > 0 ? _sameStarts[(_next + _sameStarts.size() - 1) % _sameStarts.size()] : 0;
    _sameStarts[_next] = sameAsPrevious;
    _next = (_next + 1) % _sameStarts.size();
    _remembered = std::min(_remembered + 1, _sameStarts.size());
    steady = std::min(sameAsPrevious, before);
    settled = _remembered < _sameStarts.size() ? 0 : *std::min_element(_sameStarts.begin(), _sameStarts.end());
}

void StillLayers::forget()
{
    _kept.clear();
    _sameStarts.fill(0);
    _next = 0;
    _remembered = 0;
    _made = 0;
    _restlessFrom = SIZE_MAX;
    _sinceJoined = 0;
    _fromPicture = 0;
}

}  // namespace stage
