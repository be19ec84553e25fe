/*
 * Places a marker in the fixture's world, opens its dialog and checks what reaches the marker and
 * when. A direction goes into the tile's block data as soon as an arrow is clicked, while the
 * message stays in the dialog's box until it is saved. SetUp leaves a placed marker, open() binds
 * a new dialog to it, and the tests compare the dialog, the tile entity and the block data with
 * one another.
 */
#include "ui/game/dialogs/MarkerDialogUI.h"

#include <gtest/gtest.h>

#include <string>

#include "Key.h"
#include "assets/Images.h"
#include "ui/base/UIBitmaps.h"
#include "ui/SceneChecks.h"
#include "ui/base/DialogEvent.h"
#include "ui/game/EntityHintUI.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/blocks/Block.h"
#include "worlds/items/blocks/DeviceItems.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {
namespace {

class MarkerDialogUITest : public test::PlayerDialogFixture {
protected:
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        // The wall must stand before the marker is placed: the arrow test expects the marker's
        // block data to carry the wall bit.
        world.setWall(10, 10, *Wall::byId(1));
        dynamic_cast<BlockItem&>(*Item::MARKER).setItem(10, 10);
        marker = world.getTileEntity<MarkerTileEntity>(10, 10);
        // The tests write through this pointer, so a marker without its tile entity ends the test
        // here.
        ASSERT_NE(marker, nullptr);
    }
    void TearDown() override {
        // The dialog goes first, since it was given a pointer to a marker that lives in the
        // fixture's world.
        test::dialogs::closeDialog(dialog);
        PlayerDialogFixture::TearDown();
    }
    MarkerDialogUI& open() {
        dialog = UI::create<MarkerDialogUI>(app.get());
        dialog->addEventListener(DialogEvent::CLOSED, [this](platform::display::Event& e) {
            closes.push_back(static_cast<DialogEvent&>(e).ok);
        });
        // The marker is bound before the dialog is shown and the frame drawn, so the first picture
        // already has its text and arrow.
        dialog->setMarker(10, 10, marker);
        dialog->show();
        frame();
        return *dialog;
    }
    int data() const { return world.tileAt(10, 10).blockData(); }
    // Sends the text to the stage and not to a box, so it lands wherever the focus is.
    void type(const std::string& text) {
        platform::TextNotice notice;
        notice.text = text;
        stage.handleText(notice);
        frame();
    }

    MarkerTileEntity* marker = nullptr;
    std::shared_ptr<MarkerDialogUI> dialog;
    std::vector<bool> closes;
};

TEST_F(MarkerDialogUITest, AnArrowChangesAtOnceTheTextOnlyOnSave) {
    marker->message = "north";
    MarkerItem::changeMarkerDirection(10, 10, MarkerItem::LEFT_DIRECTION);
    auto& d = open();
    EXPECT_EQ(d.messageBox().text(), "north");
    EXPECT_TRUE(d.arrowButton(MarkerItem::LEFT_DIRECTION).selected());
    test::scene::savePicture(stage, "game-dialog-marker.png");
    const auto picture = UIBitmaps::of(Images::MARKER_BACKGROUND);
    // The alpha is the top byte of the pixel; 0 in the middle column of the first six rows means
    // that the background has nothing drawn there.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(picture->getPixel32(picture->width() / 2, y) >> 24, 0u) << "a title plate, row " << y;
    clickOn(d.arrowButton(MarkerItem::RIGHT_DIRECTION));
    // The direction is stored from bit 1 upwards, and the shift binds tighter than the or. The
    // whole value is compared, so an arrow that overwrote the wall bit would fail.
    EXPECT_EQ(data(), MarkerItem::ON_WALL | MarkerItem::RIGHT_DIRECTION << 1) << "the wall bit stays";
    EXPECT_FALSE(d.arrowButton(MarkerItem::LEFT_DIRECTION).selected());
    d.messageBox().setText("south");
    clickOn(d.closeButton());
    EXPECT_EQ(closes, (std::vector<bool>{false}));
    EXPECT_EQ(marker->message, "north") << "the close cross keeps the old text";
    EXPECT_EQ(MarkerItem::getMarkerDirection(10, 10), MarkerItem::RIGHT_DIRECTION);

    // The list of closings is not cleared, so the size of 2 below counts the cross and the save
    // together.
    test::dialogs::closeDialog(dialog);
    auto& again = open();
    again.messageBox().setText("");
    clickOn(again.saveButton());
    EXPECT_EQ(closes.size(), 2u);
    EXPECT_EQ(marker->message, "") << "an empty message is stored empty";
}

TEST_F(MarkerDialogUITest, TheMessageIsBoundedToThreeHundredCharactersNeverCutInsideOne) {
    EXPECT_EQ(MarkerTileEntity::bounded(std::string(301, 'a')), std::string(300, 'a'));
    std::string wide;
    for (int i = 0; i < 310; ++i) wide += "\xC3\xA9";  // é, two bytes each
    // The limit counts characters, not bytes: 300 of the 310 two-byte letters remain, which makes
    // 600 bytes.
    EXPECT_EQ(MarkerTileEntity::bounded(wide).size(), 600u);
    EXPECT_EQ(MarkerTileEntity::bounded("<b>bold</b>"), "<b>bold</b>") << "kept as the player wrote it";
    // Written straight into the field, past the limit, to show that the dialog cuts a long message
    // both when it shows it and when it saves it.
    marker->message = std::string(400, 'x');
    auto& d = open();
    EXPECT_EQ(d.messageBox().text().size(), 300u);
    clickOn(d.saveButton());
    EXPECT_EQ(marker->message.size(), 300u) << "stored cut";
    EXPECT_FALSE(d.messageBox().html()) << "a message is shown as text, never read as markup";
    // The bubble over a marker shows it as it was written, tags and all.
    auto bubble = UI::create<EntityHintUI>(app.get());
    bubble->showHint("<b>mind</b> & <i>gap</i>");
    frame();
    EXPECT_FALSE(bubble->label().html());
    EXPECT_EQ(bubble->label().text(), "<b>mind</b> & <i>gap</i>");
    bubble->dispose();
}

TEST_F(MarkerDialogUITest, NoKeyClosesItAndTypedKeysAreText) {
    auto& d = open();
    d.messageBox().focus();
    for (int code : {static_cast<int>(DialogUI::E_KEY), static_cast<int>(Key::ESCAPE), static_cast<int>(Key::P)}) {
        key(code, true);
        keyUp(code);
    }
    frame();
    EXPECT_TRUE(closes.empty());
    // The first round had the box focused, where a key might be held back as typing; without a
    // focus the key gets its chance to close the dialog.
    stage.setFocus(nullptr);
    keyUp(DialogUI::E_KEY);
    EXPECT_TRUE(closes.empty()) << "nor with the focus elsewhere";
    type("hi");
    EXPECT_EQ(d.messageBox().text(), "") << "typed text goes to the focused box only";
}

}  // namespace
}  // namespace tessaly
