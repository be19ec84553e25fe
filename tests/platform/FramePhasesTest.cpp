#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace tessaly::platform {
namespace {

using display::Event;
using Log = std::vector<std::string>;

// Whoever subscribes first, a frame runs loading, saving, the display, the worker's notices and
// the game step in that order: the step subscribes first and the loader last here.
TEST(FramePhasesTest, AFrameKeepsItsOrderWhateverTheOrderOfSubscription) {
    WindowConfig config;
    config.hidden = true;
    Runtime runtime(config);
    Log log;
    Connections kept;
    kept += runtime.frame(FramePhase::STEP).connect([&](SimpleNotice&) { log.push_back("step"); });
    kept += runtime.frame(FramePhase::WORKERS).connect([&](SimpleNotice&) { log.push_back("workers"); });
    auto saver = std::make_shared<display::Sprite>();
    auto shown = std::make_shared<display::Sprite>();
    auto loader = std::make_shared<display::Sprite>();
    kept += saver->connect(Event::SAVE_FRAME, [&](Event&) { log.push_back("save"); });
    kept += shown->connect(Event::ENTER_FRAME, [&](Event&) { log.push_back("display"); });
    kept += loader->connect(Event::LOAD_FRAME, [&](Event&) { log.push_back("load"); });
    auto stage = std::make_shared<display::Stage>();
    stage->attach(runtime);
    runtime.runFrame();
    EXPECT_EQ(log, (Log{"load", "save", "display", "workers", "step"}));

    // A stage driven without a runtime runs its own phases in the same order.
    log.clear();
    stage->detach();
    stage->enterFrame();
    EXPECT_EQ(log, (Log{"load", "save", "display"}));
}

}  // namespace
}  // namespace tessaly::platform
