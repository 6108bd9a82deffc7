#include "shell/ClearOfNotice.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Placement.hpp"
#include "shell/SystemNotice.hpp"

#include <algorithm>
#include <cmath>

namespace shell {

void ClearOfNotice::update() {
    const std::optional<float> notice = SystemNotice::shownDownTo(engine());
    if (!notice && given_ == 0) {
        return; // nothing to make room for, nothing given: the frame's usual case
    }
    engine::GameObject& area = gameObject();
    const auto placed = area.hasRect() ? engine::ui::placementOf(area) : std::nullopt;
    const auto parent = area.parent() ? engine::ui::placementOf(*area.parent()) : std::nullopt;
    if (!placed || !parent || parent->scale.y <= 0) {
        return;
    }
    const engine::RectTransform& r = area.rect();
    if (left_ && (left_->x != r.sizeDelta.y || left_->y != r.anchoredPosition.y)) {
        given_ = 0;
    }
    // Where the top was built, in canvas units from the screen's top.
    const float top = placed->canvasRect().y - given_ * parent->scale.y;
    const float wanted = notice && *notice > top ? (*notice + kGap - top) / parent->scale.y : 0;
    if (std::abs(wanted - given_) > 0.5f) {
        give(wanted);
    }
}

void ClearOfNotice::onDisable() {
    give(0);
}

void ClearOfNotice::give(float given) {
    engine::GameObject& area = gameObject();
    if (!area.hasRect()) {
        return;
    }
    // The bottom stays: the height shrinks and the pivot comes down with its share of it.
    engine::RectTransform& r = area.rect();
    const float more = given - given_;
    r.sizeDelta.y -= more;
    r.anchoredPosition.y -= r.pivot.y * more;
    given_ = given;
    left_ = engine::Vec2{r.sizeDelta.y, r.anchoredPosition.y};
}

} // namespace shell
