/*
 * Numbers each drawing context, with 0 for none, and keeps the counts of what it holds.
 */
#include "engine/render/GpuContext.h"

#include "engine/render/Gl.h"

namespace hr::GpuContext {

namespace {
std::uint64_t lastGeneration = 0;
std::uint64_t current = 0;
Resources held;
} // namespace

void Created() {
    // Never reuses a number, so objects of an earlier context cannot match.
    current = ++lastGeneration;
}
void Destroyed() {
    current = 0;
    held = {};
}
std::uint64_t Generation() {
    return current;
}
bool Available() {
    return current != 0;
}

Resources& Held() {
    return held;
}

void Finish() {
    if (Available()) glFinish();
}

} // namespace hr::GpuContext
