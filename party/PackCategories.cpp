#include "party/PackCategories.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace party {

namespace {

constexpr std::array<const char*, 7> kIcons = {"menu_party", "sparkles", "unicorn", "menu_laugh",
                                               "menu_think", "goal",     "trophy"};
constexpr const char* kAdultIcon = "menu_fire";
constexpr std::size_t kMaxKeyLetters = 32;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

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

} // namespace

const std::vector<engine::Color>& PackCategories::colours() {
    static const std::vector<engine::Color> list = {
        engine::Color::hex(0x0F766E), engine::Color::hex(0x1D4ED8), engine::Color::hex(0x9D174D),
        engine::Color::hex(0x7C2D12), engine::Color::hex(0x4D7C0F), engine::Color::hex(0x6D28D9),
        engine::Color::hex(0x92400E), engine::Color::hex(0x0369A1)};
    return list;
}

void PackCategories::append(const std::vector<PackFolder::Entry>& packs,
                            const Localised& explanation,
                            std::vector<CategoryContent>& categories) {
    for (const PackFolder::Entry& entry : packs) {
        if (!entry.pack) {
            continue;
        }
        const QuestionPack& pack = *entry.pack;
        CategoryContent category;
        const std::string base = baseKey(entry.file);
        category.key = base;
        for (int n = 2; taken(categories, category.key); ++n) {
            category.key = base + "_" + std::to_string(n);
        }
        category.categoria = kCategoria;
        category.unlocked = true;
        const std::uint32_t hash = fnv1a(entry.file);
        category.color = colours()[hash % colours().size()];
        category.sprite = pack.adult ? kAdultIcon : kIcons[hash % kIcons.size()];
        category.icon = category.sprite;
        category.title.fill(pack.title);
        category.explanation = explanation;
        category.adult = pack.adult;
        category.packText = engine::SharedText(pack.text());
        categories.push_back(std::move(category));
    }
}

} // namespace party
