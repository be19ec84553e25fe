/*
 * Checks how an item slot draws itself: count, wear bar, frame, water, icon and the tooltip of an
 * empty slot. Most tests place a slot in a small container, which the slot asks for its stack by
 * index when it redraws. A test then changes the container, the player's level or a setting of the
 * slot and redraws before it looks at the result. Frames are judged by pixels on the stage, so
 * those tests also need a drawn frame, while the wear bar and the icon are asked of the class
 * directly without any slot.
 */
#include "ui/game/player_dialog/ItemViewerUI.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ui/SceneChecks.h"
#include "ui/base/UIBitmaps.h"
#include "ui/game/player_dialog/IInventoryUI.h"
#include "ui/game/player_dialog/PlayerDialogTestSupport.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// A container view over a map of slots that counts what it is asked.
class SlotMap : public UI, public IInventoryUI {
public:
    // Accepts everything, so no test here depends on a container's own rules about what fits.
    bool canSetItem(ItemViewerUI&, const ItemStackPtr&) override { return true; }
    void setItem(ItemViewerUI& view, ItemStackPtr stack) override { stacks[view.index()] = std::move(stack); }
    // Counts each call, also one for an empty slot. An index never stored and one stored as null
    // both give null, so either way the slot is empty.
    ItemStackPtr getItem(int index) const override {
        ++asked;
        auto it = stacks.find(index);
        return it == stacks.end() ? nullptr : it->second;
    }
    std::map<int, ItemStackPtr> stacks;
    mutable int asked = 0;
};

class ItemViewerUITest : public test::PlayerDialogFixture {
protected:
    std::shared_ptr<SlotMap> container;
    void SetUp() override {
        PlayerDialogFixture::SetUp();
        container = UI::create<SlotMap>(app.get());
    }
    // Index and stack are both in place before the frame, so that the drawing finds them. A second
    // call with the same index replaces the stack in the container, and a test that needs several
    // slots at once gives each its own index and x.
    template <class Viewer = ItemViewerUI>
    std::shared_ptr<Viewer> slot(int index, ItemStackPtr stack, int x = 100) {
        auto viewer = UI::create<Viewer>(container.get(), x, 100);
        viewer->setIndex(index);
        container->stacks[index] = std::move(stack);
        frame();
        return viewer;
    }
    // Whether the stage shows, at the slot's left edge, the frame picture's own pixel there.
    bool showsFrame(const ItemViewerUI& viewer, const Images::Picture& frame) {
        // Compares one pixel, 1 to the right and 16 down, in the picture and at the same place of
        // the slot on the stage. This works only while the frame is drawn unscaled from the slot's
        // corner.
        auto bitmap = UIBitmaps::of(frame);
        auto at = viewer.localToGlobal({1, 16});
        return test::scene::near(stage.pixel(int(at.x), int(at.y)), bitmap->getPixel32(1, 16), 4);
    }
};

TEST_F(ItemViewerUITest, BoundSlotShowsWhatItsContainerHoldsAtEachRedraw) {
    auto viewer = slot(0, stack(Item::ITEMS[259], 7));
    EXPECT_EQ(viewer->iInventoryUi(), container.get());
    EXPECT_TRUE(viewer->countLabel().visible());
    EXPECT_EQ(viewer->countLabel().text(), "7");
    EXPECT_TRUE(viewer->toolTipEnabled());

    container->stacks[0] = nullptr;  // the container is the truth; the slot follows at its redraw
    viewer->updateNow();
    EXPECT_FALSE(viewer->itemStack());
    EXPECT_FALSE(viewer->countLabel().visible());
    EXPECT_FALSE(viewer->toolTipEnabled());
    EXPECT_EQ(viewer->temporaryBitmapCount(), 0u);
}

TEST_F(ItemViewerUITest, FreeStandingSlotNeverAsksItsContainer) {
    // The container is the slot's parent here too, but no index is set: the stack is handed over
    // directly, and the count of 0 shows that not even one redraw asked the container.
    auto viewer = UI::create<ItemViewerUI>(container.get());
    viewer->setItemStack(stack(Item::ITEMS[259], 3));
    frame();
    EXPECT_EQ(container->asked, 0);
    EXPECT_EQ(viewer->countLabel().text(), "3");
}

TEST_F(ItemViewerUITest, CountShowsOnlyForStackableItems) {
    const Item* stone = Item::ITEMS[259];
    // A count of 0 still reads "1" for a stackable item. With the hiding on, 1 disappears and 2 is
    // the first number shown; a sword shows none even at 3.
    struct Case {
        const Item* item;
        int count;
        bool hideLessThanTwo;
        const char* shown;  // null: hidden
    } cases[] = {
        {stone, 0, false, "1"}, {stone, 1, false, "1"}, {stone, 1, true, nullptr}, {stone, 2, true, "2"},
        {stone, 50, false, "50"}, {Item::IRON_SWORD, 1, false, nullptr}, {Item::IRON_SWORD, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item->name) + " x " + std::to_string(c.count));
        auto viewer = slot(0, stack(c.item, c.count));
        // The helper has already drawn the slot once with the default setting, so it must be
        // redrawn before the label is read.
        viewer->setHideLessThanTwo(c.hideLessThanTwo);
        viewer->updateNow();
        EXPECT_EQ(viewer->countLabel().visible(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(viewer->countLabel().text(), c.shown);
        }
        // Every case uses index 0 and the same place, so the old slot goes before the next one is
        // made.
        viewer->dispose();
    }
}

TEST_F(ItemViewerUITest, WearBarByShareOfDurability) {
    const Item* sword = Item::IRON_SWORD;
    ASSERT_TRUE(sword->destroyable);
    const int full = sword->durability;
    // The middle row is cut to a whole number and its expected ratio is computed from that: with a
    // full durability of 215 it is 150 / 215, not 0.7. It must still get the top image, although
    // cutting can leave the share just under 0.7.
    struct Case {
        int durability;
        size_t image;
        double ratio;
    } cases[] = {
        {full, 2, 1.0},
        {int(full * 0.7), 2, double(int(full * 0.7)) / full},
        {0, 0, 1.0},  // broken: the whole lowest bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durability);
        auto bar = ItemViewerUI::durabilityBar(ItemStack(sword, c.durability));
        EXPECT_EQ(bar.image, c.image);
        EXPECT_DOUBLE_EQ(bar.ratio, c.ratio);
    }
    // The boundaries themselves, on an item of durability 100.
    SwordItem hundred(4001);
    hundred.setDurability(100);
    EXPECT_EQ(ItemViewerUI::durabilityBar(ItemStack(&hundred, 70)).image, 2u);
    EXPECT_EQ(ItemViewerUI::durabilityBar(ItemStack(&hundred, 69)).image, 1u);
    EXPECT_EQ(ItemViewerUI::durabilityBar(ItemStack(&hundred, 35)).image, 1u);
    EXPECT_EQ(ItemViewerUI::durabilityBar(ItemStack(&hundred, 34)).image, 0u);
}

TEST_F(ItemViewerUITest, LevelFrameTakesTheRarityFramesPlaceUntilThePlayerHasTheLevel) {
    SwordItem demanding(4002);
    demanding.setDurability(100);
    demanding.requiredLevel = 10;
    player.level = 9;
    // Both slots hold the same sword, one level out of the player's reach. Only the second is told
    // to hide that, so it keeps the rarity frame while the first shows the level frame.
    auto viewer = slot(0, stack(&demanding, 1, 100));
    auto free = slot(1, stack(&demanding, 1, 100), 200);
    free->setAvailableHidden(true);
    frame();
    EXPECT_TRUE(showsFrame(*viewer, Images::ITEM_FRAME_LVL));
    EXPECT_TRUE(showsFrame(*free, Images::ITEM_FRAMES[0]));
    player.level = 10;
    // The redraw lets the slot take in the new level; the frame then brings it to the stage, where
    // the pixel is read.
    viewer->updateNow();
    frame();
    EXPECT_TRUE(showsFrame(*viewer, Images::ITEM_FRAMES[0]));
}

TEST_F(ItemViewerUITest, BailerFillShowsItsWaterUnlessWearIsHidden) {
    const Item* bailer = Item::BAILER;
    ASSERT_TRUE(dynamic_cast<const BailerItem*>(bailer));
    // The water travels in the stack's durability argument. The number of temporary bitmaps has to
    // be read before the slot is disposed.
    auto bitmaps = [&](int water, bool hidden) {
        auto viewer = slot(0, stack(bailer, 1, water));
        viewer->setDurabilityHidden(hidden);
        viewer->updateNow();
        size_t n = viewer->temporaryBitmapCount();
        viewer->dispose();
        return n;
    };
    EXPECT_EQ(bitmaps(10, false), 1u);
    EXPECT_EQ(bitmaps(0, false), 0u);
    EXPECT_EQ(bitmaps(10, true), 0u);
}

TEST_F(ItemViewerUITest, EmptyEquipmentSlotsExplainThemselvesInGrey) {
    auto plain = slot(0, nullptr);
    auto armour = slot<ArmorVieweUI>(50, nullptr, 150);
    auto clothing = slot<SocialArmorViewerUI>(53, nullptr, 200);
    auto ammunition = slot<ProjectileViewerUI>(56, nullptr, 250);
    EXPECT_FALSE(plain->toolTipEnabled());
    // One tooltip serves all three cases, so each slot must overwrite the name left by the one
    // before.
    auto tooltip = UI::create<ItemToolTip>(app.get());
    struct Case {
        ItemViewerUI& viewer;
        int side;
        const char* name;
    } cases[] = {{*armour, UI::RIGHT_TOOLTIP_DIRECTION, "Armour slot"},
                 {*clothing, UI::LEFT_TOOLTIP_DIRECTION, "Clothing slot"},
                 {*ammunition, UI::TOP_TOOLTIP_DIRECTION, "Ammunition slot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.viewer.toolTipEnabled());
        EXPECT_EQ(c.viewer.toolTipDirection(), c.side);
        c.viewer.initToolTip(*tooltip);
        EXPECT_EQ(tooltip->itemName().text(), c.name);
        tooltip->updateNow();
        EXPECT_EQ(tooltip->itemName().fontColor(), EmptySlotViewerUI::EMPTY_SLOT_COLOR);
        EXPECT_TRUE(tooltip->itemInfo().isEmpty());
        EXPECT_FALSE(tooltip->itemDescription().isEmpty());
    }
}

TEST_F(ItemViewerUITest, EveryCatalogueRowHasAnIconForItsSlot) {
    int rows = 0;
    for (const Item* item : Item::ITEMS) {
        // Skips empty entries and ids from 4000 up, the range the tests here use for swords of
        // their own.
        if (!item || item->id >= 4000) continue;
        ++rows;
        EXPECT_GT(Images::get(Images::ITEMS, item->id).width, 0) << item->id;
    }
    // Keeps the test from passing when the catalogue is empty or mostly missing and the loop had
    // little to check.
    EXPECT_GT(rows, 400);
}

// The slot's icon is shrunk from 32 to 26 pixels without smoothing: every pixel is one of the
// picture's own, no blend of neighbours, so the pixel art stays crisp.
TEST_F(ItemViewerUITest, TheIconIsShrunkWithoutBlendingItsPixels) {
    for (const Item* item : {Item::ITEMS[259], Item::DIRT, Item::RUDE_MACE}) {
        SCOPED_TRACE(item->id);
        const auto& icon = ItemViewerUI::itemIcon(item->id, ItemViewerUI::ICON_SIZE);
        const auto source = UIBitmaps::of(Images::get(Images::ITEMS, item->id));
        ASSERT_TRUE(icon && source);
        ASSERT_EQ(icon->width(), ItemViewerUI::ICON_SIZE);
        std::set<uint32_t> own;
        for (int y = 0; y < source->height(); ++y)
            for (int x = 0; x < source->width(); ++x) own.insert(source->getPixel32(x, y));
        // A blend of a red and a blue neighbour would be a purple that the picture lacks, and
        // would count as foreign. The opaque count is there because a fully transparent icon could
        // otherwise pass with no foreign pixel.
        int foreign = 0, opaque = 0;
        for (int y = 0; y < icon->height(); ++y)
            for (int x = 0; x < icon->width(); ++x) {
                const uint32_t p = icon->getPixel32(x, y);
                opaque += (p >> 24) == 0xFF;
                foreign += !own.count(p);
            }
        EXPECT_GT(opaque, 40);
        EXPECT_EQ(foreign, 0);
    }
}

}  // namespace
}  // namespace tessaly
