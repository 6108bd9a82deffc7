#include "party/scene/BootScene.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/BootLoader.hpp"
#include "party/InitialPreferences.hpp"
#include "party/LogoShownAt.hpp"
#include "party/PartyContent.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"

namespace party {

void buildBootScene(engine::Engine& e) {
    // First, so that the very first frame is in the device's language on a fresh install.
    e.createObject("InitialPreferences").addComponent<InitialPreferences>();
    PartyContent content = PartyContent::load(e.resources(), e.log());
    engine::GameObject& remote = e.createObject("RemoteConfig");
    remote.setTag("REMOTE_CONFIG");
    remote.addComponent<services::RemoteConfigMain>();
    engine::GameObject& ads = e.createObject(services::AdmobZorvik::kObjectName);
    ads.setTag(services::AdmobZorvik::kTag);
    ads.addComponent<services::AdmobZorvik>();

    // The one logo of the start-up: it stays over the party scene while that is built and until
    // the party scene's start-up takes it away.
    engine::GameObject& canvas =
        engine::ui::createCanvas(e, scene::kBootLogoCanvas, scene::kBootLogoSortingOrder);
    e.dontDestroyOnLoad(canvas);
    scene::buildLogo(e, content, canvas).addComponent<LogoShownAt>();
    e.createObject("BootLoader").addComponent<BootLoader>();
}

} // namespace party
