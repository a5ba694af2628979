// The bottom of a frame that stays the same from frame to frame (backgrounds, frames, still
// decoration) is drawn once into a picture the renderer keeps, then shown as one quad until one of
// its quads changes: four still full-screen layers under a pulsing button cost about one a frame.
// The picture holds the pixels those quads give on the screen itself (same size, same
// rasterisation, copied back pixel for pixel), so a frame drawn over it is the frame drawn whole.
#pragma once

#include "engine/base/Types.h"
#include "engine/render/FrameRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace stage {

class Renderer;

class StillLayers {
public:
    // Below this much fill (in screens) the bottom is drawn as it is: showing the picture costs a
    // screen itself, and making it a screen more.
    static constexpr double kWorthScreens = 1.5;
    // Frames a part must have stayed the same to join the picture where one that joined it
    // changed within as many frames: one changing every few frames (an animation at 10 pictures
    // a second) would go in and, changing, take the whole picture with it, each change drawing
    // the bottom again.
    static constexpr size_t kSettledFrames = 20;

    // Draws `frame` into `renderer` with its still bottom taken from the kept picture, making or
    // growing the picture where a part has stayed the same since the two frames drawn before it
    // (`previous` is the last one). False, having drawn nothing, where no picture pays off: the
    // frame is then drawn as it is.
    bool draw(const FrameRecord& frame, const FrameRecord& previous, Renderer& renderer);
    // The kept picture tells nothing of the next frame (another renderer, a reset).
    void forget();

    // Commands of the last frame drawn that came from the picture (0: drawn without it).
    size_t getCommandsFromPicture() const { return _fromPicture; }
    // Times the picture was drawn anew or grew: what it costs beyond the frames themselves.
    uint64_t getPictureDraws() const { return _pictureDraws; }

private:
    // Commands the picture may take: those alike in the last three frames (`steady`), and those
    // alike in the last kSettledFrames (`settled`).
    void remember(size_t sameAsPrevious, size_t& steady, size_t& settled);

    FrameRecord _kept;  // what the picture holds, to compare frames with
    size_t _made = 0;   // commands it held when made, before anything joined it
    // Where a part changed soon after it joined the picture: from there up only settled parts
    // join, until that part settles itself.
    size_t _restlessFrom = SIZE_MAX;
    size_t _sinceJoined = 0;  // frames drawn since parts last joined the picture
    // Commands each recent frame shared with the one before it, the latest at _next - 1.
    std::array<size_t, kSettledFrames - 1> _sameStarts{};
    size_t _next = 0;
    size_t _remembered = 0;
    size_t _fromPicture = 0;
    uint64_t _pictureDraws = 0;
};

}  // namespace stage
