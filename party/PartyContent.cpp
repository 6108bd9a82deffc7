/*
 * Turns two JSON resources into the categories, messages and texts of the party scene. load only
 * fetches the two texts and parse does the rest, so content can also be built from strings alone.
 * A file that is absent arrives as an empty string and leaves its part of the result at the
 * defaults. The section readers fill one shared PartyContent and drop a bad category instead of
 * failing as a whole. Later lookups by name go through text, which searches both files' texts.
 */
#include "party/PartyContent.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "party/ContentJson.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace party {

namespace {

namespace cj = contentjson;
using nlohmann::json;

constexpr const char* kContentFile = "content/party.json";
constexpr const char* kSceneFile = "content/party_scene.json";

// The question loader's category whose text resource this is.
std::optional<TIPO_CATEGORIA> categoriaOf(const std::string& resource) {
    // Relies on the enumerators running from 0 without gaps up to VACACIONES; one placed after it
    // would not be matched here.
    for (int i = 0; i <= static_cast<int>(TIPO_CATEGORIA::VACACIONES); ++i) {
        auto categoria = static_cast<TIPO_CATEGORIA>(i);
        if (resource == ListaPregAl::resourceName(categoria)) {
            return categoria;
        }
    }
    return std::nullopt;
}

std::optional<CategoryContent> readCategory(const json& node, const std::string& where,
                                            engine::Log& log) {
    if (!node.is_object()) {
        log.warning("party content: " + where + " is not an object; the category is left out");
        return std::nullopt;
    }
    CategoryContent category;
    category.key = cj::string(node, "key", "", where, log);
    std::string resource = cj::string(node, "resource", "", where, log);
    std::optional<TIPO_CATEGORIA> categoria = categoriaOf(resource);
    // These two members decide whether the category exists at all: the key tells categories apart
    // and names the sprite, the resource selects the enumerator. The members read further down
    // have fallbacks instead.
    if (category.key.empty() || !categoria) {
        log.warning("party content: " + where +
                    " needs a key and one of the eight question "
                    "files (it has \"" +
                    resource + "\"); the category is left out");
        return std::nullopt;
    }
    category.categoria = *categoria;
    // Derived from the question file, not read from the JSON, so the content file cannot mark this
    // category as suitable for family mode.
    category.adult = *categoria == TIPO_CATEGORIA::COCHINADAS;
    category.unlocked = cj::boolean(node, "unlocked", false, where, log);
    category.color = cj::colour(node, "color", category.color, where, log);
    category.icon = cj::string(node, "icon", "", where, log);
    category.sprite = PartyContent::spriteFor(category.key);
    category.title = cj::localised(cj::member(node, "title"), where + ".title", log);
    category.explanation =
        cj::localised(cj::member(node, "explanation"), where + ".explanation", log);
    return category;
}

void readCategories(const json& root, PartyContent& content, engine::Log& log) {
    auto found = root.find("categories");
    // On a root that is not an object, find gives end(), so that case lands here too. Only the
    // categories are given up; parse goes on with the answers and labels.
    if (found == root.end() || !found->is_array() || found->empty()) {
        log.warning("party content: party.json has no list of categories; the game has none");
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The index is the position in the file, counting entries that were left out, so a warning
        // points at the right element.
        std::string where = "categories[" + std::to_string(i) + "]";
        if (auto category = readCategory((*found)[i], where, log)) {
            // The first category with a key wins. The check runs before the move below, while
            // category still owns its strings.
            bool repeated =
                std::any_of(content.categories.begin(), content.categories.end(),
                            [&](const CategoryContent& c) { return c.key == category->key; });
            if (repeated) {
                log.warning("party content: " + where + " repeats the key " + category->key +
                            "; the category is left out");
                continue;
            }
            content.categories.push_back(std::move(*category));
        }
    }
}

void readAnswers(const json& root, AnswerTexts& answers, engine::Log& log) {
    const json& node = cj::member(root, "answers");
    auto read = [&](const char* name, Localised& into) {
        into = cj::localised(cj::member(node, name), std::string("answers.") + name, log);
    };
    read("yesMatch", answers.yesMatch);
    read("yesNoMatch", answers.yesNoMatch);
    read("noMatch", answers.noMatch);
    read("noNoMatch", answers.noNoMatch);
}

void readLabels(const json& labels, std::map<std::string, Localised, std::less<>>& into,
                engine::Log& log) {
    if (!labels.is_object()) {
        log.warning("party content: party.json has no labels; the interface texts are empty");
        return;
    }
    for (const auto& [name, text] : labels.items()) {
        into[name] = cj::localised(text, "labels." + name, log);
    }
}

std::string readResource(const engine::Resources& resources, const char* name, engine::Log& log) {
    std::optional<std::string> text = resources.text(name);
    // A file that exists but is empty takes the other path: it gives the same empty string without
    // this warning.
    if (!text) {
        log.warning(std::string("party content: ") + name + " is missing; defaults are used");
        return {};
    }
    return *text;
}

} // namespace

PartyContent PartyContent::load(const engine::Resources& resources, engine::Log& log) {
    return parse(readResource(resources, kContentFile, log),
                 readResource(resources, kSceneFile, log), log);
}

PartyContent PartyContent::parse(std::string_view partyJson, std::string_view sceneJson,
                                 engine::Log& log) {
    PartyContent content;
    if (!partyJson.empty()) {
        json root = cj::parseDocument(partyJson, "party.json", log);
        // Text that is not valid JSON skips the whole block, yet the scene file is still read
        // below.
        if (!root.is_discarded()) {
            readCategories(root, content, log);
            readAnswers(root, content.answers, log);
            readLabels(cj::member(root, "labels"), content.labels_, log);
            // The policy's long text is shown like a label.
            if (root.contains("privacyPolicy")) {
                // Written after readLabels, so it replaces a label that happens to have the same
                // name.
                content.labels_["privacyPolicy"] =
                    cj::localised(root["privacyPolicy"], "privacyPolicy", log);
            }
            content.share = cj::localised(cj::member(root, "share"), "share", log);
        }
    }
    if (!sceneJson.empty()) {
        content.scene = PartySceneConfig::parse(sceneJson, log);
    }
    return content;
}

const Localised& PartyContent::text(std::string_view name, engine::Log& log) const {
    // Labels come first, so a name present in both files gives the party.json text. The maps'
    // transparent comparator allows the search without building a string.
    if (auto found = labels_.find(name); found != labels_.end()) {
        return found->second;
    }
    if (auto found = scene.texts.find(name); found != scene.texts.end()) {
        return found->second;
    }
    // insert reports true only the first time a name is added, so a text asked for repeatedly is
    // logged once. The set is mutable because this lookup is const.
    if (reported_.insert(std::string(name)).second) {
        log.warning("party content: no text named \"" + std::string(name) + "\"");
    }
    // Static, because the caller receives a reference that must outlive this call.
    static const Localised kNone;
    return kNone;
}

// "CAT_Playa" loses its prefix and gives "cat_playa"; a key without the prefix, such as "Playa",
// gives the same name. A key shorter than four characters is kept whole, as substr stops at the
// end.
std::string PartyContent::spriteFor(std::string_view categoryKey) {
    std::string_view base = categoryKey;
    if (base.substr(0, 4) == "CAT_") {
        base.remove_prefix(4);
    }
    std::string sprite = "cat_";
    for (char c : base) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast to unsigned first.
        sprite += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return sprite;
}

} // namespace party
