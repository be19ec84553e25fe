#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ByteBuffer.h"
#include "worlds/entities/npc/NpcKinds.h"
#include "worlds/entities/pets/PetKinds.h"
#include "worlds/tile_entities/CreatureMaker.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

using Bytes = std::vector<uint8_t>;

// Makes plain creatures of the kept kinds' sizes and notes what it was asked for.
class FixtureMaker : public CreatureMaker {
public:
    std::unique_ptr<NpcEntity> npc(int homeType) override {
        asked.push_back(homeType);
        return std::make_unique<NpcEntity>(0, 0, 28, 44);
    }
    std::unique_ptr<PetEntity> pet(int homeType) override {
        asked.push_back(homeType);
        return std::make_unique<PetEntity>(0, 0, 30, 20);
    }
    std::unique_ptr<BigDogGuardEntity> guard() override {
        asked.push_back(TileEntity::MECHANICAL_GUARD_TYPE);
        return std::make_unique<BigDogGuardEntity>(0, 0);
    }
    std::vector<int> asked;
};

class KeepersTest : public test::HomeObjectsFixture {
protected:
    void SetUp() override {
        HomeObjectsFixture::SetUp();
        CreatureMaker::provide(&maker);
    }
    void TearDown() override {
        CreatureMaker::provide(nullptr);
        HomeObjectsFixture::TearDown();
    }
    // One tile tick with the keeper's tile near the view.
    static void tickInRegion(TileEntity& keeper) {
        keeper.regionState = TileEntity::OVER_REGION_STATE;
        keeper.update(2);
    }
    static Bytes saved(const TileEntity& entity) {
        platform::ByteBuffer out;
        entity.save(out);
        return out.bytes();
    }
    // The world takes the creature out: killed, as when its health ran out, or dropped far away.
    void takeOut(CreatureEntity& creature, bool killed) {
        if (killed) creature.death();
        world.removeCreature(&creature);
    }
    // A guard post read from its record with that charge.
    static std::unique_ptr<TileEntity> guardPost(int32_t charge) {
        platform::ByteBuffer record;
        record.writeShort(TileEntity::MECHANICAL_GUARD_TYPE);
        record.writeShort(8);
        record.writeShort(9);
        record.writeInt(charge);
        platform::ByteBuffer in(record.bytes());
        return TileEntity::loadAndCreateTileEntity(in);
    }
    // Runs the creature until its hide effect is over.
    static void runOut(Entity& creature) {
        for (int i = 0; i < 60 && creature.active; ++i) creature.update(16);
    }

    FixtureMaker maker;
};

TEST_F(KeepersTest, EveryKeeperIsFoundByItsKindAndKeepsItsStoredRecord) {
    struct Case {
        int type;
        size_t payload;
    } cases[] = {
        {TileEntity::NPC_DWARF_TYPE, 1},        {TileEntity::NPC_TRADER_TYPE, 1},     {TileEntity::NPC_MECHANIC_TYPE, 1},
        {TileEntity::NPC_CHICKEN_TYPE, 1},      {TileEntity::NPC_CHICKEN_WHITE_TYPE, 1}, {TileEntity::NPC_ROBOT_TYPE, 1},
        {TileEntity::NPC_ROBOT_WHITE_TYPE, 1},  {TileEntity::PET_SURINOT_TYPE, 5},    {TileEntity::PET_BLUETAIL_TYPE, 5},
        {TileEntity::PET_PURPLE_TYPE, 5},       {TileEntity::MECHANICAL_GUARD_TYPE, 4},
    };
    for (const Case& c : cases) {
        auto* added = world.addTileEntity(c.type, 7, TileEntity::createTileEntity(c.type));
        EXPECT_TRUE(added->hasBinding && added->needUpdate && added->needCheckRegion) << c.type;
        const Bytes record = saved(*added);
        EXPECT_EQ(record.size(), 6 + c.payload) << c.type;
        platform::ByteBuffer in(record);
        EXPECT_EQ(saved(*TileEntity::loadAndCreateTileEntity(in)), record) << c.type;
    }
    EXPECT_NE(world.getTileEntity<NpcDwarfTileEntity>(TileEntity::NPC_DWARF_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcTraderTileEntity>(TileEntity::NPC_TRADER_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcMechanicTileEntity>(TileEntity::NPC_MECHANIC_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcChickenTileEntity>(TileEntity::NPC_CHICKEN_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcChickenWhiteTileEntity>(TileEntity::NPC_CHICKEN_WHITE_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcRobotTileEntity>(TileEntity::NPC_ROBOT_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<NpcRobotWhiteTileEntity>(TileEntity::NPC_ROBOT_WHITE_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<PetSurinotTileEntity>(TileEntity::PET_SURINOT_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<PetBluetailTileEntity>(TileEntity::PET_BLUETAIL_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<PetPurpleTileEntity>(TileEntity::PET_PURPLE_TYPE, 7), nullptr);
    EXPECT_NE(world.getTileEntity<MechanicalGuardTileEntity>(TileEntity::MECHANICAL_GUARD_TYPE, 7), nullptr);

    // A set flag in a file reads like a clear one, and is written clear again.
    platform::ByteBuffer flagged(Bytes{0x00, 0x0A, 0x00, 0x01, 0x00, 0x02, 0x01});
    EXPECT_EQ(saved(*TileEntity::loadAndCreateTileEntity(flagged)), (Bytes{0x00, 0x0A, 0x00, 0x01, 0x00, 0x02, 0x00}));
}

// The white robot's home stands one tile left of and two above the workshop: its robot stands
// centred on the workshop's first column line with its feet on the workshop's bottom.
TEST_F(KeepersTest, AStationsCharacterGrowsInAtItsStationAndShrinksAwayWithIt) {
    ground(20, 31, 2);
    blockItem(Item::WORKSHOP).setItem(20, 30);
    auto* home = world.getTileEntity<NpcRobotWhiteTileEntity>(19, 28);
    ASSERT_NE(home, nullptr);
    home->update(2);
    EXPECT_EQ(home->npc(), nullptr) << "far from the view";
    tickInRegion(*home);
    NpcEntity* robot = home->npc();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(maker.asked, std::vector<int>{TileEntity::NPC_ROBOT_WHITE_TYPE});
    EXPECT_TRUE(world.hasCreature(robot));
    EXPECT_EQ(robot->position.x, 32 * 21 - 14);
    EXPECT_EQ(robot->position.y, 32 * 31 - 44);
    EXPECT_EQ(robot->minX(), 32 * 18);
    EXPECT_EQ(robot->maxX(), 32 * 24);
    EXPECT_TRUE(robot->emergence().active());
    EXPECT_EQ(robot->emergence().effect(), Emergence::SHOW_EFFECT);
    EXPECT_EQ(robot->type, CreatureEntity::NPC_TYPE);
    EXPECT_TRUE(robot->immortal);

    // While it grows it does not fall: it stands in the air above its home's feet line.
    robot->update(300);
    EXPECT_EQ(robot->position.y, 32 * 31 - 44);
    tickInRegion(*home);
    EXPECT_EQ(maker.asked.size(), 1u) << "one character at a time";

    // Dropped far from the view: forgotten, and made again at the next tick.
    takeOut(*robot, false);
    EXPECT_EQ(home->npc(), nullptr);
    tickInRegion(*home);
    ASSERT_NE(home->npc(), nullptr);
    robot = home->npc();

    const size_t listening = world.creatureRemovedSignal.numListeners();
    mine(21, 30);
    EXPECT_EQ(world.getTileEntity<NpcRobotWhiteTileEntity>(19, 28), nullptr);
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), listening - 1) << "the home stopped listening";
    EXPECT_EQ(robot->emergence().effect(), Emergence::HIDE_EFFECT);
    EXPECT_TRUE(robot->active);
    runOut(*robot);
    EXPECT_FALSE(robot->active) << "gone once it has shrunk";
    takeOut(*robot, false);  // the world drops it; nobody keeps it any more
}

TEST_F(KeepersTest, TheMechanicStandsAtItsOwnPlace) {
    auto* home = static_cast<NpcTileEntity*>(world.addTileEntity(5, 5, std::make_unique<NpcMechanicTileEntity>()));
    tickInRegion(*home);
    ASSERT_NE(home->npc(), nullptr);
    EXPECT_EQ(home->npc()->position.x, 32 * 5 + 48 - 14);
    EXPECT_EQ(home->npc()->position.y, 32 * 7 - 44);
    EXPECT_EQ(home->npc()->maxX(), 32 * 9);
}

TEST_F(KeepersTest, TheGamesOwnMakerGivesEveryKeeperItsKind) {
    CreatureMaker::provide(nullptr);
    std::unique_ptr<TileEntity> keepers[] = {std::make_unique<NpcRobotTileEntity>(),
                                             std::make_unique<PetPurpleTileEntity>(),
                                             std::make_unique<MechanicalGuardTileEntity>()};
    world.setPlayer(&player);
    for (auto& keeper : keepers)
        for (int i = 0; i <= MechanicalGuardTileEntity::TIME_TO_ACTIVE + 1; ++i) tickInRegion(*keeper);
    ASSERT_EQ(world.creatures.size(), 3u);
    EXPECT_NE(dynamic_cast<NpcRobotEntity*>(world.creatures[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PetPurpleEntity*>(world.creatures[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<BigDogGuardEntity*>(world.creatures[2].get()), nullptr);
    for (auto& keeper : keepers) keeper->remove();
}

TEST_F(KeepersTest, APetHomeCarriesItsPetsEnergyAcrossAnAbsenceAndASave) {
    ground(10, 21, 2);
    blockItem(Item::SURINOT_HOME).setItem(10, 20);
    auto* home = world.getTileEntity<PetSurinotTileEntity>(10, 20);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(saved(*home), (Bytes{0x00, 0x0B, 0x00, 0x0A, 0x00, 0x14, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    tickInRegion(*home);
    PetEntity* pet = home->pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->energy, PetEntity::START_ENERGY);
    EXPECT_EQ(pet->type, CreatureEntity::PET_TYPE);
    EXPECT_EQ(pet->position.x, 32 * 11 - 15);
    EXPECT_EQ(pet->position.y, 32 * 21 - 20);
    EXPECT_EQ(pet->minX(), 32 * 7);
    EXPECT_EQ(pet->maxX(), 32 * 15);
    EXPECT_TRUE(pet->emergence().active());

    // Away: the world drops the pet; the next one has the energy the last one left with.
    pet->energy = 37;
    takeOut(*pet, false);
    EXPECT_EQ(home->pet(), nullptr);
    EXPECT_EQ(home->energy(), 37);
    tickInRegion(*home);
    ASSERT_NE(home->pet(), nullptr);
    EXPECT_EQ(home->pet()->energy, 37);

    // Saved with its pet in view, the record holds the pet's energy of that moment.
    home->pet()->energy = 25;
    const Bytes record = saved(*home);
    EXPECT_EQ(Bytes(record.begin() + 7, record.end()), (Bytes{0x00, 0x00, 0x00, 0x19}));
    platform::ByteBuffer in(record);
    auto loaded = TileEntity::loadAndCreateTileEntity(in);
    auto* reloaded = static_cast<PetTileEntity*>(world.addTileEntity(40, 20, std::move(loaded)));
    tickInRegion(*reloaded);
    ASSERT_NE(reloaded->pet(), nullptr);
    EXPECT_EQ(reloaded->pet()->energy, 25);

    // Mined with its pet out: the pet shrinks away and a new home starts afresh.
    pet = home->pet();
    mine(11, 20);
    EXPECT_EQ(pet->emergence().effect(), Emergence::HIDE_EFFECT);
    runOut(*pet);
    EXPECT_FALSE(pet->active);
    ground(10, 21, 2);
    blockItem(Item::SURINOT_HOME).setItem(10, 20);
    home = world.getTileEntity<PetSurinotTileEntity>(10, 20);
    tickInRegion(*home);
    EXPECT_EQ(home->pet()->energy, PetEntity::START_ENERGY);
}

TEST_F(KeepersTest, AStoredPetEnergyIsClampedToItsRangeOnLoad) {
    struct Case {
        int32_t stored;
        int loaded;
    } cases[] = {{-1, -1}, {0, 0}, {700, 700}, {1440, 1440}, {-2, 0}, {-70000, 0}, {1441, 1440}, {2000000000, 1440}};
    for (const Case& c : cases) {
        platform::ByteBuffer record;
        record.writeShort(TileEntity::PET_BLUETAIL_TYPE);
        record.writeShort(3);
        record.writeShort(4);
        record.writeBoolean(false);
        record.writeInt(c.stored);
        platform::ByteBuffer in(record.bytes());
        auto home = TileEntity::loadAndCreateTileEntity(in);
        auto* pets = static_cast<PetTileEntity*>(home.get());
        EXPECT_EQ(pets->energy(), c.loaded) << c.stored;
        tickInRegion(*pets);
        ASSERT_NE(pets->pet(), nullptr);
        EXPECT_EQ(pets->pet()->energy, c.loaded == -1 ? PetEntity::START_ENERGY : c.loaded) << c.stored;
        pets->remove();
    }
}

TEST_F(KeepersTest, TheGuardPostChargesForThreeMinutesAndRechargesOnlyAfterAKill) {
    world.setPlayer(&player);
    ground(30, 42, 2);
    blockItem(Item::MECHANICAL_GUARD).setItem(30, 40);
    auto* post = world.getTileEntity<MechanicalGuardTileEntity>(30, 41);
    ASSERT_NE(post, nullptr);
    post->regionEnter();
    post->regionState = TileEntity::OVER_REGION_STATE;
    ASSERT_NE(post->light(), nullptr);
    EXPECT_EQ(post->light()->position.x, 32 * 30);
    EXPECT_EQ(post->light()->position.y, 32 * 40);
    EXPECT_EQ(post->light()->progress, 0);
    for (int i = 0; i < MechanicalGuardTileEntity::TIME_TO_ACTIVE; ++i) post->update(2);
    EXPECT_EQ(post->charge(), 180);
    EXPECT_EQ(post->light()->progress, 1);
    EXPECT_EQ(post->guard(), nullptr) << "the test comes before the count";
    post->update(2);
    BigDogGuardEntity* dog = post->guard();
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(world.hasCreature(dog));
    EXPECT_EQ(dog->position.x, 32 * 31 - 31);
    EXPECT_EQ(dog->position.y, 32 * 42 - 55);
    EXPECT_EQ(dog->dislocationPoint().x, dog->center.x);
    EXPECT_EQ(dog->emergence().effect(), Emergence::SHOW_EFFECT);

    // Dropped far from the view: the charge stays full and a new dog comes at the next tick.
    takeOut(*dog, false);
    EXPECT_EQ(post->charge(), 180);
    post->update(2);
    ASSERT_NE(post->guard(), nullptr);

    // Killed: the post charges again from empty, the light with it.
    takeOut(*post->guard(), true);
    EXPECT_EQ(post->charge(), 0);
    post->update(2);
    EXPECT_EQ(post->charge(), 1);
    EXPECT_NEAR(post->light()->progress, 1.0 / 180, 1e-9);
    for (int i = 1; i < MechanicalGuardTileEntity::TIME_TO_ACTIVE; ++i) post->update(2);
    EXPECT_EQ(post->guard(), nullptr);
    post->update(2);
    ASSERT_NE(post->guard(), nullptr);

    // Leaving the region takes the light and leaves the dog.
    post->regionExit();
    post->regionState = TileEntity::OUT_REGION_STATE;
    EXPECT_EQ(post->light(), nullptr);
    EXPECT_TRUE(world.decors.empty());
    EXPECT_NE(post->guard(), nullptr);

    // Mined while the dog is out: it shrinks away, and its going no longer reaches the post.
    post->regionEnter();
    dog = post->guard();
    mine(30, 40);
    EXPECT_EQ(world.getTileEntity<MechanicalGuardTileEntity>(30, 41), nullptr);
    EXPECT_EQ(dog->emergence().effect(), Emergence::HIDE_EFFECT);
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), 0u);
    runOut(*dog);
    EXPECT_FALSE(dog->active);
    takeOut(*dog, false);
}

TEST_F(KeepersTest, AGuardPostWithNoPlayerMakesNoDogAndALoadedChargeGoesOn) {
    auto loaded = guardPost(37);
    auto* post = static_cast<MechanicalGuardTileEntity*>(loaded.get());
    EXPECT_EQ(post->charge(), 37);
    for (int i = 0; i < 200; ++i) tickInRegion(*post);
    EXPECT_EQ(post->charge(), 180);
    EXPECT_EQ(post->guard(), nullptr) << "nobody to guard";
    world.setPlayer(&player);
    tickInRegion(*post);
    EXPECT_NE(post->guard(), nullptr);

    // The dog itself does nothing while there is no player.
    BigDogGuardEntity* dog = post->guard();
    for (int i = 0; i < 50; ++i) dog->update(16);  // past its show effect
    world.setPlayer(nullptr);
    const Point before = dog->position;
    dog->update(16);
    EXPECT_EQ(dog->position.y, before.y);
    post->remove();

    // A charge beyond full in a file would never reach full again: it is taken as full.
    EXPECT_EQ(static_cast<MechanicalGuardTileEntity&>(*guardPost(5000)).charge(), 180);
}

}  // namespace
}  // namespace tessaly
