// A night on the default planet as a player lives it: the clock set near midnight, zombies
// come in at the view's edge and walk at the player, a blow makes one bleed, and kills leave
// experience, body parts and, for an animal, its loot. The night is kept as a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects/EffectManager.h"
#include "support/ProgramFixture.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly {
namespace {

class NightEndToEndTest : public test::ProgramFixture {
protected:
    World& world() const { return *Context::world; }
    // The zombie nearest the player, or none.
    ZombieEntity* nearestZombie() const {
        ZombieEntity* best = nullptr;
        double bestDistance = std::numeric_limits<double>::max();
        for (const auto& c : world().creatures) {
            auto* z = dynamic_cast<ZombieEntity*>(c.get());
            if (!z || z->leaving || !z->alive) continue;
            const double d = std::abs(z->center.x - player().center.x);
            if (d < bestDistance) best = z, bestDistance = d;
        }
        return best;
    }
    bool outOfView(const Entity& e) const {
        const KazruScreen& view = *Context::screen;
        return e.position.x + e.width <= view.x || e.position.x >= view.x + KazruScreen::WIDTH ||
               e.position.y + e.height <= view.y || e.position.y >= view.y + KazruScreen::HEIGHT;
    }
    // Stands the creature on ground six tiles from the player, on either side; false when
    // neither side has room for it.
    bool carryIntoSight(CreatureEntity& c) const {
        const int feetRow = int((player().position.y + player().height) / 32);
        const int column = int(player().center.x / 32);
        const int rows = (c.height + 31) / 32;
        for (int side : {1, -1})
            for (int row = feetRow - 3; row <= feetRow + 3; ++row) {
                const int x = column + 6 * side;
                bool room = world().hasHardBlock(x, row);
                for (int r = row - rows; r < row && room; ++r) room = !world().hasHardBlock(x, r);
                if (!room) continue;
                c.setPosition(x * 32, row * 32 - c.height);
                c.velocity = {};
                return true;
            }
        return false;
    }
    // Green blood running at the moment.
    static int bleeding() {
        int n = 0;
        for (int i = 0; i < Context::effects->effectPoolSize(); ++i) {
            const Effect& e = Context::effects->effect(i);
            n += e.info == &Effect::BLOOD_GREEN && e.emitting();
        }
        return n;
    }
    template <class Kind>
    size_t countOf(const auto& list) const {
        size_t n = 0;
        for (const auto& e : list) n += dynamic_cast<const Kind*>(e.get()) && !e->leaving;
        return n;
    }
};

TEST_F(NightEndToEndTest, ZombiesComeByNightWalkAtThePlayerBleedAndDieForExperience) {
    ASSERT_TRUE(playing());
    // The crowd of a night may not end the run before its checks.
    player().immortal = true;
    world().setGameTime(23, 50);

    ASSERT_TRUE(runUntil([&] { return nearestZombie(); }, 60 * 90, "a zombie spawned")) << "no zombie came by night";
    Handle<CreatureEntity> zombie(nearestZombie());
    EXPECT_TRUE(outOfView(*zombie.get())) << "it comes in beyond the view";
    const KazruScreen& view = *Context::screen;
    const double fromEdge = std::min(std::abs(zombie->position.x + zombie->width - view.x),
                                     std::abs(zombie->position.x - (view.x + KazruScreen::WIDTH)));
    EXPECT_LT(fromEdge, 20 * 32) << "just beyond the edge";

    // The planet's hills make a walk to it a matter of luck; it is carried to the player's own
    // ground, six tiles off, where its eyes reach the player.
    auto* z = static_cast<ZombieEntity*>(zombie.get());
    // Whatever else the night brought near (an animal nearer than the player is its prey first,
    // and a chase once begun keeps its target) goes first.
    sendAwayCreaturesNear(60, z);
    ASSERT_TRUE(carryIntoSight(*z)) << "no ground for it six tiles from the player";
    ASSERT_TRUE(runUntil([&] { return !zombie || z->target() == &player(); }, 60 * 3, "the zombie sees the player"));
    ASSERT_TRUE(zombie);
    const double seenAt = gap(*z);
    ASSERT_TRUE(runUntil([&] { return !zombie || gap(*z) < seenAt - 64; }, 60 * 10, "the zombie closes in"));
    ASSERT_TRUE(zombie);
    EXPECT_EQ(z->direction, z->center.x < player().center.x ? 1 : -1) << "it faces the player";
    saveWindowFrame("e2e_night_zombies.png", KazruScreen::WIDTH, KazruScreen::HEIGHT);

    // A sword's blows: the first makes it bleed, the last kills it.
    Context::game->inventory->items[0] = std::make_shared<ItemStack>(Item::STONE_SWORD, Item::STONE_SWORD->durability);
    key(SDL_SCANCODE_1);
    ASSERT_TRUE(runUntil([&] { return !zombie || gap(*z) < 56; }, 60 * 10, "the zombie in reach"));
    ASSERT_TRUE(zombie);
    const int full = z->maxHealth();
    ASSERT_TRUE(strike(zombie, [&] { return !zombie || z->health < full; }, 60 * 5));
    ASSERT_TRUE(zombie);
    EXPECT_GT(bleeding(), 0) << "the blow draws green blood";
    EXPECT_GT(z->percentDamage, 0);
    EXPECT_NE(z->name, "mob_zombie") << "the creature panel shows its name in the player's words";
    saveWindowFrame("e2e_night_zombie_hit.png", KazruScreen::WIDTH, KazruScreen::HEIGHT);
    const size_t orbs = countOf<ExperienceEntity>(world().entitiesOnGround);
    ASSERT_TRUE(strike(zombie, [&] { return !zombie; }, 60 * 10)) << "the zombie never died";
    EXPECT_EQ(countOf<ExperienceEntity>(world().entitiesOnGround), orbs + 1) << "its experience drops";
    EXPECT_GE(countOf<ZombieHeadEntity>(world().particles), 1u) << "and its head rolls";

    // An animal's kill leaves its loot as well.
    auto sheep = std::make_unique<SheepEntity>();
    const double side = player().direction > 0 ? player().position.x + player().width + 4 : player().position.x - 36;
    sheep->setPosition(side, player().position.y + player().height - sheep->height);
    Handle<CreatureEntity> lamb(world().addCreature(std::move(sheep)));
    ASSERT_TRUE(strike(lamb, [&] { return !lamb; }, 60 * 20, true)) << "the sheep never died";
    frames(2);
    int meat = 0, leather = 0;
    for (const auto& e : world().entitiesOnGround)
        if (auto* drop = dynamic_cast<const ItemEntity*>(e.get())) {
            meat += drop->itemStack->item == Item::MEAT;
            leather += drop->itemStack->item == Item::LEATHER_SHEEP;
        }
    for (const auto& stack : Context::game->inventory->items)
        if (stack) {
            meat += stack->item == Item::MEAT;
            leather += stack->item == Item::LEATHER_SHEEP;
        }
    EXPECT_EQ(meat, 1);
    EXPECT_EQ(leather, 1);
}

}  // namespace
}  // namespace tessaly
