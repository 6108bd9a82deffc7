#pragma once

#include <random>
#include <utility>
#include <vector>

namespace PairFlip {

// Shuffling of the game's lists.
class ListExtensions {
public:
    // Shuffles in place with a generator seeded from `millisecond` (0..999, the millisecond part
    // of the clock when the deal is made): two shuffles in the same millisecond use the same seed.
    template <class T>
    static void Shuffle(std::vector<T>& list, int millisecond) {
        std::mt19937 generator(static_cast<std::mt19937::result_type>(millisecond));
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> draw(0, n - 1);
            std::size_t k = draw(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // The millisecond part (0..999) of a clock reading in seconds.
    static int millisecondOf(double seconds);
};

} // namespace PairFlip
