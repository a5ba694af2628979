// Handing memory the program freed back to the system.
#pragma once

namespace stage {

// The C library keeps freed blocks for reuse, and between the large ones it serves from the system
// they pile up: pictures decoded on worker threads, the driver's copies of dropped textures and
// its shader compiles leave tens of megabytes free but resident after a scene goes. This gives the
// free pages back (about a millisecond); call it where much was just freed, not every frame.
// Does nothing on C libraries without a way to do it.
void returnFreedMemory();

}  // namespace stage
