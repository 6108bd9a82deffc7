/*
 * Reads a JSON resource of texts in seven languages and picks Spanish or English from the stored
 * question language. Loading does not fail outright: unreadable data leaves an object without
 * texts, and label() then returns the names it is asked for.
 */
#include "ballgame/scene/SceneTexts.hpp"

#include "ballgame/IdiomaPreguntas.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "platform/DeviceInfo.hpp"

#include <nlohmann/json.hpp>

namespace ballgame {
namespace {

// The order fixes the index into Texts; load's 0 and 1 depend on "es" and "en" coming first.
constexpr std::array<const char*, 7> kLanguages = {"es", "en", "fr", "de", "zh", "it", "pt"};

// All seven languages must be present as strings. On false, into may be partly filled, so callers
// drop it.
bool readTexts(const nlohmann::json& node, Texts& into) {
    if (!node.is_object()) {
        return false;
    }
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
        auto found = node.find(kLanguages[l]);
        if (found == node.end() || !found->is_string()) {
            return false;
        }
        into[l] = found->get<std::string>();
    }
    return true;
}

} // namespace

SceneTexts SceneTexts::load(engine::Engine& engine, const std::string& resource) {
    SceneTexts texts;
    engine::Prefs& prefs = engine.prefs();
    const auto* device = engine.services().get<platform::DeviceInfo>();
    IdiomaPreguntas::ensure(prefs, device ? device->language
                                          : platform::DeviceInfo::languageFromEnvironment());
    // Any stored value other than English counts as Spanish.
    texts.language =
        prefs.getInt(IdiomaPreguntas::kKey, IdiomaPreguntas::kSpanish) == IdiomaPreguntas::kEnglish
            ? 1
            : 0;
    auto raw = engine.resources().text(resource);
    // With exceptions off, malformed JSON becomes a discarded value, which fails the object check
    // just as a missing resource does.
    nlohmann::json root = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine.log().warning("ballgame: the scene texts cannot be read");
        return texts;
    }
    if (root.contains("labels") && root["labels"].is_object()) {
        for (const auto& [name, node] : root["labels"].items()) {
            Texts t;
            if (readTexts(node, t)) {
                texts.labels_.emplace_back(name, t);
            }
        }
    }
    if (root.contains("gameOverMessages") && root["gameOverMessages"].is_array()) {
        for (const auto& node : root["gameOverMessages"]) {
            Texts t;
            if (readTexts(node, t)) {
                // Messages are reduced to one language here, while labels keep all seven; changing
                // language later affects only label().
                texts.gameOverMessages.push_back(t[texts.language]);
            }
        }
    }
    return texts;
}

std::string SceneTexts::label(const std::string& name) const {
    for (const auto& [key, t] : labels_) {
        if (key == name) {
            return t[language];
        }
    }
    return name;
}

} // namespace ballgame
