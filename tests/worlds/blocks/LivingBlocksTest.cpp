/*
 * Tests blocks that react to creatures near them and that keep their animation frame in the tile's
 * data. An update senses creatures and sets the state, while updateAnimation moves the frame, so
 * the tests call the two separately. For both animated blocks the frame sits above bit 0, and in a
 * peresvet bit 0 says whether it is open. The fixture lends its own light manager to Context, so
 * that switching a tile's light can be observed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "support/LivingWorldFixture.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/blocks/LivingBlocks.h"

namespace tessaly {
namespace {

// Every tile's own light is the one fading light the test watches.
class OneFadingLight : public LightManager {
public:
    // Ignores the coordinates, so a test can look at one light whichever tile asked for it.
    LightEffect* getTileLightEffect(int, int) override { return &light; }
    FadeLightEffect light{8, 0xCFFF56, 0, 0.7, 0.02};
};

class LivingBlocksTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        // Installed after the base set-up and withdrawn before the base tear-down, so Context
        // never keeps a pointer to this member after the fixture is gone.
        Context::provideLighting(&lights);
    }
    void TearDown() override {
        Context::provideLighting(nullptr);
        LivingWorldFixture::TearDown();
    }
    CreatureEntity* creatureAt(double x, double y) {
        // The world takes ownership; the returned pointer is for looking at and adjusting the
        // creature.
        return world.addCreature(std::make_unique<CreatureEntity>(x, y, 32, 32));
    }
    void animate(int x, int y, int times) {
        // Holds a reference into the world, so the steps work on the stored tile and each sees the
        // data the last one left.
        Tile& t = world.tileAt(x, y);
        for (int i = 0; i < times; ++i) Block::byId(t.blockId())->updateAnimation(x, y, t);
    }

    OneFadingLight lights;
};

TEST_F(LivingBlocksTest, APeresvetClosesWhileAVisibleCreatureReachesIntoItsSquare) {
    // The square of (20, 20) and six tiles around it spans pixels 448 to 864 each way.
    struct Case {
        const char* what;
        // Left edge of a creature 32 pixels wide. At 863 it shares one pixel with the square, at
        // 864 it only touches it, and at 417 its right edge reaches 449, one pixel inside.
        double x;
        bool visible;
        bool open;
    } cases[] = {
        {"inside by a pixel", 863, true, false},
        {"touching the edge", 864, true, true},
        {"left edge, inside", 448 - 31, true, false},
        {"invisible", 600, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.removeAllCreatures(true);
        // Starts in the opposite state, so the update has to change the bit; one that did nothing
        // would fail.
        putExact(20, 20, Block::PERESVET, c.open ? 0 : 1);
        creatureAt(c.x, 600)->visible = c.visible;
        update(20, 20);
        EXPECT_EQ(dataAt(20, 20) & 1, c.open ? 1 : 0);
        EXPECT_EQ(lights.light.on(), c.open);
    }
}

TEST_F(LivingBlocksTest, APeresvetOpensAndClosesOverNineFrames) {
    putExact(20, 20, Block::PERESVET, 1);
    animate(20, 20, 12);
    // Twelve steps, but the frame stops at 9 and stays there while the block is open.
    EXPECT_EQ(dataAt(20, 20), 1 | 9 << 1);
    EXPECT_EQ(Block::PERESVET->textureCell(dataAt(20, 20)).x, 9);
    world.tileAt(20, 20).setBlockData(9 << 1);  // closed
    animate(20, 20, 8);
    // Closing runs the same frames backwards: eight steps lead from 9 to 1, and the three after
    // them stop at 0 rather than going negative.
    EXPECT_EQ(dataAt(20, 20), 1 << 1);
    animate(20, 20, 3);
    EXPECT_EQ(dataAt(20, 20), 0);
}

TEST_F(LivingBlocksTest, TheCrystalOfLifeHealsThePlayerBesideItAndMarksItOnce) {
    putExact(20, 20, Block::CRYSTAL_LIFE, 0);
    putExact(20, 21, Block::CRYSTAL_LIFE_FOUNDATION, 0);
    PlayerEntity player;
    player.position = {20 * 32 + 60, 20 * 32};  // within two tiles on the right
    player.setMaxHealth(100);
    player.health = 85;
    world.addCreature(&player);
    // Stands right at the crystal and is hurt too, which shows that only the player is healed.
    CreatureEntity* mob = creatureAt(20 * 32, 20 * 32);
    mob->setMaxHealth(100);
    mob->health = 50;

    update(20, 20);
    // The second update must add neither another effect nor another find to the statistics.
    update(20, 20);
    EXPECT_EQ(player.health, 100);
    EXPECT_EQ(mob->health, 50);
    ASSERT_EQ(player.getEffects(false).size(), 1u);
    EXPECT_EQ(player.getEffects(false)[0]->info, &Effect::CRYSTAL_LIFE);
    EXPECT_EQ(player.getEffects(false)[0]->x, player.width / 2.0);
    EXPECT_EQ(player.getEffects(false)[0]->y, player.height / 2.0);
    ASSERT_EQ(statistics.crystalLifeFound, 1);

    player.position.x = 20 * 32 + 96;  // three tiles away on the right: left alone
    player.health = 50;
    update(20, 20);
    EXPECT_EQ(player.health, 50);
    // The player is a local and is destroyed before the fixture's world, so the world must let go
    // of it first.
    world.removeAllCreatures(true);
}

TEST_F(LivingBlocksTest, TheCrystalLoopsSixteenFramesAndItsFoundationNeitherTicksNorAnimates) {
    // Frame 15 is the last one, so the next step wraps to 0 instead of stopping as the peresvet
    // does.
    putExact(20, 20, Block::CRYSTAL_LIFE, 15 << 1);
    animate(20, 20, 1);
    EXPECT_EQ(dataAt(20, 20), 0);
    animate(20, 20, 5);
    EXPECT_EQ(Block::CRYSTAL_LIFE->textureCell(dataAt(20, 20)).x, 5);
    const Block& foundation = *Block::CRYSTAL_LIFE_FOUNDATION;
    EXPECT_FALSE(foundation.needUpdate || foundation.needUpdateAnimation || foundation.usedSpecialTexture);
    EXPECT_TRUE(foundation.hard && foundation.isUnbreakable());
}

}  // namespace
}  // namespace tessaly
