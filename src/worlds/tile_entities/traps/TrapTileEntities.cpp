/*
 * Drives the trap blocks from one shared timetable: each update asks firesAt whether this tick is
 * due. Spikes, saw and fire jet then activate a part that is added to the world when the region is
 * entered and taken out when it is left, while the fireball and arrow traps send a projectile
 * through shootFromTrap and the sliding plate swaps its own block. Traps that show fire do so in
 * their tile's block data, through tileData and rewriteTile.
 */
#include "worlds/tile_entities/traps/TrapTileEntities.h"

#include <cstdlib>

#include "platform/ByteBuffer.h"
#include "utils/MathEx.h"
#include "worlds/Direction.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/colliders/traps/FireTrapEntity.h"
#include "worlds/entities/colliders/traps/SawTrapEntity.h"
#include "worlds/entities/colliders/traps/SpikesTrapEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"
#include "worlds/entities/projectiles/TrapArrowEntity.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/blocks/DeviceItems.h"

namespace tessaly {

namespace {
constexpr int T = Tile::SIZE;
// Degrees, turning clockwise on the screen because y grows downwards.
constexpr double UP_ANGLE = 270, DOWN_ANGLE = 90, LEFT_ANGLE = 180, RIGHT_ANGLE = 0;
}  // namespace

// --- the timetable ---

bool TrapTileEntity::fires(int64_t tick, int offset, int period) {
    if (period == 0) return false;
    // Widened before taking the size, so even the lowest int has a positive counterpart.
    const int64_t p = std::llabs(static_cast<int64_t>(period));
    // Brings the offset into 0 to p - 1, as % keeps the sign of a negative one. Offset -3 with
    // period 5 gives 2, so the trap fires at ticks 3, 8 and 13.
    const int64_t shift = ((static_cast<int64_t>(offset) % p) + p) % p;
    return (tick + shift) % p == 0;
}

bool TrapTileEntity::firesAt(int tick, int periods) const {
    // Time 3 and offset 1 fire at ticks 2, 5, 8 and 11; with periods 2 only 5 and 11 remain, so
    // the longer rhythm is always a part of the shorter one.
    return fires(tick, offsetTime, time * periods);
}

void TrapTileEntity::load(platform::ByteBuffer& input, RecordRepairs*) {
    _direction = input.readByte();
    time = input.readByte();
    offsetTime = input.readByte();
}

void TrapTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeByte(_direction);
    output.writeByte(time);
    output.writeByte(offsetTime);
}

int TrapTileEntity::tileData() const {
    // Outside the world, or without one, the data reads as 0.
    return world && world->inside(x, y) ? world->tileAt(x, y).blockData() : 0;
}

void TrapTileEntity::rewriteTile(int data) {
    World* w = world;
    if (!w || !w->inside(x, y)) return;
    Block* block = w->blockAt(x, y);
    if (!block) return;  // mined between two ticks: nothing to show
    w->setBlock(x, y, *block, data);
}

// --- traps with a part in the world ---

void ColliderTrapTileEntity::regionEnter() {
    // The guard keeps a second enter from adding another part beside the first.
    if (!_trap) addTrap();
}

void ColliderTrapTileEntity::regionExit() {
    if (_trap) removeTrap();
}

void ColliderTrapTileEntity::remove() {
    if (_trap) removeTrap();
}

void ColliderTrapTileEntity::reset() {
    if (!_trap) return;
    removeTrap();
    addTrap();
}

void ColliderTrapTileEntity::addTrap() {
    if (!world) return;
    std::unique_ptr<TrapEntity> made = createTrap(_direction);
    if (!made) return;
    // The part is placed before the world gets it, and the handle is taken while made still owns
    // it, since the move below empties made.
    initTrap(*made, _direction);
    _trap = made.get();
    world->addCollider(std::move(made));
}

void ColliderTrapTileEntity::removeTrap() {
    TrapEntity* part = _trap.get();
    // The handle is cleared even when there is no world to take the part out of.
    _trap = {};
    if (part && world) world->removeCollider(part);
}

// --- spikes ---

std::unique_ptr<TrapEntity> SpikesTrapTileEntity::createTrap(int direction) {
    return std::make_unique<SpikesTrapEntity>(direction);
}

void SpikesTrapTileEntity::initTrap(TrapEntity& trap, int direction) {
    trap.setPosition((x + Direction::dx(direction)) * T, (y + Direction::dy(direction)) * T);
}

void SpikesTrapTileEntity::update(int tick) {
    if (TrapEntity* part = _trap.get(); part && firesAt(tick)) part->activate();
}

// --- saw ---

std::unique_ptr<TrapEntity> SawTrapTileEntity::createTrap(int direction) {
    return std::make_unique<SawTrapEntity>(direction);
}

void SawTrapTileEntity::initTrap(TrapEntity& trap, int direction) {
    // Every new part, also one from reset, must wait for its first outward stroke.
    _neededInitActivation = true;
    const int half = Tile::HALF_SIZE;
    switch (direction) {
        // The position is the part's top-left corner, so up and left step back half a tile from
        // the trap, while down and right start at its far edge.
        case Direction::UP: trap.setPosition(x * T, (y - 1) * T + half); break;
        case Direction::DOWN: trap.setPosition(x * T, (y + 1) * T); break;
        case Direction::LEFT: trap.setPosition((x - 1) * T + half, y * T); break;
        default: trap.setPosition((x + 1) * T, y * T); break;
    }
}

void SawTrapTileEntity::update(int tick) {
    TrapEntity* part = _trap.get();
    if (!part) return;
    // With time 3 and offset 0, a saw built at tick 7 lets tick 9 pass and starts at 12, then
    // moves at 15 and 18. Starting at 9 would swap the outward and return strokes.
    if (_neededInitActivation) {
        if (firesAt(tick, 2)) {
            part->activate();
            _neededInitActivation = false;
        }
    } else if (firesAt(tick)) {
        part->activate();
    }
}

// --- fire jet ---

void FireTrapTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    TrapTileEntity::load(input, repairs);
    // Read as signed, a duration of 60000 would come back as -5536.
    duration = input.readUnsignedShort();
}

void FireTrapTileEntity::save(platform::ByteBuffer& output) const {
    TrapTileEntity::save(output);
    output.writeShort(duration);
}

std::unique_ptr<TrapEntity> FireTrapTileEntity::createTrap(int direction) {
    return std::make_unique<FireTrapEntity>(direction);
}

void FireTrapTileEntity::initTrap(TrapEntity& trap, int) {
    auto& jet = static_cast<FireTrapEntity&>(trap);
    _endFire = jet.endFireSignal.connect(this, &FireTrapTileEntity::onEndFire);
    jet.setPosition(x * T, y * T);
}

void FireTrapTileEntity::removeTrap() {
    // Disconnected first, so the departing jet cannot call back; the fire is then put out here, or
    // a jet removed in mid-burn would leave its tile showing fire.
    _endFire.disconnect();
    setFire(false);
    ColliderTrapTileEntity::removeTrap();
}

void FireTrapTileEntity::onEndFire() { setFire(false); }

void FireTrapTileEntity::setFire(bool on) {
    const int data = tileData();
    const int shown = on ? TrapItem::setFireOn(data) : TrapItem::setFireOff(data);
    // Data that already shows the wanted state is left alone, so the world is not told of a change
    // that did not happen.
    if (shown != data) rewriteTile(shown);
}

void FireTrapTileEntity::update(int tick) {
    auto* jet = static_cast<FireTrapEntity*>(_trap.get());
    if (!jet || !firesAt(tick)) return;
    // Set before every jet, so each one burns for the duration now in force.
    jet->setDuration(duration);
    jet->activate();
    setFire(true);
}

// --- shooting traps ---

void shootFromTrap(std::unique_ptr<ProjectileEntity> shot, int tx, int ty, int direction) {
    World* w = GameComponent::world;
    if (!w || !shot) return;
    const double halfW = shot->width / 2.0, halfH = shot->height / 2.0;
    // These values serve the right-facing shot and any unknown direction; left keeps this py.
    // Right and down start just outside the trap's tile, while up and left start inside it, flush
    // with the edge.
    double angle = RIGHT_ANGLE, px = tx * T + T, py = ty * T + Tile::HALF_SIZE - halfH;
    switch (direction) {
        case Direction::UP:
            angle = UP_ANGLE;
            px = tx * T + Tile::HALF_SIZE - halfW;
            py = ty * T;
            break;
        case Direction::DOWN:
            angle = DOWN_ANGLE;
            px = tx * T + Tile::HALF_SIZE - halfW;
            py = ty * T + T;
            break;
        case Direction::LEFT:
            angle = LEFT_ANGLE;
            px = tx * T;
            break;
        default: break;
    }
    shot->setVelocityFromAngle(angle * MathEx::TO_RADIANS);
    shot->setPosition(px, py);
    w->addProjectile(std::move(shot));
}

void FireballTrapTileEntity::update(int tick) {
    // Last tick's fire goes out before the new shot is considered; with a period of 1 the tile is
    // put out and lit again in the same update.
    if (_fireOn) {
        _fireOn = false;
        rewriteTile(TrapItem::setFireOff(tileData()));
    }
    if (!firesAt(tick)) return;
    shootFromTrap(std::make_unique<TrapFireballEntity>(), x, y, _direction);
    rewriteTile(TrapItem::setFireOn(tileData()));
    _fireOn = true;
}

void ArrowTrapTileEntity::update(int tick) {
    if (firesAt(tick)) shootFromTrap(std::make_unique<TrapArrowEntity>(), x, y, _direction);
}

// --- sliding plate ---

void SlidingPlateTrapTileEntity::update(int tick) {
    // The double period is asked first because its ticks also satisfy the single one. With time 3
    // and offset 0, the plate opens at 6 and 12 and closes at 3 and 9.
    const Block* next = firesAt(tick, 2) ? Block::SLIDING_PLATE_OFF : firesAt(tick) ? Block::SLIDING_PLATE_ON : nullptr;
    World* w = world;
    if (!next || !w || !w->inside(x, y)) return;
    const Block* held = w->blockAt(x, y);
    // Only a plate is swapped: a tile mined between two ticks stays as it is.
    if (held == next || (held != Block::SLIDING_PLATE_ON && held != Block::SLIDING_PLATE_OFF)) return;
    // Read before the block is removed, so the facing can be handed to its replacement.
    const int data = w->tileAt(x, y).blockData();
    w->removeBlock(x, y, held);
    w->setBlock(x, y, *next, data);
    // What stood on the closed plate has lost its support.
    if (next == Block::SLIDING_PLATE_OFF) BlockItem::notifyNearestBlocks(x, y);
}

}  // namespace tessaly
