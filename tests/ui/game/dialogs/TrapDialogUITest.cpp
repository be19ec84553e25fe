/*
 * Drives the trap dialog with clicks, keys and typed digits, and checks what it shows and what the
 * trap holds afterwards. The fixture puts a trap into the world, open() shows it in a new dialog,
 * and a listener for the closing event disposes of that dialog. Tests therefore read the spinners
 * while it is open and the trap's own fields after it has closed. The last test opens one trap of
 * each listed kind and compares pixels of the drawn rows.
 */
#include "ui/game/dialogs/TrapDialogUI.h"

#include <gtest/gtest.h>

#include "assets/Images.h"
#include "platform/ByteBuffer.h"
#include "ui/base/UIBitmaps.h"
#include "ui/SceneChecks.h"
#include "ui/base/DialogEvent.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Direction.h"
#include "worlds/entities/colliders/traps/FireTrapEntity.h"
#include "worlds/tile_entities/traps/TrapTileEntities.h"

namespace tessaly {
namespace {

class TrapDialogUITest : public test::PlayerDialogFixture {
protected:
    // The dialog goes first, while the world and the app it was created on are still there; the
    // base fixture's teardown must come last.
    void TearDown() override {
        test::dialogs::closeDialog(dialog);
        world.removeAllCreatures(true);
        PlayerDialogFixture::TearDown();
    }
    template <class Kind>
    Kind& trap() {
        // The world takes ownership, so the reference holds only until the tile entity is removed.
        // The cast is sound because the object was made as a Kind in the same expression.
        auto& made = static_cast<Kind&>(*world.addTileEntity(10, 10, std::make_unique<Kind>()));
        made.setDirection(Direction::UP);
        return made;
    }
    // Replaces `dialog`, so a test that opens several must close the former one first. The
    // listener is in place before the trap is shown, and one frame is drawn so that later clicks
    // meet a laid-out dialog.
    TrapDialogUI& open(TrapTileEntity& trap) {
        dialog = UI::create<TrapDialogUI>(app.get());
        dialog->addEventListener(DialogEvent::CLOSED, [this](platform::display::Event&) {
            ++closes;
            // As the game's road does: the values reach the trap when the dialog goes.
            dialog->dispose();
        });
        dialog->showTrap(&trap);
        frame();
        return *dialog;
    }
    double rowTop(TrapDialogUI::Row row) { return dialog->row(row).y(); }

    std::shared_ptr<TrapDialogUI> dialog;
    int closes = 0;
};

// The starting values lie outside the rows' ranges on purpose: period 1 shows as 2, offset 70 as
// 60. The duration is held in milliseconds and shown in seconds, so 3000 shows as 3.
TEST_F(TrapDialogUITest, AFireTrapOpensItsThreeRowsClampedAndStoresTheJetInMilliseconds) {
    auto& fire = trap<FireTrapTileEntity>();
    fire.time = 1;
    fire.offsetTime = 70;
    fire.duration = 3000;
    fire.regionEnter();
    // Fetched anew at each use, because closing the dialog may put another entity in the place of
    // the one seen before.
    auto jet = [&] { return static_cast<FireTrapEntity*>(fire.trap()); };
    // The jet must really be burning here, or finding it in state NONE after the close would prove
    // nothing.
    jet()->activate();
    ASSERT_EQ(jet()->state(), FireTrapEntity::State::FIRE_ON);
    auto& d = open(fire);
    EXPECT_EQ(d.spinner(TrapDialogUI::PERIOD_ROW).value(), 2) << "a fire trap fires every 2 s at the most";
    EXPECT_EQ(d.spinner(TrapDialogUI::PERIOD_ROW).minimum(), 2);
    EXPECT_EQ(d.spinner(TrapDialogUI::PERIOD_ROW).maximum(), 60);
    EXPECT_EQ(d.spinner(TrapDialogUI::OFFSET_ROW).value(), 60);
    EXPECT_EQ(d.spinner(TrapDialogUI::DURATION_ROW).value(), 3);
    EXPECT_TRUE(d.row(TrapDialogUI::DURATION_ROW).visible());
    EXPECT_EQ(rowTop(TrapDialogUI::PERIOD_ROW), 46);
    EXPECT_EQ(rowTop(TrapDialogUI::OFFSET_ROW), 112);
    EXPECT_EQ(rowTop(TrapDialogUI::DURATION_ROW), 176);
    test::scene::savePicture(stage, "game-dialog-trap-fire.png");
    d.spinner(TrapDialogUI::DURATION_ROW).setValue(60);
    // The plus button counts from the shown 2, not from the stored 1, which is why 3 is stored
    // below.
    clickOn(d.plusButton(TrapDialogUI::PERIOD_ROW));
    frame();
    EXPECT_EQ(fire.time, 1) << "nothing is written while it is open";
    clickOn(d.closeButton());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fire.time, 3);
    // This row was never touched, yet the clamped 60 replaces the 70 the trap came with.
    EXPECT_EQ(fire.offsetTime, 60);
    EXPECT_EQ(fire.duration, 60000);
    ASSERT_NE(fire.trap(), nullptr);
    EXPECT_EQ(jet()->state(), FireTrapEntity::State::NONE) << "the running jet stops: a fresh one waits";
    // The whole minute fits the stored field.
    platform::ByteBuffer bytes;
    fire.save(bytes);
    // Saving leaves the position behind the written bytes; loading has to start at the first one.
    bytes.setPosition(0);
    auto loaded = TileEntity::loadAndCreateTileEntity(bytes);
    // 60000 is above 32767, so a signed 16-bit field would not bring it back.
    EXPECT_EQ(static_cast<FireTrapTileEntity&>(*loaded).duration, 60000);
    fire.regionExit();
}

// Here the period's lower bound is 1, not the 2 of a fire trap, so a stored 0 shows as 1. With the
// duration row hidden the other two start lower, at 80 instead of 46, and stay 66 apart.
TEST_F(TrapDialogUITest, OtherTrapsShowPeriodAndOffsetOnlyAndAnyCloseStoresThem) {
    auto& spikes = trap<SpikesTrapTileEntity>();
    spikes.time = 0;  // a damaged record
    spikes.offsetTime = 3;
    auto& d = open(spikes);
    EXPECT_FALSE(d.row(TrapDialogUI::DURATION_ROW).visible());
    EXPECT_EQ(rowTop(TrapDialogUI::PERIOD_ROW), 80);
    EXPECT_EQ(rowTop(TrapDialogUI::OFFSET_ROW), 146);
    test::scene::savePicture(stage, "game-dialog-trap.png");
    EXPECT_EQ(d.spinner(TrapDialogUI::PERIOD_ROW).value(), 1);
    EXPECT_EQ(d.spinner(TrapDialogUI::OFFSET_ROW).value(), 3);
    d.spinner(TrapDialogUI::PERIOD_ROW).setValue(99);
    // Closes by key instead of by button; the same listener runs and the same values are stored.
    keyUp(DialogUI::E_KEY);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(spikes.time, 60) << "kept within its row's range";
    EXPECT_EQ(spikes.offsetTime, 3);
}

TEST_F(TrapDialogUITest, TypedNumbersShowWhatTheTrapWillStore) {
    auto& fire = trap<FireTrapTileEntity>();
    auto& d = open(fire);
    // Each row's digits, key by key over the whole text; the shown text after the last key.
    const std::pair<TrapDialogUI::Row, const char*> typed[] = {
        {TrapDialogUI::PERIOD_ROW, "99999"}, {TrapDialogUI::OFFSET_ROW, "45"}, {TrapDialogUI::DURATION_ROW, "70"}};
    for (const auto& [row, keys] : typed) {
        auto& box = d.spinner(row).valueText();
        box.focus();
        // With the whole text selected, the first digit replaces the old number instead of being
        // added to it.
        box.textField().setSelection(0, box.textField().length());
        for (const char* k = keys; *k; ++k) {
            platform::TextNotice notice;
            notice.text = std::string(1, *k);
            stage.handleText(notice);
            frame();  // at a player's pace, the box is redrawn between keys
        }
    }
    // 99999 and 70 are cut to 60 in the box itself, while 45 is within range and stays.
    EXPECT_EQ(d.spinner(TrapDialogUI::PERIOD_ROW).valueText().textField().text(), "60");
    EXPECT_EQ(d.spinner(TrapDialogUI::OFFSET_ROW).valueText().textField().text(), "45");
    EXPECT_EQ(d.spinner(TrapDialogUI::DURATION_ROW).valueText().textField().text(), "60");
    clickOn(d.closeButton());
    EXPECT_EQ(fire.time, 60);
    EXPECT_EQ(fire.offsetTime, 45);
    EXPECT_EQ(fire.duration, 60000);
}

TEST_F(TrapDialogUITest, ATrapGoneWhileItsDialogWasOpenIsLeftAlone) {
    auto& arrows = trap<ArrowTrapTileEntity>();
    auto& d = open(arrows);
    // The dialog was given a pointer to this trap. From here on the test does not read `arrows`
    // either, and the empty map at the end shows that closing put nothing back.
    world.removeTileEntity(10, 10, ArrowTrapTileEntity::TYPE);
    clickOn(d.closeButton());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(world.tilesEntities.empty());
}

// Every trap's rows sit each in a well of its own, wherever its kind puts them, under no title.
TEST_F(TrapDialogUITest, EachKindsRowsSitInTheirOwnWellsUnderNoTitlePlate) {
    const auto picture = UIBitmaps::of(Images::TRAP_BACKGROUND);
    // The shift leaves the alpha byte; 0 means the picture is fully transparent there.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(picture->getPixel32(picture->width() / 2, y) >> 24, 0u) << "a plate at row " << y;
    // The lambdas capture nothing and so convert to plain function pointers. Their written return
    // type is needed, since make_unique alone would give a pointer to the derived kind.
    struct Kind {
        const char* name;
        std::unique_ptr<TrapTileEntity> (*make)();
    };
    const Kind kinds[] = {
        {"spikes", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<SpikesTrapTileEntity>(); }},
        {"saw", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<SawTrapTileEntity>(); }},
        {"fire", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<FireTrapTileEntity>(); }},
        {"fireball", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<FireballTrapTileEntity>(); }},
        {"arrow", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<ArrowTrapTileEntity>(); }},
        {"sliding-plate", []() -> std::unique_ptr<TrapTileEntity> { return std::make_unique<SlidingPlateTrapTileEntity>(); }},
    };
    // Earlier traps stay in the world, so each one gets a tile of its own, columns 10 to 15.
    int column = 10;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto& made = static_cast<TrapTileEntity&>(*world.addTileEntity(column++, 10, kind.make()));
        open(made);
        test::scene::savePicture(stage, std::string("game-dialog-trap-") + kind.name + ".png");
        for (int r = 0; r < TrapDialogUI::ROWS; ++r) {
            PanelUI& row = dialog->row(static_cast<TrapDialogUI::Row>(r));
            if (!row.visible()) continue;
            const auto at = row.localToGlobal({4, 4});
            // The point is 4 below the row's top, so y + 51 lies 55 below that top and y - 7 lies
            // 3 above it.
            const int x = int(at.x), y = int(at.y);
            // The well's floor runs from the row's top to its bottom; the panel shows just above it.
            EXPECT_EQ(stage.pixel(x, y), stage.pixel(x, y + 51)) << "row " << r;
            EXPECT_NE(stage.pixel(x, y), stage.pixel(x, y - 7)) << "row " << r;
        }
        test::dialogs::closeDialog(dialog);
    }
}

}  // namespace
}  // namespace tessaly
