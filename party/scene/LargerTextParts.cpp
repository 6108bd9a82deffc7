/*
 * Remembers how chosen parts of a screen were laid out and installs a callback that rearranges
 * them for a text scale. Each run starts from the remembered rectangles, so going from 1.5 to 1.3
 * gives the same result as going straight to 1.3.
 */
#include "party/scene/LargerTextParts.hpp"

#include "engine/ui/TextScaleLayout.hpp"

#include <stdexcept>
#include <utility>

namespace party::scene {

namespace {

struct Made {
    std::string path;
    engine::RectTransform rect;
};

} // namespace

engine::GameObject& part(engine::GameObject& self, const char* path) {
    engine::GameObject* found = self.findChild(path);
    if (!found) {
        throw std::logic_error(std::string("no part ") + path + " under " + self.name());
    }
    return *found;
}

void arrangeForLargerText(engine::GameObject& screen, const std::vector<std::string>& paths,
                          std::function<void(engine::GameObject& self, float scale)> larger,
                          std::function<void(engine::GameObject& self)> plain) {
    std::vector<Made> made;
    made.reserve(paths.size());
    for (const std::string& path : paths) {
        engine::GameObject& o = part(screen, path.c_str());
        // Copies the rectangle as it is now, so the screen must be fully laid out before this
        // call. A wrong path throws here, before the callback is installed.
        made.push_back({path, o.rect()});
    }
    screen.addComponent<engine::ui::TextScaleLayout>().arrange =
        [made = std::move(made), larger = std::move(larger),
         plain = std::move(plain)](engine::GameObject& self, float scale) {
            for (const Made& m : made) {
                // Looked up again under `self` by path, since a held reference would still point
                // into the original screen when a copy runs this.
                part(self, m.path.c_str()).rect() = m.rect;
            }
            if (scale > 1) {
                larger(self, scale);
            } else if (plain) {
                plain(self);
            }
        };
}

} // namespace party::scene
