#pragma once

// Damaged copies of a file, the same from the same seed: the harm a file meets on a disk or at a
// person's hands. A copy is cut short, has bytes flipped, put in or taken out, lines doubled or
// swapped, is emptied or replaced by junk, has its numbers made huge, or (for JSON) has a value of the
// wrong kind or a key taken out.

#include <cstdint>
#include <string>

namespace hr::testing {

struct Mutation {
    std::string kind; // what was done, for the failure message
    std::string text;
};

Mutation Mutate(const std::string& text, std::uint64_t seed);

} // namespace hr::testing
