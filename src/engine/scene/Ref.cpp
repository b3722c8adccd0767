#include "engine/scene/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <spdlog/spdlog.h>

namespace hr {
namespace {

struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so a default Ref is empty; it is set aside by the first Take. Freed slots are
// reused newest first.
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Made before anything runs, so every use from any file finds it ready, and reached without a call:
// every Ref resolves through it.
constinit SlotTable table;

SlotTable& Table() {
    return table;
}

} // namespace

Handles::Handle Handles::Take(void* target) {
    SlotTable& t = Table();
    if (t.slots.empty()) t.slots.emplace_back();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].target = target;
    ++t.live;
    return {index, t.slots[index].generation};
}

void Handles::Release(Handle handle) {
    SlotTable& t = Table();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
    Slot& s = t.slots[handle.slot];
    if (s.generation != handle.generation) return;
    s.target = nullptr;
    ++s.generation;
    t.free.push_back(handle.slot);
    --t.live;
}

void* Handles::Resolve(Handle handle) {
    SlotTable& t = Table();
    if (handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.target : nullptr;
}

std::size_t Handles::LiveCount() {
    return Table().live;
}

void ReportEmptyRef(const char* typeName) {
    spdlog::critical("An empty reference to {} was used; its target is gone or was never set.", typeName);
    std::fflush(nullptr);
    std::abort();
}

} // namespace hr
