/*
 * Swaps a recording behaviour into the torch's factory slot, then steps a player and compares the
 * journal of calls with the expected order. The fixture installs the recorder before each test and
 * puts the earlier factory back afterwards. Slot 0 of the inventory supplies the held stack, so
 * the tests change behaviours by replacing the object there.
 */
#include "worlds/active_items/ActiveItemInHand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worlds/entities/PlayerTestSupport.h"

namespace tessaly {
namespace {

// At file level because the recorder's constructor takes only a character and a stack; shared by
// the tests, so SetUp empties it.
std::vector<std::string> journal;

// Writes down when the character calls it, and on which stack.
class Recorder : public ActiveItemInHand {
public:
    Recorder(CharacterEntity& character, const ItemStackPtr& stack) : ActiveItemInHand(character, stack) {
        journal.push_back("made " + std::to_string(_itemStack->count));
    }
    void added() override { journal.push_back("added"); }
    void removed() override { journal.push_back("removed"); }
    void update(int) override {
        journal.push_back("update");
        _character.handFrame = 17;  // a behaviour's frame wins over the animation's
    }
};

class ActiveItemInHandTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        journal.clear();
        kept = ActiveItemInHand::factoryFor(ActiveItemKind::TORCH);
        // factoryFor hands out a reference, so this overwrites the registered entry itself;
        // without the restore in TeardDown, later torches would still make recorders.
        ActiveItemInHand::factoryFor(ActiveItemKind::TORCH) = &ActiveItemInHand::make<Recorder>;
        torch.activeItem = ActiveItemKind::TORCH;
    }
    void TearDown() override {
        world.removeCreature(&player);
        ActiveItemInHand::factoryFor(ActiveItemKind::TORCH) = kept;
        PlayerFixture::TearDown();
    }
    ItemStackPtr torches(int n) { return std::make_shared<ItemStack>(&torch, 0, n); }

    Item torch{4090};
    ActiveItemInHand::Factory kept = nullptr;
};

TEST_F(ActiveItemInHandTest, TheHeldStackObjectDecidesTheBehaviourLife) {
    auto held = torches(5);
    inventory.items[0] = held;
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"made 5", "added", "update"}));
    EXPECT_EQ(player.handFrame, 17);
    held->count = 2;  // the same object: the behaviour stays
    steps(1);
    // Three entries from the first step plus one "update"; a new behaviour would have logged "made
    // 2" as well.
    EXPECT_EQ(journal.size(), 4u);

    inventory.items[0] = torches(3);  // another object in the slot: removed before the next is made
    steps(1);
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 4, journal.end()),
              (std::vector<std::string>{"removed", "made 3", "added", "update"}));
    journal.clear();
    inventory.items[0] = std::make_shared<ItemStack>(Item::WOOD, 0, 3);  // names no behaviour
    steps(1);
    EXPECT_EQ(journal, std::vector<std::string>{"removed"});
    EXPECT_EQ(player.activeItemInHand, nullptr);
}

TEST_F(ActiveItemInHandTest, DeathDropsTheBehaviourAndTheFirstStepAfterAResetMakesItAgain) {
    inventory.items[0] = torches(1);
    steps(1);
    journal.clear();
    player.trapDamage(1000);
    player.death();
    EXPECT_EQ(journal, std::vector<std::string>{"removed"});
    player.reset();
    steps(1);
    // The journal still holds the "removed" from the death, so the step after the reset added just
    // the last three entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"removed", "made 1", "added", "update"}));
}

}  // namespace
}  // namespace tessaly
