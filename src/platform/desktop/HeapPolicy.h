#pragma once

// How the process's heap gives memory back to the system. The game's large blocks come and go in
// waves: a splash picture, a page of glyphs, a figure's mesh while it is built, the driver's copy of a
// texture. Left to itself, the C library raises the size from which a block is mapped on its own to
// that of the largest block freed so far, so after the first large picture is let go every later one
// is carved from the heap, and what is freed there stays resident in pieces between small blocks.
//
//     ReturnLargeBlocksToSystem(); // once, before the game loads anything large

#include <cstddef>

namespace hr {

// From this size on a block is mapped on its own, and unmapped as soon as it is freed.
inline constexpr std::size_t LargeBlockBytes = std::size_t{256} * 1024;

// Keeps that size fixed for the rest of the run. Where the C library has no such setting, nothing.
void ReturnLargeBlocksToSystem();

} // namespace hr
