#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace PairFlip {

// One text in the seven languages, in language-index order: Spanish, English, French, German,
// Chinese, Italian, Portuguese.
using Variants = std::array<std::string, 7>;

// The card game's name and interface texts, from content/cardmatch.json. A text that is missing
// or incomplete there shows its own key in every language, with one warning.
class CardTexts {
public:
    static constexpr const char* kResource = "content/cardmatch.json";

    static CardTexts load(engine::Engine& engine);

    const Variants& name() const { return name_; }
    const Variants& label(std::string_view key) const;

private:
    Variants name_;
    std::map<std::string, Variants, std::less<>> labels_;
    mutable std::map<std::string, Variants, std::less<>> missing_;
    engine::Engine* engine_ = nullptr;
};

} // namespace PairFlip
