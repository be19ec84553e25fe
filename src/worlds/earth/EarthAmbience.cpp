// The planet's sound: four ambient loops and three music tracks that follow the player's depth
// and the time of day, one-shots scattered around the view, and the morning and night calls.
#include <algorithm>

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {

namespace {

// A game minute is 1000 units, so 05:30 is 330 minutes, or 330000.
constexpr int MORNING_AFTER = 330000;   // 05:30
constexpr int NIGHT_FROM = 1320000;     // 22:00
constexpr int DAY_FROM = 480000;        // 08:00
constexpr int EVENING_FROM = 1140000;   // 19:00
// The fade starts at 19:00 and is complete at 22:00, 180 game minutes later.
constexpr double EVENING_LENGTH = 180000;
// Counted from 05:30, this ends exactly at DAY_FROM, so the day share reaches 1 without a jump.
constexpr double DAWN_LENGTH = 150000;

// Chances per step of the one-shots.
constexpr double DEEP_GENERAL_CHANCE = 0.001;
constexpr double DEEP_SPECIAL_CHANCE = 0.0016;
constexpr double CAVE_GENERAL_CHANCE = 0.003;
constexpr double CAVE_SPECIAL_CHANCE = 0.0012;
constexpr double NIGHT_GENERAL_CHANCE = 0.004;
constexpr double NIGHT_SPECIAL_CHANCE = 0.001;
constexpr double DAY_GENERAL_CHANCE = 0.008;
constexpr double DAY_SPECIAL_CHANCE = 0.0012;

}  // namespace

// Splits a total volume of 1 between day, night, cave and deep cave for a height and a time. Depth
// decides first; what the cave leaves over is the surface's part, which the time of day then
// divides.
AmbientShares EarthWorld::ambientShares(double y, int t) {
    AmbientShares s;
    // Below the surface fade nothing of day or night is left, and the cave gives way to the deep
    // cave as y grows.
    if (y - CAVE_SOUND_BORDER > CAVE_SOUND_DISTANCE) {
        s.deep = std::clamp(y - DEEP_CAVE_SOUND_BORDER, 0.0, DEEP_CAVE_SOUND_DISTANCE) / DEEP_CAVE_SOUND_DISTANCE;
        s.cave = 1 - s.deep;
        return s;
    }
    s.cave = std::clamp(y - CAVE_SOUND_BORDER, 0.0, CAVE_SOUND_DISTANCE) / CAVE_SOUND_DISTANCE;
    const double surface = 1 - s.cave;
    if (t > DAY_FROM && t < EVENING_FROM) {
        s.day = surface;
    } else if (t >= EVENING_FROM) {
        // At 21:00 on the surface k is 120000 / 180000, so night has two thirds and day one third.
        // The min holds night at full from 22:00 to midnight.
        const double k = std::min(1.0, (t - EVENING_FROM) / EVENING_LENGTH);
        s.day = (1 - k) * surface;
        s.night = k * surface;
    } else {
        // At 06:45 k is 75000 / 150000, an even split. Before 05:30 the fraction is negative, and
        // the max turns it into full night.
        const double k = std::max(0.0, (t - MORNING_AFTER) / DAWN_LENGTH);
        s.day = k * surface;
        s.night = (1 - k) * surface;
    }
    return s;
}

std::vector<const SoundEffect*> EarthWorld::ambientLoops() const {
    // The day loop answers for all seven, since init adds them together and disposeSounds clears
    // them together.
    if (!_daySoundEffect) return {};
    return {_daySoundEffect.get(),      _nightSoundEffect.get(),    _caveSoundEffect.get(),
            _deepCaveSoundEffect.get(), _dayMusicSoundEffect.get(), _nightMusicSoundEffect.get(),
            _caveMusicSoundEffect.get()};
}

// Plays one call at each change between the two halves of the day. The two flags take turns: a
// call clears its own and arms the other, so it cannot repeat before the opposite one has been
// due.
void EarthWorld::updateCalls() {
    const bool morningWindow = gameTime > MORNING_AFTER && gameTime < NIGHT_FROM;
    if (_cockSoundNeedPlay && morningWindow) {
        // The flags turn over even without a sound manager, which keeps them in step with the
        // clock.
        if (sounds) sounds->play(Sounds::MORNING);
        _cockSoundNeedPlay = false;
        _wolfSoundNeedPlay = true;
    } else if (_wolfSoundNeedPlay && !morningWindow) {
        if (sounds) sounds->play(Sounds::NIGHT);
        _cockSoundNeedPlay = true;
        _wolfSoundNeedPlay = false;
    }
}

void EarthWorld::updateAmbientSound() {
    // Without a player the middle of the view stands in for the ears.
    const double playerY = player ? player->center.y : (screen ? screen->centerY : 0);
    const AmbientShares s = ambientShares(playerY, gameTime);
    if (_daySoundEffect) {
        _daySoundEffect->volume = s.day;
        _nightSoundEffect->volume = s.night;
        _caveSoundEffect->volume = s.cave;
        _deepCaveSoundEffect->volume = s.deep;
        _dayMusicSoundEffect->volume = s.day;
        _nightMusicSoundEffect->volume = s.night;
        _caveMusicSoundEffect->volume = s.caveMusic();
    }

    // One-shots go by the top of the view instead of the player's height, so surface sounds can
    // still come while some of the surface fade is on screen.
    const double viewTop = screen ? screen->y : 0;
    const double deepBorder = DEEP_CAVE_SOUND_BORDER + DEEP_CAVE_SOUND_DISTANCE;
    const double caveBorder = CAVE_SOUND_BORDER + CAVE_SOUND_DISTANCE;
    if (viewTop > deepBorder) {
        if (Random::nextBool(DEEP_GENERAL_CHANCE)) playSpecialCaveSound(Sounds::DEEP_CAVE_GENERAL_ATMO, s.deep);
        if (Random::nextBool(DEEP_SPECIAL_CHANCE)) playSpecialCaveSound(Sounds::DEEP_CAVE_SPECIAL_ATMO, s.deep);
    } else if (viewTop > caveBorder) {
        if (Random::nextBool(CAVE_GENERAL_CHANCE)) playGeneralCaveSound(Sounds::CAVE_GENERAL_ATMO, s.cave);
        if (Random::nextBool(CAVE_SPECIAL_CHANCE)) playSpecialCaveSound(Sounds::CAVE_SPECIAL_ATMO, s.cave);
    } else {
        const int t = gameTime;
        // From 05:30 to 08:00 this window and the next overlap, and both kinds may sound, at
        // volumes that cross-fade.
        if (t > NIGHT_FROM || t < DAY_FROM) {
            if (Random::nextBool(NIGHT_GENERAL_CHANCE)) playGeneralSurfaceSound(Sounds::NIGHT_GENERAL_ATMO, s.night);
            if (Random::nextBool(NIGHT_SPECIAL_CHANCE)) playSpecialSurfaceSound(Sounds::NIGHT_SPECIAL_ATMO, s.night);
        }
        if (t > MORNING_AFTER && t < NIGHT_FROM) {
            if (Random::nextBool(DAY_GENERAL_CHANCE)) playGeneralSurfaceSound(Sounds::DAY_GENERAL_ATMO, s.day);
            if (Random::nextBool(DAY_SPECIAL_CHANCE)) playSpecialSurfaceSound(Sounds::DAY_SPECIAL_ATMO, s.day);
        }
    }
}

// Left or right of the view by a coin flip; the ranges are offsets from the view's edges.
void EarthWorld::playAt(const SoundVector& list, int leftFrom, int leftTo, int rightFrom, int rightTo, int yFrom,
                        int yTo, double volume) {
    const int sx = screen ? screen->x : 0;
    const int sy = screen ? screen->y : 0;
    const int w = KazruScreen::WIDTH;
    const bool left = Random::nextBool();
    // With the view at 1000 and offsets -200 to -50, a sound on the left lands between 800 and
    // 950. The right side counts from the view's right edge.
    const int x = left ? Random::nextInt(sx + leftFrom, sx + leftTo) : Random::nextInt(sx + w + rightFrom, sx + w + rightTo);
    const int y = Random::nextInt(sy + yFrom, sy + yTo);
    if (sounds && list.length() > 0) sounds->playRandomEffect(list, x, y, volume);
}

// Near the top of the view, and up to 100 pixels inside its sides.
void EarthWorld::playGeneralSurfaceSound(const SoundVector& list, double volume) {
    playAt(list, -200, 100, -100, 200, 0, 150, volume);
}

// Kept at least 50 pixels outside the view's sides, at any height of the view.
void EarthWorld::playSpecialSurfaceSound(const SoundVector& list, double volume) {
    playAt(list, -200, -50, 50, 200, 0, KazruScreen::HEIGHT, volume);
}

// Inside the view, within 100 pixels of a side.
void EarthWorld::playGeneralCaveSound(const SoundVector& list, double volume) {
    playAt(list, 0, 100, -100, 0, 0, KazruScreen::HEIGHT, volume);
}

void EarthWorld::playSpecialCaveSound(const SoundVector& list, double volume) {
    playAt(list, -100, 50, -50, 100, 0, KazruScreen::HEIGHT, volume);
}

// Goes through the addresses of the members so that they are cleared themselves. Afterwards
// updateAmbientSound skips the volumes and ambientLoops returns an empty list.
void EarthWorld::disposeSounds() {
    for (auto* loop : {&_daySoundEffect, &_nightSoundEffect, &_caveSoundEffect, &_deepCaveSoundEffect,
                       &_dayMusicSoundEffect, &_nightMusicSoundEffect, &_caveMusicSoundEffect}) {
        if (*loop && sounds) sounds->removeEffect(*loop);
        loop->reset();
    }
}

}  // namespace tessaly
