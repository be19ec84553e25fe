/*
 * Keeps and draws a night sky of fixed stars, constellations, a meteor and sparkles.
 * createEarthStars fills the state, update moves it on by one step, and render only reads it,
 * scaling each brightness by the caller's alpha. The fixed stars come from a table, while the
 * sparkles and the meteor's path are drawn at random. Twinkle, colour mixing and the meteor
 * advance by a set amount per update call, whereas the sparkles' tweens follow the elapsed ms.
 */
#include "worlds/Stars.h"

#include <cmath>

#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "utils/MathEx.h"
#include "utils/Random.h"

namespace tessaly {

namespace {

constexpr double BRIGHTEST = 1;
constexpr double DIMMEST = 0.5;
constexpr double MIXING_STEP = 0.05;
constexpr double SPARKLE_TOP = 0.6;
constexpr double SPARKLE_SECONDS = 0.4;
constexpr int SPARKLE_LOWEST_Y = 500;

// The legs of the colour cycle: white, red, green, yellow and back to white.
constexpr uint32_t MIXING_LEGS[4][2] = {{Stars::WHITE_COLOR, Stars::RED_COLOR},
                                        {Stars::RED_COLOR, Stars::GREEN_COLOR},
                                        {Stars::GREEN_COLOR, Stars::YELOW_COLOR},
                                        {Stars::YELOW_COLOR, Stars::WHITE_COLOR}};

// For a star of a constellation, x and y are offsets from that constellation's origin and may be
// negative; otherwise they are the position itself.
struct EarthStar {
    int frame, x, y;
    uint32_t color;
    double step;
    int constellation;
};

// A and B are indexes into _constellations, so they must follow the order in which
// createEarthStars lists the origins. NONE is negative, which addStar takes as no offset.
constexpr int A = 0, B = 1, NONE = -1;
constexpr uint32_t CYCLING = Stars::MIXING_COLOR, WHITE = Stars::WHITE_COLOR, RED = Stars::RED_COLOR,
                   YELLOW = Stars::YELOW_COLOR;

constexpr EarthStar EARTH_STARS[] = {
    {2, 280, 240, CYCLING, 0.06, NONE}, {0, 360, 312, WHITE, 0.01, NONE}, {7, 470, 270, WHITE, 0.01, NONE},
    {6, 260, 300, WHITE, 0.01, NONE},   {2, 750, 310, RED, 0.01, NONE},   {7, 730, 100, YELLOW, 0.02, NONE},
    {7, 390, 30, YELLOW, 0.01, NONE},   {2, 590, 50, WHITE, 0.01, NONE},  {0, 300, 60, WHITE, 0.01, NONE},
    {0, 340, 200, WHITE, 0.01, NONE},   {6, 60, 45, WHITE, 0.01, NONE},   {7, 40, 300, WHITE, 0.01, NONE},
    {0, 260, 160, WHITE, 0.01, NONE},   {0, 640, 340, WHITE, 0.01, NONE}, {7, 160, 350, RED, 0.01, NONE},
    {3, 0, 30, WHITE, 0.01, A},         {3, 21, 16, WHITE, 0.01, A},      {3, 42, 0, WHITE, 0.01, A},
    {1, 31, 123, WHITE, 0.01, B},       {1, 38, 128, WHITE, 0.01, B},     {3, 13, 135, WHITE, 0.01, B},
    {1, -2, 152, WHITE, 0.01, B},       {3, 16, 168, WHITE, 0.01, B},     {1, 58, 172, WHITE, 0.01, B},
    {1, 84, 164, WHITE, 0.01, B},       {2, 88, 130, WHITE, 0.01, B},     {3, 82, 100, WHITE, 0.01, B},
    {7, 104, 64, WHITE, 0.01, B},       {5, 106, 44, RED, 0.02, B},       {3, 122, 36, WHITE, 0.01, B},
    {2, 160, 46, WHITE, 0.01, B},       {6, 152, 14, WHITE, 0.01, B},     {2, 142, -4, WHITE, 0.01, B},
};

}  // namespace

Stars::Stars(std::shared_ptr<const FrameList> textures) : _textures(std::move(textures)) {
    for (SimpleTween& tween : _starsFlashTweens)
        tween.setDuration(SPARKLE_SECONDS).setValueRange(0, SPARKLE_TOP).setEasyCallback(Sine::easeInOut).setYoyo(true);
}

const Texture2D* Stars::frame(size_t index) const {
    // Without textures the result is null, and render skips a star that has none. The index wraps:
    // with four frames, frame 7 gives 7 % 4 = 3.
    if (!_textures || _textures->empty()) return nullptr;
    return (*_textures)[index % _textures->size()].get();
}

void Stars::createEarthStars() {
    _meteor = Star{frame(0), 0, 0, WHITE_COLOR, 1, 0};
    for (size_t i = 0; i < _starsFlash.size(); ++i) {
        _starsFlash[i] = Star{frame(0), 0, 0, WHITE_COLOR, 0, 0};
        placeSparkle(_starsFlash[i]);
        _starsFlashTweens[i].setRandomTimer();
    }
    // The origins must be in place before the loop, as addStar adds them at once. The row at -2,
    // 152 in B lands at 44 - 2 = 42 and 60 + 152 = 212.
    _constellations = {{396, 100}, {44, 60}};
    for (const EarthStar& s : EARTH_STARS) addStar(frame(size_t(s.frame)), s.x, s.y, s.color, s.step, s.constellation);
}

void Stars::addStar(const Texture2D* texture, int x, int y, uint32_t color, double twinkleStep, int constellation) {
    Star star;
    star.texture = texture;
    star.x = x;
    star.y = y;
    if (constellation >= 0 && size_t(constellation) < _constellations.size()) {
        star.x += int(_constellations[size_t(constellation)].x);
        star.y += int(_constellations[size_t(constellation)].y);
    }
    // MIXING_COLOR is a marker and is never drawn: such a star starts white, the first colour of
    // leg 0.
    star.mixing = color == MIXING_COLOR;
    star.color = star.mixing ? WHITE_COLOR : color;
    star.twinkle = Random::nextNumber(DIMMEST, BRIGHTEST);
    star.twinkleSpeed = twinkleStep;
    _stars.push_back(star);
}

void Stars::launchMeteor(Point from, Point to) {
    _meteor.x = int(from.x);
    _meteor.y = int(from.y);
    _meteorDestination = to;
    _meteorFalling = true;
}

void Stars::placeSparkle(Star& star) {
    star.x = Random::nextInt(10, KazruScreen::WIDTH - 10);
    star.y = Random::nextInt(10, SPARKLE_LOWEST_Y);
}

void Stars::moveMeteor() {
    const double dx = _meteorDestination.x - _meteor.x;
    const double dy = _meteorDestination.y - _meteor.y;
    const double distance = std::hypot(dx, dy);
    // Within one step of the goal the meteor lands exactly on it, which also keeps a distance of 0
    // out of the division below. A straight fall of 640 pixels takes 40 calls.
    if (distance <= METEOR_SPEED) {
        _meteor.x = int(_meteorDestination.x);
        _meteor.y = int(_meteorDestination.y);
        _meteorFalling = false;
        return;
    }
    // The cast drops the fraction, but the direction is worked out anew from the current position
    // on each call, so the error does not add up.
    _meteor.x = int(_meteor.x + dx / distance * METEOR_SPEED);
    _meteor.y = int(_meteor.y + dy / distance * METEOR_SPEED);
}

void Stars::update(int ms) {
    for (Star& star : _stars) {
        star.twinkle += star.twinkleSpeed;
        if (star.twinkle > BRIGHTEST) {
            // Clamping before the sign flips puts the next step back inside the range. With a step
            // of 0.01, going from 0.5 to 1 takes about 50 calls.
            star.twinkle = BRIGHTEST;
            star.twinkleSpeed = -star.twinkleSpeed;
        } else if (star.twinkle < DIMMEST) {
            star.twinkle = DIMMEST;
            star.twinkleSpeed = -star.twinkleSpeed;
        }
        if (!star.mixing) continue;
        star.mixingProgress += MIXING_STEP;
        // Summed steps of 0.05 land a hair under 1; the leg still ends after its twentieth.
        if (star.mixingProgress >= 1 - 1e-9) {
            // The next leg starts with the colour this one ended on, so going back to 0 makes no
            // jump. Four legs of twenty steps give a cycle of 80 calls.
            star.mixingProgress = 0;
            star.mixingColorId = (star.mixingColorId + 1) % 4;
        }
        const auto& leg = MIXING_LEGS[star.mixingColorId];
        star.color = MathEx::interpolateColor(leg[0], leg[1], star.mixingProgress) & 0xFFFFFF;
    }
    if (_meteorFalling) {
        // A new meteor is rolled for only while none is falling, so a roll never redirects one on
        // its way.
        moveMeteor();
    } else if (Random::nextBool(CHANCE_METEOR)) {
        launchMeteor({double(Random::nextInt(100, 700)), 0},
                     {double(Random::nextInt(100, 700)), double(KazruScreen::HEIGHT)});
    }
    for (size_t i = 0; i < _starsFlash.size(); ++i) {
        SimpleTween& tween = _starsFlashTweens[i];
        tween.update(ms);
        _starsFlash[i].twinkle = tween.value;
        // A sparkle changes place only when its tween is done, never in the middle of a flash.
        if (tween.done) {
            tween.reset();
            placeSparkle(_starsFlash[i]);
        }
    }
}

void Stars::render(SpriteBatch& batch, double alpha) const {
    // Only the fixed stars are scaled, with constellation offsets already included; the meteor and
    // the sparkles are drawn at their stored positions.
    const double scale = KazruScreen::smartScale;
    for (const Star& star : _stars)
        if (star.texture)
            batch.draw(*star.texture, float(star.x * scale), float(star.y * scale), 0, 0, -1, -1, star.color,
                       float(star.twinkle * alpha));
    if (_meteorFalling && _meteor.texture)
        batch.draw(*_meteor.texture, float(_meteor.x), float(_meteor.y), 0, 0, -1, -1, WHITE_COLOR, float(alpha));
    for (const Star& star : _starsFlash)
        if (star.texture)
            batch.draw(*star.texture, float(star.x), float(star.y), 0, 0, -1, -1, WHITE_COLOR,
                       float(star.twinkle * alpha));
}

}  // namespace tessaly
