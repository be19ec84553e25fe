// A stretch of living planet drawn headless through the world's own rendering: grown trees of
// every size, crops, flowers, a sapling, the peresvet, the crystal of life and the atmospheric
// effects, written to the build folder as a picture for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Context.h"
#include "assets/Atlases.h"
#include "graphics/AtlasManager.h"
#include "support/DrawnWorldFixture.h"
#include "platform/PngEncoder.h"
#include "lighting/LightManager.h"
#include "support/Catalogues.h"
#include "support/DrawnCatalogues.h"
#include "support/ScriptedRandom.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/earth/atmo_effects/AtmoEffects.h"
#include "worlds/generators/EarthWorldGenerator.h"
#include "worlds/generators/TreesGenerator.h"

namespace tessaly {
namespace {

// Full daylight, or the dark of a night meadow while a glowworm is looking. The world is drawn
// from the light window, which stays at full daylight.
class SwitchedLight : public LightManager {
public:
    SwitchedLight() { std::fill(mutableResult().begin(), mutableResult().end(), uint8_t(0xFF)); }
    uint32_t getLight(int, int) const override { return dark ? 0xFF101018 : 0xFFFFFFFF; }
    bool dark = false;
};

class LivingPictureTest : public test::DrawnWorldFixture {
protected:
    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideLighting(&lights);
        Context::provideWorld(&earth);
        earth.generator.reset();
        earth.create();
    }
    void put(int x, int y, const Block* block, int data = 0) { earth.setBlock(x, y, *block, data); }
    void exact(int x, int y, const Block* block, int data) {
        put(x, y, block, data);
        earth.tileAt(x, y).setBlockData(data);
    }

    SwitchedLight lights;
    EarthWorld earth;
};

TEST_F(LivingPictureTest, AGrownMeadowWithItsCreaturesOfTheAir) {
    test::ScriptedRandom stream;  // a fixed stream: the same picture every run
    constexpr int G = 40;         // the ground row
    for (int x = 0; x < 50; ++x) {
        for (int y = G; y < G + 6; ++y) put(x, y, y == G ? Block::GRASS : y < G + 3 ? Block::DIRT : Block::STONE);
        for (int y = G + 1; y < G + 6; ++y) earth.setWall(x, y, *Wall::DIRT);
    }
    TreesGenerator trees(earth);
    EXPECT_TRUE(trees.tryAddSmallTree(5, G));
    EXPECT_TRUE(trees.tryAddMediumTree(15, G));
    EXPECT_TRUE(trees.tryAddBigTree(27, G));
    // A field: wet and dry soil with crops, flowers, a sapling and a gilliweed pond.
    for (int x = 34; x <= 41; ++x) exact(x, G, Block::PLOWED_DIRT, PlowedDirtBlock::setWet(x % 2 == 0, (x % 4) << 6));
    exact(34, G - 1, Block::CARROT_SEEDLING, 0);
    exact(35, G - 1, Block::CARROT_SEEDLING, 1);
    put(36, G - 1, Block::PUMPKIN);
    put(37, G - 1, Block::EGGPLANT);
    exact(38, G - 1, Block::FLOWER_SEEDLING, 0 | 3 << 5);
    put(39, G - 1, Block::ROSE);
    exact(40, G - 1, Block::TREE_SEEDLING, TreeSeedlingBlock::setBlockData(true, 4));
    exact(40, G - 2, Block::TREE_SEEDLING, TreeSeedlingBlock::setBlockData(false, 4));
    put(41, G - 1, Block::TALL_GRASS);
    put(42, G - 1, Block::TULPAN);
    put(43, G - 1, Block::RED_MUSHROOM);
    put(44, G - 1, Block::LETOCH);
    for (int x = 45; x <= 48; ++x) {
        earth.removeBlock(x, G, nullptr);
        earth.removeBlock(x, G + 1, nullptr);
        put(x, G + 2, Block::SAND);
        earth.setLiquid(x, G, Liquids::WATER_ID);
        earth.setLiquid(x, G + 1, Liquids::WATER_ID);
    }
    exact(46, G + 1, Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(true, 6));
    exact(46, G, Block::GILLIWEED_SEEDLING, GilliweedSeedlingBlock::setBlockData(false, 6));
    // A cave below with a peresvet, the crystal of life and its foundation.
    for (int x = 36; x <= 44; ++x)
        for (int y = G + 3; y <= G + 5; ++y) earth.removeBlock(x, y, nullptr), earth.setWall(x, y, *Wall::STONE);
    exact(38, G + 5, Block::PERESVET, 1 | 9 << 1);
    exact(41, G + 4, Block::CRYSTAL_LIFE, 5 << 1);
    put(41, G + 5, Block::CRYSTAL_LIFE_FOUNDATION);

    screen->setPosition(24 * Tile::SIZE, (G - 13) * Tile::SIZE);
    earth.setGameTime(12, 0);
    ButterflyAtmoEffect butterflies[3];
    for (int i = 0; i < 3; ++i) {
        butterflies[i].create(30 + i * 5, G - 6 + i);
        for (int s = 0; s < 150; ++s) butterflies[i].update(16);
    }
    earth.setGameTime(23, 0);
    lights.dark = true;
    GlowwormAtmoEffect glowworm;
    glowworm.create(44, G - 5);
    for (int s = 0; s < 80; ++s) glowworm.update(16);
    lights.dark = false;
    std::vector<AtmoEffect*> shown{&butterflies[0], &butterflies[1], &butterflies[2], &glowworm};

    gpu().clear(0.36f, 0.56f, 0.78f, 1);
    earth.render(*batch);
    for (AtmoEffect* effect : shown) {
        EXPECT_TRUE(effect->active);
        effect->render(*batch);
    }
    batch->render();
    saveFrame("living_picture.png", true);
}

}  // namespace
}  // namespace tessaly
