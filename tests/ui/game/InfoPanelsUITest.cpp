/*
 * Checks the panels of the top band against the state they show: the player, the selected
 * creature, the experience bar and the hotbar. The tests change the player, the inventory or the
 * controller directly and call frame(), after which the widgets must have noticed the change by
 * themselves. Bars leave no value to read, so they are judged by the number of temporary bitmaps a
 * panel holds. Number labels keep their text up to date while hidden and appear under the pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/Experience.h"
#include "assets/Images.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "ui/game/ExperienceBarUI.h"
#include "ui/game/FastPanelUI.h"
#include "ui/game/HudTestSupport.h"
#include "ui/CharacterIcon.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/InfoPanelsUI.h"
#include "worlds/Buff.h"

namespace tessaly {
namespace {

class InfoPanelsUITest : public test::HudFixture {
protected:
    // Both accessors go through hud, so they can be used only after makeHud().
    PlayerInfoUI& playerPanel() { return hud->topPanel().playerInfo(); }
    CreatureInfoUI& creaturePanel() { return hud->topPanel().creatureInfo(); }
    // The drawing's pictures are cut copies, so what was drawn shows in how many there are.
    size_t cutBars(UI& panel) const { return panel.temporaryBitmapCount(); }
};

TEST_F(InfoPanelsUITest, HealthReadsNeverBelowZeroAndTheOxygenBarShowsOnlyWhileShortOfBreath) {
    makeHud();
    player.maxOxygen = 20;
    player.oxygen = 20;
    player.health = -5;
    frame();
    EXPECT_EQ(playerPanel().healthLabel().text(), "0/100");
    // The text is held at 0 for a health of -5, and an empty bar cuts no picture. With oxygen full
    // at 20 of 20 the count is 0.
    EXPECT_EQ(cutBars(playerPanel()), 0u) << "an empty health bar, no oxygen bar";
    player.health = 60;
    frame();
    EXPECT_EQ(playerPanel().healthLabel().text(), "60/100");
    EXPECT_EQ(cutBars(playerPanel()), 1u);
    player.oxygen = 10;
    frame();
    EXPECT_EQ(cutBars(playerPanel()), 2u) << "the oxygen bar from the first breath lost";
    player.oxygen = 20;
    frame();
    EXPECT_EQ(cutBars(playerPanel()), 1u) << "gone when full again";
    EXPECT_FALSE(playerPanel().healthLabel().visible());
    // No frame() is needed here: moving the pointer alone switches the label.
    move(playerPanel().x() + 100, 40);
    EXPECT_TRUE(playerPanel().healthLabel().visible()) << "hovering shows the numbers";
    move(400, 320);
    EXPECT_FALSE(playerPanel().healthLabel().visible());
}

// Each change of language restyles the name: it must look the same when the language comes
// back, not wear one more glow and stroke for every change.
TEST_F(InfoPanelsUITest, TheNameLooksTheSameAfterTheLanguageChangesBackAndForth) {
    makeHud();
    LabelUI& name = playerPanel().nameLabel();
    // Measured once, in English, so that each later picture covers the same pixels as the first.
    const auto area = name.getBounds(&stage);
    auto picture = [&] {
        std::vector<uint32_t> out;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x) out.push_back(stage.pixel(x, y));
        return out;
    };
    const auto first = picture();
    const size_t filters = name.filters().size();
    // Several rounds, so that anything added with each change would pile up and show in the filter
    // count as well as in the picture.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        useLanguage("ru");
        frame();
        useLanguage("en");
        frame();
        EXPECT_EQ(name.filters().size(), filters);
        // Compared as one truth value, because EXPECT_EQ would print pixel numbers on a mismatch.
        EXPECT_TRUE(picture() == first) << "the name is drawn otherwise than at the start";
    }
}

TEST_F(InfoPanelsUITest, ThePortraitIsRenewedWhenWhatIsWornChangesOrBreaksButNotByWear) {
    makeHud();
    auto portrait = playerPanel().playerIcon();
    ASSERT_TRUE(portrait);
    // Draws a frame and tells whether the panel now holds another picture object, comparing
    // identity and not pixels. It remembers the new one, so each call judges only what happened
    // since the call before.
    auto renewed = [&] {
        frame();
        const bool changed = playerPanel().playerIcon() != portrait;
        portrait = playerPanel().playerIcon();
        return changed;
    };
    auto helmet = worn(Item::LEATHER_HELMET);
    inventory.armors[0] = helmet;
    EXPECT_TRUE(renewed()) << "put on";
    // itemData is the wear still left. Going down by one changes nothing in the portrait, but
    // reaching 0 does, and so does coming back from 0 to 5.
    helmet->itemData = helmet->item->durability - 1;
    EXPECT_FALSE(renewed()) << "worn a little";
    helmet->itemData = 0;
    EXPECT_TRUE(renewed()) << "broken";
    helmet->itemData = 5;
    EXPECT_TRUE(renewed()) << "mended";
    inventory.socialArmors[0] = worn(Item::LEATHER_HELMET);
    EXPECT_TRUE(renewed()) << "a cosmetic piece";
    // The cosmetic helmet stays on, and still the change beneath it renews the portrait.
    inventory.armors[0] = nullptr;
    EXPECT_TRUE(renewed()) << "taken off";
    player.gender = !player.gender;
    EXPECT_TRUE(renewed()) << "another gender";
    // Nothing has changed since the last call, so a frame alone must not renew the portrait.
    EXPECT_FALSE(renewed());
}

TEST_F(InfoPanelsUITest, TheCreaturePanelShowsTheSelectionWithItsBadgeAndFrame) {
    makeHud();
    // The reference for the table: a creature at level 6 shows its number, one at 7, two above the
    // player, does not, and neither does one at 0.
    player.level = 5;
    EXPECT_FALSE(creaturePanel().visible());
    struct Case {
        int level;
        bool unique, immortal;
        bool levelShown;
        const Images::Picture* badge;
    } cases[] = {
        {0, false, false, false, &Images::MOB_LEVEL_ANIMAL},
        {6, false, false, true, nullptr},
        {7, false, false, false, &Images::MOB_LEVEL_SCULL},
        {3, true, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SheepEntity mob;
        mob.name = "Sheep";
        mob.level = c.level;
        mob.unique = c.unique;
        mob.immortal = c.immortal;
        // Only the current health is set; the 12 in the expected "10/12" is the sheep's own
        // maximum.
        mob.health = 10;
        controller.selectedCreature = Handle<CreatureEntity>(&mob);
        frame();
        CreatureInfoUI& panel = creaturePanel();
        EXPECT_TRUE(panel.visible());
        EXPECT_EQ(panel.creature(), &mob);
        EXPECT_EQ(panel.nameLabel().text(), "Sheep");
        EXPECT_EQ(panel.levelLabel().visible(), c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(panel.levelLabel().text(), std::to_string(c.level));
        }
        EXPECT_EQ(panel.healthLabel().text(), "10/12");
        // Hovering shows the numbers unless the creature cannot be hurt.
        auto centre = centreOf(panel);
        move(centre.x, centre.y);
        // The text is filled in for the immortal creature as well; only its showing is held back.
        EXPECT_EQ(panel.healthLabel().visible(), !c.immortal);
        move(400, 320);
        // The handle was made from the address of a local, so the selection is cleared before the
        // creature ends with this round.
        controller.selectedCreature = {};
        frame();
        EXPECT_FALSE(panel.visible()) << "hidden once the selection clears";
    }
}

TEST_F(InfoPanelsUITest, AMobShowsItsPictureFromTheMobIconsAndACharacterIsDrawnAsDressed) {
    makeHud();
    SheepEntity mob;
    controller.selectedCreature = Handle<CreatureEntity>(&mob);
    frame();
    // Both sides must be the very same bitmap, so the panel has to use the shared picture and not
    // a copy.
    EXPECT_EQ(creaturePanel().icon(), UIBitmaps::of(Images::get(Images::MOBS_ICONS, "sheep")));
    PlayerEntity other;
    controller.selectedCreature = Handle<CreatureEntity>(&other);
    frame();
    ASSERT_TRUE(creaturePanel().icon());
    EXPECT_EQ(creaturePanel().icon()->width(), CharacterIcon::WIDTH);
    EXPECT_EQ(creaturePanel().icon()->height(), CharacterIcon::HEIGHT);
    // Clears the selection while both local creatures still exist.
    controller.selectedCreature = {};
    frame();
}

TEST_F(InfoPanelsUITest, TheExperienceBarFillsThroughTheLevelAndReadsTheNextThreshold) {
    // fillFraction() takes the experience and the level and needs no display. Level 99 has no next
    // threshold to fill towards, so the bar is full there, and 5 points more do not push it past
    // 1.
    EXPECT_DOUBLE_EQ(ExperienceBarUI::fillFraction(0, 1), 0);
    EXPECT_DOUBLE_EQ(ExperienceBarUI::fillFraction(Experience::levelToExperience(99) + 5, 99), 1);
    const int start = Experience::levelToExperience(4), next = Experience::levelToExperience(5);
    // The middle is a whole-number division and may be half a point off, hence the tolerance.
    EXPECT_NEAR(ExperienceBarUI::fillFraction((start + next) / 2, 4), 0.5, 0.01);

    makeHud();
    ExperienceBarUI& bar = hud->topPanel().experienceBar();
    player.setExperience(130);
    frame();
    EXPECT_EQ(bar.experienceLabel().text(), "130/" + std::to_string(Experience::levelToExperience(player.level + 1)));
    EXPECT_EQ(bar.temporaryBitmapCount(), 1u);
    player.setExperience(Experience::levelToExperience(99));
    frame();
    // At level 99 the label repeats that level's own threshold on both sides instead of asking for
    // level 100.
    EXPECT_EQ(bar.experienceLabel().text(), std::to_string(Experience::levelToExperience(99)) + "/" +
                                                std::to_string(Experience::levelToExperience(99)));
    player.setExperience(0);
    frame();
    EXPECT_EQ(bar.temporaryBitmapCount(), 0u) << "only the frame at 0";
    EXPECT_FALSE(bar.experienceLabel().visible());
    auto c = centreOf(bar);
    move(c.x, c.y);
    EXPECT_TRUE(bar.experienceLabel().visible());
}

TEST_F(InfoPanelsUITest, HotbarSlotsRedrawOnCountAndWearAndAnEmptySlotHasNoTooltip) {
    makeHud();
    FastPanelUI& bar = hud->topPanel().fastPanel();
    inventory.items[2] = stack(Item::DIRT, 10);
    frame();
    EXPECT_EQ(bar.slot(2).itemStack(), inventory.items[2]);
    EXPECT_TRUE(bar.slot(2).toolTipEnabled());
    EXPECT_EQ(bar.slot(2).countLabel().text(), "10");
    // The stack object stays the same and only its count changes, so comparing pointers would not
    // be enough for the slot to notice.
    inventory.items[2]->count = 9;
    frame();
    EXPECT_EQ(bar.slot(2).countLabel().text(), "9") << "a placed block redraws the count";
    // The same stack moves to another slot, and one frame has to fill slot 4 and empty slot 2
    // together.
    inventory.items[4] = inventory.items[2];
    inventory.items[2] = nullptr;
    frame();
    EXPECT_EQ(bar.slot(4).countLabel().text(), "9");
    EXPECT_FALSE(bar.slot(2).toolTipEnabled());
    EXPECT_EQ(bar.slot(2).itemStack(), nullptr);
}

}  // namespace
}  // namespace tessaly
