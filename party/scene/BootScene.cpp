#include "party/scene/BootScene.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/BootLoader.hpp"
#include "party/PartyContent.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"

namespace party {

void buildBootScene(engine::Engine& e) {
    PartyContent content = PartyContent::load(e.resources(), e.log());
    engine::GameObject& remote = e.createObject("RemoteConfig");
    remote.setTag("REMOTE_CONFIG");
    remote.addComponent<services::RemoteConfigMain>();
    engine::GameObject& ads = e.createObject(services::AdmobZorvik::kObjectName);
    ads.setTag(services::AdmobZorvik::kTag);
    ads.addComponent<services::AdmobZorvik>();

    engine::GameObject& canvas = engine::ui::createCanvas(e, "Canvas");
    scene::buildLogo(e, content, canvas);
    e.createObject("BootLoader").addComponent<BootLoader>();
}

} // namespace party
