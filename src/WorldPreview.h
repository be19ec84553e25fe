#pragma once
#include <memory>

#include "utils/Signal.h"

namespace tessaly {

class Game;
class SoundChannelWrapper;

// The intro: two seconds on a black screen over a still view, a boom, fifteen seconds of flight
// to the right across the middle of the planet with the small ship drifting through the view,
// and five seconds of fading to black. Advanced by the running game's fixed step while in
// cutscene mode; any key or button release stops it at once. Used once.
class WorldPreview {
public:
    static constexpr int MOVE_SPEED = 5;
    static constexpr double FLY_SHIP_X_SPEED = 4.8;
    static constexpr double FLY_SHIP_Y_SPEED = 0.07;
    enum class State { WAITING, FLYING, FADING, STOPPED };
    static constexpr int WAIT_TIME = 2000;
    static constexpr int FLY_TIME = 15000;
    static constexpr int FADE_TIME = 5000;
    static constexpr int START_ROW = 35;
    static constexpr double MUSIC_VOLUME = 0.4;
    // Where the small ship appears, from the view's top-left corner.
    static constexpr double SHIP_OFFSET_X = 300;
    static constexpr double SHIP_OFFSET_Y = 70;

    explicit WorldPreview(Game& game);
    ~WorldPreview();

    void run();
    void update(int ms);
    // Ends at once from any state and raises completeSignal; once.
    void stop();

    State state() const { return _state; }
    int timerState() const { return _timerState; }
    bool musicPlaying() const;

    Signal<> completeSignal;

private:
    // Each state starts its own timer.
    void setState(State next);

    Game& _game;
    State _state = State::WAITING;
    int _timerState = 0;
    std::unique_ptr<SoundChannelWrapper> _musicChannel;
};

}  // namespace tessaly
