/*
 * Drives the lobby's character page by clicks and compares what it shows with the stored player
 * record. A look is chosen through the gender buttons and the head, hair and hair colour tabs, and
 * is mirrored by the viewer; leaving the page keeps it as the pending look in
 * Context::savedCustomize, which takes precedence over the record at the next showing.
 * Achievements and worn equipment come from the record, where unusable values must fall back or be
 * skipped. The tests also cover language changes and the layout on a resized stage.
 */
#include "ui/lobby/CharacterPageUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui/base/UIStyle.h"
#include "ui/lobby/LobbyTestSupport.h"
#include "support/Catalogues.h"
#include "worlds/items/ArmorItems.h"

namespace tessaly {
namespace {

using nlohmann::json;

// The lobby is made once per test and reused, so going back and opening again shows the same page
// object and earlier references to it stay good.
class CharacterPageUITest : public test::LobbyFixture {
protected:
    std::shared_ptr<LobbyScreenUI> lobby;

    // The lobby's character button, with this record stored (the default new player for none).
    CharacterPageUI& openPage(std::optional<json> stored = std::nullopt) {
        test::buildItemCatalogues();  // the game process has built them before any lobby opens
        // Must be set before the lobby is made and the button clicked, as the page is filled from
        // it. A later call without an argument resets it to no stored record.
        app->storedPlayerData = std::move(stored);
        if (!lobby) lobby = openLobby();
        clickOn(*lobby->_homePage->mainScreen().part(MainScreenArt::CHARACTER));
        return *lobby->_characterPage;
    }
    void back() { clickOn(lobby->backButton()); }
    // i counts the list's views, so it equals the option's index as long as the list is not
    // scrolled.
    void option(CharacterPageUI& page, int i) { clickOn(*page.customizeList().listItems()[size_t(i)]); }

    // The order is gender, head, hair, hair colour, with true for male. The JSON records name hair
    // before head, so compare by name and not by position.
    static std::tuple<bool, int, int, int> look(const CharacterViewerUI& v) {
        return {v.gender(), v.headIndex(), v.hairIndex(), v.hairColorIndex()};
    }
    // The page's own selection, in the same order as look(), so that the two can be compared with
    // the same tuple.
    static std::tuple<bool, int, int, int> choice(const CharacterPageUI& p) {
        return {p.selectedGender(), p.selectedHeadIndex(), p.selectedHairIndex(), p.selectedHairColorIndex()};
    }
    // i is a place among the visible rows, not an achievement's number: once the list is scrolled
    // by three, row 5 shows achievement 8.
    AchievListItemUI& row(CharacterPageUI& page, int i) {
        return static_cast<AchievListItemUI&>(*page.achievList().listItems()[size_t(i)]);
    }
};

TEST_F(CharacterPageUITest, ANewPlayerIsTheDefaultLookWithNothingWornAndEveryAchievementLocked) {
    CharacterPageUI& page = openPage();
    // The default look: male, head 1, hair 1, hair colour 0. Invalid stored values fall back to
    // these same numbers.
    EXPECT_EQ(choice(page), std::tuple(true, 1, 1, 0));
    EXPECT_EQ(look(page.characterViewer()), std::tuple(true, 1, 1, 0));
    EXPECT_TRUE(page.maleButton().selected());
    EXPECT_FALSE(page.femaleButton().selected());
    EXPECT_EQ(page.currentCustomize(), CharacterPageUI::HEAD_CUSTOMIZE);
    EXPECT_EQ(page.customizeList().selectedIndex(), 1);
    EXPECT_FALSE(page.characterViewer().headArmor());
    EXPECT_FALSE(page.characterViewer().bodySocialArmor());

    ASSERT_EQ(page.achievItems().size(), 11u);
    EXPECT_EQ(page.achievItems()[0]->id, "hero");
    EXPECT_EQ(page.achievItems()[10]->id, "book_traveler");
    EXPECT_EQ(page.achievItems()[3]->description, "Mine 3.000 blocks.");
    for (const auto& a : page.achievItems()) EXPECT_EQ(a->currentValue, 0) << a->id;
    // Covers the visible rows; the achievements beyond them have no view until the list is
    // scrolled.
    for (int i = 0; i < AchievListUI::ROWS; ++i) {
        EXPECT_TRUE(row(page, i).padlock().visible());
        EXPECT_EQ(row(page, i).icon().filters(), platform::display::FilterList{UIStyle::BLACK_WHITE_FILTER});
        EXPECT_EQ(row(page, i).progressWidth(), 0);
    }
    EXPECT_EQ(row(page, 0).progressLabel().text(), "0/500");
    // Eleven rows in a pool of eight: three scroll steps.
    EXPECT_EQ(page.achievList().pageCount(), 3);
    EXPECT_EQ(page.achievScrollBar->scrollBar().maximum(), 3);
}

TEST_F(CharacterPageUITest, StoredProgressShowsOpenAndPartlyReachedAchievements) {
    // One entry per situation: open with a low value, partly reached, a value that is text, a
    // value beyond the goal, and an entry that is not an object. Achievements not named at all
    // count as 0.
    json record = {{"gender", false}, {"hair", 2}, {"head", 3}, {"hair_color", 4},
                   {"another_data",
                    {{"achievs",
                      {{"hero", {{"open", true}, {"value", 3}}},
                       {"digger", {{"open", false}, {"value", 1200}}},
                       {"auror", {{"open", false}, {"value", "many"}}},
                       {"smith", {{"open", false}, {"value", 99999}}},
                       {"gardener", 7}}}}}};
    CharacterPageUI& page = openPage(record);
    EXPECT_EQ(choice(page), std::tuple(false, 3, 2, 4));
    EXPECT_TRUE(page.femaleButton().selected());

    // An open achievement shows its full goal although the stored value is 3.
    EXPECT_EQ(row(page, 0).progressLabel().text(), "500/500");
    EXPECT_FALSE(row(page, 0).padlock().visible());
    EXPECT_TRUE(row(page, 0).icon().filters().empty());
    EXPECT_EQ(row(page, 0).progressWidth(), 270);
    EXPECT_EQ(row(page, 3).progressLabel().text(), "1200/3000");
    // The full bar is 270 wide, so 1200 of 3000 gives 270 * 0.4 = 108.
    EXPECT_EQ(row(page, 3).progressWidth(), 108);
    EXPECT_TRUE(row(page, 3).padlock().visible());
    EXPECT_EQ(row(page, 1).progressLabel().text(), "0/10");  // not a number
    EXPECT_EQ(page.achievItems()[9]->currentValue, 0);        // not an entry
    // More than required yet not open: shown as stored, the bar stays inside its trough. The
    // last three rows are reached through the scroll bar.
    EXPECT_EQ(page.achievItems()[8]->currentValue, 99999);
    // Each click moves the list by one row; three bring the last of the eleven into the eight
    // views.
    for (int i = 0; i < 3; ++i) clickOn(page.achievScrollBar->downButton());
    ASSERT_EQ(page.achievList().currentPage(), 3);
    EXPECT_EQ(row(page, 5).index(), 8);
    EXPECT_EQ(row(page, 5).progressWidth(), 270);
    // The stored flag says not open, but a value beyond the goal is enough to remove the padlock.
    EXPECT_FALSE(row(page, 5).padlock().visible());
}

TEST_F(CharacterPageUITest, StoredEquipmentDressesTheViewerAndUnknownEntriesAreLeftOut) {
    // An entry starts with the item's id, followed by its data, as the 77 shows further down. The
    // null, the id 5 and the text id must be skipped without disturbing their neighbours.
    json record = {{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0},
                   {"another_data",
                    {{"armors", {{1074, 0, 1}, {1079, 77, 1}, nullptr}},
                     {"social_armors", {{1113, 0, 1}, {5, 0, 1}, {"x", 0, 1}}}}}};
    CharacterPageUI& page = openPage(record);
    CharacterViewerUI& viewer = page.characterViewer();
    ASSERT_TRUE(viewer.headArmor());
    EXPECT_EQ(viewer.headArmor()->item->id, 1074);
    // Stored data of 0 arrives as durability 0, and the piece is still worn.
    EXPECT_EQ(viewer.headArmor()->durability(), 0);
    ASSERT_TRUE(viewer.bodyArmor());
    EXPECT_EQ(viewer.bodyArmor()->itemData, 77);
    EXPECT_TRUE(dynamic_cast<const BodyArmorItem*>(viewer.bodyArmor()->item));
    EXPECT_FALSE(viewer.legsArmor());
    ASSERT_TRUE(viewer.headSocialArmor());
    EXPECT_EQ(viewer.headSocialArmor()->item->id, Item::GNOME_GLASSES->id);
    EXPECT_FALSE(viewer.bodySocialArmor());  // id 5 is no worn piece
    EXPECT_FALSE(viewer.legsSocialArmor());
    // The helmet starts hidden; the toggle shows it.
    EXPECT_FALSE(page.showHelmetButton().selected());
    // The button and the viewer's flag are opposites: not selected means the helmet is hidden.
    EXPECT_TRUE(viewer.headArmorHidden());
    clickOn(page.showHelmetButton());
    EXPECT_FALSE(viewer.headArmorHidden());
}

TEST_F(CharacterPageUITest, LookValuesOutsideTheOptionsFallBackToTheDefaults) {
    // Each value fails in its own way: not a boolean, above the range, below it, and a fraction.
    CharacterPageUI& page = openPage(json{{"gender", "yes"}, {"hair", 9}, {"head", -1}, {"hair_color", 2.5}});
    EXPECT_EQ(choice(page), std::tuple(true, 1, 1, 0));
    // Leaving the page writes the pending look, so this has to come before the next line sets its
    // own or it would be overwritten.
    back();
    // Just the head is out of range: it alone falls back to 1, while gender, hair and colour are
    // kept.
    Context::savedCustomize = json{{"gender", false}, {"hair", 4}, {"head", 99}, {"hair_color", 3}};
    openPage();
    EXPECT_EQ(choice(page), std::tuple(false, 1, 4, 3));
    back();
    // A pending look that is not an object is ignored as a whole, and the stored record decides
    // instead.
    Context::savedCustomize = json::array({1, 2});
    openPage(json{{"gender", false}, {"hair", 0}, {"head", 2}, {"hair_color", 1}});
    EXPECT_EQ(choice(page), std::tuple(false, 2, 0, 1));
}

TEST_F(CharacterPageUITest, BaldMalesHaveNoHairColourTab) {
    CharacterPageUI& page = openPage();
    clickOn(page.customizeTab(CharacterPageUI::HAIR_CUSTOMIZE));
    ASSERT_EQ(page.currentCustomize(), CharacterPageUI::HAIR_CUSTOMIZE);
    EXPECT_EQ(page.customizeList().selectedIndex(), 1);
    // Hairstyle 0 on a male is bald, which leaves nothing to colour, so the colour tab must refuse
    // clicks until another style is chosen.
    option(page, 0);
    EXPECT_EQ(page.selectedHairIndex(), 0);
    EXPECT_EQ(page.characterViewer().hairIndex(), 0);
    EXPECT_FALSE(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE).enabled());
    clickOn(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE));  // refuses the pointer
    EXPECT_EQ(page.currentCustomize(), CharacterPageUI::HAIR_CUSTOMIZE);
    option(page, 3);
    EXPECT_TRUE(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE).enabled());
    clickOn(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE));
    EXPECT_EQ(page.currentCustomize(), CharacterPageUI::HAIR_COLOR_CUSTOMIZE);
    option(page, 2);
    // The choices made on different tabs add up: head 1 untouched, hair 3, colour 2.
    EXPECT_EQ(choice(page), std::tuple(true, 1, 3, 2));
}

TEST_F(CharacterPageUITest, BecomingABaldMaleOnTheColourTabMovesToTheHairTab) {
    // The same hairstyle 0 on a female still has a colour, so the colour tab starts out enabled.
    CharacterPageUI& page = openPage(json{{"gender", false}, {"hair", 0}, {"head", 2}, {"hair_color", 1}});
    EXPECT_TRUE(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE).enabled());
    clickOn(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE));
    ASSERT_EQ(page.currentCustomize(), CharacterPageUI::HAIR_COLOR_CUSTOMIZE);
    // The change of gender makes hairstyle 0 bald while the colour tab is open. The page must
    // leave that tab, or a disabled one would stay current.
    clickOn(page.maleButton());
    EXPECT_TRUE(page.selectedGender());
    EXPECT_TRUE(page.characterViewer().gender());
    EXPECT_EQ(page.currentCustomize(), CharacterPageUI::HAIR_CUSTOMIZE);
    EXPECT_TRUE(page.customizeTab(CharacterPageUI::HAIR_CUSTOMIZE).selected());
    EXPECT_FALSE(page.customizeTab(CharacterPageUI::HAIR_COLOR_CUSTOMIZE).enabled());
    // The indices carry over: hairstyle 0 is bald on a male.
    EXPECT_EQ(choice(page), std::tuple(true, 2, 0, 1));
    EXPECT_EQ(page.customizeList().selectedIndex(), 0);
}

TEST_F(CharacterPageUITest, EachTabKeepsItsSelectionAndTheIconsShowTheOptionsOnTheCurrentLook) {
    CharacterPageUI& page = openPage();
    option(page, 3);
    EXPECT_EQ(page.characterViewer().headIndex(), 3);
    // Held across the tab changes: a new hairstyle replaces the icons inside this same list, while
    // a change of gender brings a different list.
    auto headIcons = page.customizeList().itemsSourceAs<CustomizeListDataPtr>();
    ASSERT_TRUE(headIcons);
    ASSERT_EQ(headIcons->size(), 5u);
    for (const auto& o : *headIcons) {
        ASSERT_TRUE(o->icon);
        EXPECT_EQ(o->icon->width(), 62);
        EXPECT_EQ(o->icon->height(), 58);
    }
    // Kept to compare with the icon found at the same place after the hairstyle has changed.
    auto firstHeadIcon = (*headIcons)[0]->icon;

    clickOn(page.customizeTab(CharacterPageUI::HAIR_CUSTOMIZE));
    // The hair tab opens on its own selection, 1, and not on the 3 just chosen for the head.
    EXPECT_EQ(page.customizeList().selectedIndex(), 1);
    option(page, 4);
    clickOn(page.customizeTab(CharacterPageUI::HEAD_CUSTOMIZE));
    EXPECT_EQ(page.customizeList().selectedIndex(), 3);
    // Rebuilt for the new hairstyle.
    EXPECT_NE((*headIcons)[0]->icon, firstHeadIcon);

    // Another gender: the same indices, the other gender's pictures.
    clickOn(page.femaleButton());
    // Compares the list objects themselves, not their contents.
    EXPECT_EQ(page.customizeList().itemsSourceAs<CustomizeListDataPtr>() == headIcons, false);
    EXPECT_EQ(page.customizeList().selectedIndex(), 3);
    EXPECT_EQ(choice(page), std::tuple(false, 3, 4, 0));
}

TEST_F(CharacterPageUITest, ShowingAgainStartsFromThePendingLookWithTheHelmetHidden) {
    CharacterPageUI& page = openPage();
    clickOn(page.femaleButton());
    option(page, 4);
    // The helmet switch is not part of the pending look, which is why it is expected to be off
    // again at the next showing.
    clickOn(page.showHelmetButton());
    EXPECT_FALSE(page.characterViewer().headArmorHidden());
    // Taken after the last choice, so an equal icon later shows that reopening built no new ones.
    auto iconsBefore = (*page.customizeList().itemsSourceAs<CustomizeListDataPtr>())[0]->icon;
    back();
    // The pending look has exactly these four keys; the head is the 4 just chosen, and hair and
    // colour are still the defaults.
    EXPECT_EQ(*Context::savedCustomize, (json{{"gender", false}, {"hair", 1}, {"head", 4}, {"hair_color", 0}}));

    openPage();
    EXPECT_EQ(choice(page), std::tuple(false, 4, 1, 0));
    EXPECT_EQ(look(page.characterViewer()), std::tuple(false, 4, 1, 0));
    EXPECT_FALSE(page.showHelmetButton().selected());
    EXPECT_TRUE(page.characterViewer().headArmorHidden());
    // Left on the head tab: the list was not rebuilt.
    EXPECT_EQ((*page.customizeList().itemsSourceAs<CustomizeListDataPtr>())[0]->icon, iconsBefore);
    EXPECT_EQ(page.customizeList().selectedIndex(), 4);

    // The record is never written by the page.
    EXPECT_EQ((*Context::cachedPlayerData)["gender"], true);
}

TEST_F(CharacterPageUITest, ThaiEnlargesTheRowTextsAndTheCaption) {
    CharacterPageUI& english = openPage();
    EXPECT_EQ(row(english, 0).nameLabel().fontSize(), 11);
    EXPECT_EQ(row(english, 0).descriptionLabel().fontSize(), 11);
    EXPECT_DOUBLE_EQ(english.achievCaptionLabel->fontSize(), 14);
    // Without dropping the lobby, openPage() would reuse it and its English rows instead of
    // building the page in Thai.
    lobby->dispose();
    lobby.reset();

    useLanguage("ti");
    CharacterPageUI& thai = openPage();
    EXPECT_EQ(row(thai, 0).nameLabel().fontSize(), 13);
    EXPECT_EQ(row(thai, 0).progressLabel().fontSize(), 13);
    // The caption grows by the factor 1.3, to 18.2, while the row texts go from 11 to 13.
    EXPECT_DOUBLE_EQ(thai.achievCaptionLabel->fontSize(), 14 * 1.3);
    EXPECT_EQ(row(thai, 0).nameLabel().text(), "วีรบุรุษ");

    // A language change while the lobby stands: the caption follows at once, the rows at the
    // next showing.
    useLanguage("en");
    // Updates the standing page, so the caption is right before any reopening; the row names are
    // checked after back() and openPage() because they are renewed there.
    thai.reinitLanguage();
    EXPECT_EQ(thai.achievCaptionLabel->text(), "Achievements");
    back();
    openPage();
    EXPECT_EQ(row(thai, 0).nameLabel().text(), "Hero");
}

TEST_F(CharacterPageUITest, TheLayoutFollowsTheView) {
    CharacterPageUI& page = openPage();
    // At 800 x 640 the scale is 1, so the podium stands at 210 and 210 + 395 = 605.
    EXPECT_EQ(page.podium().x(), 210);
    EXPECT_EQ(page.podium().y(), 605);
    EXPECT_EQ(page.characterViewer().x(), 110);
    EXPECT_EQ(page.characterViewer().y(), 191);
    EXPECT_EQ(page.maleButton().y(), 570);
    EXPECT_EQ(page.maleButton().x(), 76);
    EXPECT_EQ(page.femaleButton().x(), 115);
    EXPECT_EQ(page.showHelmetButton().x(), 286);

    // The scale is the smaller of 1024 / 800 = 1.28 and 768 / 640 = 1.2, so the figure fits in
    // both directions.
    stage.setSize(1024, 768);  // s = 1.2
    frame();
    EXPECT_DOUBLE_EQ(page.podium().x(), 1024 * 210 / 800.0);
    // The anchor moves with the stage height and the offset below it with the scale: 252 + 474 =
    // 726.
    EXPECT_DOUBLE_EQ(page.podium().y(), 768 * 210 / 640.0 + 395 * 1.2);
    EXPECT_DOUBLE_EQ(page.podium().scaleX(), 1.2);
    EXPECT_EQ(page.characterViewer().width(), 240);
    EXPECT_EQ(page.characterViewer().height(), 360);
    // The button's position is cut to a whole number, here 252 + 432 = 684, unlike the podium's,
    // which keeps its fraction.
    EXPECT_EQ(page.maleButton().y(), int(768 * 210 / 640.0 + 360 * 1.2));
    auto corner = page.achievList().localToGlobal({0, 0});
    // The achievement list hangs on the right edge and the vertical middle and is not scaled: its
    // corner is at (636, 137).
    EXPECT_EQ(corner.x, 1024 - 396 + 8);
    EXPECT_EQ(corner.y, 768 / 2 - 297 + 50);
    EXPECT_EQ(page.customizeList().x(), 17);
}

}  // namespace
}  // namespace tessaly
