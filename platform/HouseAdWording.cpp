/*
 * Translates the English wording anew on each update, and writes it to the neighbouring Text only
 * when it differs.
 */
#include "platform/HouseAdWording.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace platform {

void HouseAdWording::update() {
    auto* text = getComponent<engine::ui::Text>();
    if (!text || !translate) {
        return;
    }
    std::string wording = translate(english);
    if (wording != text->text) {
        text->text = std::move(wording);
    }
}

} // namespace platform
