#pragma once

#include "platform/PromotedGame.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace services {

// The games the house ads promote: the cross-promotion list of the remote configuration holder,
// or, with no holder, the one shipped in content/cross_promotion. The shipped file is read once,
// when the catalogue is made; the holder's text is parsed again only when it changes. While
// `hideAdult` says so (family mode), the games rated for adults are left out.
class HouseAdsCatalogue {
public:
    explicit HouseAdsCatalogue(engine::Engine& engine, std::function<bool()> hideAdult = {});

    std::vector<platform::PromotedGame> operator()() const;

    // Cross-promotion JSON as games to promote; an icon address that is no web address (an
    // emoji, say) is the icon itself.
    static std::vector<platform::PromotedGame> fromJson(std::string_view json,
                                                        engine::Engine& engine);

private:
    struct Parsed {
        std::string text;
        std::vector<platform::PromotedGame> games;
        // Said once for each list that family mode empties.
        bool saidAllAdult = false;
    };

    std::vector<platform::PromotedGame> shown(const std::vector<platform::PromotedGame>& games,
                                              Parsed& state) const;

    engine::Engine* engine_;
    std::function<bool()> hideAdult_;
    std::vector<platform::PromotedGame> shipped_;
    std::shared_ptr<Parsed> shippedState_ = std::make_shared<Parsed>();
    // Shared by the copies the SDK keeps of this function object.
    std::shared_ptr<Parsed> remote_ = std::make_shared<Parsed>();
};

} // namespace services
