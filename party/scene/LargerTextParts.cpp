#include "party/scene/LargerTextParts.hpp"

#include "engine/ui/TextScaleLayout.hpp"

#include <stdexcept>
#include <utility>

namespace party::scene {

namespace {

struct Made {
    std::string path;
    engine::RectTransform rect;
    bool active;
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
                          std::function<void(engine::GameObject& self, float scale)> larger) {
    std::vector<Made> made;
    made.reserve(paths.size());
    for (const std::string& path : paths) {
        engine::GameObject& o = part(screen, path.c_str());
        made.push_back({path, o.rect(), o.activeSelf()});
    }
    screen.addComponent<engine::ui::TextScaleLayout>().arrange =
        [made = std::move(made), larger = std::move(larger)](engine::GameObject& self,
                                                             float scale) {
            for (const Made& m : made) {
                engine::GameObject& o = part(self, m.path.c_str());
                o.rect() = m.rect;
                if (o.activeSelf() != m.active) {
                    o.setActive(m.active);
                }
            }
            if (scale > 1) {
                larger(self, scale);
            }
        };
}

} // namespace party::scene
