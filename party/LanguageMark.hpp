#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace party {

// Shows `mark` while the stored language is `language`: the ring around the chosen flag of the
// language chooser.
class LanguageMark : public engine::ComponentOf<LanguageMark> {
public:
    std::int32_t language = 0;
    engine::Ref<engine::GameObject> mark;

    void start() override { refresh(); }
    void update() override { refresh(); }

private:
    void refresh();
};

} // namespace party
