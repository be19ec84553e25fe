/*
 * Checks the Earth's clock: the light and sky colours it yields at given times, the borders of day
 * and night, and the calendar. Most tests set a time through at(), which computes the sky without
 * moving the clock, and compare it with values worked out by hand. The calendar test calls
 * update() instead, since only a running clock reaches midnight. An hour is 60000 units of game
 * time, so a day has 1440000.
 */
#include <gtest/gtest.h>

#include "Context.h"
#include "KazruScreen.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

constexpr int HOUR = EarthWorld::HOURS_TO_GAME_TIME;
constexpr int MINUTE = EarthWorld::MINUTE_TO_GAME_TIME;

// Leaves out the top byte, so the colours are compared without their alpha.
uint32_t rgb(uint32_t c) { return c & 0xFFFFFF; }

// The clock applied at one time without advancing it, as a game does before its first frame.
class EarthClockTest : public ::testing::Test {
protected:
    void SetUp() override { KazruScreen::resetStatics(); }
    // Gives a reference to the world's own sky, so a result is to be read before the next call
    // sets another time.
    const EarthSky& at(int t) {
        world.gameTime = t;
        world.prepareToGame();
        return world.sky();
    }
    EarthWorld world;
};

TEST_F(EarthClockTest, WorkedValuesOfDawnAndDusk) {
    // 5:15 is halfway through the phase from 5:00 to 5:30, in which lightness climbs from 0.1 to
    // 0.3, hence 0.2.
    const EarthSky& dawn = at(5 * HOUR + 15 * MINUTE);
    EXPECT_EQ(rgb(dawn.naturalColor), 0xF4B496u);
    EXPECT_NEAR(dawn.naturalLightness, 0.2, 1e-9);
    EXPECT_NEAR(dawn.starsAlpha, 0.6, 1e-9);
    EXPECT_EQ(rgb(dawn.skyLeftBottomColor), 0xEF631Cu);
    EXPECT_NEAR(dawn.skyLeftBottomAlpha, 0.5, 1e-9);
    EXPECT_EQ(dawn.clearColor, 0x2765B2u);

    // 6:45 lies halfway between 5:30 and 8:00: lightness is midway from 0.3 to 1, and the sun's
    // scale of 2.25 is the middle of 3.5 and 1.
    const EarthSky& morning = at(6 * HOUR + 45 * MINUTE);
    EXPECT_EQ(rgb(morning.naturalColor), 0xF4B496u);
    EXPECT_NEAR(morning.naturalLightness, 0.65, 1e-9);
    EXPECT_NEAR(morning.sunScale, 2.25, 1e-9);
    EXPECT_EQ(rgb(morning.sunColor), 0xFFFF7Fu);
    EXPECT_EQ(morning.clearColor, 0x133259u);
    EXPECT_EQ(rgb(morning.skyLeftBottomColor), 0xF7B18Du);
    EXPECT_DOUBLE_EQ(morning.skyLeftBottomAlpha, 1);

    const EarthSky& evening = at(19 * HOUR + 30 * MINUTE);
    EXPECT_EQ(rgb(evening.naturalColor), 0xFDB9A5u);
    EXPECT_NEAR(evening.naturalLightness, 0.9, 1e-9);
    EXPECT_EQ(rgb(evening.skyLeftTopColor), 0x135798u);
    EXPECT_EQ(rgb(evening.skyRightTopColor), 0x135798u);
    EXPECT_NEAR(evening.skyLeftTopAlpha, 0.75, 1e-9);
    EXPECT_EQ(rgb(evening.skyRightBottomColor), 0xFEA183u);
    EXPECT_DOUBLE_EQ(evening.skyRightBottomAlpha, 1);
    EXPECT_EQ(rgb(evening.sunColor), 0xFFB5B9u);

    // Halfway between 19:00 and 22:00, where the sun's scale is again the middle of 1 and 3.5.
    const EarthSky& dusk = at(20 * HOUR + 30 * MINUTE);
    EXPECT_EQ(rgb(dusk.naturalColor), 0xFC9678u);
    EXPECT_NEAR(dusk.naturalLightness, 0.625, 1e-9);
    EXPECT_EQ(rgb(dusk.sunColor), 0xFF232Du);
    EXPECT_NEAR(dusk.sunScale, 2.25, 1e-9);
}

TEST_F(EarthClockTest, PhaseBordersAndThePartsOfTheDay) {
    const EarthSky& five = at(300000);
    EXPECT_DOUBLE_EQ(five.naturalLightness, 0.1);
    EXPECT_TRUE(world.isNight());
    EXPECT_DOUBLE_EQ(five.moonScale, 1);
    EXPECT_DOUBLE_EQ(five.moonPosition.x, KazruScreen::WIDTH);  // just beyond the right edge
    EXPECT_NEAR(at(300016).naturalLightness, 0.1 + 0.2 * 16 / 30000.0, 1e-12);

    const EarthSky& eight = at(480000);
    EXPECT_DOUBLE_EQ(eight.naturalLightness, 1);
    EXPECT_DOUBLE_EQ(eight.sunScale, 1);
    EXPECT_EQ(eight.clearColor, 0u);
    EXPECT_TRUE(world.isDay());
    // isDay() and isNight() follow gameTime directly, so the sky need not be computed again. Day
    // includes 8:00 and excludes 19:00.
    world.gameTime = 479999;
    EXPECT_FALSE(world.isDay());
    world.gameTime = 1139999;
    EXPECT_TRUE(world.isDay());
    world.gameTime = 1140000;
    EXPECT_FALSE(world.isDay());

    const EarthSky& ten = at(1320000);
    EXPECT_NEAR(ten.naturalLightness, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(ten.sunScale, 3.5);
    // The borders of the night differ: 22:00 itself does not belong to it yet, while 5:00 still
    // does.
    EXPECT_FALSE(world.isNight());
    world.gameTime = 1320001;
    EXPECT_TRUE(world.isNight());
}

TEST_F(EarthClockTest, TheMoonShrinksAndPalesAfterMidnightAndTheSunPeaksAtMidday) {
    struct Case {
        int t;
        double scale;
        uint32_t color;
    };
    // Scale and colour run evenly over two hours. At one o'clock green is (0x49 + 0xFF) / 2 =
    // 0xA4, and blue is (0x30 + 0xFF) / 2 = 151.5, cut to 0x97.
    for (const Case& c : {Case{0, 2, 0xFD4930}, Case{HOUR, 1.5, 0xFEA497}, Case{2 * HOUR, 1, 0xFFFFFF}}) {
        const EarthSky& s = at(c.t);
        EXPECT_DOUBLE_EQ(s.moonScale, c.scale) << c.t;
        EXPECT_EQ(rgb(s.moonColor), c.color) << c.t;
    }
    EXPECT_DOUBLE_EQ(at(0).moonPosition.x, 0);  // at midnight just beyond the left edge
    // 13:27, the top of the sun's arc: the middle of the view, its centre at the top edge (a
    // picture of no size here).
    const EarthSky& noon = at(13 * HOUR + 27 * MINUTE);
    EXPECT_NEAR(noon.sunPosition.x, KazruScreen::HALF_WIDTH, 1e-9);
    EXPECT_NEAR(noon.sunPosition.y, 0, 1e-9);
}

TEST_F(EarthClockTest, ADayThatEndsWrapsToMidnightAndTheCalendarRollsOver) {
    world.create();
    // Ten units before midnight, so a step of 16 passes it by 6. That rest is dropped, and the
    // date goes from day 30 of month 12 to day 1 of month 1 in the next year.
    world.gameTime = 1439990;
    world.setDate(30, 12, 1);
    world.update(16);
    EXPECT_EQ(world.gameTime, 0);  // not 6
    EXPECT_EQ(world.day, 1);
    EXPECT_EQ(world.month, 1);
    EXPECT_EQ(world.year, 2);
    // A step that lands exactly on midnight, as play does every night, is already the new day.
    world.gameTime = EarthWorld::MAX_TIME - 16;
    world.update(16);
    EXPECT_EQ(world.gameTime, 0);
    EXPECT_EQ(world.day, 2);

    // With the clock switched off, updates leave both the time and the date alone.
    world.gameTimeEnabled = false;
    world.gameTime = 12 * HOUR;
    world.update(16);
    world.update(16);
    EXPECT_EQ(world.gameTime, 12 * HOUR);
    EXPECT_EQ(world.day, 2);
}

TEST_F(EarthClockTest, ANewWorldStartsAtEightWithFullDaylight) {
    world.create();
    // create() sets the clock, and this call works out the sky for that time without letting any
    // pass.
    world.prepareToGame();
    EXPECT_EQ(world.gameTime, 480000);
    EXPECT_EQ(world.day, 1);
    EXPECT_EQ(world.month, 1);
    EXPECT_EQ(world.year, 1);
    EXPECT_DOUBLE_EQ(world.sky().naturalLightness, 1);
    EXPECT_DOUBLE_EQ(world.sky().skyLeftTopAlpha, 1);
    EXPECT_DOUBLE_EQ(world.sky().nightSkyAlpha, 0);
    EXPECT_DOUBLE_EQ(world.sky().starsAlpha, 0);
}

TEST_F(EarthClockTest, TheSkyTintIsTheNaturalLightByItsLightness) {
    at(12 * HOUR);
    EXPECT_EQ(world.skyTint(), 0xFFFFFFu);
    at(0);
    // A lightness of 0.1 of 255 is 25.5, cut to 25, which is 0x19 in each channel.
    EXPECT_EQ(world.skyTint(), 0x191919u);  // 25 of each at night
}

}  // namespace
}  // namespace tessaly
