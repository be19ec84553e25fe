// The world's dealings with particular kinds of creature: the player, the mobs and their draw
// lists, the non-player characters, and the blasts that hurt them all.
#include <algorithm>
#include <cmath>

#include "EffectHelper.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "sounds/SoundManager.h"
#include "worlds/World.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/NpcEntity.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {

namespace {

constexpr int EXPLOSION_PUSH = 20;
// Damage at the very centre for each unit of force, so a force of 3 deals at most 3 * 40 = 120.
constexpr int EXPLOSION_DAMAGE_PER_FORCE = 40;
constexpr uint32_t EXPLOSION_LIGHT_COLOR = 0xFFD8B2;
constexpr int EXPLOSION_LIGHT_RADIUS = 15;
constexpr double EXPLOSION_DEBRIS_SCALE = 1.5;

}  // namespace

void World::updatePlayer(int ms) {
    if (player && player->active && player->health > 0) player->update(ms);
}

// Loot is dropped only after death() has run, and only for a creature that casts to MobEntity.
void World::creatureDied(CreatureEntity& creature) {
    creature.death();
    if (auto* mob = dynamic_cast<MobEntity*>(&creature)) mob->dropLoot();
}

// Mobs are split by their unique flag. Other characters share one list that keeps players last; a
// creature that is neither is not filed.
void World::fileForDrawing(CreatureEntity& c) {
    if (auto* mob = dynamic_cast<MobEntity*>(&c)) {
        (mob->unique ? _uniqueMobsRender : _mobsRender).push_back(mob);
    } else if (auto* character = dynamic_cast<CharacterEntity*>(&c)) {
        if (dynamic_cast<PlayerEntity*>(character)) {
            _charactersRender.push_back(character);
        } else {
            // Front insertion reverses the filing order: A, then player P, then B gives B, A, P.
            _charactersRender.insert(_charactersRender.begin(), character);
        }
    }
}

// Drops the entries whose creature has its leaving flag set. The test reads through the raw
// pointers, so it must run while those creatures still exist.
void World::sweepCreaturesDrawn() {
    const auto gone = [](const CreatureEntity* member) { return member->leaving; };
    std::erase_if(_charactersRender, gone);
    std::erase_if(_mobsRender, gone);
    std::erase_if(_uniqueMobsRender, gone);
}

// Compares identity, not type; with no player, a null creature matches.
bool World::isPlayer(const CreatureEntity* creature) const { return creature == player; }

void World::addCreature(PlayerEntity* thePlayer) {
    if (!thePlayer) throw MissingArgument(ADD_CREATURE_ERROR);
    enlistCreature(Owned<CreatureEntity>(thePlayer, EntityDeleter{true}));
}

void World::removeAllCreatures(bool includeNpcs) {
    Step step(*this);
    // The test comes before the decrement, so an empty list makes no pass and the wrapped unsigned
    // index is never used.
    for (size_t i = creatures.size(); i-- > 0;) {
        CreatureEntity* c = creatures[i].get();
        if (includeNpcs || !dynamic_cast<NpcEntity*>(c)) leave(*c);
    }
}

void World::explosion(int tx, int ty, int force, CreatureEntity* cause) {
    const double r = force * Tile::SIZE;
    const double cx = tx * Tile::SIZE + Tile::HALF_SIZE;
    const double cy = ty * Tile::SIZE + Tile::HALF_SIZE;
    const bool byPlayer = dynamic_cast<PlayerEntity*>(cause) != nullptr;
    // By index: a creature's death may set off a nested blast over the same list.
    for (size_t i = 0; i < creatures.size(); ++i) {
        // Fetched afresh on each pass, and the size is read again too, so creatures appended
        // during the loop are also visited.
        CreatureEntity* c = creatures[i].get();
        if (c->leaving) continue;
        const double corners[4][2] = {{c->position.x, c->position.y},
                                      {c->position.x + c->width, c->position.y},
                                      {c->position.x, c->position.y + c->height},
                                      {c->position.x + c->width, c->position.y + c->height}};
        bool inBlast = false;
        // One corner within the radius is enough to be hit, even if the creature's centre lies
        // outside it.
        for (const auto& p : corners) inBlast = inBlast || std::hypot(p[0] - cx, p[1] - cy) <= r;
        if (!inBlast) continue;
        // Capped at r so that a creature caught only by a corner gets k = 0 rather than a negative
        // push and damage.
        const double d = std::min(std::hypot(c->center.x - cx, c->center.y - cy), r);
        // Falls from 1 at the centre to 0 at the rim; a force of 0 would otherwise divide by zero.
        const double k = r > 0 ? (r - d) / r : 0;
        // Pushes away from the centre sideways, to -1 when exactly level with it, while the
        // vertical direction is -1 wherever the creature stands.
        c->addVelocity(EXPLOSION_PUSH * k, cx - c->center.x >= 0 ? -1 : 1, EXPLOSION_PUSH * k, -1);
        // Force 3 at half the radius gives 3 * 40 * 0.5 = 60; fractions are cut off.
        const int damage = static_cast<int>(force * EXPLOSION_DAMAGE_PER_FORCE * k);
        // A corpse already lying in the blast is no kill of this blast.
        const bool wasAlive = c->alive;
        c->explosionDamage(damage);
        if (byPlayer) c->explosionDynamiteDamage(damage);
        if (wasAlive && !c->alive && player) player->onKilledCreature(*c);
    }
    // The blast's body: fire thrown out, smoke rolling up in the light around it, stones flying.
    EffectHelper::worldEffect(Effect::EXPLOSION_FIRE, cx, cy, false, false);
    EffectHelper::worldEffect(Effect::EXPLOSION_SMOKE, cx, cy);
    if (Effect* stones = EffectHelper::worldEffect(Effect::STONES, cx, cy)) stones->setScale(EXPLOSION_DEBRIS_SCALE);
    if (lighting) {
        auto flash = std::make_shared<FlashLightEffect>(EXPLOSION_LIGHT_RADIUS, EXPLOSION_LIGHT_COLOR, 1.0, 0.1);
        // The light is placed in tiles, whereas the effects and the sound take the pixel centre
        // cx, cy.
        flash->setPosition(tx, ty);
        lighting->addEffect(std::move(flash));
    }
    if (sounds) sounds->playEffect(Sounds::EXPLOSION, cx, cy, SoundManager::BLAST_VOLUME);
}

}  // namespace tessaly
