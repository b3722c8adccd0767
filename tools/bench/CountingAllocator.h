#pragma once

// The bench counts every heap allocation of the process, so a steady frame's allocations can be read.

namespace hr {

long HeapAllocations();

} // namespace hr
