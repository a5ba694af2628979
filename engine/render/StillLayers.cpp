// When the still picture is made, grown, shown or left aside.
#include "engine/render/StillLayers.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace stage {

bool StillLayers::draw(const FrameRecord& frame, const FrameRecord& previous, Renderer& renderer)
{
    const Size screen = renderer.getScreenSize();
    // What stayed the same over three frames: one frame alike is not yet a still layer (an
    // animation may pause a frame), and a picture drawn for nothing costs a screen more.
    const size_t sameAsPrevious = frame.sameStart(previous);
    const size_t steady = std::min(sameAsPrevious, _sameAsBefore);
    _sameAsBefore = sameAsPrevious;
    _fromPicture = 0;

    if (_kept.size() > 0 && (!renderer.hasStillPicture() || frame.sameStart(_kept) != _kept.size())) _kept.clear();
    if (_kept.size() > 0 && steady > _kept.size()) {
        // More has come to rest on top: it goes into the picture instead of onto the screen,
        // which costs no more than drawing it there.
        if (renderer.beginStillPicture(false)) {
            frame.replay(renderer, _kept.size(), steady);
            renderer.endStillPicture();
            _kept.assignStart(frame, steady);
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
        ++_pictureDraws;
    }
    renderer.drawStillPicture();
    frame.replay(renderer, _kept.size(), frame.size());
    _fromPicture = _kept.size();
    return true;
}

void StillLayers::forget()
{
    _kept.clear();
    _sameAsBefore = 0;
    _fromPicture = 0;
}

}  // namespace stage
