/*
 * Drives two blocks that react to creatures near them. In each, update looks through the world's
 * creatures and updateAnimation moves the frame held in bits 1-7 of the tile's data. For the
 * flower the two are linked by bit 0: update sets the goal and the animation walks towards it one
 * frame per call. The crystal's frames simply cycle, while its update acts on zombies and players.
 * Lighting, effects, notices and sounds are each tested for null and skipped when absent; the
 * world is required.
 */
#include "worlds/blocks/LivingBlocks.h"

#include <algorithm>

#include "Collision.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "effects/EffectManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/base/BaseZombieEntity.h"
#include "worlds/World.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {
// The square of the tile and `radius` pixels on every side.
bool within(const Entity& e, int x, int y, double radius) {
    // With 32-pixel tiles a radius of 192 gives a side of 416: for tile column 10 the square runs
    // from 128 to 544, the tile in its middle.
    const double side = radius * 2 + Tile::SIZE;
    return Collision::entityWithRectangleCollision(e, x * Tile::SIZE - radius, y * Tile::SIZE - radius,
                                                   static_cast<int>(side), static_cast<int>(side));
}
// Frame changes keep bit 0.
int withFrame(int data, int frame) { return (data & 1) | frame << 1; }
}  // namespace

PeresvetBlock::PeresvetBlock(int id, int material) : Block(id, material) {
    needUpdate = true;
    needUpdateAnimation = true;
    usedSpecialTexture = true;
}

void PeresvetBlock::update(int x, int y, Tile& tile) {
    auto* light = dynamic_cast<FadeLightEffect*>(lighting ? lighting->getTileLightEffect(x, y) : nullptr);
    const auto& creatures = world->creatures;
    // One visible creature of any sort, players included, is enough; hidden ones do not count.
    const bool watched = std::any_of(creatures.begin(), creatures.end(), [&](const auto& c) {
        return c->visible && within(*c, x, y, RADIUS_VISION);
    });
    if (light) watched ? light->fadeOff() : light->fadeOn();
    // The mask 254 clears bit 0 and leaves the frame alone: data 7 (open, frame 3) becomes 6 when
    // watched, and the animation then closes it from frame 3 without a jump.
    tile.setBlockData((tile.blockData() & 254) | (watched ? 0 : 1));
}

// Data 7 goes to 9 (frame 4) and data 6 to 4 (frame 2). At frame 9 when open, or 0 when closed,
// the data stays as it is.
void PeresvetBlock::updateAnimation(int, int, Tile& tile) {
    const int data = tile.blockData();
    const int frame = data >> 1;
    if ((data & 1) && frame < FRAME_COUNT - 1) tile.setBlockData(withFrame(data, frame + 1));
    else if (!(data & 1) && frame > 0) tile.setBlockData(withFrame(data, frame - 1));
}

// The foundation returns before any flag is set, so it asks for no updates or animation.
CrystalLifeBlock::CrystalLifeBlock(int id, int material, bool isCrystal) : Block(id, material), crystal(isCrystal) {
    if (!crystal) return;
    needUpdateAnimation = true;
    usedSpecialTexture = true;
    needUpdate = true;
}

void CrystalLifeBlock::update(int x, int y, Tile&) {
    // Walking by index rereads the size on each pass, so there is no iterator for the calls in the
    // body to invalidate should the list grow.
    for (size_t i = 0; i < world->creatures.size(); ++i) {
        CreatureEntity& creature = *world->creatures[i];
        if (!within(creature, x, y, RADIUS_VISION)) continue;
        if (auto* zombie = dynamic_cast<BaseZombieEntity*>(&creature)) {
            zombie->activeFieryLight();
            continue;
        }
        auto* player = dynamic_cast<PlayerEntity*>(&creature);
        if (!player) continue;
        player->addHealth(HEAL);
        auto& marks = player->getEffects(false);
        // Compares the address of the info, so it finds this very kind of effect. A mark already
        // there has its time renewed instead of a second one being stacked, and the notice goes
        // out only when no mark was found.
        auto mark = std::find_if(marks.begin(), marks.end(), [](const Effect* e) { return e->info == &Effect::CRYSTAL_LIFE; });
        if (mark != marks.end()) {
            (*mark)->setLifeTime(Effect::CRYSTAL_LIFE.lifeTime);
        } else {
            if (effects) {
                effects->addEffect(Effect::CRYSTAL_LIFE)
                    ->setTarget(*player, false)
                    .setPosition(player->width / 2.0, player->height / 2.0);
            }
            if (notices) notices->foundCrystalLife(x, y);
        }
    }
    if (--_hornSoundDelay <= 0) {
        if (sounds) sounds->playEffect(Sounds::FIRE_LOOP, x * Tile::SIZE, y * Tile::SIZE, 0.2);
        _hornSoundDelay = 1;
    }
}

// The frame wraps after 15: data 30 becomes 0 and data 31 becomes 1, as bit 0 is carried over.
void CrystalLifeBlock::updateAnimation(int, int, Tile& tile) {
    tile.setBlockData(withFrame(tile.blockData(), ((tile.blockData() >> 1) + 1) % FRAME_COUNT));
}

}  // namespace tessaly
