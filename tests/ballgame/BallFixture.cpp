/*
 * Gives ball tests their common ground: tweens and a recording voice, registered as the
 * TextToSpeech service, are in place before a derived fixture's constructor adds its own objects.
 */
#include "BallFixture.hpp"

#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"

namespace balltest {

BallTest::BallTest() : voice(std::make_shared<platform::RecordingTextToSpeech>()) {
    engine::tween::install(engine());
    engine().services().set<platform::TextToSpeech>(voice);
}

engine::GameObject& BallTest::object(const std::string& name, engine::GameObject* parent) {
    return engine().createObject(name, parent);
}

engine::Ref<engine::GameObject> BallTest::label(const std::string& name) {
    engine::GameObject& o = object(name);
    o.addComponent<engine::ui::Text>();
    return o;
}

std::string BallTest::text(const engine::Ref<engine::GameObject>& o) const {
    // A null reference and an object without a Text give the same placeholder, which an empty
    // label does not.
    auto* shown = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return shown ? shown->text : std::string("<none>");
}

} // namespace balltest
