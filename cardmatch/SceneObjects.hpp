#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/AnimationClip.hpp"
#include "engine/ui/Text.hpp"

#include <memory>
#include <string>

// What the card game does to the scene objects it is given; a missing object is skipped.
namespace PairFlip::objects {

using Object = engine::Ref<engine::GameObject>;
using Source = engine::Ref<engine::audio::AudioSource>;

engine::ui::Text* textOf(const Object& object);
void setText(const Object& object, const std::string& text);
void setTextColor(const Object& object, engine::Color color);
void setShown(const Object& object, bool shown);
// The colour of the object's image.
void tint(const Object& object, engine::Color color);
void play(const Source& source);
void stop(const Source& source);
// Plays the clip on the object's Animation (made when missing), as the object's one clip.
void playClip(engine::GameObject& object,
              const std::shared_ptr<const engine::ui::AnimationClip>& clip);

} // namespace PairFlip::objects
