#include "ui/game/player_dialog/ItemToolTip.h"

#include <gtest/gtest.h>

#include "ui/game/player_dialog/PlayerDialogTestSupport.h"

namespace tessaly {
namespace {

using ItemToolTipTest = test::PlayerDialogFixture;

TEST_F(ItemToolTipTest, DescriptionKeepsItsLineBelowTheLimitAndWrapsAtItAbove) {
    auto tooltip = UI::create<ItemToolTip>(app.get());
    tooltip->setItemColor(0xFFFFFF).setItemName("Pick").setItemInfo("").setItemDescription("Short words.");
    tooltip->updateNow();
    auto& description = tooltip->itemDescription();
    EXPECT_FALSE(description.wordWrap());
    EXPECT_LT(description.width(), ItemToolTip::DESCRIPTION_WIDTH);
    EXPECT_EQ(description.textField().numLines(), 1);
    EXPECT_FALSE(tooltip->itemInfo().visible());
    // The description takes the panel's width and lies below the name.
    EXPECT_GT(description.y(), tooltip->itemName().y() + tooltip->itemName().height());

    const std::string longText(60, 'w');
    tooltip->setItemDescription(longText + " " + longText);
    tooltip->updateNow();
    EXPECT_TRUE(description.wordWrap());
    EXPECT_EQ(description.width(), ItemToolTip::DESCRIPTION_WIDTH);
    EXPECT_GT(description.textField().numLines(), 1);
    EXPECT_EQ(tooltip->width(), ItemToolTip::DESCRIPTION_WIDTH + 2 * ItemToolTip::PADDING);

    // A name wider than the limit widens the description to its own width.
    tooltip->setItemName(longText + longText).setItemDescription("Short words.");
    tooltip->updateNow();
    EXPECT_GT(description.width(), ItemToolTip::DESCRIPTION_WIDTH);
    EXPECT_EQ(description.width(), int(tooltip->itemName().width()));

    // A plain text shows the default label and hides the item panel.
    tooltip->setText("Close");
    tooltip->updateNow();
    EXPECT_TRUE(tooltip->shownGeneralText());
    EXPECT_TRUE(tooltip->label().visible());
    EXPECT_FALSE(tooltip->itemName().visible() && tooltip->itemName().parent()->visible());
}

}  // namespace
}  // namespace tessaly
