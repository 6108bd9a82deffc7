/*
 * Turns the catalogue's JSON file into game lists, offline entries, labels, genre names, colours
 * and filter keys. load fetches the text and parse hands each section of the document to its own
 * reader, which logs what it can't use and carries on, so one bad entry doesn't cost the rest.
 * Games and offline entries are dropped whole when a needed field fails, while colours and keys
 * fall back to the values already in the content. leaveOutAdultGames is a separate step for after
 * loading.
 */
#include "party/CatalogueContent.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "party/ContentJson.hpp"
#include "platform/UrlOpener.hpp"
#include "promo/CrossPromoItem.hpp"

#include <algorithm>
#include <cmath>

namespace party {

namespace {

namespace cj = contentjson;
using nlohmann::json;

constexpr const char* kFile = "content/catalogue.json";
// Measured in bytes, so an accented letter in UTF-8 takes up at least two of the 80.
constexpr std::size_t kMaxTitle = 80;

// The genre names of the file, in the order of the genres.
constexpr std::array<const char*, promo::Item::kCategorias> kGenreNames = {
    "ACCION",         "ARCADE",        "AVENTURA", "CARRERAS",   "CARTAS",
    "CASINO",         "CASUAL",        "DEPORTES", "EDUCATIVOS", "ESTRATEGIA",
    "JUEGOS_DE_MESA", "JUEGOS_DE_ROL", "MUSICA",   "PALABRAS",   "PREGUNTAS_RESPUESTAS",
    "PUZLES",         "SIMULACION"};

// The position in kGenreNames becomes the enum value, so both orders must stay in step. The match
// is exact, capitals included.
std::optional<promo::Item::TIPO_CATEGORIA> genreNamed(const std::string& name) {
    for (std::size_t i = 0; i < kGenreNames.size(); ++i) {
        if (name == kGenreNames[i]) {
            return static_cast<promo::Item::TIPO_CATEGORIA>(i);
        }
    }
    return std::nullopt;
}

std::optional<promo::Item::EDAD> ageOf(double years) {
    // The index becomes the EDAD value: 12 sits at index 2. A value in between, such as 13,
    // matches nothing.
    const std::array<int, promo::Item::kEdades> ages = {3, 7, 12, 16, 18};
    for (std::size_t i = 0; i < ages.size(); ++i) {
        if (years == ages[i]) {
            return static_cast<promo::Item::EDAD>(i);
        }
    }
    return std::nullopt;
}

bool usableTitle(const std::string& title) {
    return !title.empty() && title.size() <= kMaxTitle;
}

// Reads all fields before judging them, then gives either a complete game or none. The fallbacks
// are chosen to fail the test: an empty text, an age of -1 and a rating of -1 are all refused.
std::optional<promo::Item> readGame(const json& node, const std::string& where, engine::Log& log) {
    promo::Item item;
    item.titulo = cj::string(node, "title", "", where, log);
    item.enlaceApp = cj::string(node, "store", "", where, log);
    item.icono = cj::string(node, "icon", "", where, log);
    const auto genre = genreNamed(cj::string(node, "genre", "", where, log));
    const auto age = ageOf(cj::number(node, "age", -1, -1, 100, where, log));
    const double rating = cj::number(node, "rating", -1, 0, 5, where, log);
    if (!usableTitle(item.titulo) || !platform::UrlOpener::acceptable(item.enlaceApp) || !genre ||
        !age || rating < 0) {
        log.warning("catalogue content: " + where +
                    " needs a title, a store address, a genre, an age of 3, 7, 12, 16 or 18 "
                    "and a rating from 0 to 5; it is left out");
        return std::nullopt;
    }
    // Both optionals are known to hold a value past the test above. The rating is then rounded:
    // 4.26 becomes 42.6, 43 and finally 4.3.
    item.cateBoton = *genre;
    item.pegi = *age;
    // Tenths, as the catalogue orders them.
    item.valoracion = static_cast<float>(std::round(rating * 10) / 10);
    return item;
}

void readLists(const json& root, CatalogueContent& content, engine::Log& log) {
    const json& lists = cj::member(root, "lists");
    if (!lists.is_array()) {
        log.warning("catalogue content: \"lists\" is not a list; the catalogue is empty");
        return;
    }
    // Counts the games kept across all lists, so the limit holds for the whole catalogue and
    // refused games don't use it up.
    std::size_t total = 0;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::string where = "lists[" + std::to_string(i) + "]";
        CatalogueContent::List list;
        // Anything other than "paid" makes a free list, a misspelt kind included.
        list.paid = cj::string(lists[i], "kind", "free", where, log) == "paid";
        const json& games = cj::member(lists[i], "games");
        for (std::size_t j = 0; games.is_array() && j < games.size(); ++j) {
            if (total >= CatalogueContent::kMaxGames) {
                log.warning("catalogue content: more than " +
                            std::to_string(CatalogueContent::kMaxGames) +
                            " games; the rest are left out");
                // Leaves only the inner loop: this list keeps what it has, and later ones are
                // still added, but empty.
                break;
            }
            if (auto game = readGame(games[j], where + ".games[" + std::to_string(j) + "]", log)) {
                list.games.push_back(std::move(*game));
                ++total;
            }
        }
        content.lists.push_back(std::move(list));
    }
}

// Fills the offline entries, which have a limit of their own, apart from the one for the lists. A
// section that is missing or not a list gives no entries and no warning here.
void readOffline(const json& root, CatalogueContent& content, engine::Log& log) {
    const json& offline = cj::member(root, "offline");
    for (std::size_t i = 0; offline.is_array() && i < offline.size(); ++i) {
        const std::string where = "offline[" + std::to_string(i) + "]";
        promo::MoreGames::notInternetCase entry{cj::string(offline[i], "name", "", where, log),
                                                cj::string(offline[i], "url", "", where, log),
                                                cj::string(offline[i], "icon", "", where, log)};
        // Optional: without an age the game counts as one for everyone.
        entry.adult = cj::number(offline[i], "age", 0, 0, 100, where, log) >=
                      promo::CrossPromoItem::kAdultAge;
        if (!usableTitle(entry.name) || !platform::UrlOpener::acceptable(entry.url) ||
            content.offline.size() >= CatalogueContent::kMaxGames) {
            log.warning("catalogue content: " + where + " is left out");
            continue;
        }
        content.offline.push_back(std::move(entry));
    }
}

void readLook(const json& root, CatalogueContent& content, engine::Log& log) {
    const json& colours = cj::member(root, "colors");
    // The current colour is passed as the fallback, so a file without one keeps the default.
    content.freeColour = cj::colour(colours, "free", content.freeColour, "colors", log);
    content.paidColour = cj::colour(colours, "paid", content.paidColour, "colors", log);
    const json& rows = cj::member(colours, "moreGames");
    // At most three rows are read, and each keeps its place: if the second can't be parsed, it
    // keeps its default and the third still goes to index 2.
    for (std::size_t i = 0; rows.is_array() && i < std::min<std::size_t>(rows.size(), 3); ++i) {
        if (auto parsed =
                rows[i].is_string() ? cj::parseColour(rows[i].get<std::string>()) : std::nullopt) {
            content.rowColours[i] = *parsed;
        }
    }
    const json& keys = cj::member(root, "filterKeys");
    content.keyAll = cj::string(keys, "all", content.keyAll, "filterKeys", log);
    content.keyFree = cj::string(keys, "free", content.keyFree, "filterKeys", log);
    content.keyPaid = cj::string(keys, "paid", content.keyPaid, "filterKeys", log);
}

} // namespace

// A missing file gives default content rather than an error, so callers need no special case.
CatalogueContent CatalogueContent::load(const engine::Resources& resources, engine::Log& log) {
    std::optional<std::string> text = resources.text(kFile);
    if (!text) {
        log.warning(std::string("catalogue content: ") + kFile + " is missing; nothing to show");
        return {};
    }
    return parse(*text, log);
}

CatalogueContent CatalogueContent::parse(std::string_view text, engine::Log& log) {
    CatalogueContent content;
    const json root = cj::parseDocument(text, "catalogue.json", log);
    // Unreadable text, or a document whose top level is not an object, gives the same default
    // content.
    if (root.is_discarded() || !root.is_object()) {
        return content;
    }
    const json& labels = cj::member(root, "labels");
    // The object test precedes the comparison in the loop condition, so the default-constructed
    // iterator is never compared.
    for (auto it = labels.is_object() ? labels.begin() : json::const_iterator();
         labels.is_object() && it != labels.end(); ++it) {
        content.labels[it.key()] = cj::localised(it.value(), "labels." + it.key(), log);
    }
    const json& genres = cj::member(root, "genres");
    for (std::size_t i = 0; i < kGenreNames.size(); ++i) {
        // Stored by genre position, so the text for "ARCADE" lands at index 1, the value
        // genreNamed gives that genre.
        content.genres[i] = cj::localised(cj::member(genres, kGenreNames[i]),
                                          std::string("genres.") + kGenreNames[i], log);
    }
    readLists(root, content, log);
    readOffline(root, content, log);
    readLook(root, content, log);
    return content;
}

// Thins the lists in place. A list that loses all its games stays as an empty one, and the offline
// entries are not touched; they carry their own adult flag.
void CatalogueContent::leaveOutAdultGames(engine::Log& log) {
    std::size_t left = 0;
    for (List& list : lists) {
        left += std::erase_if(list.games, [](const promo::Item& game) { return game.adult(); });
    }
    if (left > 0) {
        log.info("catalogue content: family mode leaves out " + std::to_string(left) +
                 " game(s) for adults");
    }
}

// The reference points into labels, so it is good only as long as this content and that entry
// exist.
const Localised& CatalogueContent::text(std::string_view name, engine::Log& log) const {
    if (auto found = labels.find(name); found != labels.end()) {
        return found->second;
    }
    log.warning("catalogue content: no text named \"" + std::string(name) + "\"");
    // Static, so the reference returned for an unknown name outlives the call.
    static const Localised kNone;
    return kNone;
}

} // namespace party
