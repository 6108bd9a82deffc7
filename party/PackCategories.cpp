/*
 * Appends one category for each entry that holds a pack. The file name drives the key, the colour
 * and, except for adult packs, the icon, while title and questions come from the pack. Keys are
 * checked against the owner names stored in the preferences and against the categories already in
 * the list, so each pack must be added before the next one's key is chosen.
 */
#include "party/PackCategories.hpp"

#include "engine/Prefs.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace party {

namespace {

// Picked by hash modulo the size, so adding, removing or moving an entry changes the icons of
// existing packs.
constexpr std::array<const char*, 7> kIcons = {"menu_party", "sparkles", "unicorn", "menu_laugh",
                                               "menu_think", "goal",     "trophy"};
constexpr const char* kAdultIcon = "menu_fire";
// Limits the whole key, prefix included: "PACK_" takes 5, which leaves 27 for the file name.
constexpr std::size_t kMaxKeyLetters = 32;

// 32-bit FNV-1a, which gives the same value on every run and platform, as std::hash need not.
// Marked keys contain it, so another hash would part packs from what is stored under those keys.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Drops the extension and all but letters and digits: "my-pack 2.txt" gives "PACK_MYPACK2". A name
// with none of these gives the bare prefix.
std::string baseKey(const std::string& file) {
    std::string key = PackCategories::kKeyPrefix;
    for (char c : file.substr(0, file.rfind('.'))) {
        if (std::isalnum(static_cast<unsigned char>(c)) && key.size() < kMaxKeyLetters) {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

bool taken(const std::vector<CategoryContent>& categories, const std::string& key) {
    return std::any_of(categories.begin(), categories.end(),
                       [&](const CategoryContent& c) { return c.key == key; });
}

std::string hex(std::uint32_t value) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string out(8, '0');
    // Fills from the right and keeps leading zeros, so 0x1A gives "0000001A".
    for (int i = 7; i >= 0; --i, value >>= 4) {
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return out;
}

// The key of the file's own: the plain one when no other file has taken it, else the plain one
// with a mark of the file name.
std::string keyOf(const std::string& file, engine::Prefs& prefs,
                  const std::vector<CategoryContent>& categories) {
    const std::string base = baseKey(file);
    const std::string ownerKey = base + PackCategories::kOwnerSuffix;
    const std::string owner = prefs.getString(ownerKey, "");
    // The plain key needs both: no other file recorded as its owner, and no listed category using
    // it. The first claim is stored, so later runs decide the same way whatever files are added.
    if ((owner.empty() || owner == file) && !taken(categories, base)) {
        if (owner.empty()) {
            prefs.setString(ownerKey, file);
        }
        return base;
    }
    // "a-b.txt" and "ab.txt" both reduce to "PACK_AB"; the second to come gets "PACK_AB_" and
    // eight hex digits of its own name's hash.
    const std::string marked = base + "_" + hex(fnv1a(file));
    std::string key = marked;
    // Covers a marked key that is in the list too: "_2" is tried next, then "_3".
    for (int n = 2; taken(categories, key); ++n) {
        key = marked + "_" + std::to_string(n);
    }
    return key;
}

} // namespace

const std::vector<engine::Color>& PackCategories::colours() {
    static const std::vector<engine::Color> list = {
        engine::Color::hex(0x0F766E), engine::Color::hex(0x1D4ED8), engine::Color::hex(0x9D174D),
        engine::Color::hex(0x7C2D12), engine::Color::hex(0x4D7C0F), engine::Color::hex(0x6D28D9),
        engine::Color::hex(0x92400E), engine::Color::hex(0x0369A1)};
    return list;
}

void PackCategories::append(const std::vector<PackFolder::Entry>& packs,
                            const Localised& explanation, engine::Prefs& prefs,
                            std::vector<CategoryContent>& categories) {
    for (const PackFolder::Entry& entry : packs) {
        if (!entry.pack) {
            continue;
        }
        const QuestionPack& pack = *entry.pack;
        CategoryContent category;
        category.key = keyOf(entry.file, prefs, categories);
        category.categoria = kCategoria;
        category.unlocked = true;
        const std::uint32_t hash = fnv1a(entry.file);
        // The order and number of colours decide this result, just as with the icons.
        category.color = colours()[hash % colours().size()];
        category.sprite = pack.adult ? kAdultIcon : kIcons[hash % kIcons.size()];
        category.icon = category.sprite;
        // A pack has one title, so all seven languages get the same.
        category.title.fill(pack.title);
        category.explanation = explanation;
        category.adult = pack.adult;
        category.packText = engine::SharedText(pack.text());
        categories.push_back(std::move(category));
    }
}

} // namespace party
