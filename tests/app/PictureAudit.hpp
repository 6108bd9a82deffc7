#pragma once

#include "engine/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/ControlSigns.hpp"
#include "tests/app/DrawnPixels.hpp"

#include <string>
#include <vector>

namespace apptest {

// The layout checks that need the pixels drawn, not only the rectangles: pictures against texts
// and the glyphs of controls that show nothing else. Each problem is one line, as the layout
// audit words them.
class PictureAudit {
public:
    struct Drawn {
        const std::vector<engine::render::DrawCommand>& commands;
        const std::vector<const engine::GameObject*>& owners; // one per command
        engine::Color base;                                   // under everything
        float outputScale;
    };
    struct ShownText {
        std::size_t index; // of its command
        engine::render::RectF ink;
    };

    PictureAudit(DrawnPixels& pixels, const Drawn& drawn, const engine::ui::Gui* gui)
        : pixels_(pixels), drawn_(drawn), signs_(gui) {}

    // A picture drawn after a text over the pixels of its letters.
    std::vector<std::string> coveredTexts(const std::vector<ShownText>& texts);
    // A text whose letters lie on a picture and do not reach 7:1 on the colours there.
    std::vector<std::string> textsOnPictures(const std::vector<ShownText>& texts);
    // A control whose texts hold no letter or digit, only symbols, emoji or pictures: each of
    // its glyphs has to stand out at 7:1 from what it is drawn on, by the body of what it paints.
    std::vector<std::string> iconGlyphs(const engine::GameObject& control);

private:
    // The output pixels command `index` changes.
    std::vector<bool> changedBy(std::size_t index, const engine::render::RectF& area);

    DrawnPixels& pixels_;
    const Drawn& drawn_;
    engine::ui::ControlSigns signs_;
};

} // namespace apptest
