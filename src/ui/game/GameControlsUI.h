#pragma once
#include <cstdint>
#include <memory>

#include "platform/Events.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace tessaly {

// The touch joystick in the bottom left corner. It drives the player only by the arrow keys it
// sends, as a keyboard would; the knob follows its finger within 100 pixels of the centre.
class Joystick : public platform::display::Sprite {
public:
    static constexpr int UP = 38, DOWN = 40, LEFT = 37, RIGHT = 39;
    static constexpr double RANGE = 100;
    static constexpr double DEAD_ZONE = 20;
    static constexpr double SCALE = 2;
    static constexpr double ALPHA = 0.5;
    static constexpr int MARGIN = 10;

    explicit Joystick(platform::EventHub& events);

    // Whether a finger starting here takes the knob.
    bool onKnob(double stageX, double stageY) const;
    void touchBegin(const platform::TouchNotice& t);
    void touchMove(const platform::TouchNotice& t);
    void touchEnd(const platform::TouchNotice& t);
    // Lets go of the knob and every arrow key.
    void release();
    void placeOn(int stageHeight);
    bool dragging() const { return _dragging; }

    platform::display::Sprite& base() { return *_base; }
    platform::display::Sprite& knob() { return *_knob; }

private:
    // Holds the key of the side the knob stands on along one axis, or neither within the dead zone.
    void steer(double offset, int lessKey, int moreKey);
    void hold(int key, int opposite);
    void letGo(int key);

    platform::EventHub& _events;
    std::shared_ptr<platform::display::Sprite> _base;
    std::shared_ptr<platform::display::Sprite> _knob;
    bool _dragging = false;
    int64_t _touchID = 0;
    // Where the finger took the knob, from the knob's centre: the knob is not pulled under it.
    double _grabX = 0, _grabY = 0;
    bool _held[4] = {};
};

// The touch controls: the joystick and a jump button that holds the space bar. They are shown
// only on a device with a touch screen, answer fingers only, and are deaf while hidden.
class GameControlsUI : public platform::display::Sprite {
public:
    static constexpr int SPACE = 32;
    static constexpr double JUMP_SCALE = 3.5;
    static constexpr int JUMP_RIGHT = 420;
    static constexpr int JUMP_BOTTOM = 480;

    // Without a hub, the one of the runtime the stage is attached to. Without a touch screen
    // the controls stay hidden and listen to nothing.
    explicit GameControlsUI(platform::EventHub* events = nullptr, bool touchScreen = platform::touchDevicePresent());
    ~GameControlsUI() override;

    // Takes the controls off their hub and lets go of every key they hold.
    void dispose();

    Joystick* joystick() const { return _joystick.get(); }
    platform::display::Sprite* jumpButton() const { return _butttonJump.get(); }
    bool jumpHeld() const { return _jumpTouch != NO_TOUCH; }

private:
    static constexpr int64_t NO_TOUCH = INT64_MIN;

    void build();
    void place(const platform::display::Stage& s);
    void onTouch(platform::TouchNotice& t);
    bool onJump(double stageX, double stageY) const;
    bool live() const;
    void releaseJump();

    platform::EventHub* _events = nullptr;
    bool _touchScreen = false;
    bool _built = false;
    Connection _touchListener;
    Connection _addedListener;
    Connection _resizeListener;
    platform::display::Stage* _resizeStage = nullptr;
    std::shared_ptr<Joystick> _joystick;
    std::shared_ptr<platform::display::Sprite> _butttonJump;
    std::shared_ptr<platform::display::Bitmap> _jumpUp;
    std::shared_ptr<platform::display::Bitmap> _jumpDown;
    int64_t _jumpTouch = NO_TOUCH;
};

}  // namespace tessaly
