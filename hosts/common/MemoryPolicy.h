// How the game's process uses the C library's allocator.
#pragma once

namespace hosts {

// Pictures are decoded on worker threads and let go on the main thread. glibc serves a large
// block from the system (and gives it back when freed) only above a threshold that it raises to
// the size of every such block freed; after the first pictures went, later ones came from the
// threads' own heaps, which keep freed memory, and the whole story peaked 54 MB higher. A fixed
// threshold of 2 MB sends every large picture's pixels back to the system when they go. Call
// before any thread starts. Does nothing on other C libraries.
void returnLargeBlocksToTheSystem();

}  // namespace hosts
