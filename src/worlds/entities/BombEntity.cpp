/*
 * Flies, bounces or sticks a thrown bomb, burns down its fuse and carries out the blast. Each
 * update handles liquid, friction, collision, movement and fuse in that order; magma ends it early
 * without an explosion. When the fuse is out, explode breaks blocks, adds a BombEffectAnim to the
 * world and then calls the world's own explosion. The bomb holds a registered light for as long as
 * it lives, and every way it can end gives that light back.
 */
#include "worlds/entities/BombEntity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/Random.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {

constexpr int LIGHT_RADIUS = 6;
constexpr uint32_t LIGHT_COLOR = 0xFF3B26;
constexpr double LIGHT_LIGHTNESS = 0.7;
constexpr int SPIN_CYCLE = 80;
constexpr double SPIN = 6;
constexpr double FULL_TURN = 360;
constexpr double REBOUND = 0.2;
constexpr double BOUNCE_SPEED = 1;
constexpr double BOUNDS_FACTOR = 1.4;
// Dirt, grass, stone, tree, stone brick, moss stone brick, sand, clay, wood.
constexpr std::array<int, 9> BLASTED_BLOCKS = {14, 18, 4, 26, 31, 32, 16, 17, 29};

// Returns null without atlases or when the lookup throws, so a missing picture leaves the entity
// unseen instead of breaking its constructor.
std::shared_ptr<const FrameList> frames(const char* prefix, const char* atlas) {
    if (!GameComponent::atlases) return nullptr;
    try {
        return GameComponent::atlases->getFrames(prefix, atlas);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A square drawing area of the box's width grown by 0.4, centred on the box.
Entity::TextureRect bounds(int width, int height) {
    // The cast cuts the fraction: a box of 21 gives 29.4, so 29, and an offset of -4 on both axes.
    const int side = static_cast<int>(width * BOUNDS_FACTOR);
    return {-(side - width) / 2.0, -(side - height) / 2.0, side, side};
}

// The frame is clamped to the list and drawn at the entity's centre, turned around the given
// origin.
void drawFrame(SpriteBatch& batch, const std::shared_ptr<const FrameList>& list, int frame, const Entity& e,
               double rotation, const Point& origin) {
    if (!list || list->empty() || !GameComponent::screen) return;
    const auto& texture = (*list)[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(list->size()) - 1))];
    if (!texture) return;
    batch.drawEx(*texture, static_cast<float>(e.center.x - GameComponent::screen->x),
                 static_cast<float>(e.center.y - GameComponent::screen->y), 1, 1, static_cast<float>(rotation),
                 static_cast<float>(origin.x), static_cast<float>(origin.y), e.color);
}

bool blasted(const World& w, int x, int y) {
    const int id = w.tileAt(x, y).blockId();
    if (std::find(BLASTED_BLOCKS.begin(), BLASTED_BLOCKS.end(), id) == BLASTED_BLOCKS.end()) return false;
    // The top row has nothing above it to look up.
    if (y == 0) return true;
    // What stands on a space ship's or a treasure chest's footing keeps it.
    const Block* above = w.blockAt(x, y - 1);
    // With no block above, both casts give null and the block may go.
    return !dynamic_cast<const SpaceShipBlock*>(above) && !dynamic_cast<const TreasureChestBlock*>(above);
}

}  // namespace

ThrownBombEntity::ThrownBombEntity(double x, double y, bool sticky, const char* sequence)
    : Entity(x, y, BOX, BOX), _animation(SPIN_CYCLE, 0), _textures(frames(sequence, "projectiles")), _sticky(sticky) {
    textureRect = bounds(BOX, BOX);
    // Set here and not in the initialiser list: _animation is declared before _textures, so it is
    // built while the frames are not loaded yet.
    _animation.setFrameCount(_textures ? static_cast<int>(_textures->size()) : 0);
    _lightEffect.attach(std::make_shared<FireLightEffect>(LIGHT_RADIUS, LIGHT_COLOR, LIGHT_LIGHTNESS));
}

ThrownBombEntity::~ThrownBombEntity() { releaseLight(); }

BombEntity::BombEntity(double x, double y) : ThrownBombEntity(x, y, false, "bomb") {}

BombStickyEntity::BombStickyEntity(double x, double y) : ThrownBombEntity(x, y, true, "bomb_stick") {}

void ThrownBombEntity::setOwner(CreatureEntity* creature) { owner = creature; }

// Only the direction between the points counts, not their distance. From (0, 0) to (30, 40) at
// speed 9 the velocity is (5.4, 7.2); two equal points throw to the right.
void ThrownBombEntity::setVelocityFromPoints(double x1, double y1, double x2, double y2) {
    const double angle = std::atan2(y2 - y1, x2 - x1);
    _velocity = {std::cos(angle) * _speed, std::sin(angle) * _speed};
}

// Called when the bomb burns, explodes, is destroyed and is deleted, often several of these for
// one bomb, so releasing twice must do no harm.
void ThrownBombEntity::releaseLight() {
    _lightEffect.release();
}

void ThrownBombEntity::destroy() {
    releaseLight();
    Entity::destroy();
}

void ThrownBombEntity::update(int ms) {
    if (_lightEffect)
        _lightEffect->setPosition(static_cast<int>(center.x / Tile::SIZE), static_cast<int>(center.y / Tile::SIZE));
    // A stuck bomb gets no gravity; together with its zeroed velocity this keeps it hanging in
    // place.
    if (!_sticked) _velocity.y += GRAVITY;

    const bool wasUnder = _underliquid;
    _underliquid = Collision::liquidCollision(position, width, height);
    // liquidId is shared by all collision checks and holds the result of the latest one, so it is
    // copied before anything else can test for liquid.
    const int liquid = Collision::liquidId;
    // Only a change of state splashes, so a bomb lying in water stays quiet.
    if (_underliquid != wasUnder && liquid == Liquids::WATER_ID) EffectHelper::splashSoft(center.x, position.y, liquid);
    // Returns before the fuse is counted, which is why magma never sets off the blast.
    if (_underliquid && liquid == Liquids::MAGMA_ID) {
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
        releaseLight();
        return;
    }
    if (_underliquid) {
        // Gravity and friction together limit the fall: it levels off at 0.3 per update in liquid,
        // since (0.3 + 0.2) x 0.6 = 0.3, against 7.8 in air.
        _velocity.x *= LIQUID_FRICTION;
        _velocity.y *= LIQUID_FRICTION;
    } else {
        _velocity.x *= HORIZONTAL_FRICTION;
        _velocity.y *= VERTICAL_FRICTION;
    }

    Collision::tileCollisionEx(position, _velocity, width, height);
    // The side flags are shared too and belong to the collision call just made.
    const bool sideways = Collision::left || Collision::right;
    const bool below = Collision::bottom;
    if (_sticky) {
        // Any side counts, the ceiling included. The flag is not cleared again, so contact sounds
        // once.
        if (!_sticked && (sideways || below || Collision::top)) {
            _sticked = true;
            _velocity = {0, 0};
            if (sounds) sounds->playEffect(Sounds::BOMB_BOUNCE, center.x, center.y);
        }
    } else {
        if (sideways) {
            // A wall sends it back with a fifth of its sideways speed: 5 becomes -1.
            _velocity.x *= -REBOUND;
            if (sounds) sounds->playEffect(Sounds::BOMB_BOUNCE, center.x, center.y);
        }
        // The threshold lets the bomb come to rest: gravity alone gives a lying bomb about 0.195
        // per update, far below 1, so it neither hops nor sounds.
        if (below && _velocity.y >= BOUNCE_SPEED) {
            _velocity.y = -_velocity.y;
            if (sounds) sounds->playEffect(Sounds::BOMB_BOUNCE, center.x, center.y);
        }
    }
    if (!_sticked) {
        setPosition(position.x + _velocity.x, position.y + _velocity.y);
        // The turn follows the distance covered, 6 degrees per pixel, so the bomb seems to roll
        // and stops turning when it stops.
        _rotation += SPIN * _velocity.x;
        if (_rotation >= FULL_TURN) _rotation = 0;
    }

    // The fuse burns on whether the bomb flies, lies, sticks or is under water.
    _timerLive -= ms;
    if (_timerLive <= 0) {
        explode();
        return;
    }
    _animation.update(ms);
}

// Clears the blocks, shows the animation and lets the world's blast go off last, over ground that
// is already broken.
void ThrownBombEntity::explode() {
    const int cx = static_cast<int>(center.x / Tile::SIZE);
    const int cy = static_cast<int>(center.y / Tile::SIZE);
    if (world) {
        // Repeated passes: a tree cut down one stage by a removal is hit again.
        for (int pass = 0; pass < BLAST_PASSES; ++pass) {
            for (int x = cx - 2; x <= cx + 2; ++x) {
                for (int y = cy - 2; y <= cy + 2; ++y) {
                    // Skips the four corners, leaving 21 of the 25 tiles.
                    if ((x == cx - 2 || x == cx + 2) && (y == cy - 2 || y == cy + 2)) continue;
                    // Tested anew on each pass because an earlier removal may have changed the
                    // tile or what stands on it. inside() comes first, as the patch can cross the
                    // world's edge.
                    if (!world->inside(x, y) || !blasted(*world, x, y)) continue;
                    Block* block = world->blockAt(x, y);
                    if (!block || !block->item) continue;
                    // What the blast breaks flies apart.
                    if (pass == 0) block->item->showDestroyEffect(x * Tile::SIZE + Tile::HALF_SIZE, y * Tile::SIZE + Tile::HALF_SIZE);
                    block->item->removeItem(x, y, world->tileAt(x, y).blockData(), true);
                }
            }
        }
        auto anim = std::make_unique<BombEffectAnim>();
        // Placed by setPosition and not by the constructor, because that call sounds the blast.
        // Taking off the offsets puts the centre of the fire on the bomb's centre.
        anim->setPosition(center.x - BombEffectAnim::OFFSET_X, center.y - BombEffectAnim::OFFSET_Y);
        world->addEntity(std::move(anim));
    }
    active = false;
    releaseLight();
    // The owner may be gone by now, in which case null is passed and nobody is credited.
    if (world) world->explosion(cx, cy, BLAST_RADIUS, owner.get());
}

void ThrownBombEntity::render(SpriteBatch& batch) {
    drawFrame(batch, _textures, _animation.currentFrame(), *this, _rotation, _origin);
}

BombEffectAnim::BombEffectAnim(double x, double y)
    : Entity(x, y, 110, 120), _rotation(Random::nextInt(0, 360)), _textures(frames("dynamite", "effects")) {
    // The frames are centred on the blast point, however far they reach past the box.
    const int side = _textures && !_textures->empty() && (*_textures)[0]
                         ? std::max((*_textures)[0]->width, (*_textures)[0]->height)
                         : width;
    // Relative to the box: frames with a longest side of 128 give -22 and -2 as the corner, so the
    // square's middle is the blast point.
    textureRect = TextureRect{OFFSET_X - side / 2.0, OFFSET_Y - side / 2.0, side, side};
    _animation.setFrameCount(_textures ? static_cast<int>(_textures->size()) : 0);
}

// The first placement plays the sound and later moves are silent. The position is set before that,
// so the sound comes from the right spot.
void BombEffectAnim::setPosition(double x, double y) {
    Entity::setPosition(x, y);
    if (_sounded) return;
    _sounded = true;
    if (sounds) sounds->playEffect(Sounds::BOMB_EXPLOSION, center.x, center.y, SoundManager::BLAST_VOLUME);
}

void BombEffectAnim::update(int ms) {
    _timerLive -= ms;
    if (_timerLive <= 0) active = false;
    _animation.update(ms);
}

void BombEffectAnim::render(SpriteBatch& batch) {
    if (!_textures || _textures->empty() || !screen) return;
    const auto& texture = (*_textures)[size_t(std::clamp(_animation.currentFrame(), 0, int(_textures->size()) - 1))];
    if (!texture) return;
    // The position plus the offsets is the blast point again, and the origin is the middle of the
    // frame, so any random rotation turns around that point.
    batch.drawEx(*texture, float(position.x + OFFSET_X - screen->x), float(position.y + OFFSET_Y - screen->y), 1, 1,
                 float(_rotation), float(texture->width / 2.0), float(texture->height / 2.0), SpriteBatch::WHITE);
}

}  // namespace tessaly
