/*
 * Logs a running count of seconds: start() schedules the first tick, and each tick schedules the
 * next one a second later, so the chain keeps itself going without a per-frame update.
 */
#include "app/DemoScene.hpp"

#include "engine/Engine.hpp"

namespace app {

namespace {

class DemoTicker : public engine::ComponentOf<DemoTicker> {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("Tick", &DemoTicker::tick);
    }
    void start() override { invoke("Tick", 1.0); }

private:
    void tick() {
        ++seconds_;
        engine().log().info("demo: " + std::to_string(seconds_) + " s");
        invoke("Tick", 1.0);
    }
    int seconds_ = 0;
};

} // namespace

void buildDemoScene(engine::Engine& engine) {
    engine.createObject("Demo").addComponent<DemoTicker>();
}

} // namespace app
