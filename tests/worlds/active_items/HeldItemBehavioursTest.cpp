/*
 * Drives the behaviour objects of held items one update step at a time and checks what they leave
 * in the shared world: lights, sound effects, signal listeners and flags on the player. Some cases
 * go through the player, which builds the behaviour from the stack in the hand slot; the others
 * construct a behaviour directly from the player and a stack, then call added, update and removed
 * themselves. Time moves only through the milliseconds passed to update, so thresholds are reached
 * by counting steps, mostly of 16 ms. Lights are counted by colour and sounds by the address of
 * their Sound, so a leftover effect shows up as a wrong count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "Context.h"
#include "assets/Sounds.h"
#include "graphics/AtlasManager.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundManager.h"
#include "support/NoAtlases.h"
#include "worlds/Liquids.h"
#include "worlds/TileEntity.h"
#include "worlds/active_items/CarriedLightActiveItems.h"
#include "worlds/active_items/HolyActiveItems.h"
#include "worlds/active_items/HornActiveItem.h"
#include "worlds/active_items/ToolActiveItems.h"
#include "worlds/entities/projectiles/ShotsTestSupport.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WeaponItems.h"
#include "worlds/tile_entities/TileEntityKinds.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

// Adds a real sound manager and an inventory to the shots fixture. The world, the player and the
// helpers lightsOf and started come from the base class.
class HeldItemBehavioursTest : public test::ShotsFixture {
protected:
    void SetUp() override {
        ShotsFixture::SetUp();
        // The last argument 0 keeps a driver already chosen in the environment. The variable has
        // to be set before the SoundManager is built, so that SDL can pick the dummy driver and no
        // audio device is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        previousSounds = Context::sounds;
        soundManager = std::make_unique<SoundManager>();
        Context::provideSounds(soundManager.get());
        // Player.update looks for the held stack through this inventory, so the motor loop case
        // can change tools just by replacing the slot.
        player.setInventory(&inventory);
        player.setPosition(3200, 3200);  // tile (100, 100) at its centre's column
    }
    void TearDown() override {
        // The behaviour goes first, while the sound manager it may still be using is alive and
        // provided. Then Context gets its earlier pointer back before the manager is destroyed, so
        // it does not keep a dangling one.
        player.activeItemInHand.reset();
        Context::provideSounds(previousSounds);
        soundManager.reset();
        ShotsFixture::TearDown();
    }
    int loops(const Sound& sound) const {
        int n = 0;
        // Compares addresses, so a sound counts only if it is the very object named in Sounds. The
        // comparison adds 1 or 0 per running effect.
        for (const auto& e : soundManager->effects()) n += e->sound == &sound;
        return n;
    }
    // A boss spawner waiting at the tile, active and alive.
    UMobTileEntity* spawner(int tx, int ty, int type = TileEntity::BIG_SPIDER_TYPE) {
        auto* s = world.addSingleUniqueMobSpawn(tx, ty, type);
        // Both flags are set by hand because no player approaches the spawner here. The horn case
        // later clears alive to take the boss off the list.
        s->active = s->alive = true;
        return s;
    }

    SoundManager* previousSounds = nullptr;
    std::unique_ptr<SoundManager> soundManager;
    CharacterInventory inventory;
};

TEST_F(HeldItemBehavioursTest, AMotorLoopStartsAndStopsInTheStepTheToolIsTakenAndPutAway) {
    SawItem saw(1051);
    DrillItem drill(1062);
    Item plain(1300);
    // A reference to the slot itself, so each assignment below changes what the player holds
    // without any call to the player.
    auto& hand = inventory.items[static_cast<size_t>(inventory.itemInHandIndex)];
    hand = std::make_shared<ItemStack>(&saw);
    player.update(16);
    EXPECT_EQ(loops(Sounds::CHAINSAW_LOOP), 1);

    // Replacing the stack must end the old loop and start the new one within a single update: the
    // chainsaw count drops to 0 in the same step in which the drill count reaches 1.
    hand = std::make_shared<ItemStack>(&drill);
    player.update(16);
    EXPECT_EQ(loops(Sounds::CHAINSAW_LOOP), 0);
    EXPECT_EQ(loops(Sounds::DRILL_LOOP), 1);

    // A behaviour rebuilt on every update would restart its loop or stack a second one; the count
    // staying at 1 rules out the second.
    hand->count = 1;  // the same stack object keeps its behaviour
    player.update(16);
    EXPECT_EQ(loops(Sounds::DRILL_LOOP), 1);

    hand = std::make_shared<ItemStack>(&plain);
    player.update(16);
    EXPECT_EQ(loops(Sounds::DRILL_LOOP), 0);
}

TEST_F(HeldItemBehavioursTest, TheHornBeatsFasterAsTheBossNearsAndGoesOutBeyondItsRange) {
    HornItem hornItem(1110);
    // 150 tiles to the right of the player's tile, inside the horn's range of 160.
    auto* spider = spawner(100 + 150, 100);
    HornActiveItem horn(player, std::make_shared<ItemStack>(&hornItem));
    horn.added();
    ASSERT_EQ(horn.targets().size(), 1u);
    horn.update(16);
    ASSERT_TRUE(horn.pointerOn());
    // The delay grows linearly with distance: 300 + 2500 * 150 / 160 = 2643.75, cut to 2643. The
    // first update sets the full delay, and the next one takes its 16 ms off, leaving 2627.
    EXPECT_EQ(horn.heartbeatDelay(), static_cast<int>(300 + 2500 * 150 / 160.0));
    horn.update(16);
    EXPECT_EQ(horn.heartbeatDelay(), static_cast<int>(300 + 2500 * 150 / 160.0) - 16);
    EXPECT_EQ(lightsOf(0xFFD05B), 1);

    struct Case {
        int dx, dy;
        // The distance is cut to whole tiles before it is compared with 160: for (160, 9) the root
        // of 25681 is about 160.25, which still passes, while 161 does not.
        bool on;
    } cases[] = {{160, 0, true}, {161, 0, false}, {160, 9, true} /* 160.25 counts as 160 */, {0, 0, true}};
    for (const auto& c : cases) {
        spider->x = 100 + c.dx;
        spider->y = 100 + c.dy;
        // The spawner is moved by writing its fields, which tells nobody. The dispatched signal
        // makes the horn gather its targets anew before the update reads the distance.
        player.levelUpSignal.dispatch(5);  // a world event rebuilds the list
        horn.update(16);
        EXPECT_EQ(horn.pointerOn(), c.on) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(lightsOf(0xFFD05B), 1) << "a light only while the pointer is on";

    // The boss dies: its spawner is no longer alive, and the world's removal rebuilds the list.
    spider->alive = false;
    // The creature only serves to trigger the removal signal. The spawner's alive flag is cleared
    // beforehand, because the list is rebuilt during removeCreature and would otherwise take the
    // spawner in again.
    auto* boss = world.addCreature(std::make_unique<MobEntity>(0, 0, 10, 10));
    boss->unique = true;
    world.removeCreature(boss);
    horn.update(16);
    EXPECT_FALSE(horn.pointerOn());
    EXPECT_EQ(lightsOf(0xFFD05B), 0);

    horn.removed();
}

TEST_F(HeldItemBehavioursTest, APointerGivesBackItsListenersAndNeverPointsAtTheGargoyle) {
    // The spawner listens for its own creature's removal from the start.
    spawner(110, 100, TileEntity::GARGOYLE_TYPE);
    // The counts are taken after the spawner is placed, since it adds a listener of its own. Taken
    // earlier, they would make the pointer look as if it had kept one.
    const auto added = world.creatureAddedSignal.numListeners();
    const auto removed = world.creatureRemovedSignal.numListeners();
    const auto levels = player.levelUpSignal.numListeners();
    {
        StickItem stickItem(1241);
        StickActiveItem stick(player, std::make_shared<ItemStack>(&stickItem));
        stick.added();
        // The spawner is active, alive and only 10 tiles away, so its type alone keeps it out of
        // the targets.
        EXPECT_TRUE(stick.targets().empty());
        EXPECT_EQ(world.creatureAddedSignal.numListeners(), added + 1);
        stick.update(16);
        EXPECT_EQ(lightsOf(0xFFD05B), 1) << "the candle burns without a target";

        // The light follows the liquid flag at each update, in both directions: one step puts it
        // out and one step brings it back.
        player.underliquid = true;
        stick.update(16);
        EXPECT_EQ(lightsOf(0xFFD05B), 0) << "out under liquid";
        player.underliquid = false;
        stick.update(16);
        EXPECT_EQ(lightsOf(0xFFD05B), 1);
        // Dropped without `removed`: the destructor still gives everything back.
    }
    EXPECT_EQ(world.creatureAddedSignal.numListeners(), added);
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), removed);
    EXPECT_EQ(player.levelUpSignal.numListeners(), levels);
    EXPECT_EQ(lightsOf(0xFFD05B), 0);
    // If a destroyed stick were still subscribed, this addition would call into freed memory.
    world.addCreature(std::make_unique<MobEntity>(0, 0, 10, 10))->unique = true;  // nobody left to call
}

TEST_F(HeldItemBehavioursTest, GromonKeepsItsChargeInTheStackAndItsBlastSparesFriendsAndBosses) {
    GromonItem hammer(1162);
    auto stack = std::make_shared<ItemStack>(&hammer);
    {
        GromonActiveItem gromon(player, stack);
        // 62 steps of 16 ms make 992 ms. At one point of charge per 100 ms that is 9 points, with
        // the tenth still 8 ms away.
        for (int i = 0; i < 62; ++i) gromon.update(16);  // 992 ms
        EXPECT_EQ(gromon.charge(), 9);
        EXPECT_FALSE(gromon.canActivateSpecialAction());
    }
    // A second behaviour over the same stack starts from 9 rather than 0, so putting the hammer
    // away does not lose the charge.
    GromonActiveItem again(player, stack);
    EXPECT_EQ(again.charge(), 9) << "the charge lives in the stack";
    // 1600 ms would be worth 16 more points, but the charge stops at 20, which is also the level
    // that allows the special action.
    for (int i = 0; i < 100; ++i) again.update(16);
    EXPECT_EQ(again.charge(), 20);
    ASSERT_TRUE(again.canActivateSpecialAction());

    // The blast centre is the tile two above the holder's top: (100, 98) with the holder at
    // (3200, 3200); a creature centred there takes the full blow.
    player.enemiesTypes = CreatureEntity::EVIL_TYPE;
    // The three creatures share one spot and one health value. Any difference after the blast
    // therefore comes from type or unique, not from distance.
    auto place = [&](int type, bool unique) {
        auto* mob = world.addCreature(std::make_unique<MobEntity>(0, 0, 32, 32));
        mob->setPosition(100 * 32, 98 * 32);
        mob->type = type;
        mob->unique = unique;
        mob->setMaxHealth(1000);
        mob->health = 1000;
        return mob;
    };
    auto* foe = place(CreatureEntity::EVIL_TYPE, false);
    auto* boss = place(CreatureEntity::EVIL_TYPE, true);
    auto* friendly = place(CreatureEntity::GOOD_TYPE, false);
    again.activateSpecialAction();
    EXPECT_EQ(again.charge(), 0);
    // The blow of 240 out of 1000 health is also what percentDamage reports: 240 / 1000 = 0.24.
    EXPECT_EQ(foe->health, 1000 - 240);
    EXPECT_DOUBLE_EQ(foe->velocity.x, -20);
    EXPECT_DOUBLE_EQ(foe->velocity.y, -20);
    EXPECT_DOUBLE_EQ(foe->percentDamage, 0.24);
    EXPECT_EQ(boss->health, 1000);
    EXPECT_EQ(friendly->health, 1000);
    EXPECT_EQ(started(Effect::GROMON), 1);

    EXPECT_TRUE(player.handBusy);
    EXPECT_FALSE(again.canActivateSpecialAction());
    // The power lasts about a second: it still acts after 62 steps, at 992 ms, and ends with the
    // 63rd, at 1008 ms. The hand stays busy for just as long.
    for (int i = 0; i < 62; ++i) again.update(16);
    EXPECT_TRUE(again.powerActive());
    again.update(16);
    EXPECT_FALSE(again.powerActive());
    EXPECT_FALSE(player.handBusy);
    // Those 1008 ms would have been worth ten points, so a charge of 0 shows that charging pauses
    // while the power acts.
    EXPECT_EQ(again.charge(), 0) << "no charge while the power acts";
}

TEST_F(HeldItemBehavioursTest, LuminaryShinesAheadWhileTheButtonIsHeldAndSetsZombiesBurning) {
    LuminaryItem axe(1163);
    LuminaryActiveItem luminary(player, std::make_shared<ItemStack>(&axe));
    ASSERT_TRUE(luminary.hasSpecialAction);
    auto* zombie = world.addCreature(std::make_unique<ZombieEntity>(3200 + 150, 3200));
    luminary.activateSpecialAction();
    ASSERT_TRUE(luminary.light());
    luminary.update(16);
    // The light stands two tiles ahead of the column holding the player's centre and one tile
    // above row 100.
    const int ahead = static_cast<int>(player.center.x / 32) + 2;
    EXPECT_EQ(luminary.light()->x, ahead);
    EXPECT_EQ(luminary.light()->y, 100 - 1);
    // One step after the start the sound is barely audible: its volume climbs from silence instead
    // of starting at full.
    EXPECT_NEAR(luminary.sound()->volume, 0.01, 1e-12);
    // With the update above this makes 31 steps, or 496 ms, just short of the pulse. The next one
    // reaches 512 ms and passes the 500 ms mark.
    for (int i = 0; i < 30; ++i) luminary.update(16);  // 496 ms
    EXPECT_FALSE(zombie->hasBuff(*Buff::fieryLight));
    luminary.update(16);
    EXPECT_TRUE(zombie->hasBuff(*Buff::fieryLight)) << "the first pulse, 500 ms in";

    // Releasing the button must undo everything at once, without another update: the light, the
    // looping sound and the busy hand.
    luminary.endActivateSpecialAction();
    EXPECT_FALSE(luminary.light());
    EXPECT_FALSE(luminary.sound());
    EXPECT_EQ(lightsOf(0xFFD800), 0);
    EXPECT_EQ(loops(Sounds::LUMINARY), 0);
    EXPECT_FALSE(player.handBusy);
}

TEST_F(HeldItemBehavioursTest, AFlameShotBurnsFifteenStepsAndBurstsOnTheFirstSixthAndEleventh) {
    FlameThrowerItem thrower(1235);
    FlameThrowerActiveItem jet(player, std::make_shared<ItemStack>(&thrower));
    jet.added();
    jet.activateSpecialAction();
    std::vector<int> bursts;
    // One step more than a shot lasts, so that the loop also sees the flame go out.
    for (int step = 1; step <= 16; ++step) {
        const int before = jet.soundDelay();
        jet.update(16);
        // The delay normally counts down, so a rise during an update means that a burst has just
        // played and set it again. With bursts five steps apart, a shot of 15 steps holds three.
        if (jet.soundDelay() > before) bursts.push_back(step);
        EXPECT_EQ(jet.burning(), step <= 15) << step;
    }
    EXPECT_EQ(bursts, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(lightsOf(0xFFD05B), 0);

    jet.activateSpecialAction();
    player.underliquid = true;
    jet.update(16);
    EXPECT_FALSE(jet.burning()) << "diving puts it out";
    // The step under liquid still uses up one of the fifteen, which leaves 14. Diving hides the
    // flame but does not cancel the shot, so it burns again on the first dry step.
    EXPECT_EQ(jet.shot, 14);
    player.underliquid = false;
    jet.update(16);
    EXPECT_TRUE(jet.burning());
    jet.removed();
    EXPECT_FALSE(jet.jet());
}

TEST_F(HeldItemBehavioursTest, ATorchIsNeitherLitNorDrawnUnderWaterAndLightsAgainFromDark) {
    // Gives the torch block a white light of its own, so that lightsOf(0xFFFFFF) counts this light
    // apart from the other colours used in these cases.
    torch.lightEffect = std::make_shared<FireLightEffect>(12, 0xFFFFFF, 0.9);
    // Set before the behaviour is built, so the torch has to start unlit rather than be put out
    // afterwards.
    player.underliquid = true;
    TorchActiveItem held(player, std::make_shared<ItemStack>(&torchItem));
    held.added();
    EXPECT_FALSE(held.lit());
    held.update(16);
    EXPECT_EQ(lightsOf(0xFFFFFF), 0);
    player.underliquid = false;
    held.update(16);
    ASSERT_TRUE(held.lit());
    ASSERT_TRUE(held.light());
    EXPECT_EQ(held.light()->lightness, 0) << "a fire-up from dark";
    EXPECT_EQ(player.handFrame, TorchActiveItem::TORCH_IN_HAND_FRAME);
    held.removed();
    EXPECT_EQ(lightsOf(0xFFFFFF), 0);
}

// Fixture pictures standing for an atlas's: only their identity matters.
struct Pictures {
    std::shared_ptr<Texture2D> light = std::make_shared<Texture2D>();
    std::shared_ptr<Texture2D> superLight = std::make_shared<Texture2D>();
    static std::shared_ptr<const FrameList> list(int n) {
        FrameList frames;
        // Each entry is a separate texture object, so comparing pointers tells which frame is
        // being shown.
        for (int i = 0; i < n; ++i) frames.push_back(std::make_shared<Texture2D>());
        return std::make_shared<const FrameList>(std::move(frames));
    }
};

TEST_F(HeldItemBehavioursTest, TheSawPlaysItsItemsOwnTwoFrameListsEachAtItsOwnLength) {
    SawItem saw(1051);
    saw.frames = Pictures::list(3);
    saw.framesLight = Pictures::list(2);
    SawActiveItem held(player, std::make_shared<ItemStack>(&saw));
    held.added();
    // Three blade frames and two light frames wrap separately. At step 3 the blade is back at 0
    // while the light shows 1; a single index wrapping at three would give light 0 there.
    const int blades[] = {0, 1, 2, 0};
    const int lights[] = {0, 1, 0, 1};
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(held.bladeFrame(), (*saw.frames)[static_cast<size_t>(blades[step])].get()) << step;
        EXPECT_EQ(held.lightFrame(), (*saw.framesLight)[static_cast<size_t>(lights[step])].get()) << step;
        // Advances after the checks, so step 0 sees the first frame of both lists. One full frame
        // time moves each list on by exactly one picture.
        held.update(SawActiveItem::FRAME_TIME);
    }
}

TEST_F(HeldItemBehavioursTest, EachGlowingBehaviourDrawsTheGlowItsItemCarries) {
    Pictures p;
    // The items are declared before the behaviours and so destroyed after them; the stacks are
    // built from the items' addresses.
    SwordDepthsItem sword(1096);
    sword.lightingTexture = p.light;
    HornItem hornItem(1110);
    hornItem.lightingTexture = p.light;
    StickItem stickItem(1241);
    stickItem.lightingTexture = p.light;
    BagpipesItem pipes(1116);
    pipes.bagTexture = p.light;
    GromonItem hammer(1162);
    LuminaryItem axe(1163);
    for (HolyWeaponItem* weapon : std::initializer_list<HolyWeaponItem*>{&hammer, &axe}) {
        weapon->lightingTexture = p.light;
        weapon->superLightingTexture = p.superLight;
    }

    SwordDepthsActiveItem blade(player, std::make_shared<ItemStack>(&sword));
    HornActiveItem horn(player, std::make_shared<ItemStack>(&hornItem));
    StickActiveItem stick(player, std::make_shared<ItemStack>(&stickItem));
    BagpipesActiveItem bagpipes(player, std::make_shared<ItemStack>(&pipes));
    for (ActiveItemInHand* held : std::initializer_list<ActiveItemInHand*>{&blade, &horn, &stick, &bagpipes}) held->added();
    EXPECT_EQ(blade.glow(), p.light.get());
    EXPECT_EQ(horn.glow(), p.light.get());
    EXPECT_EQ(stick.glow(), p.light.get());
    EXPECT_EQ(bagpipes.bag(), p.light.get());

    GromonActiveItem gromon(player, std::make_shared<ItemStack>(&hammer));
    gromon.added();
    EXPECT_EQ(gromon.glow(), nullptr) << "no glow until fully charged";
    // 125 steps of 16 ms are exactly 2000 ms, which fills the charge to 20 and lets the plain glow
    // appear. Using the power then switches to the stronger picture at once.
    for (int i = 0; i < 125; ++i) gromon.update(16);  // 2000 ms
    EXPECT_EQ(gromon.glow(), p.light.get());
    gromon.activateSpecialAction();
    EXPECT_EQ(gromon.glow(), p.superLight.get());

    LuminaryActiveItem luminary(player, std::make_shared<ItemStack>(&axe));
    luminary.added();
    EXPECT_EQ(luminary.glow(), p.light.get());
    luminary.activateSpecialAction();
    EXPECT_EQ(luminary.glow(), p.superLight.get());
    luminary.endActivateSpecialAction();
    EXPECT_EQ(luminary.glow(), p.light.get());
    horn.removed();
    stick.removed();
}

TEST_F(HeldItemBehavioursTest, WithoutAnItemsAtlasTheKindsCarryNoPicturesAndTheirBehavioursStillRun) {
    AtlasManager withoutItems;  // other atlases may exist; asking it for "items" throws
    struct Case {
        const char* what;
        AtlasManager* atlases;
    } cases[] = {{"no atlases", nullptr}, {"no items atlas", &withoutItems}};
    // Declared after withoutItems, so its destructor runs while that manager still exists, even
    // though the last round leaves Context pointing at it.
    test::NoAtlases restore;
    for (const auto& c : cases) {
        // Has to come before the items are built, because their constructors look the pictures up.
        Context::provideAtlases(c.atlases);
        SawItem saw(1051);
        DrillItem drill(1062);
        SwordDepthsItem sword(1096);
        GromonItem hammer(1162);
        LuminaryItem axe(1163);
        HornItem hornItem(1110);
        StickItem stickItem(1241);
        BagpipesItem pipes(1116);
        // The casts give both elements the same type, which the braced list needs; saw and drill
        // share only this base here.
        for (const PoweredToolFrames* tool : {static_cast<PoweredToolFrames*>(&saw), static_cast<PoweredToolFrames*>(&drill)}) {
            // The lists exist but are empty, so code may dereference the pointers but must not
            // assume a first frame.
            ASSERT_TRUE(tool->frames && tool->framesLight) << c.what;
            EXPECT_TRUE(tool->frames->empty() && tool->framesLight->empty()) << c.what;
        }
        EXPECT_FALSE(sword.lightingTexture || hammer.lightingTexture || hammer.superLightingTexture ||
                     axe.lightingTexture || axe.superLightingTexture || hornItem.lightingTexture ||
                     stickItem.lightingTexture || pipes.bagTexture)
            << c.what;

        SawActiveItem sawHeld(player, std::make_shared<ItemStack>(&saw));
        StickActiveItem stick(player, std::make_shared<ItemStack>(&stickItem));
        for (ActiveItemInHand* held : std::initializer_list<ActiveItemInHand*>{&sawHeld, &stick}) {
            held->added();
            // A whole frame time forces the animation to move on, which with an empty list must
            // neither divide by its length nor index into it.
            held->update(SawActiveItem::FRAME_TIME);
        }
        EXPECT_EQ(sawHeld.bladeFrame(), nullptr) << c.what;
        EXPECT_EQ(stick.glow(), nullptr) << c.what;
        stick.removed();
    }
}

}  // namespace
}  // namespace tessaly
