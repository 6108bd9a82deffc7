// A screen's content area moves its top below the system notice while the notice reaches into
// it, gives the height back once the notice goes, and stays as built where the notice ends above.
#include "shell/ClearOfNotice.hpp"

#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/SystemNotice.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class ClearOfNoticeTest : public testkit::EngineTest {
protected:
    ClearOfNoticeTest() : canvas(engine::ui::createCanvas(engine(), "Canvas")) {
        engine::ui::installUi(engine());
    }
    engine::GameObject& area(const std::string& name, float top) {
        engine::GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        engine::ui::shape(o).stretch({36, top, 36, 200});
        o.addComponent<shell::ClearOfNotice>();
        return o;
    }
    engine::render::RectF at(const engine::GameObject& o) {
        return *engine().services().get<engine::ui::UiSystem>()->screenRect(o);
    }

    engine::GameObject& canvas;
};

TEST_F(ClearOfNoticeTest, TheAreaGivesUpItsTopWhileTheNoticeReachesIntoIt) {
    shell::SystemNotice& notice = shell::SystemNotice::create(engine());
    engine::GameObject& high = area("High", 150);
    engine::GameObject& low = area("Low", 400);
    t.step();
    EXPECT_FLOAT_EQ(at(high).y, 150);

    notice.panel->setActive(true);
    t.step();
    t.step();
    const auto reach = shell::SystemNotice::shownDownTo(engine());
    ASSERT_TRUE(reach);
    EXPECT_NEAR(at(high).y, *reach + shell::ClearOfNotice::kGap, 0.5f);
    EXPECT_NEAR(at(high).y + at(high).h, 1920 - 200, 0.5f) << "the bottom stays";
    EXPECT_FLOAT_EQ(at(low).y, 400) << "below the notice: as built";

    notice.panel->setActive(false);
    t.step();
    EXPECT_FLOAT_EQ(at(high).y, 150);
    EXPECT_FLOAT_EQ(at(high).h, 1920 - 200 - 150);
}

} // namespace
