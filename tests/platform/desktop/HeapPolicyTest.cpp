#include "platform/desktop/HeapPolicy.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HOMEROOM_OWN_HEAP 0 // the sanitizer's allocator stands in for the C library's
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOMEROOM_OWN_HEAP 0
#endif
#endif
#if !defined(HOMEROOM_OWN_HEAP)
#define HOMEROOM_OWN_HEAP 1
#endif

namespace hr {
namespace {

// Once a large block has been freed, a later block of a few megabytes is still mapped on its own, so
// that freeing it hands the memory straight back instead of leaving a hole in the heap.
TEST(HeapPolicy, ABlockOfAFewMegabytesIsMappedOnItsOwnAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || !HOMEROOM_OWN_HEAP
    GTEST_SKIP() << "the heap is not the C library's own";
#else
    ReturnLargeBlocksToSystem();
    // Called through a pointer the compiler cannot see through, so that no block is left out as unused.
    static void* (*volatile allocate)(std::size_t) = std::malloc;
    auto touched = [](std::size_t bytes) {
        void* block = allocate(bytes);
        if (block) std::memset(block, 1, bytes);
        return block;
    };
    // The size the library would otherwise take as its new bar.
    std::free(touched(std::size_t{16} * 1024 * 1024));
    const std::size_t mappedBefore = mallinfo2().hblks;
    void* page = touched(std::size_t{4} * 1024 * 1024);
    const std::size_t mappedWhileHeld = mallinfo2().hblks;
    std::free(page);
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(mappedWhileHeld, mappedBefore + 1);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
#endif
}

} // namespace
} // namespace hr
