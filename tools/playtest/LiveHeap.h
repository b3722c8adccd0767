#pragma once

// What the game's own code holds on the heap: the bytes of every C++ allocation live now. The process's
// heap also holds the drawing driver's and the sound library's C allocations, and the driver keeps
// caches there (compiled shader variants, its frame's binned work) that grow and shrink by tens of
// megabytes from one frame to the next; a long run holds the game's own share to account.

namespace hr::playtest {

long LiveHeapBytes();

} // namespace hr::playtest
