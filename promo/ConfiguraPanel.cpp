/*
 * Picks the icon string for a rating and returns a pointer into the component itself, valid only
 * as long as the component lives.
 */
#include "promo/ConfiguraPanel.hpp"

namespace promo {

const std::string* ConfiguraPanel::iconFor(Item::EDAD pegi) const {
    switch (pegi) {
    case Item::EDAD::PEGI_3:
        return &iconoPegi_3;
    case Item::EDAD::PEGI_7:
        return &iconoPegi_7;
    case Item::EDAD::PEGI_12:
        return &iconoPegi_12;
    case Item::EDAD::PEGI_16:
        return &iconoPegi_16;
    case Item::EDAD::PEGI_18:
        return &iconoPegi_18;
    }
    return nullptr;
}

} // namespace promo
