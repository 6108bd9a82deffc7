/*
 * Reads the game's name and labels from a JSON resource and answers lookups by key. Loading does
 * not fail: a name that cannot be used keeps its built-in default, and an unusable label is left
 * out with a warning. A later lookup of an absent label creates an entry that repeats the key in
 * all seven languages and remembers it.
 */
#include "cardmatch/CardTexts.hpp"

#include "engine/Engine.hpp"

#include <nlohmann/json.hpp>

namespace PairFlip {

namespace {

constexpr std::array<const char*, 7> kLanguages = {"es", "en", "fr", "de", "zh", "it", "pt"};
// Far more than any label needs; a longer one is not a label.
constexpr std::size_t kMaxText = 200;

// Collects into a local array and assigns it only when all seven texts pass, so a failed read
// leaves the caller's value untouched. That is how the default name survives an incomplete entry.
bool readVariants(const nlohmann::json& node, Variants& out) {
    if (!node.is_object()) {
        return false;
    }
    Variants read;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        auto found = node.find(kLanguages[i]);
        // The length is counted in bytes: a Chinese character usually takes three in UTF-8.
        if (found == node.end() || !found->is_string() || found->get<std::string>().empty() ||
            found->get<std::string>().size() > kMaxText) {
            return false;
        }
        read[i] = found->get<std::string>();
    }
    out = std::move(read);
    return true;
}

Variants keyEverywhere(std::string_view key) {
    Variants v;
    v.fill(std::string(key));
    return v;
}

} // namespace

CardTexts CardTexts::load(engine::Engine& engine) {
    CardTexts texts;
    texts.engine_ = &engine;
    texts.name_ = keyEverywhere("Card Match");
    const auto text = engine.resources().text(kResource);
    const nlohmann::json root =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine.log().warning(std::string("card game texts: ") + kResource +
                             " is missing or not a JSON object");
        return texts;
    }
    if (auto name = root.find("name"); name == root.end() || !readVariants(*name, texts.name_)) {
        engine.log().warning("card game texts: \"name\" lacks one of the seven languages");
    }
    if (auto labels = root.find("labels"); labels != root.end() && labels->is_object()) {
        for (const auto& [key, node] : labels->items()) {
            Variants variants;
            if (readVariants(node, variants)) {
                texts.labels_.emplace(key, std::move(variants));
            } else {
                engine.log().warning("card game texts: \"" + key +
                                     "\" lacks one of the seven languages and is left out");
            }
        }
    }
    return texts;
}

const Variants& CardTexts::label(std::string_view key) const {
    if (auto found = labels_.find(key); found != labels_.end()) {
        return found->second;
    }
    if (auto made = missing_.find(key); made != missing_.end()) {
        return made->second;
    }
    if (engine_) {
        engine_->log().warning("card game texts: no text \"" + std::string(key) + "\"");
    }
    // Storing the substitute limits the warning to one per key and gives the returned reference a
    // lasting home, since map entries do not move when others are added.
    return missing_.emplace(std::string(key), keyEverywhere(key)).first->second;
}

} // namespace PairFlip
