#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Context.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/display/Tween.h"

namespace tessaly::test {
namespace {

// The binary runs as one process in any order, so a test must leave the services, the run's
// values, the clock, the shared timers and tweens as it found them. One that does not fails by name, and what it left is
// cleared so the blame stays with it.
class LeftBehindCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        _left.clear();
        take(Context::app, "app");
        take(Context::console, "console");
        take(Context::logger, "logger");
        take(Context::gpuSurface, "gpuSurface");
        take(Context::gpuContext, "gpuContext");
        take(Context::input, "input");
        take(Context::atlases, "atlases");
        take(Context::lighting, "lighting");
        take(Context::sounds, "sounds");
        take(Context::effects, "effects");
        take(Context::screen, "screen");
        take(Context::camera, "camera");
        take(Context::world, "world");
        take(Context::game, "game");
        note(Context::savingType != SavingType::NONE, "savingType");
        note(Context::startingPlayerData.has_value(), "startingPlayerData");
        note(Context::cachedPlayerData.has_value(), "cachedPlayerData");
        note(Context::savedCustomize.has_value(), "savedCustomize");
        note(Context::gameWasLoaded, "gameWasLoaded");
        Context::resetRunValues();
        note(typeid(platform::Clock::current()) != typeid(platform::SystemClock), "its clock");
        platform::Clock::use(nullptr);
        note(platform::Timers::shared().pending() > 0, "timers");
        platform::Timers::shared().clearAll();
        note(platform::display::Tweens::shared().count() > 0, "tweens");
        platform::display::Tweens::shared().killAll();
        if (!_left.empty()) ADD_FAILURE() << "The test left behind: " << _left;
    }

private:
    void note(bool held, const char* name) {
        if (held) _left += std::string(_left.empty() ? "" : ", ") + name;
    }
    template <typename T>
    void take(T*& entry, const char* name) {
        note(entry != nullptr, name);
        entry = nullptr;
    }

    std::string _left;
};

}  // namespace
}  // namespace tessaly::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Checked before the printer reports the test, so a leak shows on the test that made it.
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new tessaly::test::LeftBehindCheck);
    if (printer) listeners.Append(printer);
    return RUN_ALL_TESTS();
}
