/*
 * Places beam emitters as a player would, steps the world and checks the beam that each emitter
 * keeps among the world's colliders. An emitter measures the free tiles in front of it up to a
 * hard block or a facing emitter, and the beam's position, size and lights follow from that
 * length. Blocks changed between steps take effect at the next step, so the tests step before they
 * look.
 */
#include <gtest/gtest.h>

#include "worlds/Direction.h"
#include "worlds/entities/colliders/EnergyBeamEntity.h"
#include "worlds/tile_entities/traps/TrapsFixture.h"

namespace tessaly {
namespace {

constexpr int T = Tile::SIZE;

class EnergyBeamTileEntityTest : public test::TrapsFixture {
protected:
    // Placing the item creates the tile entity, so the reference holds until the emitter is mined.
    EnergyBeamTileEntity& emitter(int x, int y, int direction, Item* colour = Item::ENERGY_BEAM_BLUE) {
        blockItem(colour).setItemDir(x, y, direction);
        return tileEntity<EnergyBeamTileEntity>(x, y);
    }
    void stone(int x, int y) { world.setBlock(x, y, *Block::STONE); }
};

TEST_F(EnergyBeamTileEntityTest, TheBeamFillsTheFreeTilesUpToAHardBlockWithinThirteen) {
    struct Case {
        int stoneAbove;  // tiles above the emitter; 0 for none
        int length;
    };
    // Stone 5 above the emitter leaves 4 free tiles, and 13 above leaves 12, the longest beam. At
    // 14 the stone is out of reach, with none there is nothing to end the beam, and at 1 no free
    // tile remains; all three give no beam.
    const Case table[] = {{5, 4}, {13, 12}, {14, 0}, {0, 0}, {1, 0}};
    for (const Case& c : table) {
        EnergyBeamTileEntity& e = emitter(10, 30, Direction::UP);
        if (c.stoneAbove) stone(10, 30 - c.stoneAbove);
        steps(1);
        EXPECT_EQ(e.beamLength(), c.length) << "stone " << c.stoneAbove << " tiles above";
        EXPECT_EQ(e.beam() != nullptr, c.length > 0);
        // The emitter and its stone are both taken away, since the next case uses the same column;
        // e must not be used from here on.
        mine(10, 30);
        if (c.stoneAbove) world.removeBlock(10, 30 - c.stoneAbove, Block::STONE);
        steps(1);
        EXPECT_TRUE(world.colliders.empty()) << "mining the emitter takes its beam";
    }
}

TEST_F(EnergyBeamTileEntityTest, AnUpwardBeamCoversItsTilesGlowsOnItsEmitterAndLightsBothEnds) {
    // Stone in row 25 and the emitter in row 30 leave rows 26 to 29, hence a beam 4 tiles high
    // whose top is at row 26. It begins at the emitter, so its first light is in row 29 and its
    // last in row 26.
    stone(10, 25);
    EnergyBeamTileEntity& e = emitter(10, 30, Direction::UP, Item::ENERGY_BEAM_RED);
    steps(1);
    EnergyBeamEntity* beam = e.beam();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(std::pair(beam->position.x, beam->position.y), std::pair(10.0 * T, 26.0 * T));
    EXPECT_EQ(std::pair(beam->width, beam->height), std::pair(T, 4 * T));
    EXPECT_TRUE(beam->on());
    EXPECT_FALSE(beam->twoSources());
    EXPECT_EQ(beam->beamColor(), 0xF41818u);
    EXPECT_EQ(std::pair(beam->beginLight().x, beam->beginLight().y), std::pair(10, 29));
    EXPECT_EQ(std::pair(beam->endLight().x, beam->endLight().y), std::pair(10, 26));
    EXPECT_EQ(beam->beginLight().color, 0xF41818u);
    EXPECT_TRUE(beam->bursting()) << "placed by the player, it bursts at its first entry";
    steps(40);
    EXPECT_FALSE(beam->bursting());
    EXPECT_GE(beam->alpha(), 1.5 - 1e-9);
    EXPECT_LE(beam->alpha(), 1.65 + 1e-9);
    // The rectangle is optional, so it is checked for presence before its size is read.
    const auto* t = beam->textureRect ? &*beam->textureRect : nullptr;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::pair(t->width, t->height), std::pair(T, 4 * T));
}

TEST_F(EnergyBeamTileEntityTest, TheFiveColours) {
    const uint32_t colours[] = {0x08C9EA, 0x04D706, 0xF41818, 0xFF9600, 0xEA5DEA};
    for (int type = 0; type < 5; ++type) EXPECT_EQ(EnergyBeamEntity::colorOf(type), colours[type]);
    EnergyBeamEntity beam;
    // A known type is set first, so that the refused 9 has a colour to leave standing.
    beam.setEnergyBeamType(3);
    beam.setEnergyBeamType(9);
    EXPECT_EQ(beam.beamColor(), 0xFF9600u) << "an unknown type keeps the colour";
}

TEST_F(EnergyBeamTileEntityTest, EmittersFacingEachOtherShareOneBeamDrawnByTheUpperOrLeftFacingOne) {
    // Rows 25 to 29 lie between the two, which makes 5 tiles. Only the emitter facing up holds the
    // beam; the other answers null, so the shared stretch is not drawn twice.
    EnergyBeamTileEntity& lower = emitter(10, 30, Direction::UP);
    EnergyBeamTileEntity& upper = emitter(10, 24, Direction::DOWN, Item::ENERGY_BEAM_ORANGE);
    steps(1);
    EXPECT_EQ(lower.beamLength(), 5);
    EXPECT_TRUE(lower.twoSources());
    ASSERT_NE(lower.beam(), nullptr);
    EXPECT_EQ(lower.beam()->textureRect->x, -T) << "both glows are drawn";
    EXPECT_EQ(upper.beam(), nullptr);

    // The same sideways: columns 25 to 29 are free, and the emitter facing left holds the beam.
    EnergyBeamTileEntity& left = emitter(30, 10, Direction::LEFT);
    EnergyBeamTileEntity& right = emitter(24, 10, Direction::RIGHT);
    steps(1);
    EXPECT_EQ(left.beamLength(), 5);
    EXPECT_TRUE(left.twoSources());
    EXPECT_EQ(right.beam(), nullptr);
}

TEST_F(EnergyBeamTileEntityTest, ABlockPlacedInTheBeamShortensItAndMiningItLengthensItAgain) {
    stone(10, 20);
    EnergyBeamTileEntity& e = emitter(10, 30, Direction::UP);
    steps(1);
    // The pointer is kept to show later that a change of length does not replace the beam object.
    EnergyBeamEntity* beam = e.beam();
    ASSERT_EQ(e.beamLength(), 9);
    // Rows 28 and 29 stay free, so the length drops from 9 to 2 and the top moves from row 21 to
    // row 28.
    stone(10, 27);
    steps(1);
    EXPECT_EQ(e.beamLength(), 2);
    EXPECT_EQ(e.beam(), beam) << "the same beam, rebuilt in place";
    EXPECT_EQ(beam->position.y, 28.0 * T);
    EXPECT_TRUE(beam->on());
    world.removeBlock(10, 27, Block::STONE);
    steps(1);
    EXPECT_EQ(e.beamLength(), 9);
    EXPECT_EQ(beam->position.y, 21.0 * T);
    world.removeBlock(10, 20, Block::STONE);
    steps(1);
    EXPECT_EQ(e.beam(), nullptr) << "nothing ends it within 13 tiles";
    EXPECT_TRUE(world.colliders.empty());
}

TEST_F(EnergyBeamTileEntityTest, LeavingTheRegionTakesTheBeamAndComingBackShowsItWithoutTheBurst) {
    stone(10, 25);
    EnergyBeamTileEntity& e = emitter(10, 30, Direction::UP);
    steps(1);
    ASSERT_NE(e.beam(), nullptr);
    screen.setPosition(5000, 5000);
    steps(1);
    EXPECT_EQ(e.beam(), nullptr);
    EXPECT_EQ(e.beamLength(), 0);
    // Placed while the emitter is out of the region, so the length of 2 on return, not the former
    // 4, shows that the beam is measured anew.
    stone(10, 27);
    steps(1);
    EXPECT_EQ(e.beam(), nullptr) << "out of the region, block changes are not followed";
    screen.setPosition(0, 0);
    steps(1);
    ASSERT_NE(e.beam(), nullptr);
    EXPECT_EQ(e.beamLength(), 2);
    // The burst belongs to the placing of the emitter, not to each appearance of its beam.
    EXPECT_FALSE(e.beam()->bursting());
}

}  // namespace
}  // namespace tessaly
