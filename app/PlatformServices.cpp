#include "app/PlatformServices.hpp"

#include "app/Options.hpp"
#include "engine/Engine.hpp"
#include "platform/EspeakTextToSpeech.hpp"

namespace app {

PlatformServices::PlatformServices(engine::Engine& engine, const Options& /*options*/)
    : engine_(engine) {
    engine_.services().set<platform::TextToSpeech>(std::make_shared<platform::EspeakTextToSpeech>(engine_));
}

void PlatformServices::poll() {
    if (auto* speech = engine_.services().get<platform::TextToSpeech>()) {
        speech->poll();
    }
}

} // namespace app
