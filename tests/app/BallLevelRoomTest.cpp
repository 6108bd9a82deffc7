// The ball game's level with larger text and high contrast: the top bar takes a second row, and
// the world under the canvas makes room for it, so that nothing of the play hides under the
// canvas; the question card, drawn in the world, follows the reading settings itself.
#include "app/App.hpp"
#include "app/DriverScript.hpp"
#include "app/Options.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "ballgame/iconBall.hpp"
#include "engine/Prefs.hpp"
#include "engine/WorldPose.hpp"
#include "engine/math/Contrast.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "platform/ReadingSettings.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using Rect = engine::render::RectF;

// What one run leaves for the tests. It is copied out while the level is live, because the engine
// belongs to play() and ends with it.
struct Play {
    std::map<std::string, Rect> canvas; // the top bar and the power-up buttons
    std::map<std::string, Rect> world;  // world sprites, where they show on the canvas
    std::vector<engine::Vec2> balls;    // the balls in play, where they show on the canvas
    struct Line {
        engine::Color color;
        float size; // canvas units
    };
    std::map<std::string, Line> card; // the question card's texts
    engine::Color sheet;
};

// Maps two opposite corners and rebuilds the rectangle with min and abs, so it holds whichever way
// the canvas axes run. Corners at (300, 900) and (700, 500) give x 300, y 500, width 400 and
// height 400. The object must carry a SpriteRenderer, whose size is read directly.
Rect shownOf(const engine::world::Camera& camera, const engine::GameObject& o) {
    const auto* sprite = o.getComponent<engine::world::SpriteRenderer>();
    const engine::Vec2 centre = engine::WorldPose::of(o).position;
    const engine::Vec2 half = sprite->size * 0.5f;
    const engine::Vec2 a = camera.worldToCanvas(centre - half);
    const engine::Vec2 b = camera.worldToCanvas(centre + half);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A few seconds into the first level, balls falling.
Play play(int textStep, bool contrast = false) {
    testkit::TestEngine t;
    app::Options options;
    options.headless = true;
    options.offline = true;
    std::unique_ptr<app::Presentation> presentation =
        app::Presentation::create(t.engine(), options);
    app::PlatformServices services(t.engine(), options);
    app::registerScenes(t.engine());
    // The reading settings are stored and applied before the scene loads, so the level starts with
    // them.
    t->prefs().setInt(platform::reading::kTextKey, textStep);
    t->prefs().setInt(platform::reading::kContrastKey, contrast ? 1 : 0);
    platform::reading::apply(t.engine());
    Play at;
    // The script taps its way into the level, lets it run and asks for one shot. The callback
    // answers by measuring the scene; it ignores the path and writes no picture.
    app::ScriptDriver driver(
        t.engine(), app::DriverScript::parse("wait 1\ntap BotonJugar\nwait 3\nshot play\nquit\n"),
        [&](const std::filesystem::path&) {
            auto* ui = t->services().get<engine::ui::UiSystem>();
            ui->layout();
            for (const char* name : {"BotonVolver", "ChipNivel", "ChipReloj", "ChipBolas",
                                     "ChipMonedas", "BotonReloj", "BotonIman", "BotonAlas"}) {
                // A name that is not found is left out here; the size checks in the tests then
                // fail, which is how a renamed object shows up.
                if (const engine::GameObject* o = t->find(name)) {
                    if (const auto rect = ui->screenRect(*o)) {
                        at.canvas[name] = *rect;
                    }
                }
            }
            const auto* camera = engine::world::Camera::main(t.engine());
            for (const char* name : {"MarcoPregunta", "Contenedor", "LineaLimite", "Suelo"}) {
                if (const engine::GameObject* o = t->find(name)) {
                    at.world[name] = shownOf(*camera, *o);
                }
            }
            for (const char* name : {"TituloCategoria", "TextoPregunta"}) {
                if (const engine::GameObject* o = t->find(name)) {
                    const auto* text = o->getComponent<engine::world::WorldText>();
                    // World font sizes become canvas units, so that runs with different camera
                    // scales can be compared: size 0.5 at 100 units per world unit counts as 50.
                    at.card[name] = {text->color,
                                     text->fontSize * camera->canvasUnitsPerWorldUnit()};
                }
            }
            if (const engine::GameObject* o = t->find("MarcoPregunta")) {
                at.sheet = o->getComponent<engine::world::SpriteRenderer>()->color;
            }
            for (const ballgame::iconBall* ball : t->findObjectsOfType<ballgame::iconBall>()) {
                at.balls.push_back(
                    camera->worldToCanvas(engine::WorldPose::of(ball->gameObject()).position));
            }
            return true;
        });
    t->loadScene("scene1Prueba");
    while (driver.beforeFrame()) {
        t.step();
    }
    EXPECT_EQ(driver.failure(), "");
    return at;
}

// Canvas y grows downwards, so a larger bottom lies lower on the screen.
float bottom(const Rect& r) {
    return r.y + r.h;
}

TEST(BallLevelRoom, TheQuestionTheDangerLineAndTheBallsStayClearOfTheBars) {
    // Step 0 is both the baseline for the card's size and the first case, so it is played only
    // once.
    const Play plain = play(0);
    for (const int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        const Play p = step == 0 ? plain : play(step);
        // Eight and four are the numbers of names that play() looks up. ASSERT stops the test
        // here, so the at() calls below find their entries.
        ASSERT_EQ(p.canvas.size(), 8u);
        ASSERT_EQ(p.world.size(), 4u);
        float barBottom = 0;
        float powersTop = 1920;
        for (const auto& [name, rect] : p.canvas) {
            // BotonVolver shares the prefix of the power-up buttons but belongs to the top bar.
            // BotonReloj, BotonIman and BotonAlas set powersTop; the other five names set
            // barBottom.
            const bool power = name != "BotonVolver" && name.starts_with("Boton");
            if (power) {
                powersTop = std::min(powersTop, rect.y);
            } else {
                barBottom = std::max(barBottom, bottom(rect));
            }
            EXPECT_GE(rect.x, 0) << name;
            EXPECT_LE(rect.x + rect.w, 1080) << name;
        }
        const Rect& card = p.world.at("MarcoPregunta");
        const Rect& box = p.world.at("Contenedor");
        const Rect& line = p.world.at("LineaLimite");
        // A gap is demanded, not just no overlap: with the bar ending at 200 the card must start
        // below 216.
        EXPECT_GT(card.y, barBottom + 16) << "the question under the top bar";
        EXPECT_GT(line.y, bottom(card) + 48) << "the danger line in view under the question";
        EXPECT_LT(bottom(p.world.at("Suelo")), powersTop) << "the floor above the power-ups";
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.w, 1080);
        EXPECT_GT(box.y, bottom(card)) << "the container's top in view under the question";
        // The question keeps its size: only the world under it is drawn smaller.
        const Rect& plainCard = plain.world.at("MarcoPregunta");
        EXPECT_NEAR(card.w, plainCard.w, 1);
        EXPECT_NEAR(card.h, plainCard.h, 1);
        // An empty list would let the loop below pass without testing a thing. That loop checks
        // each ball's centre, not its edge.
        EXPECT_FALSE(p.balls.empty()) << "balls in play";
        for (const engine::Vec2 ball : p.balls) {
            EXPECT_GT(ball.x, box.x);
            EXPECT_LT(ball.x, box.x + box.w);
            EXPECT_LT(ball.y, powersTop);
        }
    }
}

// The baseline is the normal look at step 0. Step 0 with contrast then tests the colours at the
// base text step, and step 2 tests them with the text step raised.
TEST(BallLevelRoom, TheQuestionCardGrowsItsSmallLineAndReadsInHighContrast) {
    const Play plain = play(0);
    ASSERT_EQ(plain.card.size(), 2u);
    for (const int step : {0, 2}) {
        SCOPED_TRACE(step);
        const Play p = play(step, true);
        ASSERT_EQ(p.card.size(), 2u);
        const float scale = platform::reading::textScaleFor(step);
        // Only the category line is held to the text scale: at a scale of 1.5 a size of 40 must
        // become 60, give or take 0.5. The question text is checked for contrast alone.
        EXPECT_NEAR(p.card.at("TituloCategoria").size,
                    scale * plain.card.at("TituloCategoria").size, 0.5f);
        for (const auto& [name, line] : p.card) {
            EXPECT_GE(engine::contrast::ratio(line.color, p.sheet),
                      engine::contrast::kStrongContrast)
                << name;
        }
    }
}

} // namespace
