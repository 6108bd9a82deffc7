/*
 * Supplies the games to promote each time the object is called. The constructor parses the shipped
 * list, which serves while no RemoteConfigMain is alive; otherwise the holder's text is parsed and
 * kept in state shared between copies. Both ways end in the family-mode filter, which runs on each
 * call, so a change of mode takes effect without parsing again.
 */
#include "services/HouseAdsCatalogue.hpp"

#include "engine/Engine.hpp"
#include "promo/CrossPromoItem.hpp"
#include "services/RemoteConfigMain.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace services {

namespace {

constexpr const char* kShippedList = "content/cross_promotion";

bool isWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

// An icon that is no web address is drawn as text: only an emoji or a few letters may be, never
// a long text or an address of another kind from the list.
constexpr std::size_t kMaxTextIconBytes = 32;

// The limit counts bytes, not letters, and one emoji takes several in UTF-8. An empty text passes,
// so a game without an icon is not counted as refused.
bool isTextIcon(const std::string& text) {
    return text.size() <= kMaxTextIconBytes && text.find_first_of(":/") == std::string::npos;
}

} // namespace

HouseAdsCatalogue::HouseAdsCatalogue(engine::Engine& engine, std::function<bool()> hideAdult)
    : engine_(&engine), hideAdult_(std::move(hideAdult)) {
    if (std::optional<std::string> text = engine.resources().text(kShippedList)) {
        shipped_ = fromJson(*text, engine);
    } else {
        engine.log().warning("house ads: no " + std::string(kShippedList) +
                             " resource; without the remote list there is nothing to promote");
    }
}

std::vector<platform::PromotedGame> HouseAdsCatalogue::operator()() const {
    // A live holder wins even when its list is empty; the shipped list is not a fallback for it.
    const RemoteConfigMain* holder = RemoteConfigMain::instance.get();
    if (!holder) {
        return shown(shipped_, *shippedState_);
    }
    // A fresh cache holds an empty text and no games, which already agrees with a holder whose
    // list is empty, so nothing is parsed then.
    if (remote_->text != holder->moreGames) {
        remote_->text = holder->moreGames;
        remote_->games = fromJson(holder->moreGames, *engine_);
        remote_->saidAllAdult = false;
    }
    return shown(remote_->games, *remote_);
}

std::vector<platform::PromotedGame>
HouseAdsCatalogue::shown(const std::vector<platform::PromotedGame>& games, Parsed& state) const {
    if (!hideAdult_ || !hideAdult_()) {
        // Leaving family mode clears the mark, so the message is logged again if the mode comes
        // back on.
        state.saidAllAdult = false;
        return games;
    }
    std::vector<platform::PromotedGame> kept;
    std::copy_if(games.begin(), games.end(), std::back_inserter(kept),
                 [](const platform::PromotedGame& game) { return !game.adult; });
    if (kept.empty() && !games.empty() && !state.saidAllAdult) {
        state.saidAllAdult = true;
        engine_->log().info("house ads: family mode is on and every game to promote is for "
                            "adults; no house ad is shown");
    }
    return kept;
}

std::vector<platform::PromotedGame> HouseAdsCatalogue::fromJson(std::string_view json,
                                                                engine::Engine& engine) {
    std::vector<platform::PromotedGame> games;
    std::size_t refusedIcons = 0;
    for (const promo::CrossPromoItem::Item& item :
         promo::CrossPromoItem::fromJson(json, engine.log()).crossItems) {
        platform::PromotedGame& game = games.emplace_back();
        game.name = item.game;
        game.storeUrl = item.urlPlayStore;
        game.adult = item.adult();
        if (isWebAddress(item.urlIcon)) {
            game.iconUrl = item.urlIcon;
        } else if (isTextIcon(item.urlIcon)) {
            game.icon = item.urlIcon;
        } else {
            ++refusedIcons; // left empty: the game gets a stock icon
        }
    }
    if (refusedIcons > 0) {
        engine.log().warning("house ads: " + std::to_string(refusedIcons) +
                             " icon(s) neither a web address nor a short emoji; stock icons used");
    }
    return games;
}

} // namespace services
