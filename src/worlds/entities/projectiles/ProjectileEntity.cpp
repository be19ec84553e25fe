/*
 * Gives shots their shared flight, aiming, drawing and break-up, which the kinds reuse in part or
 * override. A step runs the tile test, then fly, which either ends the shot with debris or moves
 * it, and then a liquid test at the new position. Collision leaves its results in static fields
 * that a later test can overwrite, so they are read at once or copied into the shot. Setting
 * active to false marks the end of a shot.
 */
#include "worlds/entities/projectiles/ProjectileEntity.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
constexpr double SPIN = 4;
constexpr double FULL_TURN = 360;
// The drawing square is the texture's longer side grown by this share.
constexpr double BOUNDS_GROWTH = 0.4;
}  // namespace

ProjectileEntity::ProjectileEntity(double x, double y, int boxWidth, int boxHeight) : Entity(x, y, boxWidth, boxHeight) {}

// A missing atlas manager, a missing atlas or a failed lookup all end as null. setTexture and
// render accept null, so such a shot flies and hits unseen.
std::shared_ptr<Texture2D> ProjectileEntity::projectileTexture(const std::string& name) {
    if (!atlases) return nullptr;
    try {
        TextureAtlas* atlas = atlases->getAtlas(ATLAS);
        return atlas ? atlas->texture(name) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Null here makes partFrame answer null for any index, so debris is still created, only without a
// picture.
std::shared_ptr<const FrameList> ProjectileEntity::projectileFrames(const std::string& prefix) {
    if (!atlases) return nullptr;
    try {
        return atlases->getFrames(prefix, ATLAS);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void ProjectileEntity::setOwner(CreatureEntity* creature) { owner = creature; }

// Only the direction between the points counts, not their distance: from (0, 0) towards (3, 4) at
// speed 8 the velocity is (4.8, 6.4).
void ProjectileEntity::setVelocityFromPoints(double x0, double y0, double x1, double y1) {
    setVelocityFromAngle(std::atan2(y1 - y0, x1 - x0));
}

void ProjectileEntity::setVelocityFromPointsShootgun(double x0, double y0, double x1, double y1, double spread) {
    setVelocityFromAngle(std::atan2(y1 - y0, x1 - x0) + Random::nextNumber(-spread, spread));
}

// The speed is read here once, so it must be set before aiming; changing it afterwards does not
// alter the velocity.
void ProjectileEntity::setVelocityFromAngle(double angle) {
    velocity = {std::cos(angle) * _speed, std::sin(angle) * _speed};
}

void ProjectileEntity::shoot() {
    // The index runs from 0 to n - 1, so an empty list has to be kept out as well as a null one.
    if (_shootSounds && _shootSounds->size() > 0) {
        const auto n = static_cast<int>(_shootSounds->size());
        const Sound& sound = (*_shootSounds)[static_cast<size_t>(Random::nextInt(0, n - 1))];
        playAtCenter(sound);
    }
}

void ProjectileEntity::playAtCenter(const Sound& sound) const {
    if (sounds) sounds->playEffect(sound, center.x, center.y);
}

void ProjectileEntity::playRandomAtCenter(const SoundVector& variants) const {
    if (sounds && variants.size() > 0) sounds->playRandomEffect(variants, center.x, center.y);
}

// Reads the static flags rather than the shot's copies, so it must be asked before another
// collision test runs.
bool ProjectileEntity::anyContact() { return Collision::top || Collision::bottom || Collision::left || Collision::right; }

// The step is passed by reference to the collision test, so the caller's velocity may come back
// changed. The side flags are copied because the debris needs them later, and the contact cell
// falls back to -1 when no tile of this world was hit.
void ProjectileEntity::tileTest(const Point& from, Point& step) {
    Collision::tileCollisionEx(from, step, width, height);
    _contactLeft = Collision::left;
    _contactRight = Collision::right;
    _contactTop = Collision::top;
    _contactBottom = Collision::bottom;
    _contactTileX = _contactTileY = -1;
    if (Collision::tileCollided && world && !world->tiles.empty()) {
        // The tiles lie row by row, so the distance from the first gives the cell: index 205 in a
        // world 100 tiles wide is column 5, row 2. The range check drops a pointer that lies
        // outside the array.
        const auto index = Collision::tileCollided - world->tiles.data();
        if (index >= 0 && index < static_cast<std::ptrdiff_t>(world->tiles.size())) {
            _contactTileX = static_cast<int>(index % world->tilesX);
            _contactTileY = static_cast<int>(index / world->tilesX);
        }
    }
}

void ProjectileEntity::showContactBlockHit() {
    // A step without a contact cell leaves -1 in both coordinates, and the bounds test stops here
    // before the block is looked up.
    if (!world || !world->inside(_contactTileX, _contactTileY)) return;
    Block* block = world->blockAt(_contactTileX, _contactTileY);
    if (block && block->item) block->item->showHitEffect(center.x, center.y);
}

// The flag is updated even when no splash is shown, so the next step compares with the present
// state. The id is copied straight after the test that sets it.
bool ProjectileEntity::splashIfChanged(bool& underliquid) {
    const bool wasUnder = underliquid;
    underliquid = Collision::liquidCollision(position, width, height);
    const int liquid = Collision::liquidId;
    if (underliquid == wasUnder || liquid == -1) return false;
    EffectHelper::splashSoft(center.x, position.y, liquid);
    return true;
}

void ProjectileEntity::wade(bool& underliquid) {
    splashIfChanged(underliquid);
    // Magma is tested apart from the general liquid test and ends the shot without destruction, so
    // there is no debris.
    if (Collision::magmaCollision(position, width, height)) {
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
        return;
    }
    if (underliquid) {
        // The loss repeats on each submerged step: a speed of 10 falls to 8, then to 6.4.
        velocity.x *= LIQUID_FRICTION;
        velocity.y *= LIQUID_FRICTION;
    }
}

bool ProjectileEntity::fly() {
    // On a contact the shot is not moved, so its debris starts from the last position before the
    // tile.
    if (anyContact()) {
        active = false;
        destruction(false, nullptr);
        return false;
    }
    // At a horizontal speed of 8 the picture turns 32 degrees a step; it reaches 352 after eleven
    // steps and the twelfth, at 384, restarts it at 0. Leftward flight turns it the other way.
    _rotation += velocity.x * SPIN;
    if (_rotation >= FULL_TURN) _rotation = 0;
    setPosition(position.x + velocity.x, position.y + velocity.y);
    return true;
}

// Gravity acts only in liquid, so a shot using this step flies straight through air.
void ProjectileEntity::update(int) {
    tileTest(position, velocity);
    if (!fly()) return;
    if (Collision::liquidCollision(position, width, height)) {
        if (Collision::liquidId == Liquids::MAGMA_ID) {
            active = false;
            EffectHelper::burnedInMagma(center.x, center.y);
        } else {
            // Gravity is added before the friction, so a shot with no vertical speed sinks at 0.12
            // after one step and approaches 0.6, where the two balance.
            velocity.y += GRAVITY;
            velocity.x *= LIQUID_FRICTION;
            velocity.y *= LIQUID_FRICTION;
        }
    }
}

void ProjectileEntity::render(SpriteBatch& batch) {
    if (!_texture || !screen) return;
    batch.drawEx(*_texture, static_cast<float>(center.x - screen->x), static_cast<float>(center.y - screen->y), 1, 1,
                 static_cast<float>(_rotation), static_cast<float>(std::round(_origin.x)),
                 static_cast<float>(std::round(_origin.y)), color);
}

// The shooter is the one asked, not the creature. An ownerless shot passes nobody.
bool ProjectileEntity::passesFriend(const CreatureEntity& creature) const {
    const CreatureEntity* shooter = owner.get();
    return shooter && !shooter->isEnemy(creature);
}

// Ends and breaks the shot but deals no damage; a kind that wounds or gives a buff does so in its
// own override.
void ProjectileEntity::collided(CreatureEntity& creature) {
    if (passesFriend(creature)) return;
    active = false;
    destruction(true, &creature);
}

// The rectangle is a square centred on the box, leaving room for the texture to turn. A 20 by 10
// texture on an 8 by 8 box gives a side of 28 and an offset of -10 on both axes. A null texture
// leaves the former origin and rectangle in place.
void ProjectileEntity::setTexture(std::shared_ptr<Texture2D> texture) {
    _texture = std::move(texture);
    if (!_texture) return;
    _origin = {_texture->width / 2.0, _texture->height / 2.0};
    const int longer = std::max(_texture->width, _texture->height);
    const int side = static_cast<int>(longer + longer * BOUNDS_GROWTH);
    textureRect = TextureRect{-(side / 2.0 - width / 2.0), -(side / 2.0 - height / 2.0), side, side};
}

void ProjectileEntity::destruction(bool hitCreature, CreatureEntity* creature) { showDestructionEffect(hitCreature, creature); }

std::shared_ptr<Texture2D> ProjectileEntity::partFrame(int frameIndex) const {
    if (!_partsFrames || frameIndex < 0 || frameIndex >= static_cast<int>(_partsFrames->size())) return nullptr;
    return (*_partsFrames)[static_cast<size_t>(frameIndex)];
}

std::unique_ptr<ParticleEntity> ProjectileEntity::createPart(double x, double y, int launchKind, int frameIndex) {
    auto part = std::make_unique<ParticleEntity>(0, 0, launchKind, partFrame(frameIndex));
    part->setPosition(x, y);
    return part;
}

// Debris flies away from what was hit: a shot to the right of the creature's centre, or level with
// it, sheds to the right, and a wall on the left does the same. In a corner the sides outrank top
// and bottom. With neither a creature nor a contact the debris goes left.
void ProjectileEntity::showDestructionEffect(bool hitCreature, CreatureEntity* creature) {
    int kind = ParticleEntity::LEFT_ACCELERATION_TYPE;
    if (hitCreature && creature) {
        kind = center.x - creature->center.x >= 0 ? ParticleEntity::RIGHT_ACCELERATION_TYPE
                                                  : ParticleEntity::LEFT_ACCELERATION_TYPE;
    } else if (_contactLeft) {
        kind = ParticleEntity::RIGHT_ACCELERATION_TYPE;
    } else if (_contactRight) {
        kind = ParticleEntity::LEFT_ACCELERATION_TYPE;
    } else if (_contactTop) {
        kind = ParticleEntity::BOTTOM_ACCELERATION_TYPE;
    } else if (_contactBottom) {
        kind = ParticleEntity::TOP_ACCELERATION_TYPE;
    }
    // One piece is made per entry, so a repeated index gives several pieces of the same frame,
    // each placed at random within the box. Without a world the pieces are dropped.
    for (int index : _partsIndeces) {
        const double x = Random::nextNumber(position.x, position.x + width);
        const double y = Random::nextNumber(position.y, position.y + height);
        auto part = createPart(x, y, kind, index);
        if (part && world) world->addParticle(std::move(part));
    }
}

}  // namespace tessaly
