/*
 * Makes popup sheets grow with the text scale and return exactly to their built layout at plain
 * scale. followTextScale records the built rectangles and attaches a layout callback; on each call
 * it finds the parts again by name and either restores the record or grows from it. Since grow
 * starts from the record and not from the current sizes, repeated calls do not add up.
 */
#include "ballgame/scene/SheetLayout.hpp"

#include "engine/Transform.hpp"
#include "engine/ui/TextScaleLayout.hpp"

#include <algorithm>
#include <utility>

namespace ballgame::sheetlayout {
namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kButtonHeight = 120;
constexpr float kButtonGap = 24;
constexpr float kSideMargin = 40;
constexpr float kTitleLines = 2.3f;
// A built row is taller than its one line of text: two lines need less than twice its height.
constexpr float kWrappingLines = 1.7f;

struct Built {
    RectTransform sheet;
    std::vector<RectTransform> rows;
    RectTransform primary;
    RectTransform secondary;
};

// Tries the name directly under the root first, then under each child in order; the first match
// wins.
GameObject* part(GameObject& root, const std::string& name) {
    if (GameObject* sheet = root.findChild(name)) {
        return sheet;
    }
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        if (GameObject* found = root.child(i).findChild(name)) {
            return found;
        }
    }
    return nullptr;
}

struct Found {
    GameObject* sheet = nullptr;
    std::vector<GameObject*> rows;
    GameObject* primary = nullptr;
    GameObject* secondary = nullptr;
    bool wantsPrimary = false;

    // A primary button that was named but not found makes the set incomplete; one that was never
    // named does not.
    bool complete() const {
        if (!sheet || (wantsPrimary && !primary) || !secondary) {
            return false;
        }
        for (const GameObject* row : rows) {
            if (!row) {
                return false;
            }
        }
        return true;
    }
};

Found find(GameObject& root, const Parts& parts) {
    Found f;
    f.sheet = part(root, parts.sheet);
    for (const std::string& name : parts.rows) {
        // A missing row is stored as null, so indexes stay in step with parts.rows and the
        // recorded rows.
        f.rows.push_back(part(root, name));
    }
    f.wantsPrimary = !parts.primary.empty();
    f.primary = f.wantsPrimary ? part(root, parts.primary) : nullptr;
    f.secondary = part(root, parts.secondary);
    return f;
}

void restore(const Found& f, const Built& b) {
    f.sheet->rect() = b.sheet;
    for (std::size_t i = 0; i < f.rows.size(); ++i) {
        f.rows[i]->rect() = b.rows[i];
    }
    if (f.primary) {
        f.primary->rect() = b.primary;
    }
    f.secondary->rect() = b.secondary;
}

// Stacks the rows downwards, keeping the built bottom and the new bottom side by side to scale the
// gaps. Take scale 1.5, a title at 40 that is 100 high and a row at 160: the title becomes 345
// high and ends at 385, the gap of 20 becomes 30, and the row starts at 415.
void grow(const Found& f, const Built& b, const Parts& parts, float k) {
    float builtBottom = 0;
    float bottom = 0;
    for (std::size_t i = 0; i < f.rows.size(); ++i) {
        const RectTransform& built = b.rows[i];
        RectTransform& rect = f.rows[i]->rect() = built;
        const float top = -built.anchoredPosition.y;
        const bool wrapping =
            std::ranges::find(parts.wrapping, parts.rows[i]) != parts.wrapping.end();
        const float lines = i == 0 ? kTitleLines : wrapping ? kWrappingLines : 1;
        // The first row keeps its distance from the sheet's top.
        const float gap = i == 0 ? top : (top - builtBottom) * k;
        rect.anchoredPosition.y = -(bottom + gap);
        rect.sizeDelta.y = built.sizeDelta.y * k * lines;
        // Equal horizontal anchors mean a set width, which is scaled; a row stretched between
        // anchors already follows the sheet.
        if (built.anchorMin.x == built.anchorMax.x) {
            rect.sizeDelta.x = built.sizeDelta.x * k;
        }
        builtBottom = top + built.sizeDelta.y;
        bottom += gap + rect.sizeDelta.y;
    }
    const float buttonsTop = b.secondary.anchoredPosition.y + b.secondary.sizeDelta.y;
    // The space built between the last row and the buttons is kept as it was, unscaled.
    const float builtGap = b.sheet.sizeDelta.y - buttonsTop - builtBottom;
    const float button = kButtonHeight * k;
    const float margin = b.secondary.anchoredPosition.y;
    const float width = b.sheet.sizeDelta.x - 2 * kSideMargin;
    RectTransform& secondary = f.secondary->rect() = b.secondary;
    secondary.sizeDelta = {width, button};
    secondary.anchoredPosition = {0, margin};
    float buttons = button;
    if (f.primary) {
        RectTransform& primary = f.primary->rect() = b.primary;
        primary.sizeDelta = {width, button};
        // At scale 1.5 each button is 180 high, so the primary sits 204 above the secondary.
        primary.anchoredPosition = {0, margin + button + kButtonGap};
        buttons += kButtonGap + button;
    }
    RectTransform& sheet = f.sheet->rect() = b.sheet;
    sheet.sizeDelta.y = bottom + builtGap + buttons + margin;
}

} // namespace

void followTextScale(GameObject& root, const Parts& parts) {
    const Found built = find(root, parts);
    if (!built.complete()) {
        return;
    }
    // Taken at the moment of the call, so the template must already have its plain layout.
    Built b{built.sheet->rect(), {}, {}, built.secondary->rect()};
    if (built.primary) {
        b.primary = built.primary->rect();
    }
    for (const GameObject* row : built.rows) {
        b.rows.push_back(row->rect());
    }
    // The record is captured by value and the parts are looked up under self, so a copy of the
    // template arranges its own children and not the original's.
    root.addComponent<engine::ui::TextScaleLayout>().arrange = [parts, b](GameObject& self,
                                                                          float k) {
        const Found f = find(self, parts);
        if (!f.complete()) {
            return;
        }
        if (k <= 1) {
            restore(f, b);
        } else {
            grow(f, b, parts, k);
        }
    };
}

} // namespace ballgame::sheetlayout
