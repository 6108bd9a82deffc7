#pragma once

#include "party/PackFolder.hpp"
#include "party/PartyContent.hpp"

#include <vector>

namespace party {

// Turns the loaded packs into categories after the shipped ones: unlocked, titled as the pack,
// with a colour and an icon of their own chosen from the file name, and stored keys "PACK_"
// and the file name (letters and digits), never one of another category.
class PackCategories {
public:
    // The loader of a pack's questions takes this category: none of the shipped ones.
    static constexpr auto kCategoria = static_cast<TIPO_CATEGORIA>(100);
    static constexpr const char* kKeyPrefix = "PACK_";

    static void append(const std::vector<PackFolder::Entry>& packs, const Localised& explanation,
                       std::vector<CategoryContent>& categories);
    // The colours a pack card can take; each carries white text.
    static const std::vector<engine::Color>& colours();
};

} // namespace party
