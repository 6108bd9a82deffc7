#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "promo/CrossPromoItem.hpp"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace promo {

// One button of the more-games panel: a game's name and icon, opening its store address.
class QRV_AbrirUrl : public engine::ComponentOf<QRV_AbrirUrl> {
public:
    // Empty: the app's own store page, from the settings.
    std::string direccionUrl;
    std::string game_name;
    engine::Ref<engine::ui::Image> IconImage;
    engine::Ref<engine::ui::Text> nameText;
    bool esUpdate = false;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;

    // From the remote list, its icon downloaded.
    void Init(const CrossPromoItem::Item& i, engine::Color c);
    // From the built-in list, its icon a shipped sprite.
    void Init(const std::string& name, const std::string& url, const std::string& s,
              engine::Color c);
    void AbrirUrl();
    void SetUpImage(const std::string& iconUrl);

    // The sprite name a downloaded icon is drawn under.
    static std::string iconSprite(const std::string& iconUrl);

private:
    engine::Routine downloadIcon(std::string iconUrl);
    void tint(engine::Color c);
};

} // namespace promo
