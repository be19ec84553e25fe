/*
 * Checks the binary world file from both ends: the exact bytes a save produces, and what a load
 * makes of good, edited and damaged bytes. A file is a header, the cells column by column, the
 * tile entities, a few words of planet state with the player's place, and the ground items; tests
 * patch words at offsets counted from either end. Most tests furnish one planet, save it to a
 * rewound buffer and load that into a second world. A failed load must throw, leave created false
 * and still allow dispose. The spawn tests then follow the loaded place and the boss spawners into
 * play.
 */
#include <gtest/gtest.h>

#include "Context.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "platform/ByteBuffer.h"
#include "Game.h"
#include "records/Damage.h"
#include "main/GameLoader.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/PlayerEntity.h"
#include "support/WorldFixture.h"
#include "worlds/WorldPartialData.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/tile_entities/TileEntityKinds.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

using platform::ByteBuffer;

// The header takes 44 bytes and the cells 600 * 500 * 4 = 1200000, so AFTER_CELLS is 1200044,
// where the tile-entity count stands.
constexpr size_t CELLS_START = World::HEADER_BYTES;
constexpr size_t AFTER_CELLS = World::HEADER_BYTES + World::CELLS_BYTES;

// Reads a big-endian word straight from the bytes and leaves the buffer's read position alone, so
// a test can inspect a file and then load it without rewinding. The caller keeps offset + 4 within
// the length. The casts to unsigned come before the shifts so that a high first byte is not
// shifted into the sign of an int.
int32_t wordAt(const ByteBuffer& buffer, size_t offset) {
    const uint8_t* p = buffer.data() + offset;
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
}

class WorldFileTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        earth.create();
    }

    static ByteBuffer saved(const World& from) {
        ByteBuffer out;
        from.save(out);
        // Saving leaves the position at the end; without this a load of the returned buffer would
        // find no data.
        out.setPosition(0);
        return out;
    }

    // A planet with something of every section: cells of each kind, a chest, a roaming boss,
    // a stored player, two dropped stacks and an experience orb.
    void furnish(EarthWorld& target) {
        target.worldId = 77;
        target.gameTime = 1'234'567;
        target.setDate(12, 4, 3);
        target.spawnPlayerX = 300;
        target.spawnPlayerY = 98;
        target.creepyVoiceDay = 5;
        target.underMonsterDay = 9;
        Tile& source = target.tileAt(10, 20);
        source.data = 0x0C0B8AEE;  // block 238, data 0xC5, wall 5, variant 2, water
        // Stored cells keep sources and drop flows, so liquids must be sources here for the
        // reloaded cells to compare equal.
        source.setLiquidState(Liquids::SOURCE_STATE);
        target.tileAt(599, 499).setBlockId(240);
        target.tileAt(0, 1).setWallId(5);
        target.tileAt(1, 0).setLiquidId(Liquids::MAGMA_ID);
        target.tileAt(1, 0).setLiquidState(Liquids::SOURCE_STATE);
        auto chest = TileEntity::createTileEntity(TileEntity::CHEST_TYPE);
        target.addTileEntity(40, 41, std::move(chest));
        target.addMultipleUniqueMobSpawn(100, 200, TileEntity::STONE_GOLEM_TYPE);
        // Joins the golem spawner made by the line above as a second point, so together with the
        // chest the file counts two tile entities, not three.
        target.addMultipleUniqueMobSpawn(150, 250, TileEntity::STONE_GOLEM_TYPE);
        target.dropLoot(12.5, 700.25, std::make_shared<ItemStack>(&apple, 0x00030002, 7));
        target.dropExperience(30, 40, 5, 1, false);
        target.dropLoot(64, 96, std::make_shared<ItemStack>(&apple, 0, 1));
        // The fractions are deliberate: the file has to keep 320.7 exactly, while spawning from it
        // later puts the player on whole pixels, 320 and 150.
        hero.position = {320.7, 150.2};
        hero.direction = CreatureEntity::LEFT_DIRECTION;
        target.setPlayer(&hero);
    }

    // Members are destroyed in reverse order, so earth goes first, while the item its stacks point
    // to and the player it was given still exist. Keep earth last.
    Block sample{238};
    Item apple{4001};  // an id the catalogue leaves free
    PlayerEntity hero;
    EarthWorld earth;
};

TEST_F(WorldFileTest, EmptyEarthWorldHasItsSizeAndLayout) {
    ByteBuffer file = saved(earth);
    // 44 header bytes, 1200000 of cells, 4 for the tile-entity count, 20 of planet state, 16 for
    // the player's two doubles, 4 for the direction and 4 for the ground-item count make 1200092.
    ASSERT_EQ(file.length(), 1'200'092u);
    const uint8_t head[8] = {0, 0, 0, 0, 0, 0, 0, 1};  // world type 0, version 1
    EXPECT_EQ(std::memcmp(file.data(), head, 8), 0);
    EXPECT_EQ(wordAt(file, 12), 8 * 60 * 1000);  // a new planet starts at 08:00
    EXPECT_EQ(wordAt(file, 1'200'044), 0);  // no tile entities
    const uint8_t extra[20] = {0, 0, 0, 1};
    EXPECT_EQ(std::memcmp(file.data() + 1'200'048, extra, 20), 0);
    file.setPosition(1'200'068);
    EXPECT_EQ(file.readDouble(), -1);  // no player yet: no stored place
    EXPECT_EQ(file.readDouble(), -1);
    // Steps over the direction word, whose value is not checked here, to reach the ground-item
    // count.
    file.readInt();
    EXPECT_EQ(file.readInt(), 0);  // no ground items
}

TEST_F(WorldFileTest, CellsAreStoredColumnByColumnInTheirOwnBitOrder) {
    struct Case {
        int x, y, state;
        // From the low end a stored word holds 8 bits of block, 8 of data, 8 of wall, 2 of variant
        // and 2 of liquid. In 0x0605C5EE these are 0xEE = 238, 0xC5, 5, 2 and 1; without the
        // liquid the top byte falls from 0x06 to 0x02.
        int32_t stored;
        int liquidAfter;
    };
    // A source keeps its liquid as a fresh source; a flow is dropped.
    for (const Case& c : {Case{1, 0, Liquids::SOURCE_STATE, 0x0605C5EE, Liquids::WATER_ID},
                          Case{0, 1, 3, 0x0205C5EE, 0}}) {
        SCOPED_TRACE(c.stored);
        EarthWorld fresh;
        fresh.create();
        Tile& tile = fresh.tileAt(c.x, c.y);
        tile.data = 0x0C0B8AEE;
        tile.setLiquidState(c.state);
        // A counter that is not zero going in shows that the file does not carry it: it reads back
        // as 0.
        tile.setLiquidTimeCounter(9);
        ByteBuffer file = saved(fresh);
        // Cell (1, 0) is number 500 and lies 2000 bytes into the cells, while (0, 1) is number 1
        // and lies 4 bytes in. A row-by-row layout would swap the two.
        EXPECT_EQ(wordAt(file, CELLS_START + size_t(c.x * 500 + c.y) * 4), c.stored);

        EarthWorld back;
        back.load(file);
        const Tile& read = back.tileAt(c.x, c.y);
        EXPECT_EQ(read.blockId(), 238);
        EXPECT_EQ(read.blockData(), 0xC5);
        EXPECT_EQ(read.wallId(), 5);
        EXPECT_EQ(read.wallTextureIndex(), 2);
        EXPECT_EQ(read.liquidId(), c.liquidAfter);
        EXPECT_EQ(read.liquidState(), c.liquidAfter ? Liquids::SOURCE_STATE : 0);
        EXPECT_EQ(read.liquidTimeCounter(), 0);
    }
    // Bit 8 of the block id moves to bit 28 and back.
    Tile high;
    high.setBlockId(0x1AB);
    EXPECT_EQ(World::packStoredCell(high), 0x100000AB);
    EXPECT_EQ(World::unpackStoredCell(0x100000AB), high.data);
}

// Every cell reads back as saved whatever its place among its neighbours, and an unknown id is
// found wherever it lies, whichever half of its catalogue it falls in.
TEST_F(WorldFileTest, EveryCellReadsBackAndAnUnknownIdIsFoundAnywhere) {
    std::vector<int> blocks{0}, walls{0}, unknown;
    for (bool block : {true, false}) {
        std::vector<int>& known = block ? blocks : walls;
        // The inner loop covers 1 to 127 and then 128 to 254. In each half the first id without an
        // entry is kept as the unknown one and the ids that exist join the pool for random cells.
        // The assertion stops the test if a half has no gap, as there would be nothing to damage
        // with.
        for (int from : {1, 128}) {
            int missing = -1;
            for (int id = from; id < from + 127; ++id) {
                if (block ? Block::byId(id) != nullptr : Wall::byId(id) != nullptr)
                    known.push_back(id);
                else if (missing < 0)
                    missing = id;
            }
            ASSERT_GE(missing, 0);
            // A block id sits in the lowest byte of a stored word and a wall id in bits 16 to 23,
            // so a missing wall 200 becomes the word 200 << 16, with block 0 beneath it.
            unknown.push_back(block ? missing : missing << 16);
        }
    }
    // A fixed seed gives the same cells on every run, so a failing cell number can be found again.
    std::mt19937 random(7);
    auto pick = [&](const std::vector<int>& ids) { return ids[random() % ids.size()]; };
    for (Tile& tile : earth.tiles) {
        tile.setBlockId(pick(blocks));
        // The random number is wider than the field. The comparison after loading is with what the
        // tile then holds, not with the number passed in.
        tile.setBlockData(int(random()));
        tile.setWallId(pick(walls));
        tile.setWallTextureIndex(int(random()));
        tile.setLiquidId(int(random() % 3));
        // A load gives each liquid the source state and an empty cell state 0. Any other state
        // here would make additionalData differ after the round trip.
        tile.setLiquidState(tile.liquidId() ? Liquids::SOURCE_STATE : 0);
    }
    const std::vector<uint8_t> good = saved(earth).bytes();
    EarthWorld back;
    ByteBuffer file(good);
    back.load(file);
    for (size_t i = 0; i < earth.tiles.size(); ++i) {
        ASSERT_EQ(back.tiles[i].data, earth.tiles[i].data) << "cell " << i;
        ASSERT_EQ(back.tiles[i].additionalData, earth.tiles[i].additionalData) << "cell " << i;
    }
    // Sixteen adjoining cells, each damaged with four words in turn, put the bad id at every
    // position within a run of four, in case cells are handled in groups.
    for (int x = 4; x < 8; ++x)
        for (int y = 8; y < 12; ++y)
            for (int word : unknown) {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ": " << word);
                ByteBuffer damaged(good);
                damaged.setPosition(CELLS_START + size_t(x * 500 + y) * 4);
                damaged.writeInt(word);
                damaged.setPosition(0);
                EarthWorld target;
                try {
                    target.load(damaged);
                    ADD_FAILURE() << "loaded";
                } catch (const World::WorldFileError& e) {
                    // The space after the row ends the number, so that a search for row 10 does
                    // not accept a message about row 100.
                    EXPECT_NE(std::string(e.what()).find("cell " + std::to_string(x) + ", " + std::to_string(y) + " "),
                              std::string::npos)
                        << e.what();
                }
                target.dispose();
            }
}

TEST_F(WorldFileTest, SavedEditedAndReloadedWorldIsEqualCellByCell) {
    furnish(earth);
    ByteBuffer file = saved(earth);
    EXPECT_EQ(wordAt(file, AFTER_CELLS), 2);  // the chest and the one shared golem spawner

    EarthWorld back;
    int createdSignals = 0;
    // Must be connected before the load, because the signal is sent during it.
    back.worldCreatedSignal.add(&createdSignals, [&] { ++createdSignals; });
    back.load(file);
    EXPECT_TRUE(back.created);
    EXPECT_EQ(createdSignals, 1);
    for (size_t i = 0; i < earth.tiles.size(); ++i) {
        ASSERT_EQ(back.tiles[i].data, earth.tiles[i].data) << "cell " << i;
        ASSERT_EQ(back.tiles[i].liquidState(), earth.tiles[i].liquidId() ? Liquids::SOURCE_STATE : 0);
    }
    EXPECT_EQ(back.worldId, 77);
    EXPECT_EQ(back.gameTime, 1'234'567);
    // Packs three values into one comparison: day 12, month 4 and year 3 give 120000 + 400 + 3 =
    // 120403. The spawn point below is checked the same way.
    EXPECT_EQ(back.day * 10000 + back.month * 100 + back.year, 120403);
    EXPECT_EQ(back.spawnPlayerX * 1000 + back.spawnPlayerY, 300098);
    EXPECT_EQ(back.creepyVoiceDay, 5);
    EXPECT_EQ(back.underMonsterDay, 9);
    ASSERT_EQ(back.tilesEntities.size(), 2u);
    EXPECT_EQ(back.tilesEntities[0]->type, TileEntity::CHEST_TYPE);
    EXPECT_EQ(back.tilesEntities[0]->x * 1000 + back.tilesEntities[0]->y, 40041);
    auto* golem = back.getUniqueMobSpawn(TileEntity::STONE_GOLEM_TYPE);
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(golem->_pointsForSpawn.size(), 2u);
    EXPECT_EQ(back.lastPlayerPositionInWorld().x, 320.7);
    EXPECT_EQ(back.lastPlayerDirectionInWorld(), -1);
    // The orb is not kept; both stacks come back at rest where they lay.
    ASSERT_EQ(back.entitiesOnGround.size(), 2u);
    auto* first = dynamic_cast<ItemEntity*>(back.entitiesOnGround[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position.x, 12.5);
    EXPECT_EQ(first->position.y, 700.25);
    EXPECT_EQ(first->velocity().x, 0);
    EXPECT_EQ(first->velocity().y, 0);
    // Compares addresses: the file holds an id, and loading has to find this very item through it.
    EXPECT_EQ(first->itemStack->item, &apple);
    EXPECT_EQ(first->itemStack->itemData, 0x00030002);
    EXPECT_EQ(first->itemStack->count, 7);

    // What was read writes the same bytes again, the player's place included.
    back.setPlayer(&hero);
    EXPECT_EQ(saved(back).bytes(), file.bytes());
}

TEST_F(WorldFileTest, PartialSaveGivesTheBytesOfTheWholeSave) {
    furnish(earth);
    WorldPartialData snapshot;
    earth.savePartial(snapshot);
    ByteBuffer joined;
    joined.writeBytes(snapshot.firstData.bytes());
    // storedWord gives cell k in the order and bit layout of the file, so the header part, these
    // words and the second part must join into the same bytes as a whole save.
    for (size_t k = 0; k < snapshot.cellCount(); ++k) joined.writeInt(snapshot.storedWord(k));
    joined.writeBytes(snapshot.secondData.bytes());
    EXPECT_EQ(joined.bytes(), saved(earth).bytes());
}

// A save still writing out a snapshot keeps it as it was taken; once it lets go, the next
// snapshot fills the same array again.
TEST_F(WorldFileTest, ASnapshotHeldByASaveIsNeverWrittenAgain) {
    furnish(earth);
    auto held = std::make_unique<WorldPartialData>();
    earth.savePartial(*held);
    // A copy of the contents shows whether the held snapshot changes; the bare address on the next
    // line shows whether the array itself is handed out again.
    const std::vector<int32_t> taken = *held->tilesData;
    const auto* array = held->tilesData.get();
    earth.tileAt(3, 4).setBlockId(240);
    WorldPartialData next;
    earth.savePartial(next);
    EXPECT_EQ(*held->tilesData, taken);
    EXPECT_NE(next.tilesData.get(), array);
    EXPECT_EQ(next.storedWord(size_t(3) * earth.tilesY + 4), World::packStoredCell(earth.tileAt(3, 4)));

    held.reset();
    const auto* reused = next.tilesData.get();
    // Lets go of the latest snapshot's array, the one whose address was just noted. With no other
    // snapshot holding it, the next savePartial is expected to fill that array instead of
    // allocating one.
    next = {};
    WorldPartialData again;
    earth.savePartial(again);
    EXPECT_EQ(again.tilesData.get(), reused);
}

TEST_F(WorldFileTest, DamagedFilesFailWithAnErrorAndLeaveADisposableWorld) {
    furnish(earth);
    const std::vector<uint8_t> good = saved(earth).bytes();
    // Skips the 4-byte count, so this is where the first tile entity begins. Its type is a
    // big-endian pair of bytes, which is why 0 and 40 written there make type 40.
    const size_t chestRecord = AFTER_CELLS + 4;
    auto withWord = [&](size_t offset, int32_t word) {
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i) bytes[offset + size_t(i)] = uint8_t(uint32_t(word) >> (24 - 8 * i));
        return bytes;
    };
    auto cut = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + long(length)); };
    // The message for the log, and the reason in the player's words.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string message;
        const char* reason;
    };
    // Taken from the exception itself, so the expected text follows any change of its wording.
    const std::string endOfData = platform::EndOfDataError().what();
    std::vector<uint8_t> unknownType = good;
    unknownType[chestRecord] = 0;
    unknownType[chestRecord + 1] = 40;
    using namespace damage;
    // Offsets from the end rest on furnish leaving two stacks of 28 bytes: their count is at size
    // - 60, the direction at size - 64 and the player's x at size - 80. Cutting 3 bytes into the
    // tile entities already fails on the count, while 12 bytes pass that check and run out inside
    // a record. 0x7FF80000 as the upper half of a double is a NaN, for which every ordered
    // comparison is false, so a test for being too small or too large would let it through.
    const Case cases[] = {
        {"empty", {}, endOfData, ENDS_EARLY},
        {"cut in the header", cut(20), endOfData, ENDS_EARLY},
        {"cut in the cells", cut(AFTER_CELLS - 1), endOfData, ENDS_EARLY},
        {"cut in a tile entity", cut(chestRecord + 12), endOfData, ENDS_EARLY},
        {"cut so short the count cannot hold", cut(chestRecord + 3), "counts 2", COUNT_PAST_END},
        {"cut before the ground items", cut(good.size() - 60), endOfData, ENDS_EARLY},
        {"unknown tile-entity type", unknownType, "type 40", UNKNOWN_OBJECT},
        {"tile-entity count past the end", withWord(AFTER_CELLS, 0x7FFFFFFF), "counts 2147483647", COUNT_PAST_END},
        {"negative tile-entity count", withWord(AFTER_CELLS, -3), "counts -3", COUNT_PAST_END},
        {"ground-item count past the end", withWord(good.size() - 60, 1'000'000), "counts 1000000", COUNT_PAST_END},
        {"a block no catalogue has", withWord(CELLS_START + 4, 0x000000F7), "cell 0, 1", UNKNOWN_CELL},
        {"a wall no catalogue has", withWord(CELLS_START, 0x00FF0000), "cell 0, 0", UNKNOWN_CELL},
        {"reserved cell bits", withWord(CELLS_START, 0x20000000), "cell 0, 0", UNKNOWN_CELL},
        {"a liquid no table has", withWord(CELLS_START + 8, 0x0C000000), "cell 0, 2", UNKNOWN_CELL},
        {"a block past 255 no catalogue has", withWord(CELLS_START, 0x100000FF), "cell 0, 0", UNKNOWN_CELL},
        {"spawn point outside", withWord(28, 600), "spawn point", OUTSIDE_WORLD},
        {"time of day before midnight", withWord(12, -1), "time of day", IMPOSSIBLE_TIME},
        {"player nowhere", withWord(good.size() - 80, 0x7FF80000), "the player", OUTSIDE_WORLD},  // NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto target = std::make_unique<EarthWorld>();
        ByteBuffer file(c.bytes);
        try {
            target->load(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_STREQ(GameLoader::damageOf(e), c.reason);
        }
        EXPECT_FALSE(target->created);
        target->dispose();
        // Destroys the world inside the loop, so each case also covers the destructor after a
        // failed load and a dispose.
        target.reset();
    }
    // Bytes after the last ground item are ignored.
    std::vector<uint8_t> longer = good;
    longer.push_back(0xAB);
    ByteBuffer file(longer);
    EarthWorld back;
    back.load(file);
    EXPECT_TRUE(back.created);
}

// A damaged file over a loaded planet: the cells read before the damage are the file's, the rest
// empty; nothing of the planet before stays.
TEST_F(WorldFileTest, ADamagedFileLeavesNothingOfThePlanetBefore) {
    furnish(earth);
    for (int x = 0; x < 600; ++x)
        for (int y = 249; y <= 251; ++y) earth.tileAt(x, y).setWallId(5);
    const std::vector<uint8_t> good = saved(earth).bytes();
    auto withWord = [&](size_t offset, int32_t word) {
        ByteBuffer b(good);
        b.setPosition(offset);
        b.writeInt(word);
        return b.bytes();
    };
    const size_t column = 500 * 4;  // a stored column of cells
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Zero stands for the cases turned down before the first cell is taken over: a bad header,
        // or a length too short for all the cells.
        int firstEmptyColumn;  // the damaged cell's, at row 250; 0: no cell is read
    };
    const Case cases[] = {
        {"a wall no catalogue has in column 300", withWord(CELLS_START + 300 * column + 250 * 4, 0x00FF0000), 300},
        {"spawn point outside", withWord(28, 600), 0},
        {"cut in the cells", std::vector<uint8_t>(good.begin(), good.begin() + long(AFTER_CELLS - 1)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EarthWorld target;
        ByteBuffer first(good);
        target.load(first);
        ByteBuffer file(c.bytes);
        // The second load goes into a world already filled by the first, which is what could leave
        // old cells behind.
        EXPECT_ANY_THROW(target.load(file));
        ASSERT_EQ(target.tiles.size(), 300'000u);
        const bool damagedCell = c.firstEmptyColumn > 0;
        // The condition groups as (damagedCell && x < 300) ? 5 : 0. With the damage in column 300,
        // column 299 keeps its wall and column 599 is empty.
        for (int x : {0, 299, 599}) EXPECT_EQ(target.tileAt(x, 250).wallId(), damagedCell && x < 300 ? 5 : 0) << x;
        // Within the damaged column reading goes downwards: row 249 was stored before the error,
        // the damaged row 250 and row 251 after it stay empty.
        EXPECT_EQ(target.tileAt(300, 249).wallId(), damagedCell ? 5 : 0);
        EXPECT_EQ(target.tileAt(300, 250).wallId(), 0);
        EXPECT_EQ(target.tileAt(300, 251).wallId(), 0);
        target.dispose();
    }
}

TEST_F(WorldFileTest, ATimeAtOrPastMidnightLoadsAndTheFirstStepMakesItANewDay) {
    // Exactly midnight, a little past it and the largest int32. The last would overflow if a step
    // simply added its milliseconds. In all three the clock goes to 0 without carrying the
    // surplus, and the date moves on by one day, from 4 to 5.
    for (int32_t stored : {1'440'000, 1'440'500, 2'147'483'647}) {
        SCOPED_TRACE(stored);
        earth.setDate(4, 2, 1);
        ByteBuffer file = saved(earth);
        file.setPosition(12);
        file.writeInt(stored);
        file.setPosition(0);
        EarthWorld back;
        back.load(file);
        back.update(16);
        EXPECT_EQ(back.gameTime, 0);
        EXPECT_EQ(back.day, 5);
        back.dispose();
    }
}

TEST_F(WorldFileTest, AGroundItemNamingNoItemIsPassedOver) {
    furnish(earth);
    ByteBuffer file = saved(earth);
    // The two stacks take the last 56 bytes. Within the first, 16 bytes of position come before
    // the item id.
    file.setPosition(file.length() - 56 + 16);
    file.writeInt(4002);  // the first stack names an item no row holds
    file.setPosition(0);
    EarthWorld back;
    back.load(file);
    ASSERT_EQ(back.entitiesOnGround.size(), 1u);
    // This is the second stack, dropped at x = 64. It reads correctly because the whole 28-byte
    // record of the unknown item is consumed, not just skipped at the id.
    EXPECT_EQ(back.entitiesOnGround[0]->position.x, 64);
}

class WorldSpawnTest : public WorldFileTest {};

TEST_F(WorldSpawnTest, StoredPlaceIsUsedOnceThenTheSpawnPoint) {
    furnish(earth);
    earth.spawnPlayerX = 10;
    earth.spawnPlayerY = 14;
    ByteBuffer file = saved(earth);
    EarthWorld back;
    back.load(file);
    PlayerEntity player;
    back.setPlayer(&player);
    back.spawnPlayerAsOwner();
    // The stored 320.7 and 150.2 lose their fractions on spawning.
    EXPECT_EQ(player.position.x, 320);
    EXPECT_EQ(player.position.y, 150);
    EXPECT_EQ(player.direction, CreatureEntity::LEFT_DIRECTION);
    EXPECT_TRUE(std::isnan(player.fallingDistance));  // the first landing is harmless
    EXPECT_TRUE(back.hasCreature(&player));

    back.despawnPlayer();
    EXPECT_FALSE(back.hasCreature(&player));
    // The stored place was used up by the first spawn, so this one falls back to cell (10, 14).
    back.spawnPlayerAsOwner();
    EXPECT_EQ(player.position.x, 320);  // 10 × 32
    EXPECT_EQ(player.position.y, 452);  // feet on row 16: 14 × 32 + 64 − 60
    back.despawnPlayer();
}

TEST_F(WorldSpawnTest, NoStoredPlaceMeansTheSpawnPointEveryTime) {
    earth.spawnPlayerX = 10;
    earth.spawnPlayerY = 14;
    ByteBuffer file = saved(earth);  // no player: (-1, -1)
    EarthWorld back;
    back.load(file);
    PlayerEntity player;
    back.setPlayer(&player);
    back.spawnPlayerAsOwner();
    EXPECT_EQ(player.position.x, 320);
    EXPECT_EQ(player.position.y, 452);
    back.despawnPlayer();
    back.spawnPlayer();  // -1: stays where it is
    EXPECT_EQ(player.position.y, 452);
    back.teleportPlayerTo(10, 14);
    EXPECT_EQ(player.position.y, 448);  // the tile's corner, not the feet place
    back.despawnPlayer();
}

TEST_F(WorldSpawnTest, BossRegistry) {
    auto* golem = earth.addMultipleUniqueMobSpawn(10, 20, TileEntity::STONE_GOLEM_TYPE);
    // A shared spawner is made once per type. The second call returns the first one, whose own
    // cell stays (10, 20), and adds (50, 60) to its points.
    EXPECT_EQ(earth.addMultipleUniqueMobSpawn(50, 60, TileEntity::STONE_GOLEM_TYPE), golem);
    EXPECT_EQ(golem->x * 100 + golem->y, 1020);
    ASSERT_EQ(golem->_pointsForSpawn.size(), 2u);
    EXPECT_EQ(golem->_pointsForSpawn[1].x, 50);
    auto* a = earth.addSingleUniqueMobSpawn(1, 2, TileEntity::GARGOYLE_TYPE);
    auto* b = earth.addSingleUniqueMobSpawn(3, 4, TileEntity::GARGOYLE_TYPE);
    EXPECT_NE(a, b);
    // Single spawners of one type are separate objects, and the lookup gives the one added first.
    EXPECT_EQ(earth.getUniqueMobSpawn(TileEntity::GARGOYLE_TYPE), a);
    EXPECT_EQ(earth.getUniqueMobSpawn(TileEntity::ZOMBIE_TYPE), nullptr);
    // The two errors differ: a chest is a known type that spawns no boss, while 40 is no type at
    // all.
    EXPECT_THROW(earth.addSingleUniqueMobSpawn(1, 1, TileEntity::CHEST_TYPE), std::invalid_argument);
    EXPECT_THROW(earth.addSingleUniqueMobSpawn(1, 1, 40), std::out_of_range);

    // Each spawner waits for its own level of the player.
    Context::provideWorld(&earth);
    earth.setPlayer(&hero);
    // At level 1 both gargoyles wake and the golem does not; at level 7 the golem does too. The
    // player's level and the argument are kept equal.
    hero.level = 1;
    earth.activateUniqueMobsSpawns(1);
    EXPECT_TRUE(a->active && b->active);
    EXPECT_FALSE(golem->active);
    hero.level = 7;
    earth.activateUniqueMobsSpawns(7);
    EXPECT_TRUE(golem->active);
    earth.setPlayer(nullptr);
    Context::provideWorld(nullptr);

    auto* friendly = earth.addSingleUniqueMobSpawn(9, 9, TileEntity::GNOME_MINER_TYPE);
    earth.removeAllAggressiveUniqueMobs();
    // The gargoyles' statues keep their panels; of the spawners only the friendly one stays.
    std::vector<const TileEntity*> spawners;
    for (const auto& entity : earth.tilesEntities)
        if (dynamic_cast<const UMobTileEntity*>(entity.get())) spawners.push_back(entity.get());
    ASSERT_EQ(spawners.size(), 1u);
    EXPECT_EQ(spawners[0], friendly);
}

TEST_F(WorldSpawnTest, RestoringBossHealthLeavesOthersAlone) {
    auto* boss = earth.addCreature(std::make_unique<MobEntity>());
    auto* plain = earth.addCreature(std::make_unique<MobEntity>());
    boss->unique = true;
    boss->setMaxHealth(40);
    boss->health = plain->health = 5;
    earth.setPlayer(&hero);
    // Puts the hero among the world's creatures, so that his unchanged health shows he is passed
    // over and not just absent.
    earth.spawnPlayer();
    hero.health = 5;
    earth.restoreHealthAllUniqueMobs();
    EXPECT_EQ(boss->health, boss->maxHealth());
    EXPECT_EQ(plain->health, 5);
    EXPECT_EQ(hero.health, 5);
    earth.despawnPlayer();
}

}  // namespace
}  // namespace tessaly
