#pragma once

#include "engine/GameObject.hpp"
#include "engine/math/Vec2.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyWidgets.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The group result's and summary's parts, placed from the top of the card at its inner width,
// and stacked one under another as larger text makes them grow.
namespace party::scene::groupsheet {

inline constexpr float kInner = 936;

engine::GameObject& placed(engine::GameObject& o, float fromTop, engine::Vec2 size, float x = 0);
engine::GameObject& label(Context& c, const std::string& name, engine::GameObject& parent,
                          const char* text, float fromTop, const widgets::TextStyle& look,
                          engine::Vec2 size = {kInner, 60});
engine::GameObject& value(Context& c, const std::string& name, engine::GameObject& parent,
                          float fromTop, engine::Vec2 size, const widgets::TextStyle& look,
                          float x = 0);
// A button at the card's foot: the main one at the right, the other at the left.
engine::GameObject& footButton(Context& c, const std::string& name, engine::GameObject& parent,
                               const char* text, bool main, const char* icon = "");

// Parts side by side at one height of a sheet, in the order the rows stand; `top` and `height` as
// made, `gap` the room under them.
struct StackRow {
    struct Part {
        engine::Ref<engine::GameObject> object;
        float x;
        float width;
    };
    std::vector<Part> parts;
    float top;
    float height;
    float gap;
    bool wraps = false; // lines of text that grow both wider and taller
    bool fixed = false; // no text: keeps its height
    // Its height with larger text, when none of the above says it.
    std::function<float(float scale)> heightAt = {};
};

// Places the rows one under another from the first one's top (or `from`), each as tall as the text
// scale makes it; returns where the last one's gap ends.
float stack(const std::vector<StackRow>& rows, float scale, std::optional<float> from = {});

// The part as placed: its offset from the middle and its width.
StackRow::Part whole(engine::GameObject& o);

} // namespace party::scene::groupsheet
