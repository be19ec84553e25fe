/*
 * Plays the intro as a small state machine over the shared Context objects. run places the camera,
 * view and ships and starts the music but leaves the state at WAITING; update then counts time
 * through FLYING and FADING and ends in stop, which hands the camera and ships back and dispatches
 * completeSignal. Camera, screen, sounds and world are checked for null, so the states still run
 * their course without them.
 */
#include "WorldPreview.h"

#include "Camera.h"
#include "Context.h"
#include "Game.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "sounds/SoundChannelWrapper.h"
#include "sounds/SoundManager.h"
#include "worlds/FlyShip.h"
#include "worlds/Tile.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {

WorldPreview::WorldPreview(Game& game) : _game(game) {}

// Destroying an unfinished preview only silences the music; the camera, the ships and
// completeSignal are left to stop.
WorldPreview::~WorldPreview() {
    if (_musicChannel) _musicChannel->channel.stop();
}

void WorldPreview::run() {
    if (Camera* camera = Context::camera) {
        camera->free = true;
        camera->saveControl = false;
        camera->speed = MOVE_SPEED;
    }
    World* world = Context::world;
    auto* earth = dynamic_cast<EarthWorld*>(world);
    // Half the planet's width, less half the 6,250 pixels the view travels.
    const int column = (world ? world->tilesX / 2 : 0) - static_cast<int>(20.0 * 60 * 5 / 32 * 0.5);
    if (KazruScreen* screen = Context::screen) {
        // Move the view first: the small ship's place is worked out from screen->x and screen->y.
        screen->setPosition(column * Tile::SIZE, START_ROW * Tile::SIZE);
        if (earth) {
            if (earth->flyShip) earth->flyShip->active = false;
            if (earth->smallFlyShip) earth->smallFlyShip->activate(screen->x + SHIP_OFFSET_X, screen->y + SHIP_OFFSET_Y);
        }
    }
    if (SoundManager* sounds = Context::sounds) {
        const bool night = earth && earth->isNight();
        _musicChannel = sounds->playMusic(night ? Sounds::WORLD_PREVIEW_NIGHT : Sounds::WORLD_PREVIEW_DAY, false, MUSIC_VOLUME);
    }
}

void WorldPreview::update(int ms) {
    if (_state == State::STOPPED) return;
    auto* earth = dynamic_cast<EarthWorld*>(Context::world);
    SmallFlyShip* ship = earth ? earth->smallFlyShip.get() : nullptr;
    Camera* camera = Context::camera;
    // The ship moves a fixed amount per call, whatever ms is: 100 calls carry it 480 right and 7
    // down.
    if (ship && (_state == State::FLYING || _state == State::FADING)) {
        ship->position.x += FLY_SHIP_X_SPEED;
        ship->position.y += FLY_SHIP_Y_SPEED;
    }
    switch (_state) {
        case State::WAITING:
            _timerState += ms;
            if (_timerState >= WAIT_TIME) {
                // setState zeroes the timer, so time beyond WAIT_TIME is dropped: with 30 ms steps
                // the change comes at 2010 and FLYING counts from 0.
                setState(State::FLYING);
                if (Context::sounds) Context::sounds->play(Sounds::BOOM);
            }
            break;
        case State::FLYING:
            if (camera) camera->rightControl = true;
            _timerState += ms;
            if (_timerState >= FLY_TIME) setState(State::FADING);
            _game.setBlackScreenAlpha(0);
            break;
        case State::FADING:
            if (camera) camera->rightControl = true;
            _timerState += ms;
            // 1250 ms into the fade this gives 0.25; without the cast, integer division would give
            // 0 until the end. A last step can overshoot 1, hence the exact 1 below.
            _game.setBlackScreenAlpha(static_cast<double>(_timerState) / FADE_TIME);
            if (_timerState >= FADE_TIME) {
                _game.setBlackScreenAlpha(1);
                stop();
            }
            break;
        case State::STOPPED: break;
    }
}

void WorldPreview::setState(State next) {
    _state = next;
    _timerState = 0;
}

void WorldPreview::stop() {
    if (_state == State::STOPPED) return;
    // Set before the signal goes out, so a listener that calls stop again returns at the check
    // above.
    setState(State::STOPPED);
    if (Camera* camera = Context::camera) {
        camera->free = false;
        camera->rightControl = false;
    }
    if (auto* earth = dynamic_cast<EarthWorld*>(Context::world)) {
        if (earth->flyShip) earth->flyShip->active = true;
        if (earth->smallFlyShip) earth->smallFlyShip->active = false;
    }
    if (_musicChannel) {
        _musicChannel->channel.stop();
        _musicChannel.reset();
    }
    completeSignal.dispatch();
}

bool WorldPreview::musicPlaying() const { return _musicChannel && _musicChannel->channel.isPlaying(); }

}  // namespace tessaly
