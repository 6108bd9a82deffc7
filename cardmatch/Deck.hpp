#pragma once

#include <vector>

namespace PairFlip {

// The pictures of one deal, before it is shuffled.
class Deck {
public:
    // types[0 .. pairs-1] twice, then single cards from types[2 * pairs] on, `cards` entries in
    // all. What `types` cannot fill (too few pictures for the grid) is -1, no picture.
    static std::vector<int> compose(const std::vector<int>& types, int pairs, int cards);
};

} // namespace PairFlip
