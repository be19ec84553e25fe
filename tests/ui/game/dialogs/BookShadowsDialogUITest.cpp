/*
 * Checks the book of bosses: four entries on the left page and three shadow twins on the right,
 * with their states, portraits, drops and tooltips. The fixture puts one spawner for each of four
 * boss types into the world. The tests set the player's level and the spawners' respawning flag
 * and timer, then open the book, which takes its states from them at that moment. A change made
 * while it is open therefore needs another openBook to be seen.
 */
#include "ui/game/dialogs/BookShadowsDialogUI.h"

#include <gtest/gtest.h>

#include <string>

#include "KazruScreen.h"
#include "ui/SceneChecks.h"
#include "ui/base/DialogEvent.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/player_dialog/ItemInfo.h"
#include "ui/game/player_dialog/ItemToolTip.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using State = BookShadowsMobUI::State;

class BookShadowsDialogUITest : public test::PlayerDialogFixture {
protected:
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        gargoyle = world.addSingleUniqueMobSpawn(40, 60, TileEntity::GARGOYLE_TYPE);
        spider = world.addMultipleUniqueMobSpawn(80, 200, TileEntity::BIG_SPIDER_TYPE);
        zombie = world.addMultipleUniqueMobSpawn(120, 300, TileEntity::ZOMBIE_TYPE);
        golem = world.addMultipleUniqueMobSpawn(300, 20, TileEntity::STONE_GOLEM_TYPE);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the four
        // pointers without checking them.
        ASSERT_TRUE(gargoyle && spider && zombie && golem);
    }
    void TearDown() override {
        // The book goes before the base fixture takes down what it is shown in.
        closeBook();
        PlayerDialogFixture::TearDown();
    }
    // Closes any earlier book and runs one frame on the new one. The reference belongs to this
    // opening: the next call replaces the book, so tests finish with the old reference first.
    BookShadowsDialogUI& openBook() {
        closeBook();
        book = test::dialogs::showDialog<BookShadowsDialogUI>(app.get(), closes);
        frame();
        return *book;
    }
    void closeBook() { test::dialogs::closeDialog(book); }
    // Whether row y of a portrait is in grey: every opaque pixel has equal channels.
    static bool greyRow(const UI::BitmapPtr& portrait, int y) {
        for (int x = 0; x < portrait->width(); ++x) {
            const uint32_t p = portrait->getPixel32(x, y);
            // Fully transparent pixels are passed over, so a row with nothing drawn in it counts
            // as grey.
            if ((p >> 24) == 0) continue;
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // A difference of 2 between neighbouring channels is allowed, which leaves room for
            // rounding in the grey conversion.
            if (std::abs(r - g) > 2 || std::abs(g - b) > 2) return false;
        }
        return true;
    }

    UMobTileEntity *gargoyle = nullptr, *spider = nullptr, *zombie = nullptr, *golem = nullptr;
    std::shared_ptr<BookShadowsDialogUI> book;
    // Gets one entry for each close the dialog asks for: true from the cross, false from the key.
    std::vector<bool> closes;
};

TEST_F(BookShadowsDialogUITest, FourBossesOnTheLeftPageAndTheirShadowsLevelWithThemOnTheRight) {
    auto& d = openBook();
    const int h = Images::BOOK_SHADOWS_MOB_BACKGROUND.height;
    const struct {
        // Entries 0 to 3 fill the left page from the top and 4 to 6 the right. The right page
        // starts one row down, because the gargoyle at 0 has no shadow twin; entry 4 is level with
        // 1, 5 with 2 and 6 with 3.
        int x, y;
    } at[] = {{14, 38}, {14, 38 + (h + 5)}, {14, 38 + 2 * (h + 5)}, {14, 38 + 3 * (h + 5)},
              {414, 38 + (h + 5)}, {414, 38 + 2 * (h + 5)}, {414, 38 + 3 * (h + 5)}};
    for (int i = 0; i < BookShadowsDialogUI::MOBS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.mob(i).x(), at[i].x);
        EXPECT_EQ(d.mob(i).y(), at[i].y);
        EXPECT_EQ(d.mob(i).width(), Images::BOOK_SHADOWS_MOB_BACKGROUND.width);
    }
    EXPECT_EQ(d.mob(4).x() - d.mob(1).x(), BookShadowsDialogUI::PAGE_OFFSET);
    // The whole book lies on the 800 x 640 stage.
    test::scene::expectOnStage(stage, *d.getChildAt(0), "the book");
}

TEST_F(BookShadowsDialogUITest, EachEntryIsLockedBelowItsLevelThenRespawningOrAvailable) {
    struct Case {
        int level;
        bool respawning;
        int timer;
        State spider, shadowSpider;
        std::string name;  // of the spider's entry
    };
    // The spider opens at level 5. Below that the lock wins even when the spawner is respawning,
    // as the second case shows. The minutes fit (1440 - timer) / 60 rounded up: 1379 leaves 61
    // steps and reads 2, while 1380 leaves 60 and reads 1, which stays until the end.
    const Case cases[] = {
        {4, false, 0, State::LOCKED, State::LOCKED, Text::getValue("ui_sbook_required_level", 5)},
        {4, true, 700, State::LOCKED, State::LOCKED, Text::getValue("ui_sbook_required_level", 5)},
        {5, false, 0, State::AVAILABLE, State::AVAILABLE, Text::getValue("boss_spider")},
        {5, true, 0, State::RESPAWNING, State::RESPAWNING, Text::getValue("ui_sbook_respawning", 24)},
        {9, true, 1379, State::RESPAWNING, State::RESPAWNING, Text::getValue("ui_sbook_respawning", 2)},
        {9, true, 1380, State::RESPAWNING, State::RESPAWNING, Text::getValue("ui_sbook_respawning", 1)},
        {9, true, 1439, State::RESPAWNING, State::RESPAWNING, Text::getValue("ui_sbook_respawning", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.timer));
        player.level = c.level;
        spider->respawning = c.respawning;
        spider->respawnTimer = c.timer;
        // The book is opened anew for each case, after the spawner is set, because an open book
        // keeps the states it started with.
        auto& d = openBook();
        auto& entry = d.mob(1);
        // Entries 1 and 4 read the same spawner, so the twin is expected in the same state as the
        // spider.
        auto& shadow = d.mob(4);
        EXPECT_EQ(entry.state(), c.spider);
        EXPECT_EQ(shadow.state(), c.shadowSpider);
        EXPECT_EQ(entry.nameLabel().text(), c.name);
        const bool locked = c.spider == State::LOCKED;
        // The real name gets the larger size; the required level and the respawn message are set
        // smaller.
        EXPECT_EQ(entry.nameLabel().fontSize(), c.spider == State::AVAILABLE ? 13 : 11);
        EXPECT_EQ(entry.descriptionLabel().text(),
                  Text::getValue(locked ? "ui_sbook_desc_closed" : "ui_sbook_big_spider_desc"));
        // The shadow twin has no description of its own.
        EXPECT_EQ(shadow.descriptionLabel().text(), locked ? Text::getValue("ui_sbook_desc_closed") : "");
        if (c.spider == State::AVAILABLE) {
            EXPECT_EQ(shadow.nameLabel().text(), Text::getValue("boss_shadow_mosquiton"));
            EXPECT_EQ(shadow.nameLabel().fontColor(), ItemInfo::SHADOW_ITEM_COLOR);
            EXPECT_EQ(entry.nameLabel().fontColor(), BookShadowsMobUI::NAME_COLOR);
        }
    }
    // If a missing key came back as itself, the name comparisons above would match on both sides
    // and prove nothing.
    EXPECT_NE(Text::getValue("boss_spider"), "boss_spider") << "no name in the table";
}

TEST_F(BookShadowsDialogUITest, ABossKilledInTheWorldTurnsItsPageToReturning) {
    KazruScreen view;
    KazruScreen* previous = Context::screen;
    Context::provideScreen(&view);
    view.setPosition(0, 0);
    world.addCreature(&player);
    player.level = 5;
    world.activateUniqueMobsSpawns(5);
    // The spawner is moved three tiles past the right end of the view, and a single update then
    // has to bring the boss out. The level and the activation must be set before that update.
    spider->x = view.endTileX + 3;
    spider->y = 10;
    spider->update(0);
    CreatureEntity* boss = spider->spawnedMob();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(openBook().mob(1).state(), State::AVAILABLE);
    // The death is set by hand, and the world's update is what passes it on to the spawner. The
    // book opened next must show a full wait of 24 minutes.
    boss->health = 0;
    boss->alive = false;
    world.update(16);
    EXPECT_EQ(openBook().mob(1).state(), State::RESPAWNING);
    EXPECT_EQ(book->mob(1).nameLabel().text(), Text::getValue("ui_sbook_respawning", 24));
    // The wait is counted in updates, not in elapsed time: each call passes 0 and still brings the
    // return one step nearer.
    for (int i = 0; i < UMobTileEntity::TIME_TO_RESPAWN; ++i) spider->update(0);
    EXPECT_EQ(openBook().mob(1).state(), State::AVAILABLE);
    world.removeCreature(&player);
    world.update(0);
    Context::provideScreen(previous);
}

TEST_F(BookShadowsDialogUITest, ARespawningPortraitTurnsColourFromTheBottomUpKeepingOneRowOfEach) {
    const int H = Images::AVATAR_BACKGROUND_BLUE.height;
    // At least one row stays grey and at least one in colour. With a height of 60, progress 0
    // gives 59 and 0.5 gives 30; just before the end less than one row would be left, and the
    // result is held at 1.
    EXPECT_EQ(BookShadowsMobUI::greyRows(0, H), H - 1);
    EXPECT_EQ(BookShadowsMobUI::greyRows(0.5, H), H / 2);
    EXPECT_EQ(BookShadowsMobUI::greyRows(1 - 0.5 / H, H), 1);
    EXPECT_EQ(BookShadowsMobUI::greyRows(1, H), 1);
    EXPECT_EQ(BookShadowsMobUI::minutesLeft(0), 24);
    EXPECT_EQ(BookShadowsMobUI::minutesLeft(1379), 2);
    EXPECT_EQ(BookShadowsMobUI::minutesLeft(1380), 1);

    player.level = 10;
    zombie->respawning = true;
    zombie->respawnTimer = 0;
    auto& d = openBook();
    // Refers to an entry of this opening, so the pixel checks on it come before the book is opened
    // again.
    const auto& portrait = d.mob(2).portrait();
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->height(), H);
    // With the timer at 0 the grey covers rows 0 to H - 2, and the bottom row alone has its
    // colours.
    for (int y = 0; y < H - 1; ++y) EXPECT_TRUE(greyRow(portrait, y)) << y;
    EXPECT_FALSE(greyRow(portrait, H - 1));
    // Locked and available: wholly dark or wholly in colour.
    EXPECT_FALSE(greyRow(d.mob(0).portrait(), H / 2));
    // At level 1 the golem is locked, so even the bottom row, which a respawning portrait shows in
    // colour, must be grey.
    player.level = 1;
    auto& again = openBook();
    EXPECT_TRUE(greyRow(again.mob(3).portrait(), H / 2));
    EXPECT_TRUE(greyRow(again.mob(3).portrait(), H - 1));
}

TEST_F(BookShadowsDialogUITest, TheGargoyleHasOneNameAndABossKilledWhileOpenShowsOnlyAtTheNextOpening) {
    player.level = 1;
    auto& d = openBook();
    EXPECT_EQ(d.mob(0).state(), State::AVAILABLE);
    EXPECT_EQ(d.mob(0).nameLabel().text(), Text::getValue("boss_gargoule"));
    // The argument that picks another name for other bosses makes no difference for the gargoyle.
    EXPECT_EQ(gargoyle->getName(1), gargoyle->getName(0));
    gargoyle->respawning = true;
    // A frame passes to show that the open entry does not look at the spawner again.
    frame();
    EXPECT_EQ(d.mob(0).state(), State::AVAILABLE);
    EXPECT_EQ(openBook().mob(0).state(), State::RESPAWNING);
}

TEST_F(BookShadowsDialogUITest, APlanetWithoutABossSpawnerShowsThatBossDarkAndTheRestAsUsual) {
    world.removeTileEntityByRef(spider);
    ASSERT_EQ(world.getUniqueMobSpawn(TileEntity::BIG_SPIDER_TYPE), nullptr);
    // At this level the other bosses are open, so the dark entries come from the absent spawner
    // and not from a lock.
    player.level = 20;
    auto& d = openBook();
    // The twin has no spawner of its own, so both entries lose their boss together.
    for (int i : {1, 4}) {
        EXPECT_EQ(d.mob(i).state(), State::MISSING);
        EXPECT_EQ(d.mob(i).descriptionLabel().text(), Text::getValue("ui_sbook_desc_closed"));
        EXPECT_TRUE(d.mob(i).nameLabel().text().empty());
        ASSERT_TRUE(d.mob(i).portrait());
        EXPECT_TRUE(greyRow(d.mob(i).portrait(), 20));
    }
    EXPECT_EQ(d.mob(2).state(), State::AVAILABLE);
    EXPECT_EQ(d.mob(5).state(), State::AVAILABLE);
}

TEST_F(BookShadowsDialogUITest, DropsShowTheirItemsAndChancesAndTheBookClosesByItsCrossOrE) {
    player.level = 10;
    auto& d = openBook();
    struct Case {
        int mob;
        std::vector<const Item*> items;
        int percent;
    };
    // Covers entries with one, two and three drops, including a shadow twin at 6, whose drops and
    // chance are its own.
    for (const Case& c : {Case{0, {Item::HORN_GARGOYLE, Item::SWORD_DEPTHS}, 100},
                          Case{2, {Item::ZARTANE_HELMET, Item::ZARTANE_CHAINMAIL, Item::ZARTANE_GREAVES}, 50},
                          Case{3, {Item::GROMON}, 30}, Case{6, {Item::ANAPTAN_HELMET, Item::ANAPTAN_CHAINMAIL, Item::ANAPTAN_GREAVES}, 30}}) {
        SCOPED_TRACE(c.mob);
        auto& entry = d.mob(c.mob);
        EXPECT_EQ(entry.dropLabel().text(), Text::getValue("drop_text"));
        for (int i = 0; i < BookShadowsMobUI::MAX_DROPS; ++i) {
            const bool filled = size_t(i) < c.items.size();
            // Slots beyond the boss's drops must be hidden, not shown empty.
            EXPECT_EQ(entry.dropSlot(i).visible(), filled);
            if (filled) {
                EXPECT_EQ(entry.dropSlot(i).itemStack()->item, c.items[size_t(i)]);
            }
        }
        auto at = centreOf(entry.dropSlot(0));
        move(at.x, at.y);
        // The tooltip is read after a frame has followed the pointer's move onto the slot.
        frame();
        ASSERT_TRUE(d.toolTip().visible());
        EXPECT_EQ(d.toolTip().itemName().text(), c.items[0]->name);
        EXPECT_NE(d.toolTip().itemInfo().text().find(Text::getValue("item_info_chance_drop", c.percent)), std::string::npos)
            << d.toolTip().itemInfo().text();
        // Takes the pointer off the slot, so that the next case has to bring up its own tooltip.
        move(4, 4);
        frame();
    }
    clickOn(d.closeButton());
    EXPECT_EQ(closes, std::vector<bool>{true});
    openBook();
    // Emptied after reopening, so the list holds just what the key press adds.
    closes.clear();
    key(69, true);
    key(69, false);
    EXPECT_EQ(closes, std::vector<bool>{false});
}

// The book as the player sees it in every language: every boss in another state.
TEST_F(BookShadowsDialogUITest, PicturesInEveryLanguage) {
    test::dialogs::DialogLanguage language(*app);
    player.level = 6;
    zombie->respawning = true;
    // At 900 steps the zombie has (1440 - 900) / 60 = 9 minutes left and a portrait partly in
    // colour.
    zombie->respawnTimer = 900;
    for (const char* code : {"en", "vi", "ru", "ti", "zh", "fr", "es"}) {
        SCOPED_TRACE(code);
        // The language is switched before the book is opened, so that the texts are fetched in it.
        language.use(code);
        auto& d = openBook();
        // Parks the pointer in the corner, which keeps a tooltip out of the first picture.
        move(4, 4);
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-book-shadows-") + code + ".png");
        test::scene::expectOnStage(stage, *d.getChildAt(0), "the book");
        EXPECT_GE(test::scene::expectTextsShown(stage, d, 2), 20);
        EXPECT_GE(test::dialogs::expectTextsReadable(stage, d), 20);
        // The spider is open at level 6. Its first drop is hovered after the plain picture is
        // saved, and the tooltip must stay on the stage in each language.
        auto at = centreOf(d.mob(1).dropSlot(0));
        move(at.x, at.y);
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-book-shadows-tooltip-") + code + ".png");
        EXPECT_TRUE(d.toolTip().visible());
        test::scene::expectOnStage(stage, d.toolTip(), "the tooltip");
        move(4, 4);
        frame();
    }
}

}  // namespace
}  // namespace tessaly
