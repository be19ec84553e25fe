/*
 * Checks what ItemInfo works out from an item stack: its rarity type, name, name colour and the
 * coloured lines of its tooltip text. A stack goes straight into ItemInfo's functions and the
 * returned string is compared whole or searched for single lines; no window is opened here. The
 * stack's durability number carries two things, a modification id in the upper half and the
 * durability itself in the lower. The player is not passed in, yet the required level line depends
 * on the level of the fixture's player.
 */
#include "ui/game/player_dialog/ItemInfo.h"

#include <gtest/gtest.h>

#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/items/ArmorItems.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// Builds one whole paragraph, closing tags included, so finding it proves that nothing follows the
// text on that line. The colour is compared as text, so its hex digits must be in lower case.
std::string line(const std::string& text, const char* colour) {
    return std::string("<p><font color='#") + colour + "'>" + text + "</font></p>";
}

class ItemInfoTest : public test::PlayerDialogFixture {
protected:
    // A blade of its own: damage 10, speed 20, critical chance 0.05, durability 140.
    SwordItem blade{4000};
    // gtest builds a new fixture for each test, so the blade gets these values afresh and a
    // required level set by one test does not reach the next.
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        blade.name = "Test Blade";
        blade.damage = 10;
        blade.speed = 20;
        blade.crit = 0.05;
        blade.setDurability(140, Item::IRON_MATERIAL);
    }
    // Packs the id above bit 16 and the durability below it: id 3 with 70 gives 3 * 65536 + 70 =
    // 196678. The low value must stay under 65536 or it would run into the id.
    static int32_t withModification(const Modification* m, int low) { return int32_t(uint32_t(m->id) << 16 | uint32_t(low)); }
};

// The string is compared whole, so an extra line or a changed order fails. The low half, 70, comes
// out as "70/140", and the damage line keeps the blade's own 10 while the modification's +3 stands
// on a line of its own.
TEST_F(ItemInfoTest, SkillfulBladeShowsItsPrefixAndLinesInOrderAndColour) {
    ItemStack skillful(&blade, withModification(Modification::SKILLFUL, 70));
    EXPECT_EQ(ItemInfo::getItemType(skillful), ItemInfo::MAGIC_ITEM_TYPE);
    EXPECT_EQ(ItemInfo::getItemColor(skillful), 0x4CB4FFu);
    EXPECT_EQ(ItemInfo::getItemName(skillful), "Masterful\nTest Blade");
    EXPECT_EQ(ItemInfo::getItemInfo(skillful),
              line("Damage: 10 [31 per second]", "ffffff") + line("Speed: fast", "ffffff") +
                  line("Critical chance: 5%", "ffffff") + line("Durability: 70/140", "cccccc") +
                  line("+3 damage", "4cb4ff") + line("+2% critical chance", "4cb4ff"));
}

TEST_F(ItemInfoTest, RarityComesFromTheFirstRuleThatHolds) {
    const auto& helmet = test::row<HeadArmorItem>(Item::LEATHER_HELMET->id);
    ASSERT_TRUE(helmet.modification && helmet.modification->modificationSet);
    Item* legendary = nullptr;
    Item* shadow = nullptr;
    Item* magic = nullptr;
    // Takes the first catalogue item of each kind, skipping empty entries. The conditions exclude
    // each other, so that the shadow item is not also legendary and the magic one owes its type to
    // its own modification and not to a set.
    for (Item* item : Item::ITEMS) {
        if (!item) continue;
        if (item->legendary && !legendary) legendary = item;
        if (item->shadow && !item->legendary && !shadow) shadow = item;
        if (!item->legendary && !item->shadow && item->modification && !item->modification->modificationSet && !magic)
            magic = item;
    }
    ASSERT_TRUE(legendary && shadow && magic);
    // The order of the rows matters: the checks after the loop pick the blunt blade as row 1 and
    // the legendary item as row 5.
    struct Case {
        const char* what;
        ItemStack stack;
        int type;
    } cases[] = {
        {"plain", ItemStack(&blade, 70), ItemInfo::GENERAL_ITEM_TYPE},
        {"blunt", ItemStack(&blade, withModification(Modification::BLUNT, 70)), ItemInfo::BAD_ITEM_TYPE},
        {"a modification id with no row", ItemStack(&blade, withModification(Modification::SKILLFUL, 70) + (40 << 16)),
         ItemInfo::MAGIC_ITEM_TYPE},
        {"its own power", ItemStack(magic), ItemInfo::MAGIC_ITEM_TYPE},
        {"a set piece", ItemStack(&helmet, helmet.durability), ItemInfo::SET_ITEM_TYPE},
        {"legendary with bits", ItemStack(legendary, withModification(Modification::SKILLFUL, 1)), ItemInfo::LEGENDARY_ITEM_TYPE},
        {"shadow", ItemStack(shadow), ItemInfo::SHADOW_ITEM_TYPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ItemInfo::getItemType(c.stack), c.type);
    }
    // The legendary item's bits are no modification: no prefix.
    EXPECT_EQ(ItemInfo::getItemName(cases[5].stack), legendary->name);
    // A blunt blade is grey, its modifier lines light blue.
    EXPECT_EQ(ItemInfo::getItemColor(cases[1].stack), 0x808080u);
    const std::string blunt = ItemInfo::getItemInfo(cases[1].stack);
    EXPECT_NE(blunt.find(line("-3 damage", "4cb4ff")), std::string::npos) << blunt;
    EXPECT_NE(blunt.find(line("-2% critical chance", "4cb4ff")), std::string::npos) << blunt;
}

TEST_F(ItemInfoTest, LinesFollowTheItemKind) {
    const Item* bow = Item::BOW;
    const Item* crossbow = Item::CROSSBOW;
    const Item* arrow = Item::ARROW;
    const auto& glasses = test::row<HeadArmorItem>(Item::GNOME_GLASSES->id);
    ASSERT_TRUE(glasses.clothing);

    // A bow is described by the strength of its shot, so neither a damage nor a critical chance
    // line may appear.
    const std::string bowLines = ItemInfo::getItemInfo(ItemStack(bow, bow->durability));
    EXPECT_NE(bowLines.find(line("Shot strength: weak", "ffffff")), std::string::npos) << bowLines;
    EXPECT_NE(bowLines.find("Speed: "), std::string::npos);
    EXPECT_EQ(bowLines.find("Damage"), std::string::npos);
    EXPECT_EQ(bowLines.find("Critical"), std::string::npos);
    EXPECT_NE(ItemInfo::getItemInfo(ItemStack(crossbow, crossbow->durability)).find("Shot strength: heavy"), std::string::npos);

    // Searching backwards from position 0 can match only at the very start, so the damage line
    // must come first. Being a whole paragraph, it also shows that an arrow has no "per second"
    // figure.
    EXPECT_EQ(ItemInfo::getItemInfo(ItemStack(arrow, 0, 20)).rfind(line("Damage: " + std::to_string(arrow->damage), "ffffff"), 0), 0u);
    EXPECT_EQ(ItemInfo::getItemInfo(ItemStack(arrow, 0, 20)).find("Speed"), std::string::npos);

    EXPECT_EQ(ItemInfo::getItemInfo(ItemStack(&glasses, glasses.durability)).find("Defence"), std::string::npos);

    // Broken: the red mark and no figures.
    const std::string broken = ItemInfo::getItemInfo(ItemStack(&blade, 0));
    EXPECT_NE(broken.find(line("Broken", "ff0000")), std::string::npos);
    EXPECT_EQ(broken.find("Durability"), std::string::npos);

    // A level the player lacks, in red, gone once the player has it.
    blade.requiredLevel = 10;
    // The limit is inclusive: with 10 required, level 9 shows the line and level 10 no longer
    // does.
    player.level = 9;
    EXPECT_NE(ItemInfo::getItemInfo(ItemStack(&blade, 70)).find(line("Required level: 10", "ff0000")), std::string::npos);
    player.level = 10;
    EXPECT_EQ(ItemInfo::getItemInfo(ItemStack(&blade, 70)).find("Required level"), std::string::npos);

    // Nothing to tell: no lines at all.
    EXPECT_EQ(ItemInfo::getItemInfo(ItemStack(Item::ITEMS[259])), "");
}

TEST_F(ItemInfoTest, SetPieceEndsWithTheBracketedSetAndItsBonusInGreen) {
    const auto& helmet = test::row<HeadArmorItem>(Item::LEATHER_HELMET->id);
    const Modification& set = *helmet.modification->modificationSet;
    ASSERT_FALSE(set.modifiers.empty());
    const std::string lines = ItemInfo::getItemInfo(ItemStack(&helmet, helmet.durability));
    // The position is kept because the text is cut there: what stands before the bracket may be
    // white or light blue, what follows may not.
    const size_t bracket = lines.find(line("[" + set.getPrefix() + "]", "8bd442"));
    ASSERT_NE(bracket, std::string::npos) << lines;
    EXPECT_NE(lines.find(line("Defence: " + std::to_string(helmet.defense), "ffffff")), std::string::npos);
    // Every line after the bracket is the set's, in green.
    const std::string after = lines.substr(bracket);
    EXPECT_EQ(after.find("color='#4cb4ff'"), std::string::npos);
    EXPECT_EQ(after.find("color='#ffffff'"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
