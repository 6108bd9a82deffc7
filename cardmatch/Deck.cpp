/*
 * Builds an ordered list of picture numbers: the paired ones, their second copies, then singles
 * until the grid is full.
 */
#include "cardmatch/Deck.hpp"

#include <algorithm>
#include <cstddef>

namespace PairFlip {

std::vector<int> Deck::compose(const std::vector<int>& types, int pairs, int cards) {
    const std::size_t total = static_cast<std::size_t>(std::max(cards, 0));
    // Pairs that do not fit are cut: 10 pairs for 12 cards become 6.
    const std::size_t pairCount = static_cast<std::size_t>(std::clamp(pairs, 0, cards / 2));
    auto typeAt = [&types](std::size_t index) { return index < types.size() ? types[index] : -1; };
    std::vector<int> deck;
    deck.reserve(total);
    for (int copy = 0; copy < 2; ++copy) {
        for (std::size_t k = 0; k < pairCount; ++k) {
            deck.push_back(typeAt(k));
        }
    }
    // The singles skip types[pairs .. 2*pairs-1].
    for (std::size_t k = 0; deck.size() < total; ++k) {
        // With 2 pairs, 5 cards and types {a, b, c, d, e} the deck is a, b, a, b, e.
        deck.push_back(typeAt(2 * pairCount + k));
    }
    return deck;
}

} // namespace PairFlip
