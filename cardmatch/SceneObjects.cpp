/*
 * Gives callers null-tolerant access to scene objects: an empty reference, or an object without
 * the needed Text or Image, turns the call into a no-op. setText and setTextColor both go through
 * textOf, whose null result covers both cases. playClip differs in taking a real object, so there
 * only the clip may be missing.
 */
#include "cardmatch/SceneObjects.hpp"

#include "engine/ui/Animation.hpp"
#include "engine/ui/Image.hpp"

namespace PairFlip::objects {

namespace {

// The slot of an object's Animation that a played clip takes.
constexpr const char* kClipSlot = "clip";

} // namespace

engine::ui::Text* textOf(const Object& object) {
    return object ? object->getComponent<engine::ui::Text>() : nullptr;
}

void setText(const Object& object, const std::string& text) {
    if (auto* label = textOf(object)) {
        label->text = text;
    }
}

void setTextColor(const Object& object, engine::Color color) {
    if (auto* label = textOf(object)) {
        label->color = color;
    }
}

void setShown(const Object& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void tint(const Object& object, engine::Color color) {
    if (!object) {
        return;
    }
    if (auto* image = object->getComponent<engine::ui::Image>()) {
        image->color = color;
    }
}

void play(const Source& source) {
    if (source) {
        source->play();
    }
}

void stop(const Source& source) {
    if (source) {
        source->stop();
    }
}

void playClip(engine::GameObject& object,
              const std::shared_ptr<const engine::ui::AnimationClip>& clip) {
    if (!clip) {
        return;
    }
    auto* animation = object.getComponent<engine::ui::Animation>();
    if (!animation) {
        animation = &object.addComponent<engine::ui::Animation>();
        animation->playAutomatically = false;
    }
    // The same slot name serves each call, so the clip has to be added before play looks the slot
    // up. An Animation that was already there keeps its own playAutomatically setting.
    animation->addClip(kClipSlot, clip);
    animation->play(kClipSlot);
}

} // namespace PairFlip::objects
