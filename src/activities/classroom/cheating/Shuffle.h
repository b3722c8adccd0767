#pragma once

// Shuffles a list in place with a generator of its own, started from the generator's default seed, so
// a list of one length always comes out in the same order.

#include <random>
#include <utility>
#include <vector>

namespace hr {

template <typename T>
void Shuffle(std::vector<T>& list) {
    std::minstd_rand generator;
    std::size_t n = list.size();
    while (n > 1) {
        const std::size_t k = generator() % n;
        --n;
        std::swap(list[k], list[n]);
    }
}

} // namespace hr
