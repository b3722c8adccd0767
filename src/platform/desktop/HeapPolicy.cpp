#include "platform/desktop/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hr {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // Setting it also stops the library from moving it (and the trim threshold) again.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
#endif
}

} // namespace hr
