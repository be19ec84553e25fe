/*
 * Checks how tile entities are made from a type id, written to bytes and read back. Records start
 * with a six-byte head of type, x and y, and the type decides which class reads the payload that
 * follows. Entities made in code are saved and loaded again, while hand-written records cover
 * values the classes would not produce. A RecordRepairs passed to the load collects a note for a
 * value that had to be changed, so the tests can tell an exact read from a corrected one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/ByteBuffer.h"
#include "records/RecordRepairs.h"
#include "support/Catalogues.h"
#include "worlds/TileEntity.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes saved(const TileEntity& entity) {
    platform::ByteBuffer out;
    entity.save(out);
    return out.bytes();
}

// Item, data, count: the same order in which a stored slot holds them.
ItemStackPtr stack(const Item* item, int32_t data, int32_t count) { return std::make_shared<ItemStack>(item, data, count); }

// Real stacks in the slots of every kind that holds any: a plain stack, a worn and modified tool
// in the last slot, so the whole row is read back.
void fill(TileEntity& entity) {
    // Each cast picks out the kinds that have such state, so one call serves every type, and an
    // entity that matches none stays as it was created.
    if (auto* slots = dynamic_cast<SlotsTileEntity*>(&entity)) {
        slots->items[5] = stack(Item::GOLD_BAR, 7, 3);
        slots->items.back() = stack(Item::IRON_SWORD, 0x00020031, 1);
    }
    if (auto* treasure = dynamic_cast<TreasureChestTileEntity*>(&entity)) treasure->open();
    if (auto* furnace = dynamic_cast<FurnaceTileEntity*>(&entity)) {
        furnace->timerSmelt = 7;
        furnace->fuelBurnTime = 80;
        furnace->timerFuelBurn = 33;
        // The empty slot between two full ones shows that a null keeps its place in the row.
        furnace->items = {stack(Item::IRON_ORE, 0, 9), nullptr, stack(Item::IRON_BAR, 0, 50)};
    }
    // In UTF-8 the arrow takes three bytes and the accented letters two each, so the length in
    // bytes differs from the number of characters.
    if (auto* marker = dynamic_cast<MarkerTileEntity*>(&entity)) marker->message = "Mine \u2192 left, d\u00e9j\u00e0 vu";
    if (auto* spawner = dynamic_cast<UMobTileEntity*>(&entity)) {
        spawner->active = true;
        spawner->respawnTimer = 1440;
        spawner->_pointsForSpawn = {{1, 2}, {3, 4}};
    }
}

class TileEntityTest : public ::testing::Test {
protected:
    // Built once for the whole suite, since the tests only read the catalogues. Loading needs them
    // to turn a stored item id back into an Item.
    static void SetUpTestSuite() { test::buildItemCatalogues(); }
};

TEST_F(TileEntityTest, RegistryMakesEveryTypeWithItsFlags) {
    // needUpdate, hasBinding, needCheckRegion, by type id.
    const char* flags[TileEntity::TYPES_COUNT] = {
        "-B-", "UB-", "-BR", "-B-", "U-R", "U-R", "U-R", "U-R", "U-R", "-B-", "UBR",
        "UBR", "UBR", "UBR", "UBR", "UBR", "UBR", "UB-", "UB-", "-BR", "UBR", "UBR",
        "UB-", "-B-", "UBR", "UBR", "UBR", "UBR", "-B-", "U-R", "U-R", "U-R", "UBR",
    };
    for (int type = 0; type < TileEntity::TYPES_COUNT; ++type) {
        auto entity = TileEntity::createTileEntity(type);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->type, type);
        const std::string got = {entity->needUpdate ? 'U' : '-', entity->hasBinding ? 'B' : '-',
                                 entity->needCheckRegion ? 'R' : '-'};
        EXPECT_EQ(got, flags[type]) << "type " << type;
        // A new entity starts outside the region, whatever its flags say.
        EXPECT_EQ(entity->regionState, TileEntity::OUT_REGION_STATE);
    }
    // Records store the bare type number, so the class behind each number has to stay put or saved
    // worlds would be read by the wrong one.
    EXPECT_NE(dynamic_cast<RobotPanelTileEntity*>(TileEntity::createTileEntity(28).get()), nullptr);
    EXPECT_NE(dynamic_cast<UMobTileEntity*>(TileEntity::createTileEntity(30).get()), nullptr);
    // Valid ids run from 0 to 32; -1 and 33 are the nearest on either side. An unknown id throws
    // and does not give a null.
    for (int unknown : {-1, 33, 1000}) {
        try {
            TileEntity::createTileEntity(unknown);
            ADD_FAILURE() << unknown;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "not undefined TileEntity");
        }
    }
}

// Every kind, saved, read back from its record and saved again, writes the same bytes, and the
// reader stops exactly at the record's end.
TEST_F(TileEntityTest, EveryPayloadRoundTripsToTheByte) {
    for (int type = 0; type < TileEntity::TYPES_COUNT; ++type) {
        auto entity = TileEntity::createTileEntity(type);
        entity->x = 300;
        entity->y = 45;
        fill(*entity);
        platform::ByteBuffer record;
        entity->save(record);
        // Acts as a sentinel: a reader that takes a byte too few or too many gets a different int
        // from the last check of the loop.
        record.writeInt(0x7E57);  // the next record
        record.setPosition(0);
        RecordRepairs repairs;
        auto read = TileEntity::loadAndCreateTileEntity(record, &repairs);
        // What fill writes is within the range of play, so a note here would mean that loading
        // altered a valid record.
        EXPECT_TRUE(repairs.empty()) << "type " << type;
        EXPECT_EQ(read->type, type);
        EXPECT_EQ(read->x, 300);
        EXPECT_EQ(read->y, 45);
        EXPECT_EQ(saved(*read), saved(*entity)) << "type " << type;
        EXPECT_EQ(record.readInt(), 0x7E57) << "type " << type;
    }
}

TEST_F(TileEntityTest, PayloadsHaveTheirStoredShapes) {
    MarkerTileEntity marker;
    marker.x = 300;
    marker.y = 45;
    // Big-endian shorts: type 9, x 0x012C = 300 and y 0x002D = 45, then a two-byte length of zero
    // for the empty message.
    EXPECT_EQ(saved(marker), (Bytes{0x00, 0x09, 0x01, 0x2C, 0x00, 0x2D, 0x00, 0x00}));

    ChestTileEntity chest;
    EXPECT_EQ(saved(chest), Bytes(6u + 160u, 0));  // a head of type 0 at tile 0, 0 and forty empty slots
    chest.items[5] = stack(Item::GOLD_BAR, 7, 3);
    const Bytes one = saved(chest);
    // An empty slot is a zero id of 4 bytes; a full one adds data and count, 8 more, so 160
    // becomes 168. Slot 5 starts at 6 + 5 * 4 = 26 and runs for 12 bytes: id 0x0406, data 7, count
    // 3.
    ASSERT_EQ(one.size(), 6u + 168u);
    EXPECT_EQ(Bytes(one.begin() + 26, one.begin() + 38),
              (Bytes{0x00, 0x00, 0x04, 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_EQ(saved(TreasureChestTileEntity{}).size(), 6u + 80u + 1u);
    // Three empty slots take 12 of the 24 bytes, and the furnace's three timers take the other 12.
    EXPECT_EQ(saved(FurnaceTileEntity{}).size(), 6u + 24u);

    FireTrapTileEntity fire;
    // 45000 is 0xAFC8 and does not fit a signed short: read back as one it would be 45000 - 65536
    // = -20536. The reader has to take these two bytes as unsigned.
    fire.duration = 45000;
    const Bytes fireBytes = saved(fire);
    ASSERT_EQ(fireBytes.size(), 6u + 5u);
    EXPECT_EQ(fireBytes[9], 0xAF);
    EXPECT_EQ(fireBytes[10], 0xC8);
    platform::ByteBuffer in(fireBytes);
    EXPECT_EQ(static_cast<FireTrapTileEntity&>(*TileEntity::loadAndCreateTileEntity(in)).duration, 45000);

    UZombieTileEntity several;
    several._pointsForSpawn = {{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(saved(several).size(), 6u + 21u);
    EXPECT_EQ(saved(UGnomeTileEntity{}).size(), 6u + 7u);
    // A nest has no payload, so its record is the head alone.
    EXPECT_EQ(saved(SpiderNestTileEntity{}).size(), 6u);

    // A home's stored flag is ignored when read.
    platform::ByteBuffer home(Bytes{0x00, 0x0B, 0x00, 0x01, 0x00, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFE});
    auto pet = TileEntity::loadAndCreateTileEntity(home);
    EXPECT_EQ(static_cast<PetTileEntity&>(*pet).energy(), 0);  // an energy below none is clamped
    EXPECT_EQ(saved(*pet)[6], 0x00);
}

// What no road of play makes loads within its range, and each change is noted for the player;
// a record play made notes nothing.
TEST_F(TileEntityTest, ValuesNoRoadOfPlayMakesLoadRepairedAndNoted) {
    // Writes the six-byte head for the cases that spell out their payload by hand; the others set
    // public fields and use the entity's own save.
    const auto head = [](platform::ByteBuffer& out, int type) {
        out.writeShort(type);
        out.writeShort(3);
        out.writeShort(4);
    };
    // One damaged record: write produces it, check looks at the entity it loads as, and noted is
    // the key of the one repair expected.
    struct Case {
        const char* what;
        std::function<void(platform::ByteBuffer&)> write;
        std::function<void(TileEntity&)> check;
        const char* noted;
    };
    const Case cases[] = {
        {"a treasure stack past its limit",
         [&](platform::ByteBuffer& out) {
             TreasureChestTileEntity chest;
             chest.items[2] = stack(Item::GOLD_BAR, 0, 2147483647);
             chest.save(out);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<TreasureChestTileEntity&>(e).items[2]->count, Item::GOLD_BAR->maxStackSize); },
         "repair_what_stack"},
        {"an item no catalogue holds",
         [&](platform::ByteBuffer& out) {
             head(out, TileEntity::CHEST_TYPE);
             for (int slot = 0; slot < ChestTileEntity::SLOTS; ++slot) {
                 // A slot with a non-zero id is followed by its data and count. The reader has to
                 // consume both even though it drops the item, or all later slots would shift by 8
                 // bytes.
                 out.writeInt(slot == 0 ? Item::MAX_ITEMS + 5 : 0);
                 if (slot == 0) {
                     out.writeInt(0);
                     out.writeInt(1);
                 }
             }
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<ChestTileEntity&>(e).items[0], nullptr); }, "repair_what_item"},
        {"a furnace's empty stack",
         [&](platform::ByteBuffer& out) {
             FurnaceTileEntity furnace;
             // The stack names an item but counts none of it; it loads as a null slot, just like a
             // slot that was never filled.
             furnace.items[0] = stack(Item::IRON_ORE, 0, 0);
             furnace.save(out);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<FurnaceTileEntity&>(e).items[0], nullptr); }, "repair_what_stack"},
        {"a pet's energy past its most",
         [&](platform::ByteBuffer& out) {
             head(out, TileEntity::PET_SURINOT_TYPE);
             out.writeBoolean(false);
             out.writeInt(99999);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<PetTileEntity&>(e).energy(), PetEntity::MAX_FOOD_ENERGY_IN_SECONDS); },
         "repair_what_pet_energy"},
        {"a guard post charged below empty",
         [&](platform::ByteBuffer& out) {
             head(out, TileEntity::MECHANICAL_GUARD_TYPE);
             // This case and the next fix both ends of the range: -5 is raised to 0, and 1 << 30
             // is lowered to TIME_TO_ACTIVE.
             out.writeInt(-5);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<MechanicalGuardTileEntity&>(e).charge(), 0); }, "repair_what_guard_charge"},
        {"a guard post charged past full",
         [&](platform::ByteBuffer& out) {
             head(out, TileEntity::MECHANICAL_GUARD_TYPE);
             out.writeInt(1 << 30);
         },
         [](TileEntity& e) {
             EXPECT_EQ(static_cast<MechanicalGuardTileEntity&>(e).charge(), MechanicalGuardTileEntity::TIME_TO_ACTIVE);
         },
         "repair_what_guard_charge"},
        {"a boss that would never return",
         [&](platform::ByteBuffer& out) {
             UZombieTileEntity spawner;
             spawner.respawning = true;
             // The timer is held between 0 and TIME_TO_RESPAWN; this case passes the upper end and
             // the next one the lower.
             spawner.respawnTimer = 2147483647;
             spawner.save(out);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<UMobTileEntity&>(e).respawnTimer, UMobTileEntity::TIME_TO_RESPAWN); },
         "repair_what_boss_return"},
        {"a boss timer below its start",
         [&](platform::ByteBuffer& out) {
             UGnomeTileEntity spawner;
             spawner.respawnTimer = -1;
             spawner.save(out);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<UMobTileEntity&>(e).respawnTimer, 0); }, "repair_what_boss_return"},
        {"a marker's text longer than any typed",
         [&](platform::ByteBuffer& out) {
             MarkerTileEntity marker;
             // 65533 letters and one two-byte character make 65535 bytes, the largest number the
             // two-byte length can state. Loading keeps the first 300 characters.
             marker.message = std::string(65533, 'a') + "\xC3\xA9";  // the most a record holds
             marker.save(out);
         },
         [](TileEntity& e) { EXPECT_EQ(static_cast<MarkerTileEntity&>(e).message, std::string(300, 'a')); },
         "repair_what_marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ByteBuffer record;
        c.write(record);
        // Taken before the rewind, to show that a repaired record is still read to its last byte,
        // so whatever follows it in a file stays aligned.
        const size_t end = record.bytes().size();
        record.setPosition(0);
        RecordRepairs repairs;
        auto read = TileEntity::loadAndCreateTileEntity(record, &repairs);
        EXPECT_EQ(record.position(), end);
        c.check(*read);
        // Exactly one note: the bad value is reported once, and nothing else in the record is
        // taken for damaged.
        EXPECT_EQ(repairs.count(), 1u);
        EXPECT_TRUE(repairs.has(c.noted));
        // Saved back, it reads as it is.
        platform::ByteBuffer again(saved(*read));
        // A repair lasts once it is saved. If the corrected value were itself out of range, the
        // player would be told again at every load.
        RecordRepairs none;
        TileEntity::loadAndCreateTileEntity(again, &none);
        EXPECT_TRUE(none.empty());
    }

    // The most a marker holds, in characters of any width, is no repair.
    std::string wide;
    // Each character is three bytes long, so a limit counted in bytes would cut this text to a
    // third.
    for (int i = 0; i < MarkerTileEntity::MAX_MESSAGE_LENGTH; ++i) wide += "\xE4\xB8\xAD";
    MarkerTileEntity marker;
    marker.message = wide;
    platform::ByteBuffer in(saved(marker));
    RecordRepairs repairs;
    EXPECT_EQ(static_cast<MarkerTileEntity&>(*TileEntity::loadAndCreateTileEntity(in, &repairs)).message, wide);
    EXPECT_TRUE(repairs.empty());
}

TEST_F(TileEntityTest, RecordEndingInsideItsPayloadStopsTheRead) {
    // A head for type 1 at tile 1, 2 and then only two bytes of payload. The read throws and does
    // not return a half-filled entity.
    platform::ByteBuffer cut(Bytes{0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00});
    EXPECT_THROW(TileEntity::loadAndCreateTileEntity(cut), platform::EndOfDataError);
}

}  // namespace
}  // namespace tessaly
