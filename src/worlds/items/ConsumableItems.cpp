/*
 * Carries out what eating, drinking or reading an item does: adding health or a buff, lifting a
 * buff, changing the player or moving them through the world. The gender and position potions
 * ignore the creature they are given and, like the scroll, act on the world's player, doing
 * nothing when there is none. Both teleports move the player first and then call
 * showTeleportArrival, which reads the new position. Only the scroll takes itself off its stack
 * here; the other items leave the count alone.
 */
#include "worlds/items/ConsumableItems.h"

#include <memory>
#include <tuple>
#include <utility>

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/ItemStack.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/ActivatedItems.h"

namespace tessaly {

namespace {
constexpr int TELEPORT_LIGHT_RADIUS = 15;
constexpr uint32_t TELEPORT_LIGHT_COLOR = 0xD6FFFB;
constexpr double TELEPORT_LIGHT_SPEED = 0.04;
// Candidate rows keep clear of the top and bottom edges.
constexpr int EDGE_ROWS = 5;

void play(const Sound& sound) {
    if (GameComponent::sounds) GameComponent::sounds->play(sound);
}
}  // namespace

// A potion with no buff set does nothing when drunk.
void PotionItem::consumable(CreatureEntity& creature) const {
    if (buff) creature.addBuff(*buff, buffTime);
}

// Replaces PotionItem's version without calling it, so a buff set on a healing potion is not given
// here, and healingTime is not applied here either.
void HealingPotionItem::consumable(CreatureEntity& creature) const {
    creature.addHealth(health);
    play(Sounds::POTION_LIFE);
}

void AntidotePotionItem::consumable(CreatureEntity& creature) const {
    if (Buff::poison) creature.removeBuff(*Buff::poison);
}

void BottleWithWaterItem::consumable(CreatureEntity& creature) const {
    if (Buff::burn) creature.removeBuff(*Buff::burn);
}

void FoodItem::consumable(CreatureEntity& creature) const { creature.addHealth(health); }

void ChangeGenderPotionItem::consumable(CreatureEntity&) const {
    PlayerEntity* player = world ? world->player : nullptr;
    if (!player) return;
    // The flag flips first, so that the hair and head are set up for the new gender.
    player->gender = !player->gender;
    player->initHairAndHeadTextures();
    if (effects)
        effects->addEffect(Effect::POTION_CHANGE_GENDER)
            ->setTarget(*player)
            .setPosition(player->width * 0.5, player->height * 0.5);
    play(Sounds::POTION_CHANGE_GENDER);
}

// The given tile is the upper of the two the body needs: for (10, 20), rows 20 and 21 must be
// clear and row 22 must be the floor. The caller makes sure there is a world.
bool ChangePositionPotionItem::isFreePlace(int x, int y) {
    return !world->hasHardSolidBlocks(x, y, 1, 2) && world->hasHardSolidBlock(x, y + 2);
}

void ChangePositionPotionItem::consumable(CreatureEntity&) const {
    PlayerEntity* player = world ? world->player : nullptr;
    if (!player) return;
    const auto draw = [] {
        return std::pair{Random::nextInt(0, world->tilesX - 1), Random::nextInt(EDGE_ROWS, world->tilesY - EDGE_ROWS)};
    };
    auto [x, y] = draw();
    int retries = 0;
    // The cap on retries keeps a world with hardly any free places from looping forever. The last
    // draw may therefore still be a bad one, which is why the place is tested again after the
    // loop.
    while (!isFreePlace(x, y) && retries <= MAX_RETRIES) {
        ++retries;
        std::tie(x, y) = draw();
    }
    // The search never fails, but its last resort is the spawn point rather than an untested
    // tile that may lie inside rock or magma.
    if (!isFreePlace(x, y)) {
        x = world->spawnPlayerX;
        y = world->spawnPlayerY;
    }
    world->teleportPlayerTo(x, y);
    showTeleportArrival(*player);
}

bool ScrollTeleportItem::activate(ItemStack& stack) const {
    PlayerEntity* player = world ? world->player : nullptr;
    if (!player) return false;
    // One scroll is spent only once a player is known to be there, so an answer of false means
    // nothing was used up.
    --stack.count;
    world->teleportPlayerTo(world->spawnPlayerX, world->spawnPlayerY);
    showTeleportArrival(*player);
    return true;
}

void showTeleportArrival(PlayerEntity& player) {
    // The body's centre at its new place: teleporting moved only its corner.
    const double cx = player.position.x + player.width * 0.5;
    const double cy = player.position.y + player.height * 0.5;
    if (GameComponent::lighting) {
        auto flash = std::make_shared<FlashLightEffect>(TELEPORT_LIGHT_RADIUS, TELEPORT_LIGHT_COLOR, 1, TELEPORT_LIGHT_SPEED);
        // The light is placed in tiles and the effect in world pixels, so only the light's centre
        // is divided by Tile::SIZE.
        flash->setPosition(int(cx / Tile::SIZE), int(cy / Tile::SIZE));
        GameComponent::lighting->addEffect(std::move(flash));
    }
    if (GameComponent::effects && GameComponent::world)
        GameComponent::effects->addEffect(Effect::TELEPORT)->setTarget(*GameComponent::world).setPosition(cx, cy);
    play(Sounds::TELEPORT);
}

}  // namespace tessaly
