// The planet's clock: the calendar, and everything that follows from the time of day: natural
// light, the frame's clear colour and the state of the sky.
#include <cmath>
#include <numbers>

#include "KazruScreen.h"
#include "lighting/LightManager.h"
#include "utils/MathEx.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {

// The whole arc of the sun, of which only 05:30 to 22:00 is shown.
constexpr int BEG_TIME_SUN = 198000;
// The shown part starts at about 160 degrees at 05:30 and ends at about 14 degrees at 22:00, so
// the sun appears and goes down a little way up the arc.
constexpr int END_TIME_SUN = 1416000;
// The moon shrinks to its normal size from midnight to 02:00.
constexpr int TIME_MOON_SCALE = 120000;
constexpr int BEG_PRE_TIME_SUNRISE = 300000;
constexpr int BEG_TIME_SUNRISE = 330000;
constexpr int END_TIME_SUNRISE = 480000;
constexpr int BEG_PRE_TIME_SUNSET = 1140000;
constexpr int BEG_TIME_SUNSET = 1200000;
constexpr int END_TIME_SUNSET = 1320000;
constexpr int BEG_TIME_SUN_COLOR_SUNSET = 1140000;
// 20:36, so the sun is fully red well before it stops growing at 22:00.
constexpr int END_TIME_SUN_COLOR_SUNSET = 1236000;

constexpr uint32_t SUNRISE_COLOR = 0xEF631C;
constexpr uint32_t SUNRISE_BG_COLOR = 0x2765B2;
constexpr uint32_t SUNRISE_SUN_COLOR = 0xFFFF00;
constexpr uint32_t SUNRISE_LIGHTING_COLOR = 0xEA6A2E;
constexpr uint32_t DAY_COLOR1 = 0x2765B2;
constexpr uint32_t DAY_COLOR2 = 0xFFFFFF;
constexpr uint32_t SUNSET_COLOR1 = 0x004A7F;
constexpr uint32_t SUNSET_COLOR2 = 0xFD4308;
constexpr uint32_t SUNSET_SUN_COLOR = 0xFF1520;
constexpr uint32_t SUNSET_LIGHTING_COLOR = 0xFC744B;
constexpr uint32_t MOON_COLOR = 0xFD4930;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;

// Both arcs: 530 pixels deep, their ends just beyond the view's sides.
constexpr double ARC_DEPTH = 530;
constexpr double EVENING_SUN_GROWTH = 2.5;
constexpr double SUNRISE_SUN_GROWTH = 2.5;

constexpr int DAYS_IN_MONTH = 30;
constexpr int MONTHS_IN_YEAR = 12;

// The mask leaves a plain 24-bit colour; the sky keeps its alphas in separate fields.
uint32_t blend(uint32_t a, uint32_t b, double p) { return MathEx::interpolateColor(a, b, p) & 0xFFFFFF; }

// The top corners share one colour and alpha while the bottom ones are set apart, which lets the
// glow sit low on one side: left at sunrise, right at sunset.
void setCorners(EarthSky& s, uint32_t top, double topAlpha, uint32_t leftBottom, double leftBottomAlpha,
                uint32_t rightBottom, double rightBottomAlpha) {
    s.skyLeftTopColor = s.skyRightTopColor = top;
    s.skyLeftTopAlpha = s.skyRightTopAlpha = topAlpha;
    s.skyLeftBottomColor = leftBottom;
    s.skyLeftBottomAlpha = leftBottomAlpha;
    s.skyRightBottomColor = rightBottom;
    s.skyRightBottomAlpha = rightBottomAlpha;
}

void setPlanetNight(EarthSky& s, double leftTop, double rightTop, double leftBottom, double rightBottom) {
    s.planetNightLeftTopAlpha = leftTop;
    s.planetNightRightTopAlpha = rightTop;
    s.planetNightLeftBottomAlpha = leftBottom;
    s.planetNightRightBottomAlpha = rightBottom;
}

// A centre on the arc for an angle in degrees, for a picture of half-size (hw, hh).
Point onArc(double degrees, double hw, double hh) {
    // Negated because y grows downwards: 180 degrees is the left end, 90 the top, 0 the right end.
    // At 180 the centre is at -hw, just out of view; at 90 its height is hh, so the picture
    // touches the view's top.
    const double a = -degrees * MathEx::TO_RADIANS;
    const double half = KazruScreen::HALF_WIDTH;
    return {half + std::cos(a) * (half + hw), ARC_DEPTH + hh + std::sin(a) * ARC_DEPTH};
}

}  // namespace

// Between them isDay and isNight leave out dawn, 05:00 to 08:00, and dusk, 19:00 to 22:00, when
// both are false.
bool EarthWorld::isDay() const { return gameTime >= END_TIME_SUNRISE && gameTime < BEG_PRE_TIME_SUNSET; }

bool EarthWorld::isNight() const {
    return gameTime > END_TIME_SUNSET || (gameTime >= 0 && gameTime <= BEG_PRE_TIME_SUNRISE);
}

uint32_t EarthWorld::skyTint() const { return MathEx::alphaColor(_sky.naturalColor, _sky.naturalLightness) & 0xFFFFFF; }

// Moves the clock on and rebuilds the sky from the resulting time. With the clock stopped, or with
// 0 as prepareToGame passes, the sky is still worked out for the present time. The windows below
// set just the fields that change in them; the others keep their last values.
void EarthWorld::updateGameTime(int ms) {
    if (!gameTimeEnabled) ms = 0;
    gameTime += ms;
    if (gameTime >= MAX_TIME) {
        // The milliseconds past midnight are dropped.
        gameTime = 0;
        // Day 30 of month 12 is followed by day 1 of month 1 in the next year.
        if (++day > DAYS_IN_MONTH) {
            day = 1;
            if (++month > MONTHS_IN_YEAR) {
                month = 1;
                ++year;
            }
        }
    }
    const int t = gameTime;
    EarthSky& s = _sky;

    // The windows leave out their start and include their end, so that neighbours meet without
    // both running. At 05:15 p is 0.5, the lightness 0.2 and the stars' alpha 0.6.
    if (t > BEG_PRE_TIME_SUNRISE && t <= BEG_TIME_SUNRISE) {
        const double p = double(t - BEG_PRE_TIME_SUNRISE) / (BEG_TIME_SUNRISE - BEG_PRE_TIME_SUNRISE);
        s.naturalColor = blend(WHITE, SUNRISE_LIGHTING_COLOR, p);
        s.naturalLightness = 0.1 + 0.2 * p;
        setClearColor(SUNRISE_BG_COLOR);
        s.nightSkyAlpha = 1;
        s.starsAlpha = 1 - 0.8 * p;
        setCorners(s, DAY_COLOR1, 0, SUNRISE_COLOR, p, WHITE, 0);
        s.planetDayAlpha = 0;
        setPlanetNight(s, 1 - 0.1 * p, 1 - 0.3 * p, 1 - 0.3 * p, 1 - 0.7 * p);
    }
    // Picks up where the window before stopped, with lightness 0.3 and stars at 0.2, and ends in
    // full day. The sun shrinks from 3.5 times its size to 1.
    if (t > BEG_TIME_SUNRISE && t <= END_TIME_SUNRISE) {
        const double p = double(t - BEG_TIME_SUNRISE) / (END_TIME_SUNRISE - BEG_TIME_SUNRISE);
        s.naturalColor = blend(SUNRISE_LIGHTING_COLOR, WHITE, p);
        s.naturalLightness = 0.3 + 0.7 * p;
        // No later window sets the clear colour, so it stays where this fade leaves it until the
        // next 05:00.
        setClearColor(blend(SUNRISE_BG_COLOR, BLACK, p));
        s.nightSkyAlpha = 1 - p;
        s.starsAlpha = 0.2 - 0.2 * p;
        setCorners(s, DAY_COLOR1, p, blend(SUNRISE_COLOR, WHITE, p), 1, WHITE, p);
        s.planetDayAlpha = p;
        setPlanetNight(s, 0.9 - 0.9 * p, 0.7 - 0.7 * p, 0.7 - 0.7 * p, 0.3 - 0.3 * p);
        s.sunScale = 1 + SUNRISE_SUN_GROWTH * (1 - p);
        s.sunColor = blend(SUNRISE_SUN_COLOR, WHITE, p);
    }
    // The night sky and the stars keep their last alphas here, beneath a gradient whose corners
    // all have alpha 1.
    if (t > END_TIME_SUNRISE && t <= BEG_PRE_TIME_SUNSET) {
        s.naturalColor = WHITE;
        s.naturalLightness = 1;
        setCorners(s, DAY_COLOR1, 1, DAY_COLOR2, 1, DAY_COLOR2, 1);
        s.planetDayAlpha = 1;
        setPlanetNight(s, 0, 0, 0, 0);
        s.sunScale = 1;
        s.sunColor = WHITE;
    }
    if (t > BEG_TIME_SUNRISE && t <= END_TIME_SUNSET) updateSunPosition(t);
    // The growth is a double and is multiplied first, so the division is not a whole-number one.
    // At 20:30 the scale is 1 + 2.5 * 90000 / 180000 = 2.25.
    if (t > BEG_PRE_TIME_SUNSET && t <= END_TIME_SUNSET)
        s.sunScale = 1 + EVENING_SUN_GROWTH * (t - BEG_PRE_TIME_SUNSET) / (END_TIME_SUNSET - BEG_PRE_TIME_SUNSET);
    if (t > BEG_TIME_SUN_COLOR_SUNSET && t <= END_TIME_SUN_COLOR_SUNSET)
        s.sunColor = blend(WHITE, SUNSET_SUN_COLOR,
                           double(t - BEG_TIME_SUN_COLOR_SUNSET) / (END_TIME_SUN_COLOR_SUNSET - BEG_TIME_SUN_COLOR_SUNSET));
    // The end values here, such as lightness 0.8, night sky 0.5 and planet night 0.1 to 0.7, are
    // the start values of the next window. Change them in pairs or the sky jumps at 20:00.
    if (t > BEG_PRE_TIME_SUNSET && t <= BEG_TIME_SUNSET) {
        const double p = double(t - BEG_PRE_TIME_SUNSET) / (BEG_TIME_SUNSET - BEG_PRE_TIME_SUNSET);
        s.naturalColor = blend(WHITE, SUNSET_LIGHTING_COLOR, p);
        s.naturalLightness = 1 - 0.2 * p;
        s.nightSkyAlpha = 0.5 * p;
        s.starsAlpha = 0.1 * p;
        setCorners(s, blend(DAY_COLOR1, SUNSET_COLOR1, p), 1 - 0.5 * p, WHITE, 1 - 0.5 * p,
                   blend(WHITE, SUNSET_COLOR2, p), 1);
        s.planetDayAlpha = 1 - p;
        setPlanetNight(s, 0.1 * p, 0.3 * p, 0.3 * p, 0.7 * p);
    }
    // Ends at lightness 0.1 with the gradient clear, the same as the night window holds.
    if (t > BEG_TIME_SUNSET && t <= END_TIME_SUNSET) {
        const double p = double(t - BEG_TIME_SUNSET) / (END_TIME_SUNSET - BEG_TIME_SUNSET);
        s.naturalColor = blend(SUNSET_LIGHTING_COLOR, WHITE, p);
        s.naturalLightness = 0.8 - 0.7 * p;
        s.nightSkyAlpha = 0.5 + 0.5 * p;
        s.starsAlpha = 0.1 + 0.9 * p;
        setCorners(s, SUNSET_COLOR1, 0.5 - 0.5 * p, WHITE, 0.5 - 0.5 * p, SUNSET_COLOR2, 1 - p);
        s.planetDayAlpha = 0;
        setPlanetNight(s, 0.1 + 0.9 * p, 0.3 + 0.7 * p, 0.3 + 0.7 * p, 0.7 + 0.3 * p);
    }
    // Night spans midnight, hence the two ranges.
    if (t > END_TIME_SUNSET || (t >= 0 && t <= BEG_PRE_TIME_SUNRISE)) {
        s.naturalColor = WHITE;
        s.naturalLightness = 0.1;
        s.nightSkyAlpha = 1;
        s.starsAlpha = 1;
        setCorners(s, BLACK, 0, BLACK, 0, BLACK, 0);
        s.planetDayAlpha = 0;
        setPlanetNight(s, 1, 1, 1, 1);
    }
    if (t >= 0 && t <= BEG_PRE_TIME_SUNRISE) updateMoon(t);
    // Needs the corner colours chosen above, so it comes after all windows.
    updatePlanetMask();
    pushNaturalLight();
}

// Spreads the arc evenly over the time from BEG_TIME_SUN to END_TIME_SUN. Halfway, at 807000 or
// 13:27, the angle is 90 degrees and the sun stands highest. The half-size includes the scale,
// since a grown sun needs more room to clear the sides.
void EarthWorld::updateSunPosition(int t) {
    const double degrees = (1 - double(t - BEG_TIME_SUN) / (END_TIME_SUN - BEG_TIME_SUN)) * 180;
    const double w = _sunTexture ? _sunTexture->width : 0;
    const double h = _sunTexture ? _sunTexture->height : 0;
    _sky.sunPosition = onArc(degrees, w * _sky.sunScale * 0.5, h * _sky.sunScale * 0.5);
}

// Runs the moon along the same arc from midnight to 05:00, highest at 02:30. At 01:00 m is 0.5, so
// it is 1.5 times its size and half way from reddish to white.
void EarthWorld::updateMoon(int t) {
    if (t < TIME_MOON_SCALE) {
        const double m = double(t) / TIME_MOON_SCALE;
        _sky.moonScale = 2 - m;
        _sky.moonColor = blend(MOON_COLOR, WHITE, m);
    } else {
        _sky.moonScale = 1;
        _sky.moonColor = WHITE;
    }
    const double degrees = (1 - double(t) / BEG_PRE_TIME_SUNRISE) * 180;
    const double w = _moonTexture ? _moonTexture->width : 0;
    const double h = _moonTexture ? _moonTexture->height : 0;
    _sky.moonPosition = onArc(degrees, w * _sky.moonScale * 0.5, h * _sky.moonScale * 0.5);
}

// Gives the mask the colours the gradient has at the mask's top and bottom edges, so that it
// blends into the sky around it. The two progress values are fractions of the sky's height, set in
// loadSkyPictures.
void EarthWorld::updatePlanetMask() {
    EarthSky& s = _sky;
    s.planetMaskLeftTopColor = blend(s.skyLeftTopColor, s.skyLeftBottomColor, s.planetMaskTopProgress);
    s.planetMaskRightTopColor = blend(s.skyRightTopColor, s.skyRightBottomColor, s.planetMaskTopProgress);
    s.planetMaskLeftBottomColor = blend(s.skyLeftTopColor, s.skyLeftBottomColor, s.planetMaskBottomProgress);
    s.planetMaskRightBottomColor = blend(s.skyRightTopColor, s.skyRightBottomColor, s.planetMaskBottomProgress);
}

void EarthWorld::pushNaturalLight() {
    if (lighting) {
        lighting->naturalColor = _sky.naturalColor;
        lighting->naturalLightness = _sky.naturalLightness;
    }
}

// The colour is kept in the sky state even when there is nobody to notify.
void EarthWorld::setClearColor(uint32_t color) {
    _sky.clearColor = color;
    if (notices) notices->setBackgroundColor(color);
}

}  // namespace tessaly
