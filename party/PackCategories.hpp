#pragma once

#include "party/PackFolder.hpp"
#include "party/PartyContent.hpp"

#include <vector>

namespace engine {
class Prefs;
}

namespace party {

// Turns the loaded packs into categories after the shipped ones: unlocked, titled as the pack,
// with a colour and an icon of their own chosen from the file name, and stored keys "PACK_"
// and the file name (letters and digits), never one of another category. The file that first
// took a key keeps it ("_ARCHIVO" under the key names it): another file whose name gives the
// same letters gets the key with a mark of its own name, so that adding a file never hands one
// pack's progress to another.
class PackCategories {
public:
    // The loader of a pack's questions takes this category: none of the shipped ones.
    static constexpr auto kCategoria = static_cast<TIPO_CATEGORIA>(100);
    static constexpr const char* kKeyPrefix = "PACK_";
    static constexpr const char* kOwnerSuffix = "_ARCHIVO";

    static void append(const std::vector<PackFolder::Entry>& packs, const Localised& explanation,
                       engine::Prefs& prefs, std::vector<CategoryContent>& categories);
    // The colours a pack card can take; each carries white text.
    static const std::vector<engine::Color>& colours();
};

} // namespace party
