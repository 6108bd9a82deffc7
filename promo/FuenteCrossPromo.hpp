#pragma once

namespace promo {

struct CrossPromoItem;

// Whoever holds the parsed remote cross-promotion list (the party game's controller); header
// only, so the holder's folder can implement it without this one depending on it.
class FuenteCrossPromo {
public:
    virtual ~FuenteCrossPromo() = default;
    // Null while no list has been parsed yet.
    virtual const CrossPromoItem* listaCrossPromo() const = 0;
};

} // namespace promo
