// Tuning for Mesa's software rasterizer (llvmpipe), which draws where the machine has no GPU.
#pragma once

namespace hosts {

// llvmpipe starts one drawing thread per usable core, so when another thread takes a core for a
// moment the whole frame waits for the drawing thread that lost it (on two cores one frame in
// four came late). Twice as many threads share the frame's tiles out evenly. Call before the
// first GL context exists; a value set by the user is kept, and GPU drivers ignore it.
void spreadSoftwareRasterizer();

}  // namespace hosts
