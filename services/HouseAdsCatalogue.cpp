#include "services/HouseAdsCatalogue.hpp"

#include "engine/Engine.hpp"
#include "promo/CrossPromoItem.hpp"
#include "services/RemoteConfigMain.hpp"

namespace services {

namespace {

constexpr const char* kShippedList = "content/cross_promotion";

bool isWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

} // namespace

HouseAdsCatalogue::HouseAdsCatalogue(engine::Engine& engine) : engine_(&engine) {
    if (std::optional<std::string> text = engine.resources().text(kShippedList)) {
        shipped_ = fromJson(*text, engine);
    } else {
        engine.log().warning("house ads: no " + std::string(kShippedList) +
                             " resource; without the remote list there is nothing to promote");
    }
}

std::vector<platform::PromotedGame> HouseAdsCatalogue::operator()() const {
    const RemoteConfigMain* holder = RemoteConfigMain::instance.get();
    if (!holder) {
        return shipped_;
    }
    if (remote_->text != holder->moreGames) {
        remote_->text = holder->moreGames;
        remote_->games = fromJson(holder->moreGames, *engine_);
    }
    return remote_->games;
}

std::vector<platform::PromotedGame> HouseAdsCatalogue::fromJson(std::string_view json,
                                                                engine::Engine& engine) {
    std::vector<platform::PromotedGame> games;
    for (const promo::CrossPromoItem::Item& item :
         promo::CrossPromoItem::fromJson(json, engine.log()).crossItems) {
        platform::PromotedGame& game = games.emplace_back();
        game.name = item.game;
        game.storeUrl = item.urlPlayStore;
        (isWebAddress(item.urlIcon) ? game.iconUrl : game.icon) = item.urlIcon;
    }
    return games;
}

} // namespace services
