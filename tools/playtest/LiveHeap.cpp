#include "LiveHeap.h"

#if defined(__SANITIZE_ADDRESS__)

#include <cstddef>

// The address checker's runtime: the bytes of its blocks live now.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Under the address checker every allocation is the checker's, and it pairs each release with the way
// the block was made, which replacing the C++ allocation functions here would confuse; what it counts
// live stands in, the drawing driver's and the sound library's blocks included.
long hr::playtest::LiveHeapBytes() {
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
}

#else

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> live{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    live.fetch_add(long(::malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    live.fetch_sub(long(::malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

long hr::playtest::LiveHeapBytes() {
    return live.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

#endif
