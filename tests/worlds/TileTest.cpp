/*
 * Checks how Tile packs its values into two integers, data and additionalData. One test pins the
 * exact bits of a worked example, and the others show that writing one field leaves its neighbours
 * alone. A table of getters and setters lets a single loop try each field against all the rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "worlds/Tile.h"

namespace tessaly {
namespace {

TEST(TileTest, WorkedExamplePacksAndReadsBack) {
    Tile tile;
    tile.setBlockId(238);
    tile.setBlockData(0xC5);
    tile.setWallId(5);
    tile.setWallTextureIndex(2);
    tile.setLiquidId(1);
    // From the lowest bit up: 238, 0xC5 << 9 = 0x18A00, 5 << 17 = 0xA0000, 2 << 25 = 0x4000000 and
    // 1 << 27 = 0x8000000. The fields take 9, 8, 8, 2 and 2 bits, 29 in all.
    EXPECT_EQ(tile.data, 0x0C0B8AEE);
    EXPECT_EQ(tile.blockId(), 238);
    EXPECT_EQ(tile.blockData(), 0xC5);
    EXPECT_EQ(tile.wallId(), 5);
    EXPECT_EQ(tile.wallTextureIndex(), 2);
    EXPECT_EQ(tile.liquidId(), 1);
    EXPECT_EQ(tile.additionalData, 0);
}

TEST(TileTest, NewCellIsEmpty) {
    const Tile tile;
    // No getter returns a negative number, so the sum is zero only if each of the seven is.
    EXPECT_EQ(tile.blockId() + tile.blockData() + tile.wallId() + tile.wallTextureIndex() + tile.liquidId() +
                  tile.liquidState() + tile.liquidTimeCounter(),
              0);
    EXPECT_EQ(tile.blockLightEffect, nullptr);
}

struct Field {
    std::string name;
    // Has to be all ones in binary, since the test also uses it as the field's mask.
    int max;
    std::function<int(const Tile&)> get;
    std::function<void(Tile&, int)> set;
};

const std::vector<Field>& fields() {
    // One shared list, returned by reference: the test tells fields apart by address, which copies
    // would break.
    static const std::vector<Field> all = {
        {"blockId", 511, &Tile::blockId, &Tile::setBlockId},
        {"blockData", 255, &Tile::blockData, &Tile::setBlockData},
        {"wallId", 255, &Tile::wallId, &Tile::setWallId},
        {"wallTextureIndex", 3, &Tile::wallTextureIndex, &Tile::setWallTextureIndex},
        {"liquidId", 3, &Tile::liquidId, &Tile::setLiquidId},
        {"liquidState", 15, &Tile::liquidState, &Tile::setLiquidState},
        {"liquidTimeCounter", 15, &Tile::liquidTimeCounter, &Tile::setLiquidTimeCounter},
    };
    return all;
}

// Each field written with its largest value, zero, an out-of-range value and -1 leaves every
// other field of both words as it was, and keeps only the bits that fit.
TEST(TileTest, EveryWriteStaysInsideItsField) {
    for (const Field& written : fields()) {
        // For blockId the third value is 511 + 3 = 514, of which 514 & 511 = 2 remains; -1 sets
        // all bits and would flood the whole word if the setter did not mask it.
        for (int value : {written.max, 0, written.max + 1 + 2, -1}) {
            Tile tile;
            // Half of the largest value leaves the top bit clear and the lower ones set, 255 for
            // blockId and 1 for a two-bit field, so a stray write shows whether it sets or clears
            // bits.
            for (const Field& f : fields()) f.set(tile, f.max / 2);
            written.set(tile, value);
            EXPECT_EQ(written.get(tile), value & written.max) << written.name << " = " << value;
            for (const Field& other : fields()) {
                if (&other != &written) {
                    EXPECT_EQ(other.get(tile), other.max / 2) << written.name << " spilt into " << other.name;
                }
            }
            // The five fields of data end at bit 28 and the two of additionalData at bit 7; the
            // bits above must stay zero.
            EXPECT_EQ(static_cast<uint32_t>(tile.data) >> 29, 0u) << written.name;
            EXPECT_EQ(static_cast<uint32_t>(tile.additionalData) >> 8, 0u) << written.name;
        }
    }
}

TEST(TileTest, ClearingTheLiquidKindKeepsLevelAndTimer) {
    Tile tile;
    tile.setLiquidId(2);
    tile.setLiquidState(7);
    tile.setLiquidTimeCounter(4);
    // The kind lives in data, the level and timer in additionalData, so clearing the one does not
    // reach the others.
    tile.setLiquidId(0);
    EXPECT_EQ(tile.liquidState(), 7);
    EXPECT_EQ(tile.liquidTimeCounter(), 4);
}

}  // namespace
}  // namespace tessaly
