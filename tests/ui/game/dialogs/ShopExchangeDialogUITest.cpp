/*
 * Opens the shop's exchange over an inventory that each test fills by hand, then picks goods,
 * types quantities and clicks the exchange button. The price depends on the ore alone, and the
 * button is enabled by what the player can pay, while room for the ore is checked only on the
 * click. Results are read from the dialog's labels and from the inventory itself, so most tests
 * stock the slots before opening.
 */
#include "ui/game/dialogs/ShopExchangeDialogUI.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/SceneChecks.h"
#include "ui/base/DialogEvent.h"
#include "ui/game/dialogs/DialogPictures.h"
#include "ui/game/player_dialog/PlayerDialogHintUI.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/Item.h"

namespace tessaly {
namespace {

class ShopExchangeDialogUITest : public test::PlayerDialogFixture {
protected:
    void TearDown() override {
        // The dialog's listener writes into closes by reference, so the dialog is disposed while
        // the list still stands.
        test::dialogs::closeDialog(dialog);
        PlayerDialogFixture::TearDown();
    }
    ShopExchangeDialogUI& openExchange() {
        dialog = test::dialogs::showDialog<ShopExchangeDialogUI>(app.get(), closes);
        frame();
        return *dialog;
    }
    // The quantity as the player types it.
    void typeCount(int n) {
        auto& box = dialog->countSpinner().valueText();
        box.focus();
        // Everything in the box is selected first so that the typed digits replace the old number;
        // added to a 1 already there, a typed 3 would make 13 or 31.
        box.textField().setSelection(0, static_cast<int>(box.textField().text().size()));
        platform::TextNotice notice;
        notice.text = std::to_string(n);
        stage.handleText(notice);
        frame();
    }
    // Fills from the given slot to the last one and gives each slot a stack of its own, so a
    // change to one does not show in the others.
    void fill(int from, const Item* item, int count) {
        for (int i = from; i < CharacterInventory::ITEMS_COUNT; ++i) inventory.items[size_t(i)] = stack(item, count);
    }

    std::shared_ptr<ShopExchangeDialogUI> dialog;
    std::vector<bool> closes;
};

TEST_F(ShopExchangeDialogUITest, ItOpensOnDirtForOneCoalAtFiveAndOnlyWhatThePlayerHoldsCanBePaid) {
    // One short of the 5 that a single coal costs, so the button must start disabled.
    inventory.items[3] = stack(Item::DIRT, 4);
    inventory.items[7] = stack(Item::CLAY, 30);
    auto& d = openExchange();
    EXPECT_EQ(d.playerList().selected()->resourceItem, Item::DIRT);
    EXPECT_EQ(d.dwarfList().selected()->resourceItem, Item::COAL);
    EXPECT_EQ(d.playerResource().resourceItem(), Item::DIRT);
    EXPECT_EQ(d.dwarfResource().resourceItem(), Item::COAL);
    EXPECT_EQ(d.countSpinner().value(), 1);
    EXPECT_EQ(d.costLabel().text(), "5");
    EXPECT_FALSE(d.exchangeButton().enabled()) << "4 dirt do not pay 5";
    // The player's side counts what the inventory holds; the dwarf's never shows a count.
    const auto& left = d.playerList().listItems();
    const auto& right = d.dwarfList().listItems();
    ASSERT_EQ(left.size(), 5u);
    // The rows follow the order of playerResources and not of the inventory slots: dirt comes
    // first and clay last, though they lie in slots 3 and 7. Goods the player lacks still get a
    // row, with a count of 0.
    const int held[] = {4, 0, 0, 0, 30};
    for (size_t i = 0; i < 5; ++i) {
        auto& row = static_cast<ShopExchangeListItemUI&>(*left[i]);
        EXPECT_EQ(row.viewer().resourceItem(), ShopExchangeDialogUI::playerResources()[i]);
        EXPECT_TRUE(row.viewer().countLabel().visible());
        EXPECT_EQ(row.viewer().countLabel().text(), std::to_string(held[i]));
        EXPECT_FALSE(static_cast<ShopExchangeListItemUI&>(*right[i]).viewer().countLabel().visible());
        EXPECT_EQ(left[i]->y(), 73.0 * double(i));
    }
    // Clay pays for iron at 10 a piece: three of them are affordable, four are not.
    clickOn(*left[4]);
    clickOn(*right[2]);
    EXPECT_EQ(d.playerResource().resourceItem(), Item::CLAY);
    EXPECT_EQ(d.dwarfResource().resourceItem(), Item::IRON_ORE);
    // Three pieces cost 30, exactly the clay held, so a price equal to the holding is still
    // payable; the fourth raises it to 40 and disables the button.
    typeCount(3);
    EXPECT_EQ(d.costLabel().text(), "30");
    EXPECT_TRUE(d.exchangeButton().enabled());
    typeCount(4);
    EXPECT_EQ(d.costLabel().text(), "40");
    EXPECT_FALSE(d.exchangeButton().enabled());
}

TEST_F(ShopExchangeDialogUITest, PricesBelongToTheOreAndTheQuantityStaysWithinOneToFifty) {
    struct Case {
        int ore;  // row of the dwarf's list
        int typed;
        int count;
        int cost;
    };
    auto& d = openExchange();
    // The rows cost 5, 5, 10, 15 and 25 a piece. A typed 80 falls back to 50, giving 50 * 25 =
    // 1250, and a typed 0 rises to 1, giving 10.
    for (const Case& c : {Case{0, 1, 1, 5}, Case{1, 2, 2, 10}, Case{2, 10, 10, 100}, Case{3, 4, 4, 60},
                          Case{4, 50, 50, 1250}, Case{4, 80, 50, 1250}, Case{2, 0, 1, 10}}) {
        SCOPED_TRACE(c.typed);
        clickOn(*d.dwarfList().listItems()[size_t(c.ore)]);
        typeCount(c.typed);
        EXPECT_EQ(d.countSpinner().value(), c.count);
        EXPECT_EQ(d.cost(), c.cost);
        EXPECT_EQ(d.costLabel().text(), std::to_string(c.cost));
    }
    // 10 dirt and 10 clay buy the same iron ore.
    EXPECT_EQ(ShopExchangeDialogUI::unitPrice(Item::IRON_ORE), 10);
    // The last case left one iron ore chosen, so changing the payment from dirt to clay must leave
    // the cost at 10.
    clickOn(*d.playerList().listItems()[4]);
    EXPECT_EQ(d.cost(), 10);
}

TEST_F(ShopExchangeDialogUITest, ExactlyEnoughPaysDownToNothingAndTheOreJoinsItsPartialStackFirst) {
    // Two coal cost 10, all the dirt there is, and bring the stack of 48 to 50, so both amounts
    // end exactly on their limit.
    inventory.items[2] = stack(Item::DIRT, 10);
    inventory.items[5] = stack(Item::COAL, 48);
    auto& d = openExchange();
    typeCount(2);
    ASSERT_TRUE(d.exchangeButton().enabled());
    clickOn(d.exchangeButton());
    EXPECT_EQ(inventory.count(Item::DIRT), 0);
    EXPECT_EQ(inventory.items[5]->count, 50);
    EXPECT_EQ(inventory.count(Item::COAL), 50);
    EXPECT_FALSE(d.exchangeButton().enabled());
    EXPECT_EQ(static_cast<ShopExchangeListItemUI&>(*d.playerList().listItems()[0]).viewer().countLabel().text(), "0");
    // Past a full partial stack the rest takes the first empty slot.
    inventory.items[2] = stack(Item::DIRT, 25);
    typeCount(5);
    clickOn(d.exchangeButton());
    EXPECT_EQ(inventory.count(Item::DIRT), 0);
    // Ends the test if the slot is empty, since the next lines read through it.
    ASSERT_TRUE(inventory.items[0]);
    EXPECT_EQ(inventory.items[0]->item, Item::COAL);
    EXPECT_EQ(inventory.items[0]->count, 5);
    EXPECT_TRUE(closes.empty());
}

TEST_F(ShopExchangeDialogUITest, AFullInventoryRefusesWithTheHintAndTakesNothing) {
    // Paying 5 of the 50 dirt would leave 45 in slot 0, so the payment frees no slot, and sand
    // takes all the others. The coal has nowhere to go.
    inventory.items[0] = stack(Item::DIRT, 50);
    fill(1, Item::SAND, 50);
    auto& d = openExchange();
    // The button is enabled even so: it tells whether the player can pay, and the lack of room
    // shows only after the click.
    ASSERT_TRUE(d.exchangeButton().enabled());
    clickOn(d.exchangeButton());
    EXPECT_EQ(inventory.count(Item::DIRT), 50);
    EXPECT_EQ(inventory.count(Item::COAL), 0);
    EXPECT_EQ(d.hint().textLabel().text(), Text::getValue("ui_hint_not_enough_space"));
    EXPECT_NE(d.hint().textLabel().text(), "ui_hint_not_enough_space") << "no text in the table";
    // E closes it; nothing happens on the way out.
    key(69, true);
    key(69, false);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(inventory.count(Item::DIRT), 50);
}

// The exchange as the player sees it, in every language, with a card's tooltip open.
TEST_F(ShopExchangeDialogUITest, PicturesInEveryLanguage) {
    // Lives as long as the test body, so English and its fonts are back before TearDown, even when
    // the test ends early.
    test::dialogs::DialogLanguage language(*app);
    inventory.items[0] = stack(Item::DIRT, 37);
    inventory.items[1] = stack(Item::WOOD, 120 / 3);
    for (const char* code : {"en", "vi", "ru", "ti", "zh", "fr", "es"}) {
        SCOPED_TRACE(code);
        // The language is switched before the dialog is made, and the dialog is closed at the end
        // of each round, so no texts are carried over.
        language.use(code);
        auto& d = openExchange();
        clickOn(*d.dwarfList().listItems()[2]);
        typeCount(3);
        // The pointer leaves the row just clicked for the corner, to keep a tooltip out of the
        // first picture; it is moved onto a card for the second.
        move(4, 4);
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-shop-exchange-") + code + ".png");
        test::scene::expectOnStage(stage, *d.getChildAt(0), "the panel");
        EXPECT_GE(test::scene::expectTextsShown(stage, d, 2), 5);
        // The least count matters here as well: texts that could not be judged are skipped without
        // a failure, so at least five must have been measured.
        EXPECT_GE(test::dialogs::expectTextsReadable(stage, d), 5);
        auto at = centreOf(static_cast<ShopExchangeListItemUI&>(*d.playerList().listItems()[2]).viewer());
        move(at.x, at.y);
        frame();
        test::scene::savePicture(stage, std::string("game-dialog-shop-exchange-tooltip-") + code + ".png");
        test::dialogs::closeDialog(dialog);
    }
}

}  // namespace
}  // namespace tessaly
